// The decimal separator of the user's locale, for the windows to pass on.
#pragma once

char SystemDezimaltrennzeichen();

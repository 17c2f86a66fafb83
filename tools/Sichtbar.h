// Bytes from the command line made safe to show in a message.
#pragma once

#include <string>
#include <string_view>

// Valid UTF-8 stays as it is. Bytes that are no valid UTF-8 and ASCII control
// characters become \xNN, other control and direction-changing characters
// \uNNNN, and a backslash is doubled, so a terminal shows every byte and obeys none.
std::string Sichtbar(std::string_view bytes);

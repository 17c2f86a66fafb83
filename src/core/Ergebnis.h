// Section "Ergebnis": floor area, final range and total rent range.
#pragma once

#include "core/Angaben.h"
#include "core/Mietspanne.h"

void AbschnittErgebnis(TDokument& dok, char dezimaltrennzeichen, const TAngaben& angaben,
                       const TMietspanne& spanne);

// Section "Ergebnis": floor area, final range and total rent range.
#pragma once

#include "evaluation/Angaben.h"
#include "evaluation/Mietspanne.h"

void AbschnittErgebnis(TDokument& dok, char dezimaltrennzeichen, const TAngaben& angaben,
                       const TMietspanne& spanne);

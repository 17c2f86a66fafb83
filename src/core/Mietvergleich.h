// Section "Vergleich mit Ihrer Miete": the tenant's own rent against the
// total rent range.
#pragma once

#include "core/Angaben.h"
#include "core/Mietspanne.h"

// Appends nothing when no rent is given (or the rent text is no positive
// number, which the dialog and the tool refuse beforehand). Otherwise the rent
// per square metre and whether the rent lies below, within or above the total
// range as printed in section "Ergebnis", or that no comparison is possible.
void AbschnittMietvergleich(TDokument& dok, char dezimaltrennzeichen, const TAngaben& angaben,
                            const TMietspanne& spanne);

// Deductions and surcharges for glazing and modernisation (sections V and VI).
#pragma once

#include "core/Angaben.h"
#include "core/Mietspanne.h"

// The index's amounts, as double constants (not the float or extended values
// of these decimals).
inline constexpr double kAbschlagIsolierverglasung = 0.15;
inline constexpr double kBetragBad = 0.13;
inline constexpr double kAbschlagTeilmodernisierung = 0.34;

void AbschnittIsolierverglasung(TDokument& dok, char dezimaltrennzeichen, TWohngruppe gruppe,
                                TAusstattung ausstattung, const TAngaben& angaben,
                                TMietspanne& spanne);
void AbschnittModernisierung(TDokument& dok, char dezimaltrennzeichen, TWohngruppe gruppe,
                             const TAngaben& angaben, TMietspanne& spanne);

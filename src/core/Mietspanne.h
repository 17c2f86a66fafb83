// The rent index's table of base rents and section IV.
#pragma once

#include "core/Angaben.h"

class TDokument;

// Euros per square metre. Untergrenze 0 means the index has no values;
// Obergrenze is then meaningless.
struct TMietspanne {
  float Untergrenze = 0.0f;
  float Obergrenze = 0.0f;
};

// Sets both bounds from the table, or only Untergrenze = 0 for a cell
// without values.
void MietspanneErmitteln(TWohngruppe gruppe, TAusstattung ausstattung, TWohnlage lage,
                         TMietspanne& spanne);

void AbschnittMietspanne(TDokument& dok, char dezimaltrennzeichen, TWohngruppe gruppe,
                         TAusstattung ausstattung, TWohnlage lage, TMietspanne& spanne);

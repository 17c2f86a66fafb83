// Composition of the whole evaluation into the document.
#pragma once

#include "core/Angaben.h"
#include "core/Dokument.h"

// The association's address printed as the document's last line.
inline constexpr const char* kWebadresse = "www.quartierbund-haldenfurt.de";

// Appends the whole evaluation of a complete answer sheet; the caller empties
// the document first.
void AuswertungErstellen(TDokument& dok, const TAngaben& angaben, char dezimaltrennzeichen);

void AbschnittWohngruppe(TDokument& dok, TWohngruppe gruppe);
void AbschnittAusstattung(TDokument& dok, TAusstattung ausstattung, TWohngruppe gruppe);
void AbschnittWohnlage(TDokument& dok, TWohnlage lage);
void AbschnittSchlusswort(TDokument& dok);

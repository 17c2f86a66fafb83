// The evaluation document written from a computed evaluation.
#pragma once

#include "core/Angaben.h"
#include "core/Berechnung.h"
#include "core/Dokument.h"
#include "core/Mieterhoehung.h"
#include "core/Mietspiegel.h"
#include "core/Zahlenformat.h"

// The association's address printed as the document's last line.
inline constexpr const char* kWebadresse = "www.quartierbund-haldenfurt.de";

// Computes and writes the whole evaluation of a sheet that the answer check
// let through.
TDokument AuswertungErstellen(const TAngaben& angaben, const TMietspiegel& mietspiegel,
                              const TZahlenformat& format);

// Writes the document of a computed evaluation, section by section.
TDokument AuswertungSchreiben(const TAuswertung& auswertung, const TMietspiegel& mietspiegel,
                              const TZahlenformat& format);

// The same with the check of a rent increase after the rent comparison; the
// rent the tenant typed on the sheet is compared with the check's current rent.
// Without a check the document is the one above.
TDokument AuswertungSchreiben(const TAuswertung& auswertung, const TMietspiegel& mietspiegel,
                              const TZahlenformat& format,
                              const std::optional<TMieterhoehungsergebnis>& erhoehung);

// The sections, in the document's order; each appends to `dok`.
void AbschnittWohngruppe(TDokument& dok, const TAuswertung& a, const TMietspiegel& m);
void AbschnittAusstattung(TDokument& dok, const TAuswertung& a, const TMietspiegel& m);
void AbschnittWohnlage(TDokument& dok, const TAuswertung& a);
void AbschnittMietspanne(TDokument& dok, const TAuswertung& a, const TZahlenformat& f);
void AbschnittIsolierverglasung(TDokument& dok, const TAuswertung& a, const TZahlenformat& f);
void AbschnittModernisierung(TDokument& dok, const TAuswertung& a, const TZahlenformat& f);
void AbschnittErgebnis(TDokument& dok, const TAuswertung& a, const TMietspiegel& m,
                       const TZahlenformat& f);
void AbschnittMietvergleich(TDokument& dok, const TAuswertung& a, const TZahlenformat& f);
// The check of a rent increase; `angegebeneMiete` is the rent typed on the
// sheet, if any: the check's current rent wins, and the section says when
// the two differ.
void AbschnittMieterhoehung(TDokument& dok, const TMieterhoehungsergebnis& e,
                            const TZahlenformat& f,
                            std::optional<TCent> angegebeneMiete = std::nullopt);
void AbschnittSchlusswort(TDokument& dok);

// Any data file: a German message, or an edition whose every range and amount
// the evaluation can use.
#include <cstdint>
#include <string>

#include "Pruefen.h"
#include "core/Auswertung.h"
#include "core/Mietspiegel.h"

// Either the reading fails with a message, or the edition must hold in full: valid cells, no
// negative amounts, and a complete evaluation.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const std::string text(reinterpret_cast<const char*>(daten), groesse);
  const TMietspiegelGelesen gelesen = MietspiegelLesen(text);
  // A refusal must give its reason, so an empty message fails the run.
  if (const auto* meldung = std::get_if<std::string>(&gelesen)) {
    Pruefen(!meldung->empty());
    return 0;
  }
  const TMietspiegel& m = std::get<TMietspiegel>(gelesen);
  // Spannen nests groups, rows and optional cells. An empty cell is skipped, and a present one
  // needs a lower bound above zero and not above its upper bound.
  for (const auto& gruppe : m.Spannen)
    for (const auto& zeile : gruppe)
      for (const auto& zelle : zeile)
        if (zelle) Pruefen(zelle->Untergrenze > 0 && zelle->Untergrenze <= zelle->Obergrenze);
  Pruefen(m.AbschlagIsolierverglasung >= 0 && m.BetragBad >= 0 &&
          m.AbschlagTeilmodernisierung >= 0);
  // One fixed, complete set of answers with floor area "75", evaluated with a comma, so that every
  // accepted edition goes through the evaluation.
  TAngaben a;
  a.Baualter = TBaualter::Bis1948;
  a.Wohnlage = TWohnlage::Gut;
  a.Modernisierung = moVoll;
  a.Bad = bmNach1990;
  a.Ausstattung = TAusstattung::HeizungUndBad;
  a.Wohnflaeche = "75";
  const TDokument dok = AuswertungErstellen(a, m, TZahlenformat{','});
  Pruefen(dok.Absaetze().size() > 30);
  return 0;
}

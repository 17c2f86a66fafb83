// Any answer sheet, floor-area and rent text: either the answer check names a
// problem, or a document whose figures are finite and whose paragraph styles
// follow the rules, and a JSON object that reads back.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "Pruefen.h"
#include "core/Angabenpruefung.h"
#include "core/Auswertung.h"
#include "core/Jsonausgabe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse < 5) return 0;
  TAngaben a;
  a.Baualter = AusNummer<TBaualter>(daten[0] % 7, kBaualtersklassen);
  a.Wohnlage = AusNummer<TWohnlage>((daten[0] / 7) % 4, 3);
  a.Modernisierung = static_cast<TModernisierung>(daten[1] % 4);
  a.Bad = static_cast<TBadModernisierung>((daten[1] / 4) % 3);
  a.Ausstattung = AusNummer<TAusstattung>(daten[2] % 4, 3);
  a.Isolierverglasung = daten[2] & 0x80;
  const char trenn = (daten[3] & 1) ? '.' : ',';
  // The rest is the floor area, then the rent after the first '|'.
  const std::string rest(reinterpret_cast<const char*>(daten + 5), groesse - 5);
  const size_t strich = rest.find('|');
  a.Wohnflaeche = rest.substr(0, strich);
  if (strich != std::string::npos) a.Miete = rest.substr(strich + 1);

  const std::vector<TProblem> probleme = AngabenPruefen(a, trenn);
  for (const TProblem& p : probleme) Pruefen(!p.Meldung.empty());
  const bool fehlt = a.Baualter == TBaualter::OhneAngabe || a.Wohnlage == TWohnlage::OhneAngabe ||
                     a.Modernisierung == moOhneAngabe || a.Ausstattung == TAusstattung::OhneAngabe;
  if (fehlt) Pruefen(AntwortFehlt(probleme));
  if (!probleme.empty()) return 0;

  const TZahlenformat format{trenn};
  const TAuswertung auswertung = AuswertungBerechnen(a, Haldenfurt(), format);
  const TDokument dok = AuswertungSchreiben(auswertung, Haldenfurt(), format);
  const auto& p = dok.Absaetze();
  Pruefen(p.size() >= 31 && p.size() <= 54);
  Pruefen(p.front().Text == "Lindwerk" && p.front().Stil == asFett);
  Pruefen(p.back().Text == kWebadresse && p.back().Stil == asNormal);
  int rot = 0;
  bool ergebnis = false;
  for (size_t i = 0; i < p.size(); ++i) {
    const std::string& t = p[i].Text;
    Pruefen(t.find('\n') == std::string::npos && t.find('\r') == std::string::npos);
    Pruefen(t.find("INF") == std::string::npos && t.find("NAN") == std::string::npos);
    Pruefen(NachWindows1252(t).find('?') == std::string::npos);
    if (p[i].Stil == asFettRot) ++rot;
    if (t == "Ergebnis") ergebnis = true;
    // Every heading follows a blank line in the normal style.
    if (p[i].Stil == asFett && i >= 10 && p[i - 1].Text.empty()) Pruefen(p[i - 1].Stil == asNormal);
  }
  Pruefen(rot == (ergebnis ? 1 : 0));
  const nlohmann::json j = nlohmann::json::parse(AuswertungAlsJson(auswertung, Haldenfurt()));
  Pruefen(j["gesamtmiete"].is_null() != ergebnis);
  return 0;
}

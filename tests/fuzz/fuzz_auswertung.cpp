// Any answer sheet and floor-area text: either incomplete, or a document whose
// figures are finite and whose paragraph styles follow the rules.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Pruefen.h"
#include "core/Auswertung.h"
#include "core/Zahlen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse < 4) return 0;
  TAngaben a;
  a.Baualter = daten[0] % 7;
  a.Wohnlage = (daten[0] / 7) % 4;
  a.Modernisierung = static_cast<TModernisierung>(daten[1] % 4);
  a.Bad = static_cast<TBadModernisierung>((daten[1] / 4) % 3);
  a.Ausstattung = daten[2] % 4;
  a.Isolierverglasung = daten[2] & 0x80;
  const char trenn = (daten[3] & 1) ? '.' : ',';
  a.Wohnflaeche.assign(reinterpret_cast<const char*>(daten + 4), groesse - 4);

  const bool vollstaendig = AngabenVollstaendig(a, trenn);
  Pruefen(vollstaendig == (a.Baualter && a.Wohnlage && a.Modernisierung != moOhneAngabe &&
                           a.Ausstattung && WohnflaecheLesen(a.Wohnflaeche, trenn)));
  if (!vollstaendig) return 0;

  TDokument dok;
  AuswertungErstellen(dok, a, trenn);
  const auto& p = dok.Absaetze();
  Pruefen(p.size() >= 31 && p.size() <= 48);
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
  return 0;
}

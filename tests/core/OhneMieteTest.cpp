// Without a rent the evaluation must stay exactly as it was before the rent
// comparison existed. The reference holds one FNV-1a hash per answer set over
// the styled documents of every floor area and both decimal separators; it was
// written by the program as it stood before the comparison was added.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

#include "Angabenbogen.h"
#include "Hashgitter.h"
#include "core/Auswertung.h"

namespace {

// The floor areas with '#' for the decimal separator: tiny, just under 50, in
// the normal range, just over 100, large, zero and negative.
const char* const kFlaechen[] = {"10#5", "49#99999", "75", "100#00001", "250", "0", "-3#5"};

// One line per answer set: "Baualter Wohnlage Modernisierung Bad Ausstattung
// Isolierverglasung hash".
std::map<std::string, std::string> Gitter() {
  std::map<std::string, std::string> zeilen;
  for (int baualter = 1; baualter <= 6; ++baualter)
    for (int lage = 1; lage <= 3; ++lage)
      for (TModernisierung mod : {moVoll, moTeil, moKeine})
        for (TBadModernisierung bad : {bmOhneAngabe, bmVor1980, bmNach1990})
          for (int ausstattung = 1; ausstattung <= 3; ++ausstattung)
            for (bool glas : {false, true}) {
              std::uint64_t hash = kFnvAnfang;
              for (const char trenn : {',', '.'})
                for (const char* muster : kFlaechen) {
                  TAngaben a = Angaben(baualter, lage, mod, ausstattung, muster, bad, glas);
                  for (char& c : a.Wohnflaeche)
                    if (c == '#') c = trenn;
                  hash = Fnv1a(hash, Dokument(a, trenn).MitStilnamen());
                }
              std::ostringstream schluessel, wert;
              schluessel << baualter << ' ' << lage << ' ' << mod << ' ' << bad << ' '
                         << ausstattung << ' ' << glas;
              wert << std::hex << hash;
              zeilen[schluessel.str()] = wert.str();
            }
  return zeilen;
}

}  // namespace

TEST(OhneMiete, JederAntwortbogenGibtDasDokumentVonVorher) {
  const std::map<std::string, std::string> erwartet =
      HashreferenzLesen(TESTDATEN "/ohne_miete.txt");
  ASSERT_FALSE(erwartet.empty()) << "missing reference file";

  const std::map<std::string, std::string> ist = Gitter();
  ASSERT_EQ(ist.size(), 6u * 3 * 3 * 3 * 3 * 2);
  EXPECT_EQ(erwartet.size(), ist.size()) << "reference and grid differ in size";
  int abweichungen = 0;
  for (const auto& [schluessel, hash] : ist) {
    const auto it = erwartet.find(schluessel);
    const bool gleich = it != erwartet.end() && it->second == hash;
    // The actual line, so that an intended change of the texts can be taken over.
    if (!gleich && ++abweichungen <= 20) ADD_FAILURE() << "differs: " << schluessel << ' ' << hash;
  }
  EXPECT_EQ(abweichungen, 0);
}

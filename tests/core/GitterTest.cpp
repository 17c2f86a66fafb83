// Every document of the whole grid of answers, with and without a rent and
// under both decimal separators, against the hashes the program wrote before
// the calculation was parted from the text. Ohne a rent, see OhneMieteTest.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>

#include "Angabenbogen.h"
#include "Hashgitter.h"

namespace {

// '#' stands for the decimal separator.
const char* const kFlaechen[] = {"10#5", "49#99999", "75", "100#00001", "250", "0", "-3#5"};
const char* const kMieten[] = {"", "199#5", "368#25", "450", "9999#99"};

std::string MitTrenner(std::string text, char trenn) {
  for (char& c : text)
    if (c == '#') c = trenn;
  return text;
}

}  // namespace

TEST(Gitter, JedesDokumentMitUndOhneMieteWieVorher) {
  std::map<std::string, std::string> erwartet =
      HashreferenzLesen(TESTDATEN "/gitter_mit_miete.txt");
  ASSERT_EQ(erwartet.size(), 6u * 3 * 3 * 3 * 3 * 2);

  int abweichungen = 0;
  for (int baualter = 1; baualter <= 6; ++baualter)
    for (int lage = 1; lage <= 3; ++lage)
      for (TModernisierung mod : {moVoll, moTeil, moKeine})
        for (TBadModernisierung bad : {bmOhneAngabe, bmVor1980, bmNach1990})
          for (int ausstattung = 1; ausstattung <= 3; ++ausstattung)
            for (bool glas : {false, true}) {
              std::uint64_t hash = kFnvAnfang;
              for (const char trenn : {',', '.'})
                for (const char* flaeche : kFlaechen)
                  for (const char* miete : kMieten) {
                    TAngaben a = Angaben(baualter, lage, mod, ausstattung, "", bad, glas);
                    a.Wohnflaeche = MitTrenner(flaeche, trenn);
                    a.Miete = MitTrenner(miete, trenn);
                    hash = Fnv1a(hash, Dokument(a, trenn).MitStilnamen());
                  }
              char schluessel[64];
              std::snprintf(schluessel, sizeof schluessel, "%d %d %d %d %d %d", baualter, lage,
                            static_cast<int>(mod), static_cast<int>(bad), ausstattung,
                            glas ? 1 : 0);
              char wert[32];
              std::snprintf(wert, sizeof wert, "%llx", static_cast<unsigned long long>(hash));
              if (erwartet[schluessel] != wert && ++abweichungen <= 20)
                ADD_FAILURE() << "differs: " << schluessel << ' ' << wert;
            }
  EXPECT_EQ(abweichungen, 0);
}

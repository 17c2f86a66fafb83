#include <gtest/gtest.h>

#include <charconv>

#include "Angabenbogen.h"
#include "core/Auswertung.h"

namespace {

// The index as printed, [Wohngruppe][Ausstattung][Wohnlage]; "" where it has no values.
// clang-format off
const char* const kGedruckt[7][3][3] = {
    {{"", "", ""}, {"", "", ""}, {"3.63-4.11", "4.03-4.56", "4.43-5.01"}},
    {{"2.57-3.04", "2.80-3.32", "3.07-3.64"},
     {"2.91-3.39", "3.16-3.69", "3.43-4.01"},
     {"4.02-4.48", "4.40-4.90", "4.79-5.34"}},
    {{"", "", ""}, {"", "", ""}, {"4.39-4.80", "4.75-5.20", "5.18-5.67"}},
    {{"", "", ""}, {"", "", ""}, {"4.82-5.30", "5.26-5.79", "5.70-6.28"}},
    {{"", "", ""}, {"", "", ""}, {"4.60-5.08", "5.06-5.59", "5.52-6.10"}},
    {{"", "", ""}, {"", "", ""}, {"5.23-5.75", "5.76-6.28", "6.27-6.79"}},
    {{"", "", ""}, {"", "", ""}, {"5.69-6.43", "6.19-6.99", "6.69-7.55"}},
};

// clang-format on
std::string MitKomma(std::string s) {
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

// The figure as the nearest single, independently of our number code.
float Einfach(const std::string& text) {
  float wert = 0;
  std::from_chars(text.data(), text.data() + text.size(), wert);
  return wert;
}

// A sheet of the group: IV as a partly modernised flat of class I, whose
// range before the adjustment is the cell's.
TAngaben Bogen(int gruppe, int ausstattung, int lage) {
  const int baualter = gruppe == 4 ? 1 : gruppe < 4 ? gruppe : gruppe - 1;
  return Angaben(baualter, lage, gruppe == 4 ? moTeil : moKeine, ausstattung);
}

}  // namespace

TEST(Mietspanne, JedeZelleDrucktIhreGrenzenMitBeidenTrennzeichen) {
  for (int g = 1; g <= 7; ++g)
    for (int a = 1; a <= 3; ++a)
      for (int l = 1; l <= 3; ++l) {
        const std::string zelle = kGedruckt[g - 1][a - 1][l - 1];
        for (char trenn : {',', '.'}) {
          SCOPED_TRACE(std::to_string(g) + "/" + std::to_string(a) + "/" + std::to_string(l) + " " +
                       trenn);
          const TAuswertung auswertung =
              AuswertungBerechnen(Bogen(g, a, l), Haldenfurt(), TZahlenformat{trenn});
          EXPECT_EQ(auswertung.Wohngruppe, g);
          TDokument dok;
          AbschnittMietspanne(dok, auswertung, TZahlenformat{trenn});
          const auto& p = dok.Absaetze();
          EXPECT_EQ(p.size(), 3u);
          if (p.size() != 3u) continue;
          EXPECT_EQ(p[0], (TAbsatz{"", asNormal}));
          EXPECT_EQ(p[1], (TAbsatz{"IV. Mietspanne", asFett}));
          EXPECT_EQ(p[2].Stil, asNormal);
          const std::string ort =
              std::to_string(g) + "/" + std::to_string(a) + "/" + std::to_string(l) + " " + trenn;
          if (zelle.empty()) {
            // Before the typed calculation a cell without values set the lower
            // bound to 0 and kept the upper; now there is no range at all.
            EXPECT_FALSE(auswertung.Grundspanne) << ort;
            EXPECT_FALSE(
                Haldenfurt().Spanne(g, AusNummer<TAusstattung>(a, 3), AusNummer<TWohnlage>(l, 3)))
                << ort;
            EXPECT_EQ(p[2].Text,
                      "Für eine Wohnung der angegebenen Kategorie liegen keine Werte des "
                      "Mietspiegels vor. Bitte setzen Sie sich mit dem für Sie zuständigen "
                      "Mieterverein in Verbindung.");
            continue;
          }
          std::string unten = zelle.substr(0, 4), oben = zelle.substr(5, 4);
          EXPECT_EQ(auswertung.Grundspanne, (TMietspanne{Einfach(unten), Einfach(oben)})) << ort;
          if (trenn == ',') unten = MitKomma(unten), oben = MitKomma(oben);
          EXPECT_EQ(p[2].Text,
                    "Die Mietspanne Ihrer Wohnung liegt - ohne Berücksichtigung etwaiger Zu- "
                    "oder Abschläge - zwischen " +
                        unten + " und " + oben + " Euro je Quadratmeter Wohnfläche.")
              << ort;
        }
      }
}

/*
 * Checks the result section that AbschnittErgebnis writes into a TDokument from the evaluation
 * AuswertungBerechnen makes of a set of answers, using the index from Haldenfurt().
 * ErgebnisAbsaetze puts a floor-area text into a copy of a fixed answer set, runs both steps with
 * the same number format and returns the paragraphs. Tests compare whole paragraph lists, look for
 * phrases in paragraphs 2, 4 and 6, or read the size note straight from the evaluation.
 */
#include <gtest/gtest.h>

#include "Angabenbogen.h"
#include "core/Auswertung.h"

namespace {

const char* const kUnter50 = "Ihre Wohnung hat weniger als 50 Quadratmeter Wohnfläche.";
const char* const kUeber100 = "Ihre Wohnung hat mehr als 100 Quadratmeter Wohnfläche.";

// Group II, simple location, neither heating nor bath, no glazing: the range
// 2.57 to 3.04 without any adjustment.
const TAngaben kGruppeII = Angaben(2, 1, moKeine, 1);
// Group V, medium location, heating and bath, no glazing: 5.06-5.59 less 0.15.
const TAngaben kGruppeVAbschlag = Angaben(4, 2, moKeine, 3);
// Group I without heating or bath: the index has no values.
const TAngaben kOhneWerte = Angaben(1, 2, moKeine, 1);

// The answers are taken by value, so each call changes only its own copy. The floor area stays
// text as typed, and reading it is left to AuswertungBerechnen.
std::vector<TAbsatz> ErgebnisAbsaetze(const char* flaeche, TAngaben a = kGruppeII,
                                      char trenn = ',') {
  a.Wohnflaeche = flaeche;
  const TZahlenformat format{trenn};
  TDokument dok;
  // The same format goes to the calculation and to the section, so the separator used to read the
  // area is also the one printed.
  AbschnittErgebnis(dok, AuswertungBerechnen(a, Haldenfurt(), format), Haldenfurt(), format);
  return dok.Absaetze();
}

}  // namespace

// The totals are the rate range times 75: 4.91 × 75 = 368.25 and 5.44 × 75 = 408.00.
TEST(Ergebnis, GanzerAbschnittBeimAbschlagFuerIsolierverglasung) {
  // Group V, medium location, no glazing: 5.06-5.59 became 4.91-5.44.
  const std::vector<TAbsatz> erwartet = {
      {"", asNormal},
      {"Ergebnis", asFett},
      {"Sie haben angegeben, dass Ihre Wohnung eine Wohnfläche von 75,00 Quadratmeter hat.",
       asFett},
      {"Die Mietspanne Ihrer Wohnung liegt - unter Berücksichtigung etwaiger Zu- bzw. Abschläge "
       "- zwischen 4,91 und 5,44 Euro je Quadratmeter Wohnfläche.",
       asFett},
      {"Bezogen auf Ihre Wohnfläche von 75,00 Quadratmeter liegt die Gesamtmiete damit in einer "
       "Spanne zwischen 368,25 und 408,00 Euro.",
       asFettRot},
      {"Die Mietwerttabelle der Stadt Haldenfurt geht von einer Normalgröße von 50 bis 100 "
       "Quadratmeter aus. Je nach Wohnungsgröße können Zu- oder Abschläge in Betracht kommen.",
       asFett},
  };
  EXPECT_EQ(ErgebnisAbsaetze("75", kGruppeVAbschlag), erwartet);
}

// The rate is held in single precision. 2.5699999332427978515625 × 10.5 =
// 26.98499929904937744140625, which rounds to 26,98, whereas 2.57 × 10.5 would be exactly half a
// cent. Likewise 49,99999 is held just below 50, so it gets the note yet still prints as 50,00.
TEST(Ergebnis, GroessenhinweiseUndGesamtmietenAnIhrenGrenzen) {
  struct Fall {
    const char* flaeche;
    const char* gedruckt;  // floor area as printed
    const char* notiz;     // nullptr: no note
    const char* gesamt;    // the total's lower and upper figure
  };
  // The answer check refuses floor areas of 0 and below; the calculation and
  // the section still take them as before.
  const Fall faelle[] = {
      {"10,5", "10,50", kUnter50, "26,98 und 31,92"},  // 2.5699999f * 10.5, not 2.57 * 10.5
      {"50", "50,00", nullptr, "128,50 und 152,00"},
      {"100", "100,00", nullptr, "257,00 und 304,00"},
      {"49,5", "49,50", kUnter50, "127,21 und 150,48"},
      {"100,5", "100,50", kUeber100, "258,28 und 305,52"},
      {"49,99999", "50,00", kUnter50, "128,50 und 152,00"},  // held as 49.9999886
      {"49,999999", "50,00", nullptr, "128,50 und 152,00"},  // held as 50
      {"100,00001", "100,00", kUeber100, "257,00 und 304,00"},
      {"100,000001", "100,00", nullptr, "257,00 und 304,00"},
      {"0", "0,00", kUnter50, "0,00 und 0,00"},
      {"-10", "-10,00", kUnter50, "-25,70 und -30,40"},
      {"1e-50", "0,00", kUnter50, "0,00 und 0,00"},
      {"123456", "123456,00", kUeber100, "317281,90 und 375306,20"},
      {"3e38", "3E38", kUeber100, "7,71E38 und 9,12E38"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.flaeche);
    const std::vector<TAbsatz> p = ErgebnisAbsaetze(f.flaeche);
    // A note adds a seventh paragraph. A wrong count skips the index checks so that p is never
    // read past its end.
    EXPECT_EQ(p.size(), f.notiz ? 7u : 6u);
    if (p.size() != (f.notiz ? 7u : 6u)) continue;
    EXPECT_NE(p[2].Text.find("Wohnfläche von " + std::string(f.gedruckt) + " Quadratmeter hat."),
              std::string::npos)
        << f.flaeche << ": " << p[2].Text;
    EXPECT_NE(p[4].Text.find(std::string("zwischen ") + f.gesamt + " Euro."), std::string::npos)
        << f.flaeche << ": " << p[4].Text;
    if (f.notiz) {
      EXPECT_EQ(p[6].Text.rfind(f.notiz, 0), 0u) << f.flaeche;
      EXPECT_EQ(p[6].Stil, asFett);
    }
  }
}

TEST(Ergebnis, NichtsOhneWerteOderOhneWohnflaeche) {
  // Nothing is written when the index has no values for the answers, or when the area cannot be
  // read: "abc" is no number, and 1e39 lies beyond single precision.
  EXPECT_TRUE(ErgebnisAbsaetze("75", kOhneWerte).empty());
  EXPECT_TRUE(ErgebnisAbsaetze("1e39").empty());
  EXPECT_TRUE(ErgebnisAbsaetze("abc").empty());
}

TEST(Ergebnis, PunktAlsDezimaltrennzeichen) {
  const std::vector<TAbsatz> p = ErgebnisAbsaetze("10.5", kGruppeII, '.');
  ASSERT_EQ(p.size(), 7u);
  EXPECT_NE(p[4].Text.find("von 10.50 Quadratmeter liegt die Gesamtmiete damit in einer Spanne "
                           "zwischen 26.98 und 31.92 Euro."),
            std::string::npos);
}

// Reads the size note straight from the evaluation. The limits 50 and 100 themselves give Keiner,
// and 0 gives Kleiner.
TEST(Ergebnis, GroessenhinweisAmRandDerNormalgroesse) {
  struct Fall {
    const char* flaeche;
    TGroessenhinweis hinweis;
  };
  const Fall faelle[] = {
      {"49,99999", TGroessenhinweis::Kleiner}, {"50", TGroessenhinweis::Keiner},
      {"100", TGroessenhinweis::Keiner},       {"100,00001", TGroessenhinweis::Groesser},
      {"0", TGroessenhinweis::Kleiner},        {"1e38", TGroessenhinweis::Groesser},
  };
  for (const Fall& f : faelle) {
    TAngaben a = kGruppeII;
    a.Wohnflaeche = f.flaeche;
    const TAuswertung auswertung = AuswertungBerechnen(a, Haldenfurt(), TZahlenformat{','});
    ASSERT_TRUE(auswertung.Ergebnis) << f.flaeche;
    EXPECT_EQ(auswertung.Ergebnis->Groessenhinweis, f.hinweis) << f.flaeche;
  }
}

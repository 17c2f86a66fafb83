// The comparison of the tenant's own rent with the total rent range, through
// the whole composition.
#include <gtest/gtest.h>

#include <algorithm>

#include "Angabenbogen.h"
#include "core/Angabenpruefung.h"
#include "core/Auswertung.h"

namespace {

const char* const kUeberschrift = "Vergleich mit Ihrer Miete";

// '#' stands for the decimal separator in texts and expectations.
std::string MitTrenner(std::string text, char trenn) {
  std::replace(text.begin(), text.end(), '#', trenn);
  return text;
}

// Group V, medium location, heating and bath, no glazing: final range 4.91 to
// 5.44, for 75 square metres the totals 368,25 and 408,00.
TAngaben Beispiel(const std::string& miete, const std::string& flaeche, char trenn) {
  TAngaben a = Angaben(4, 2, moKeine, 3);
  a.Wohnflaeche = MitTrenner(flaeche, trenn);
  a.Miete = MitTrenner(miete, trenn);
  return a;
}

// The paragraphs of the comparison section, heading included; empty when
// there is none.
std::vector<TAbsatz> Abschnitt(const TDokument& dok) {
  const auto& p = dok.Absaetze();
  const auto kopf =
      std::find_if(p.begin(), p.end(), [](const TAbsatz& a) { return a.Text == kUeberschrift; });
  if (kopf == p.end()) return {};
  const auto schluss =
      std::find_if(kopf, p.end(), [](const TAbsatz& a) { return a.Text == "Schlusswort:"; });
  return {kopf, schluss - 1};  // without the blank line before the closing section
}

struct TFall {
  const char* name;
  const char* miete;
  const char* flaeche;
  const char* jeQuadratmeter;  // as printed
  const char* urteil;          // the verdict sentence from "damit " on; nullptr: no section
};

void PrintTo(const TFall& fall, std::ostream* aus) { *aus << fall.name; }

class Vergleich : public ::testing::TestWithParam<TFall> {};

}  // namespace

// Readable paragraphs in failure messages.
void PrintTo(const TAbsatz& absatz, std::ostream* aus) {
  *aus << AbsatzstilName(absatz.Stil) << " \"" << absatz.Text << "\"";
}

TEST_P(Vergleich, UrteilUndMieteJeQuadratmeterMitBeidenTrennzeichen) {
  const TFall& f = GetParam();
  for (const char trenn : {',', '.'}) {
    SCOPED_TRACE(std::string("separator ") + trenn);
    const TDokument dok = Dokument(Beispiel(f.miete, f.flaeche, trenn), trenn);
    const std::vector<TAbsatz> abschnitt = Abschnitt(dok);
    TAngaben ohne = Beispiel("", f.flaeche, trenn);
    const TDokument ohneMiete = Dokument(ohne, trenn);
    if (!f.urteil) {
      // A rent finer than a cent: the check refuses it, and a sheet that holds
      // one anyway is evaluated without a comparison.
      const std::vector<TProblem> p = AngabenPruefen(Beispiel(f.miete, f.flaeche, trenn), trenn);
      ASSERT_EQ(p.size(), 1u);
      EXPECT_EQ(p[0].Art, TProblemart::ZuVieleNachkommastellen);
      EXPECT_EQ(dok.Absaetze(), ohneMiete.Absaetze());
      continue;
    }
    EXPECT_EQ(abschnitt.size(), 4u);
    if (abschnitt.size() != 4u) continue;
    EXPECT_EQ(abschnitt[0], (TAbsatz{kUeberschrift, asFett}));
    EXPECT_EQ(abschnitt[1].Stil, asNormal);
    EXPECT_NE(abschnitt[1].Text.find(MitTrenner(
                  std::string(". Das sind ") + f.jeQuadratmeter + " Euro je Quadratmeter", trenn)),
              std::string::npos)
        << abschnitt[1].Text;
    EXPECT_EQ(abschnitt[2],
              (TAbsatz{"Ihre Miete liegt damit " + MitTrenner(f.urteil, trenn), asFett}));
    EXPECT_EQ(abschnitt[3].Stil, asNormal);
    EXPECT_EQ(abschnitt[3].Text.rfind("Dieser Vergleich gibt nur einen Anhaltswert.", 0), 0u);
    EXPECT_EQ(dok.Absaetze().size(), ohneMiete.Absaetze().size() + 5);
  }
}

// The exact totals are 4.91f x 75 = 368.2499886 and 5.44f x 75 = 408.0000043;
// the rent is compared with 368,25 and 408,00 as printed.
INSTANTIATE_TEST_SUITE_P(
    Mietvergleich, Vergleich,
    ::testing::Values(
        TFall{"AnDerUnterenGrenze", "368#25", "75", "4#91",
              "innerhalb der Spanne der Gesamtmiete zwischen 368#25 und 408#00 Euro."},
        TFall{"EinCentUnterDerUnterenGrenze", "368#24", "75", "4#91",
              "unterhalb der Spanne der Gesamtmiete zwischen 368#25 und 408#00 Euro, und zwar um "
              "0#01 Euro im Monat unter der unteren Grenze."},
        TFall{"EinCentUeberDerUnterenGrenze", "368#26", "75", "4#91",
              "innerhalb der Spanne der Gesamtmiete zwischen 368#25 und 408#00 Euro."},
        // Rents were singles and this one lay within as printed; it is finer
        // than a cent and now refused.
        TFall{"GedrucktWieDieUntereGrenzeAberDarunter", "368#249", "75", nullptr, nullptr},
        TFall{"AnDerOberenGrenze", "408", "75", "5#44",
              "innerhalb der Spanne der Gesamtmiete zwischen 368#25 und 408#00 Euro."},
        TFall{"EinCentUnterDerOberenGrenze", "407#99", "75", "5#44",
              "innerhalb der Spanne der Gesamtmiete zwischen 368#25 und 408#00 Euro."},
        TFall{"EinCentUeberDerOberenGrenze", "408#01", "75", "5#44",
              "oberhalb der Spanne der Gesamtmiete zwischen 368#25 und 408#00 Euro, und zwar um "
              "0#01 Euro im Monat über der oberen Grenze."},
        // Above the exact bound by 0.00003 it was within, never "um 0,00 Euro";
        // finer than a cent, it is now refused.
        TFall{"GedrucktWieDieObereGrenzeAberDarueber", "408#00002", "75", nullptr, nullptr},
        TFall{"WeitDarueber", "1234#5", "75", "16#46",
              "oberhalb der Spanne der Gesamtmiete zwischen 368#25 und 408#00 Euro, und zwar um "
              "826#50 Euro im Monat über der oberen Grenze."},
        TFall{"WeitDarunter", " 100 ", "75", "1#33",
              "unterhalb der Spanne der Gesamtmiete zwischen 368#25 und 408#00 Euro, und zwar um "
              "268#25 Euro im Monat unter der unteren Grenze."},
        // 1001 / 200 = 5.005: the tie is seen at 18 digits and rounded away from zero.
        TFall{"QuadratmeterpreisRundetDieMitteAuf", "1001", "200", "5#01",
              "innerhalb der Spanne der Gesamtmiete zwischen 982#00 und 1088#00 Euro."},
        TFall{"QuadratmeterpreisAufZweiStellen", "500", "75", "6#67",
              "oberhalb der Spanne der Gesamtmiete zwischen 368#25 und 408#00 Euro, und zwar um "
              "92#00 Euro im Monat über der oberen Grenze."},
        // The rent was a single, 50.0499992, whose tenth printed as 5,00; in
        // exact cents the tenth is 5.005, and the tie rounds up.
        TFall{"MieteInGanzenCentEntscheidet", "50#05", "10", "5#01",
              "innerhalb der Spanne der Gesamtmiete zwischen 49#10 und 54#40 Euro."},
        TFall{"KleineWohnungMitGebrochenerFlaeche", "60", "10#5", "5#71",
              "oberhalb der Spanne der Gesamtmiete zwischen 51#55 und 57#12 Euro, und zwar um "
              "2#88 Euro im Monat über der oberen Grenze."}),
    [](const ::testing::TestParamInfo<TFall>& fall) { return std::string(fall.param.name); });

TEST(Mietvergleich, GanzerAbschnittWortFuerWort) {
  const TDokument dok = Dokument(Beispiel("450", "75", ','), ',');
  const std::vector<TAbsatz> erwartet = {
      {"", asNormal},
      {kUeberschrift, asFett},
      {"Sie haben angegeben, dass Ihre jetzige Nettokaltmiete 450,00 Euro im Monat beträgt. Das "
       "sind 6,00 Euro je Quadratmeter Wohnfläche.",
       asNormal},
      {"Ihre Miete liegt damit oberhalb der Spanne der Gesamtmiete zwischen 368,25 und 408,00 "
       "Euro, und zwar um 42,00 Euro im Monat über der oberen Grenze.",
       asFett},
      {"Dieser Vergleich gibt nur einen Anhaltswert. Er berücksichtigt keine Zu- oder Abschläge "
       "für die Wohnungsgröße und begründet keinen Anspruch auf eine bestimmte Miete.",
       asNormal},
      {"", asNormal},
      {"Schlusswort:", asFett},
  };
  const auto& p = dok.Absaetze();
  ASSERT_EQ(p.size(), 45u);
  // Right after section "Ergebnis", whose last paragraph is the normal-size text.
  EXPECT_EQ(p[30].Text.rfind("Die Mietwerttabelle der Stadt Haldenfurt", 0), 0u);
  EXPECT_EQ(std::vector<TAbsatz>(p.begin() + 31, p.begin() + 38), erwartet);
  EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const TAbsatz& a) { return a.Stil == asFettRot; }),
            1)
      << "the total-rent sentence stays the only red paragraph";
  EXPECT_EQ(dok.KlartextWindows1252().find('?'), std::string::npos);
}

TEST(Mietvergleich, MieteErscheintAufDenCentGenau) {
  // As a single, 123456,78 was 123456.78125 and printed as 123456,80.
  const std::pair<const char*, const char*> faelle[] = {
      {"123456#78", "123456#78"},    {"0#01", "0#01"},
      {"9999999#99", "9999999#99"},  {"4#5e2", "450#00"},
      {" 1234567#8 ", "1234567#80"}, {"+12#3400", "12#34"},
  };
  for (const char trenn : {',', '.'})
    for (const auto& [miete, gedruckt] : faelle) {
      SCOPED_TRACE(MitTrenner(miete, trenn));
      const std::vector<TAbsatz> abschnitt =
          Abschnitt(Dokument(Beispiel(miete, "75", trenn), trenn));
      ASSERT_EQ(abschnitt.size(), 4u);
      EXPECT_EQ(abschnitt[1].Text.rfind("Sie haben angegeben, dass Ihre jetzige Nettokaltmiete " +
                                            MitTrenner(gedruckt, trenn) + " Euro im Monat beträgt.",
                                        0),
                0u)
          << abschnitt[1].Text;
    }
}

TEST(Mietvergleich, KeinVergleichOhneSpanne) {
  struct Fall {
    const char* name;
    TAngaben a;
    size_t ohneMiete;  // paragraphs without a rent
    const char* satz;
  };
  TAngaben gruppeI = Beispiel("450", "75", ',');
  gruppeI.Baualter = TBaualter::Bis1948;
  gruppeI.Ausstattung = TAusstattung::OhneHeizungOhneBad;
  TAngaben gruppeIII = gruppeI;
  gruppeIII.Baualter = TBaualter::Von1961;
  const Fall faelle[] = {
      {"group I, equipment 1", gruppeI, 32,
       "Da der Mietspiegel für Ihre Wohnung keine Werte enthält, ist ein Vergleich mit Ihrer "
       "jetzigen Miete nicht möglich."},
      {"group III, equipment 1", gruppeIII, 31,
       "Da der Mietspiegel für Ihre Wohnung keine Werte enthält, ist ein Vergleich mit Ihrer "
       "jetzigen Miete nicht möglich."},
      // Only the tool gets this far: the floor-area dialog wants a positive area.
      {"floor area 0", Beispiel("450", "0", ','), 41,
       "Da Ihre Wohnfläche nicht größer als 0 Quadratmeter ist, ist ein Vergleich mit Ihrer "
       "jetzigen Miete nicht möglich."},
      {"negative floor area", Beispiel("450", "-75", ','), 41,
       "Da Ihre Wohnfläche nicht größer als 0 Quadratmeter ist, ist ein Vergleich mit Ihrer "
       "jetzigen Miete nicht möglich."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TDokument dok = Dokument(f.a, ',');
    const std::vector<TAbsatz> abschnitt = Abschnitt(dok);
    EXPECT_EQ(abschnitt, (std::vector<TAbsatz>{{kUeberschrift, asFett}, {f.satz, asNormal}}));
    EXPECT_EQ(dok.Absaetze().size(), f.ohneMiete + 3);
    EXPECT_EQ(dok.Absaetze().back(), (TAbsatz{kWebadresse, asNormal}));
  }
}

TEST(Mietvergleich, KeinAbschnittOhneBrauchbareMiete) {
  // Blanks only mean not given; the other texts the dialog and the tool refuse,
  // and a sheet that holds one anyway gets no comparison.
  const TAngaben ohne = Beispiel("", "75", ',');
  const TDokument erwartet = Dokument(ohne, ',');
  for (const char* miete : {"", "   ", "abc", "450.5", "0", "-450", "1e-50", "1e39"}) {
    SCOPED_TRACE(miete);
    const TDokument dok = Dokument(Beispiel(miete, "75", ','), ',');
    EXPECT_EQ(dok.Absaetze(), erwartet.Absaetze());
  }
}

// Rents are read as exact cents now, no longer as a single like the floor
// area: what lies below a cent or beyond the largest amount is refused on its
// own instead of being rounded to 0 or counting as no number.
TEST(Mietvergleich, MieteWirdInGanzenCentGelesen) {
  struct Fall {
    const char* text;
    char trenn;
    TBetragsbefund befund;
    TCent cent;
  };
  using B = TBetragsbefund;
  const Fall faelle[] = {
      {"", ',', B::OhneAngabe, 0},
      {"   ", ',', B::OhneAngabe, 0},
      {"450", ',', B::Gueltig, 45000},
      {" 450,50 ", ',', B::Gueltig, 45050},
      {"450.50", '.', B::Gueltig, 45050},
      {"4,5e2", ',', B::Gueltig, 45000},
      {"450.50", ',', B::KeineZahl, 0},
      {"450,50", '.', B::KeineZahl, 0},
      {"1.000", ',', B::KeineZahl, 0},
      {"450 Euro", ',', B::KeineZahl, 0},
      {"1e39", ',', B::ZuGross, 0},  // was no number beyond single precision
      {"\t", ',', B::KeineZahl, 0},
      {"0", ',', B::NichtPositiv, 0},
      {"-1", ',', B::NichtPositiv, 0},
      {"1e-50", ',', B::ZuVieleNachkommastellen, 0},  // was 0 in single precision
      {"-0,0", ',', B::NichtPositiv, 0},
      {"1e-45", ',', B::ZuVieleNachkommastellen, 0},  // was the smallest single
  };
  for (const Fall& f : faelle) {
    const TBetrag betrag = BetragLesen(f.text, f.trenn);
    EXPECT_EQ(betrag.Befund, f.befund) << "\"" << f.text << "\" with '" << f.trenn << "'";
    EXPECT_EQ(betrag.Cent, f.cent) << "\"" << f.text << "\" with '" << f.trenn << "'";
  }
}

TEST(Mietvergleich, VollstaendigkeitFragtNichtNachDerMiete) {
  TAngaben a = Beispiel("", "75", ',');
  EXPECT_TRUE(AngabenPruefen(a, ',').empty());
  // A rent that is no number is the rent question's problem, never a missing answer.
  a.Miete = "abc";
  const std::vector<TProblem> probleme = AngabenPruefen(a, ',');
  EXPECT_FALSE(AntwortFehlt(probleme));
  ASSERT_EQ(probleme.size(), 1u);
  EXPECT_EQ(probleme[0].Frage, TFrage::Miete);
  a = TAngaben{};
  a.Miete = "450";
  EXPECT_TRUE(AntwortFehlt(AngabenPruefen(a, ',')));
}

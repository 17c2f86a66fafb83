// The JSON output against the styled document over the whole grid of answers:
// every amount in the JSON is the one the document prints, in its sentence.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Angabenbogen.h"
#include "core/Jsonausgabe.h"

namespace {

using nlohmann::json;

// As in GitterTest: '#' stands for the decimal separator.
const char* const kFlaechen[] = {"10#5", "49#99999", "75", "100#00001", "250", "0", "-3#5"};
// The empty entry is the sheet without a rent. Vergleichen must then find no comparison in the
// document whenever the JSON has no "vergleich" key.
const char* const kMieten[] = {"", "199#5", "368#25", "450", "9999#99"};

// Replaces both '#' and '.' with the separator. The grid's '#' strings and the JSON's
// point-written amounts therefore come out the same way: "368.25" under ',' becomes "368,25".
std::string MitTrenner(std::string text, char trenn) {
  std::replace(text.begin(), text.end(), '#', trenn);
  std::replace(text.begin(), text.end(), '.', trenn);
  return text;
}

// True when one paragraph holds the whole piece. A sentence that runs over two paragraphs would
// not be found.
bool Enthaelt(const TDokument& dok, const std::string& stueck) {
  return std::any_of(dok.Absaetze().begin(), dok.Absaetze().end(),
                     [&](const TAbsatz& p) { return p.Text.find(stueck) != std::string::npos; });
}

// The JSON amount as the document writes it under this separator.
std::string Gedruckt(const json& betrag, char trenn) {
  // A non-string amount is recorded as a failure but still yields "?". The caller goes on, and the
  // sentence built with "?" then fails its containment check as well.
  EXPECT_TRUE(betrag.is_string()) << betrag.dump();
  if (!betrag.is_string()) return "?";
  const std::string text = betrag.get<std::string>();
  // JSON amounts always use a point, whatever the separator. A comma here would mean the JSON took
  // over the document's formatting.
  EXPECT_EQ(text.find(','), std::string::npos) << text;
  return MitTrenner(text, trenn);
}

// Every claim the JSON makes, checked in the document; the failures name the sheet.
void Vergleichen(const json& j, const TDokument& dok, char trenn) {
  // Every claim is a substring test against a single paragraph, so each expected sentence piece
  // must not cross a paragraph break.
  const auto steht = [&](const std::string& stueck) {
    EXPECT_TRUE(Enthaelt(dok, stueck)) << "not in the document: " << stueck;
  };
  steht("(Gruppe " + j["wohngruppe"].get<std::string>() + ")");
  // A null base range must come with the document's sentence that the rent table has no values;
  // otherwise both ends appear in the range sentence.
  if (j["grundspanne_je_qm"].is_null()) {
    steht("liegen keine Werte des Mietspiegels vor");
  } else {
    steht("ohne Berücksichtigung etwaiger Zu- oder Abschläge - zwischen " +
          Gedruckt(j["grundspanne_je_qm"]["von"], trenn) + " und " +
          Gedruckt(j["grundspanne_je_qm"]["bis"], trenn) + " Euro je Quadratmeter");
  }
  if (!j["anpassung"].is_null())
    // The index's amounts are written with a comma under every separator.
    // ("Quadratm": one of the sentences spells it "Quadratmter".)
    steht(" " + MitTrenner(j["anpassung"]["betrag"].get<std::string>(), ',') + " Euro je Quadratm");
  // Without a total rent, the sentence that introduces the total must be absent too.
  if (j["gesamtmiete"].is_null()) {
    EXPECT_FALSE(Enthaelt(dok, "liegt die Gesamtmiete damit"));
  } else {
    steht("eine Wohnfläche von " + Gedruckt(j["wohnflaeche"], trenn) + " Quadratmeter hat.");
    steht("unter Berücksichtigung etwaiger Zu- bzw. Abschläge - zwischen " +
          Gedruckt(j["spanne_je_qm"]["von"], trenn) + " und " +
          Gedruckt(j["spanne_je_qm"]["bis"], trenn) + " Euro je Quadratmeter Wohnfläche.");
    steht("liegt die Gesamtmiete damit in einer Spanne zwischen " +
          Gedruckt(j["gesamtmiete"]["von"], trenn) + " und " +
          Gedruckt(j["gesamtmiete"]["bis"], trenn) + " Euro.");
  }
  // A missing "vergleich" key (no rent given) differs from a present one with a null "lage". The
  // first means no comparison heading at all.
  if (!j.contains("vergleich")) {
    EXPECT_FALSE(Enthaelt(dok, "Vergleich mit Ihrer Miete"));
    return;
  }
  const json& v = j["vergleich"];
  // A comparison that cannot be made has all three of lage, je_qm and abstand null, and the
  // document says so in one sentence.
  if (v["lage"].is_null()) {
    EXPECT_TRUE(v["je_qm"].is_null() && v["abstand"].is_null()) << v.dump();
    steht("ist ein Vergleich mit Ihrer jetzigen Miete nicht möglich.");
    return;
  }
  steht("Nettokaltmiete " + Gedruckt(v["miete"], trenn) + " Euro im Monat beträgt. Das sind " +
        Gedruckt(v["je_qm"], trenn) + " Euro je Quadratmeter Wohnfläche.");
  const std::string lage = v["lage"].get<std::string>();
  const std::string spanne = "Ihre Miete liegt damit " + lage +
                             " der Spanne der Gesamtmiete zwischen " +
                             Gedruckt(j["gesamtmiete"]["von"], trenn) + " und " +
                             Gedruckt(j["gesamtmiete"]["bis"], trenn) + " Euro";
  // "innerhalb" carries no distance. The two other verdicts each name the distance and the border
  // it lies beyond.
  if (lage == "innerhalb") {
    EXPECT_TRUE(v["abstand"].is_null()) << v.dump();
    steht(spanne + ".");
  } else {
    // ASSERT_TRUE inside this void helper leaves only Vergleichen. The test's HasFailure check
    // then ends the loop.
    ASSERT_TRUE(lage == "unterhalb" || lage == "oberhalb") << lage;
    steht(spanne + ", und zwar um " + Gedruckt(v["abstand"], trenn) + " Euro im Monat " +
          (lage == "unterhalb" ? "unter der unteren" : "über der oberen") + " Grenze.");
  }
}

}  // namespace

// Runs 6·3·3·3·3·2 sheets × 2 separators × 7 areas × 5 rents = 68040 cases. Each time, JSON and
// document come from one TAuswertung.
TEST(Jsonausgabe, JederBetragIstDerGedruckteUeberDasGanzeGitter) {
  int mitVergleich = 0, lagen[3] = {0, 0, 0};
  for (int baualter = 1; baualter <= 6; ++baualter)
    for (int lage = 1; lage <= 3; ++lage)
      for (TModernisierung mod : {moVoll, moTeil, moKeine})
        for (TBadModernisierung bad : {bmOhneAngabe, bmVor1980, bmNach1990})
          for (int ausstattung = 1; ausstattung <= 3; ++ausstattung)
            for (bool glas : {false, true})
              for (const char trenn : {',', '.'})
                for (const char* flaeche : kFlaechen)
                  for (const char* miete : kMieten) {
                    TAngaben a = Angaben(baualter, lage, mod, ausstattung, "", bad, glas);
                    a.Wohnflaeche = MitTrenner(flaeche, trenn);
                    a.Miete = MitTrenner(miete, trenn);
                    const TZahlenformat format{trenn};
                    const TAuswertung auswertung = AuswertungBerechnen(a, Haldenfurt(), format);
                    const std::string text = AuswertungAlsJson(auswertung, Haldenfurt());
                    // The JSON must be exactly one line ending in a newline: the last character is
                    // the only '\n'.
                    ASSERT_EQ(text.back(), '\n');
                    ASSERT_EQ(text.find('\n'), text.size() - 1) << "one line";
                    const json j = json::parse(text);
                    // The document is written from the same evaluation as the JSON, so a mismatch
                    // lies in one of the two writers, not in the calculation.
                    const TDokument dok = AuswertungSchreiben(auswertung, Haldenfurt(), format);
                    SCOPED_TRACE(testing::Message()
                                 << baualter << ' ' << lage << ' ' << mod << ' ' << bad << ' '
                                 << ausstattung << ' ' << glas << " '" << trenn << "' "
                                 << a.Wohnflaeche << " / " << a.Miete << ": " << text);
                    Vergleichen(j, dok, trenn);
                    // The split path (calculate, then write) must produce the same paragraphs as
                    // Dokument for the same answers.
                    EXPECT_EQ(dok.Absaetze(), Dokument(a, trenn).Absaetze());
                    // Stops at the first failing sheet so that up to 68040 traces do not flood the
                    // log.
                    if (testing::Test::HasFailure()) return;  // the first sheet at fault is enough
                    if (j.contains("vergleich") && j["vergleich"]["lage"].is_string()) {
                      ++mitVergleich;
                      const std::string l = j["vergleich"]["lage"].get<std::string>();
                      // Index 0 counts "unterhalb", 1 "innerhalb" and 2 everything else.
                      ++lagen[l == "unterhalb" ? 0 : l == "innerhalb" ? 1 : 2];
                    }
                  }
  // The grid reaches every verdict.
  EXPECT_GT(mitVergleich, 0);
  // Each verdict must occur at least once, or the grid would not exercise that branch of
  // Vergleichen.
  EXPECT_GT(lagen[0], 0);
  EXPECT_GT(lagen[1], 0);
  EXPECT_GT(lagen[2], 0);
}

// Trace: 5.06−0.15=4.91 and 5.59−0.15=5.44 per m²; ×75 m² gives 368.25 to 408.00; 450/75=6.00 per
// m²; 450−408=42.00 above the upper border.
TEST(Jsonausgabe, EinBeispielVollstaendig) {
  TAngaben a = Angaben(4, 2, moKeine, 3, "75");
  a.Miete = "450";
  const std::string text =
      AuswertungAlsJson(AuswertungBerechnen(a, Haldenfurt(), TZahlenformat{','}), Haldenfurt());
  EXPECT_EQ(json::parse(text), json::parse(R"({"mietspiegel": "Mietspiegel der Stadt Haldenfurt",
                "wohngruppe": "V", "wohnlage": "mittel", "ausstattung": 3,
                "grundspanne_je_qm": {"von": "5.06", "bis": "5.59"},
                "anpassung": {"art": "abschlag_isolierverglasung", "betrag": "0.15"},
                "spanne_je_qm": {"von": "4.91", "bis": "5.44"},
                "wohnflaeche": "75.00",
                "gesamtmiete": {"von": "368.25", "bis": "408.00"},
                "groessenhinweis": null,
                "vergleich": {"miete": "450.00", "je_qm": "6.00", "lage": "oberhalb",
                              "abstand": "42.00"}})"));
}

// Without an area, every calculated field is null and the "vergleich" key is left out entirely,
// while the group is still reported.
TEST(Jsonausgabe, NullOhneSpanneUndOhneVergleichOhneMiete) {
  const std::string text = AuswertungAlsJson(
      AuswertungBerechnen(Angaben(1, 2, moKeine, 1), Haldenfurt(), TZahlenformat{','}),
      Haldenfurt());
  const json j = json::parse(text);
  for (const char* feld : {"grundspanne_je_qm", "anpassung", "spanne_je_qm", "wohnflaeche",
                           "gesamtmiete", "groessenhinweis"})
    EXPECT_TRUE(j[feld].is_null()) << feld;
  EXPECT_FALSE(j.contains("vergleich"));
  EXPECT_EQ(j["wohngruppe"], "I");
}

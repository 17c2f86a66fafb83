// The rent index as data: the Haldenfurt file read exactly, broken editions
// refused with a message naming the entry, and other editions' amounts
// reaching the sentences that name them.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Angabenbogen.h"
#include "core/Auswertung.h"
#include "core/Mietspiegel.h"

namespace {

// The repository's data file, the one compiled in.
std::string HaldenfurtDatei() {
  // The path climbs from the TESTDATEN directory to the resource folder. If the file cannot be
  // opened, inserting its rdbuf extracts nothing and the helper returns an empty string, so the
  // failure shows up where that text is parsed.
  std::ifstream datei(TESTDATEN "/../../../resources/mietspiegel/haldenfurt.json");
  std::stringstream text;
  text << datei.rdbuf();
  return text.str();
}

// The file's text with the first `von` replaced by `nach`; an edit whose text
// is not found fails the test, so that a changed file cannot make a case vacuous.
std::string Geaendert(const std::string& von, const std::string& nach) {
  // The file is reread on every call, so each case starts from the untouched text and edits from
  // earlier cases never pile up.
  std::string text = HaldenfurtDatei();
  const size_t stelle = text.find(von);
  // EXPECT rather than ASSERT: ASSERT macros only work in functions returning void. On a miss the
  // failure is recorded and the unedited text is returned.
  EXPECT_NE(stelle, std::string::npos) << "not in the file: " << von;
  // Only the earliest match is replaced. For example, "5.79" first occurs as the upper bound of
  // group IV, equipment 3, location 2, as the "beyond 1000" case's message confirms.
  if (stelle != std::string::npos) text.replace(stelle, von.size(), nach);
  return text;
}

// A message alternative is reported as a non-fatal failure and the built-in Haldenfurt edition is
// returned instead, so the caller keeps running on valid data. Otherwise the parsed index is
// handed back.
TMietspiegel Gelesen(const std::string& text) {
  TMietspiegelGelesen gelesen = MietspiegelLesen(text);
  if (const auto* meldung = std::get_if<std::string>(&gelesen)) {
    ADD_FAILURE() << *meldung;
    return Haldenfurt();
  }
  return std::get<TMietspiegel>(gelesen);
}

}  // namespace

// Reading the repository file must reproduce the compiled-in edition's name, ranges and age
// classes. The scalar settings are checked against the values the file holds.
TEST(Mietspiegel, DieDateiIstDieEingebauteAusgabe) {
  const TMietspiegel m = Gelesen(HaldenfurtDatei());
  const TMietspiegel& h = Haldenfurt();
  EXPECT_EQ(m.Name, "Mietspiegel der Stadt Haldenfurt");
  EXPECT_EQ(m.Name, h.Name);
  EXPECT_EQ(m.Spannen, h.Spannen);
  EXPECT_EQ(m.Baualtersklassen, h.Baualtersklassen);
  // These are the literal values in the file's text, the same ones the edits in the last test
  // replace ("modernisiert_bis": 1971, normal size 50 to 100, cap 20).
  EXPECT_EQ(m.ModernisiertBis, 1971);
  EXPECT_EQ(m.NormalgroesseVon, 50);
  EXPECT_EQ(m.NormalgroesseBis, 100);
  EXPECT_EQ(m.KappungsgrenzeProzent, 20);
  EXPECT_EQ(h.KappungsgrenzeProzent, 20);
  // OhneAngabe has an empty option text, unlike the dated classes, which carry "bezugsfertig".
  const std::pair<TBaualter, const char*> optionen[] = {
      {TBaualter::Bis1948, "bis 1948 bezugsfertig"},
      {TBaualter::Von1949, "von 1949 - 1960 bezugsfertig"},
      {TBaualter::Von1997, "von 1997 - 2007 bezugsfertig"},
      {TBaualter::OhneAngabe, ""},
  };
  for (const auto& [baualter, text] : optionen) EXPECT_EQ(h.Baualtersoption(baualter), text);
  // The period wording differs from the option text: "von … bis …" between the years instead of a
  // dash, and no "bezugsfertig".
  EXPECT_EQ(h.Baualterszeitraum(TBaualter::Von1983), "von 1983 bis 1996");
  EXPECT_EQ(h.Baualterszeitraum(TBaualter::Bis1948), "bis 1948");
}

// Every figure must be the single nearest to the decimal written, every amount
// the nearest double; std::from_chars serves as the independent reference.
TEST(Mietspiegel, JederWertIstDerNaechsteZuSeinerDezimalzahl) {
  // The file is parsed with nlohmann directly, so the expected figures do not pass through the
  // reader under test.
  const nlohmann::json d = nlohmann::json::parse(HaldenfurtDatei());
  const TMietspiegel& h = Haldenfurt();
  // Both helpers require from_chars to report no error and to consume the whole string. A stray
  // character or unparsable text fails the test instead of yielding a partial value.
  const auto einfach = [](const std::string& text) {
    float wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    EXPECT_EQ(fehler, std::errc{}) << text;
    EXPECT_EQ(ende, text.data() + text.size()) << text;
    return wert;
  };
  const auto doppelt = [](const std::string& text) {
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    EXPECT_EQ(fehler, std::errc{}) << text;
    EXPECT_EQ(ende, text.data() + text.size()) << text;
    return wert;
  };
  // The Roman numerals are the keys of the "mietspannen" object; entry g-1 is the key for group g.
  const char* const gruppen[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
  int zellen = 0;
  for (int g = 1; g <= kWohngruppen; ++g)
    for (int a = 1; a <= 3; ++a)
      for (int l = 1; l <= 3; ++l) {
        // A cell sits at mietspannen[group]["ausstattung_a"][l-1]. Each equipment level is
        // therefore an array of three cells ordered by location, simple to good.
        const nlohmann::json& zelle =
            d["mietspannen"][gruppen[g - 1]]["ausstattung_" + std::to_string(a)]
             [static_cast<size_t>(l - 1)];
        // AusNummer with a limit of 3 turns the loop numbers 1 to 3 into the enumerations that
        // Spanne takes.
        const std::optional<TMietspanne> spanne =
            h.Spanne(g, AusNummer<TAusstattung>(a, 3), AusNummer<TWohnlage>(l, 3));
        SCOPED_TRACE(std::string(gruppen[g - 1]) + "/" + std::to_string(a) + "/" +
                     std::to_string(l));
        // The test stops at the first disagreement between a null cell and a present range,
        // because the reads below would index into a null cell.
        ASSERT_EQ(spanne.has_value(), !zelle.is_null());
        if (!spanne) continue;
        ++zellen;
        EXPECT_EQ(spanne->Untergrenze, einfach(zelle[0].get<std::string>()));
        EXPECT_EQ(spanne->Obergrenze, einfach(zelle[1].get<std::string>()));
      }
  // 27 filled cells: by the printed table in the other test, group II has all nine, and each of
  // the other six groups has three in equipment level 3. That gives 9 + 6 × 3 = 27.
  EXPECT_EQ(zellen, 27);
  // Amounts are compared as doubles, while the bounds above are compared as floats.
  const nlohmann::json& b = d["betraege"];
  EXPECT_EQ(h.AbschlagIsolierverglasung, doppelt(b["abschlag_isolierverglasung"]));
  EXPECT_EQ(h.BetragBad, doppelt(b["betrag_bad"]));
  EXPECT_EQ(h.AbschlagTeilmodernisierung, doppelt(b["abschlag_teilmodernisierung"]));
}

// Decimals just above the midpoint between two singles (doubles) whose lower
// neighbour is even: read into extended precision they round to the midpoint,
// and narrowing that ties to even goes down, one unit short of the nearest.
// Disabled: the reader narrows the extended value (Mietspiegel.cpp, Zelle and
// the amounts), so these fail until it rounds to the target precision directly.
TEST(Mietspiegel, GrenzfaelleKnappUeberDerMitteSindDieNaechstenWerte) {
  // 4 + 2^-22 + 2^-70 and 0.5 + 2^-54 + 2^-90, exactly.
  const std::string bound =
      "4.0000002384185791015633470329472543003390683225006796419620513916015625";
  const std::string betrag =
      "0."
      "500000000000000055511151232065620588127899493282625675849573099185363389551639556884765625";
  // The case expects the first "0.13" to be the bath amount, since BetragBad is checked below.
  // "4.82" is group IV's lower bound for equipment 3 and simple location, the cell fetched below.
  std::string text = Geaendert(R"("0.13")", '"' + betrag + '"');
  text.replace(text.find(R"("4.82")"), 6, '"' + bound + '"');
  // If the edited text is refused, Gelesen records that as a failure before any value comparison.
  const TMietspiegel m = Gelesen(text);
  float einfach = 0;
  // from_chars rounds straight to the target type, so these are the reference nearest values.
  std::from_chars(bound.data(), bound.data() + bound.size(), einfach);
  double doppelt = 0;
  std::from_chars(betrag.data(), betrag.data() + betrag.size(), doppelt);
  // These guard the premise: the nearest values lie above the even lower neighbours 4.0f and 0.5.
  // A mismatch below therefore means the reader landed one unit short rather than that the
  // reference moved.
  ASSERT_GT(einfach, 4.0f);
  ASSERT_GT(doppelt, 0.5);
  // Hexfloat output on failure shows the exact bits of the expected value.
  EXPECT_EQ(m.Spanne(4, TAusstattung::HeizungUndBad, TWohnlage::Einfach)->Untergrenze, einfach)
      << std::hexfloat << einfach;
  EXPECT_EQ(m.BetragBad, doppelt) << std::hexfloat << doppelt;
}

// Each case pairs a minimally edited file with the exact message the reader must return. Messages
// name the JSON path of the entry and, for cells, also group, equipment and location.
TEST(Mietspiegel, KaputteAusgabenWerdenMitDemEintragAbgelehnt) {
  struct Fall {
    const char* name;
    std::string text;
    const char* meldung;
  };
  // This is the cell of group IV, equipment 3, location 2, as the messages for its edits show.
  // Several cases rewrite it to hit different checks.
  const std::string iv = R"(["5.26", "5.79"])";
  // clang-format off
  const Fall faelle[] = {
      {"a cell missing from a row",
       Geaendert(R"(["5.26", "5.79"], ["5.70", "6.28"]])", R"(["5.26", "5.79"]])"),
       "„mietspannen.IV.ausstattung_3“ muss drei Zellen haben, je Wohnlage eine "
       "(einfach, mittel, gut)."},
      {"a cell with one bound", Geaendert(iv, R"(["5.26"])"),
       "Die Mietspanne für Wohngruppe IV, Ausstattung 3, Wohnlage 2 "
       "„mietspannen.IV.ausstattung_3[1]“ muss null (keine Werte) oder zwei Beträge "
       "[Untergrenze, Obergrenze] sein."},
      {"a row missing", Geaendert(R"("ausstattung_2": [null, null, null],
            "ausstattung_3": [["4.82")", R"("ausstattung_3": [["4.82")"),
       "Der Eintrag „mietspannen.IV.ausstattung_2“ fehlt."},
      {"a lower bound above its upper bound", Geaendert(iv, R"(["5.79", "5.26"])"),
       "Die Mietspanne für Wohngruppe IV, Ausstattung 3, Wohnlage 2 "
       "„mietspannen.IV.ausstattung_3[1]“: die Untergrenze 5.79 liegt über der Obergrenze 5.26."},
      {"a lower bound of zero", Geaendert(iv, R"(["0.00", "5.79"])"),
       "Die Mietspanne für Wohngruppe IV, Ausstattung 3, Wohnlage 2 "
       "„mietspannen.IV.ausstattung_3[1]“: die Untergrenze muss größer als 0 sein."},
      {"a negative bound", Geaendert(iv, R"(["-5.26", "5.79"])"),
       "„mietspannen.IV.ausstattung_3[1][0]“ ist negativ: -5.26."},
      {"a negative amount", Geaendert(R"("0.15")", R"("-0.15")"),
       "„betraege.abschlag_isolierverglasung“ ist negativ: -0.15."},
      {"an amount with a decimal comma", Geaendert(R"("0.34")", R"("0,34")"),
       "„betraege.abschlag_teilmodernisierung“ ist keine Zahl: \"0,34\"."},
      {"an amount as a JSON number", Geaendert(R"("0.34")", "0.34"),
       "„betraege.abschlag_teilmodernisierung“ muss ein Betrag in "
       "Anführungszeichen sein, etwa \"4.40\"."},
      {"a bound that is no number", Geaendert(R"("4.40")", R"("vier")"),
       "„mietspannen.II.ausstattung_3[1][0]“ ist keine Zahl: \"vier\"."},
      {"a bound beyond 1000", Geaendert(R"("5.79")", R"("1e400")"),
       "„mietspannen.IV.ausstattung_3[1][1]“ ist größer als 1000: 1e400."},
      {"an amount missing", Geaendert(R"("betrag_bad": "0.13",)", ""),
       "Der Eintrag „betraege.betrag_bad“ fehlt."},
      {"the name missing", Geaendert(R"("name": "Mietspiegel der Stadt Haldenfurt",)", ""),
       "Der Eintrag „name“ fehlt."},
      {"an unknown key at the top",
       Geaendert(R"("kappungsgrenze_prozent": 20)", R"("kappungsgrenze_prozent": 20, "waehrung": "EUR")"),
       "Der Eintrag „waehrung“ ist unbekannt."},
      {"an unknown amount",
       Geaendert(R"("betrag_bad": "0.13",)", R"("betrag_bad": "0.13", "zuschlag_balkon": "0.10",)"),
       "Der Eintrag „betraege.zuschlag_balkon“ ist unbekannt."},
      {"an unknown group", Geaendert(R"("VII": {)", R"("VIII": {)"),
       "Der Eintrag „mietspannen.VIII“ ist unbekannt."},
      {"five classes",
       Geaendert(R"({"von": 1983, "bis": 1996},
    {"von": 1997, "bis": 2007})", R"({"von": 1983, "bis": 1996})"),
       "„baualtersklassen“ muss genau 6 Klassen haben."},
      {"seven classes",
       Geaendert(R"({"von": 1997, "bis": 2007})", R"({"von": 1997, "bis": 2007}, {"von": 2008, "bis": 2020})"),
       "„baualtersklassen“ muss genau 6 Klassen haben."},
      {"normal size from above to",
       Geaendert(R"({"von": 50, "bis": 100})", R"({"von": 100, "bis": 50})"),
       "„normalgroesse“: „von“ liegt über „bis“."},
      {"bad JSON", "{\"name\": ", "Die Datei ist kein gültiges JSON (Zeichen 10)."},
      {"empty file", "", "Die Datei ist kein gültiges JSON (Zeichen 1)."},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    // Failures inside the loop carry the case's name.
    SCOPED_TRACE(f.name);
    const TMietspiegelGelesen gelesen = MietspiegelLesen(f.text);
    // A failed ASSERT returns from the whole test. The first accepted edit therefore ends the
    // loop, which also keeps std::get below from throwing.
    ASSERT_TRUE(std::holds_alternative<std::string>(gelesen));
    EXPECT_EQ(std::get<std::string>(gelesen), f.meldung);
  }
  // A trailing comma in the real file: no JSON, whatever the position.
  const TMietspiegelGelesen komma = MietspiegelLesen(Geaendert(R"({"von": 1983, "bis": 1996},
    {"von": 1997, "bis": 2007})",
                                                               R"({"von": 1983, "bis": 1996},)"));
  ASSERT_TRUE(std::holds_alternative<std::string>(komma));
  // rfind with position 0 is a prefix test. Only the start is compared because the reported
  // character position depends on where the comma sits.
  EXPECT_EQ(std::get<std::string>(komma).rfind("Die Datei ist kein gültiges JSON", 0), 0u);
}

namespace {

// The paragraphs of `neu` that `alt` lacks and those of `alt` that `neu`
// lacks, each in document order.
std::pair<std::vector<std::string>, std::vector<std::string>> Unterschiede(const TDokument& alt,
                                                                           const TDokument& neu) {
  // Paragraphs are compared as texts by how often each occurs, ignoring position. A paragraph that
  // only moved counts as neither removed nor added.
  std::vector<std::string> a, n;
  for (const TAbsatz& p : alt.Absaetze()) a.push_back(p.Text);
  for (const TAbsatz& p : neu.Absaetze()) n.push_back(p.Text);
  // weg holds texts of alt that neu has fewer times; dazu holds the reverse. Both keep the order
  // of the document they come from.
  std::vector<std::string> weg, dazu;
  for (const std::string& t : a)
    if (std::count(n.begin(), n.end(), t) < std::count(a.begin(), a.end(), t)) weg.push_back(t);
  for (const std::string& t : n)
    if (std::count(a.begin(), a.end(), t) < std::count(n.begin(), n.end(), t)) dazu.push_back(t);
  return {weg, dazu};
}

}  // namespace

TEST(Mietspiegel, AndereBetraegeAendernGenauDieSaetzeDieSieNennen) {
  struct Fall {
    const char* name;
    std::string von, nach;
    TAngaben a;
    // Fragments, one for each paragraph that must change, in document order.
    std::vector<std::string> weg, dazu;
  };
  // clang-format off
  const Fall faelle[] = {
      {"glazing deduction 0.20", R"("0.15")", R"("0.20")", Angaben(4, 2, moKeine, 3, "75"),
       {"Abschlag in Höhe von 0,15 Euro je Quadratmeter Wohnfläche vorgenommen werden. Unter "
        "Berücksichtigung dieses Abschlages liegt der neue Quadratmeterpreis zwischen 4,91 und 5,44 Euro.",
        "zwischen 4,91 und 5,44 Euro je Quadratmeter", "zwischen 368,25 und 408,00 Euro."},
       {"Abschlag in Höhe von 0,20 Euro je Quadratmeter Wohnfläche vorgenommen werden. Unter "
        "Berücksichtigung dieses Abschlages liegt der neue Quadratmeterpreis zwischen 4,86 und 5,39 Euro.",
        "zwischen 4,86 und 5,39 Euro je Quadratmeter", "zwischen 364,50 und 404,25 Euro."}},
      {"bath amount 0.10", R"("0.13")", R"("0.10")",
       Angaben(1, 3, moVoll, 3, "75", bmNach1990, true),
       {"Zuschlag von bis zu 0,13 Euro", "zwischen 5,83 und 6,41 Euro je", "Spanne zwischen"},
       {"Zuschlag von bis zu 0,10 Euro", "zwischen 5,80 und 6,38 Euro je", "Spanne zwischen"}},
      {"partial modernisation 0.40", R"("0.34")", R"("0.40")", Angaben(3, 2, moTeil, 3, "75"),
       {"Abschläge bis zu 0,34 Euro", "zwischen 4,92 und 5,45 Euro je", "Spanne zwischen"},
       {"Abschläge bis zu 0,40 Euro", "zwischen 4,86 und 5,39 Euro je", "Spanne zwischen"}},
      {"normal size 40 to 90, flat of 75", R"({"von": 50, "bis": 100})", R"({"von": 40, "bis": 90})",
       Angaben(4, 2, moKeine, 3, "75"),
       {"Normalgröße von 50 bis 100 Quadratmeter aus."},
       {"Normalgröße von 40 bis 90 Quadratmeter aus."}},
      {"normal size 40 to 90, flat of 45", R"({"von": 50, "bis": 100})", R"({"von": 40, "bis": 90})",
       Angaben(4, 2, moKeine, 3, "45"),
       {"Normalgröße von 50 bis 100 Quadratmeter aus.", "weniger als 50 Quadratmeter"},
       {"Normalgröße von 40 bis 90 Quadratmeter aus."}},
      {"normal size 40 to 90, flat of 95", R"({"von": 50, "bis": 100})", R"({"von": 40, "bis": 90})",
       Angaben(4, 2, moKeine, 3, "95"),
       {"Normalgröße von 50 bis 100 Quadratmeter aus."},
       {"Normalgröße von 40 bis 90 Quadratmeter aus.", "Ihre Wohnung hat mehr als 90 Quadratmeter"}},
      {"a cell", R"(["5.06", "5.59"])", R"(["5.10", "5.60"])", Angaben(4, 2, moKeine, 3, "75"),
       {"zwischen 5,06 und 5,59 Euro je", "zwischen 4,91 und 5,44 Euro.", "zwischen 4,91 und 5,44 Euro je",
        "Spanne zwischen 368,25 und 408,00 Euro."},
       {"zwischen 5,10 und 5,60 Euro je", "zwischen 4,95 und 5,45 Euro.", "zwischen 4,95 und 5,45 Euro je",
        "Spanne zwischen 371,25 und 408,75 Euro."}},
      {"modernised group up to 1975", R"("modernisiert_bis": 1971)", R"("modernisiert_bis": 1975)",
       Angaben(2, 2, moTeil, 3, "75"),
       {"die bis 1971 bezugsfertig wurde (Gruppe IV)."},
       {"die bis 1975 bezugsfertig wurde (Gruppe IV)."}},
      {"class labels", R"({"von": 1949, "bis": 1960},
    {"von": 1961)", R"({"von": 1949, "bis": 1962},
    {"von": 1963)", Angaben(3, 2, moKeine, 3, "75"),
       {"die von 1961 bis 1971 bezugsfertig wurde (Gruppe III)."},
       {"die von 1963 bis 1971 bezugsfertig wurde (Gruppe III)."}},
      {"the cap changes no sentence", R"("kappungsgrenze_prozent": 20)",
       R"("kappungsgrenze_prozent": 15)", Angaben(4, 2, moKeine, 3, "75"), {}, {}},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TMietspiegel andere = Gelesen(Geaendert(f.von, f.nach));
    const TZahlenformat komma{','};
    // Same sheet and decimal comma for both documents, so every difference comes from the edition
    // alone.
    const TDokument alt = AuswertungErstellen(f.a, Haldenfurt(), komma);
    const TDokument neu = AuswertungErstellen(f.a, andere, komma);
    const auto [weg, dazu] = Unterschiede(alt, neu);
    // The counts must match exactly, so a change leaking into an unrelated sentence fails. The cap
    // case therefore demands no difference at all.
    ASSERT_EQ(weg.size(), f.weg.size()) << ::testing::PrintToString(weg);
    ASSERT_EQ(dazu.size(), f.dazu.size()) << ::testing::PrintToString(dazu);
    // Fragments are matched as substrings, position by position, so each expected fragment must
    // fall in the changed paragraph of the same rank in document order.
    for (size_t i = 0; i < weg.size(); ++i)
      EXPECT_NE(weg[i].find(f.weg[i]), std::string::npos) << weg[i];
    for (size_t i = 0; i < dazu.size(); ++i)
      EXPECT_NE(dazu[i].find(f.dazu[i]), std::string::npos) << dazu[i];
  }
}

// Reading the form's fields and writing the pages, without a server.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <variant>

#include "core/Angabenpruefung.h"
#include "core/Mieterhoehung.h"
#include "web/Antworten.h"
#include "web/Formular.h"
#include "web/Seiten.h"

namespace {

// One body that FormularLesen must refuse. Name becomes the test's suffix through the
// instantiation's name lambda, Koerper is the raw urlencoded text, and Fehler is the single error
// expected back.
struct TFehlerfall {
  const char* Name;
  std::string Koerper;
  TFormfehler Fehler;
};

// Prints a case as its name alone, so a failing parameter is reported by name rather than by its
// fields.
std::string PrintToString(const TFehlerfall& f) { return f.Name; }

// Fixture over TFehlerfall. Each value listed in the instantiation below runs WirdAbgelehnt once.
class FormularFehler : public testing::TestWithParam<TFehlerfall> {};

// Each case runs once: the body is read and the one error named in the case must come back.
TEST_P(FormularFehler, WirdAbgelehnt) {
  const auto gelesen = FormularLesen(GetParam().Koerper);
  // ASSERT rather than EXPECT: if a TAngaben came back, std::get<TFormfehler> on the next line
  // would throw std::bad_variant_access instead of failing with a message.
  ASSERT_TRUE(std::holds_alternative<TFormfehler>(gelesen));
  EXPECT_EQ(std::get<TFormfehler>(gelesen), GetParam().Fehler);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, FormularFehler, testing::Values(
    TFehlerfall{"ProzentOhneZiffern", "wohnflaeche=7%", TFormfehler::KaputteKodierung},
    TFehlerfall{"ProzentMitEinerZiffer", "wohnflaeche=%4", TFormfehler::KaputteKodierung},
    TFehlerfall{"ProzentMitNichtHex", "wohnflaeche=%G1", TFormfehler::KaputteKodierung},
    TFehlerfall{"PaarOhneGleich", "baualter", TFormfehler::KaputteKodierung},
    TFehlerfall{"LeererName", "=3", TFormfehler::KaputteKodierung},
    TFehlerfall{"LeeresPaar", "baualter=1&&wohnlage=2", TFormfehler::KaputteKodierung},
    TFehlerfall{"UndAmEnde", "baualter=1&", TFormfehler::KaputteKodierung},
    TFehlerfall{"UnbekanntesFeld", "baujahr=1950", TFormfehler::UnbekanntesFeld},
    TFehlerfall{"GrossgeschriebenerName", "Baualter=1", TFormfehler::UnbekanntesFeld},
    TFehlerfall{"KodierterUnbekannterName", "baualter%00=1", TFormfehler::UnbekanntesFeld},
    TFehlerfall{"DoppeltesFeld", "baualter=1&baualter=2", TFormfehler::DoppeltesFeld},
    TFehlerfall{"DoppeltLeer", "miete=&miete=", TFormfehler::DoppeltesFeld},
    TFehlerfall{"ZuLangerWert", "wohnflaeche=" + std::string(kLaengsterWert + 1, '1'), TFormfehler::ZuLang},
    TFehlerfall{"UngueltigesUtf8", "wohnflaeche=%FF", TFormfehler::KeinUtf8},
    TFehlerfall{"UeberlangesUtf8", "wohnflaeche=%C0%AF", TFormfehler::KeinUtf8},
    TFehlerfall{"Surrogat", "wohnflaeche=%ED%A0%80", TFormfehler::KeinUtf8},
    TFehlerfall{"AbgeschnittenesUtf8", "wohnflaeche=%C3", TFormfehler::KeinUtf8},
    TFehlerfall{"Nullbyte", "wohnflaeche=72%00", TFormfehler::Steuerzeichen},
    TFehlerfall{"Zeilenumbruch", "miete=450%0A", TFormfehler::Steuerzeichen},
    TFehlerfall{"Tabulator", "miete=%09450", TFormfehler::Steuerzeichen},
    TFehlerfall{"Entf", "miete=%7F", TFormfehler::Steuerzeichen},
    TFehlerfall{"C1Steuerzeichen", "miete=%C2%85", TFormfehler::Steuerzeichen},
    TFehlerfall{"BaualterSieben", "baualter=7", TFormfehler::UnzulaessigerWert},
    TFehlerfall{"BaualterNull", "baualter=0", TFormfehler::UnzulaessigerWert},
    TFehlerfall{"WohnlageMitLeerzeichen", "wohnlage=+1", TFormfehler::UnzulaessigerWert},
    TFehlerfall{"ModernisierungGross", "modernisierung=Voll", TFormfehler::UnzulaessigerWert},
    TFehlerfall{"BadUnbekannt", "bad=1985", TFormfehler::UnzulaessigerWert},
    TFehlerfall{"AusstattungVier", "ausstattung=4", TFormfehler::UnzulaessigerWert},
    TFehlerfall{"ZeileNull", "aenderung_datum_0=01.01.2024", TFormfehler::UnbekanntesFeld},
    TFehlerfall{"ZeileEinundzwanzig", "aenderung_miete_21=500", TFormfehler::UnbekanntesFeld},
    TFehlerfall{"ZeileMitFuehrenderNull", "aenderung_datum_01=01.01.2024", TFormfehler::UnbekanntesFeld},
    TFehlerfall{"ZeileDoppelt", "aenderung_datum_2=1&aenderung_datum_2=2", TFormfehler::DoppeltesFeld},
    TFehlerfall{"ZugangDoppelt", "zugang=&zugang=", TFormfehler::DoppeltesFeld},
    TFehlerfall{"ArtUnbekannt", "aenderung_art_1=minderung", TFormfehler::UnzulaessigerWert},
    TFehlerfall{"ArtGross", "aenderung_art_1=Senkung", TFormfehler::UnzulaessigerWert},
    TFehlerfall{"KappungsgrenzeZehn", "kappungsgrenze=10", TFormfehler::UnzulaessigerWert},
    TFehlerfall{"KappungsgrenzeMitProzent", "kappungsgrenze=15%25", TFormfehler::UnzulaessigerWert},
    TFehlerfall{"VerlangtZuLang", "verlangt=" + std::string(kLaengsterWert + 1, '6'), TFormfehler::ZuLang},
    TFehlerfall{"DatumMitZeilenumbruch", "mietbeginn=01.09.2022%0A", TFormfehler::Steuerzeichen}),
    [](const testing::TestParamInfo<TFehlerfall>& fall) { return std::string(fall.param.Name); });
// clang-format on

TEST(Formular, LeererKoerperIstBogenOhneAngaben) {
  // An empty body is a form with no answers, not an encoding error, although a trailing "&" or an
  // empty pair between two "&" is refused. The result equals a default-constructed TAngaben.
  const auto gelesen = FormularLesen("");
  ASSERT_TRUE(std::holds_alternative<TAngaben>(gelesen));
  EXPECT_EQ(std::get<TAngaben>(gelesen), TAngaben{});
}

// A field sent with an empty value reads as "no answer". The choice fields stay at their defaults
// instead of being refused as an unallowed value, and the two text fields stay empty, so the whole
// result again equals TAngaben{}.
TEST(Formular, LeereFelderHeissenKeineAngabe) {
  const auto gelesen = FormularLesen(
      "baualter=&wohnlage=&modernisierung=&bad=&ausstattung=&isolierverglasung=&wohnflaeche=&"
      "miete=");
  ASSERT_TRUE(std::holds_alternative<TAngaben>(gelesen));
  EXPECT_EQ(std::get<TAngaben>(gelesen), TAngaben{});
}

// Pairs may come in any order. Choices map to enum values (baualter=6 gives Von1997, wohnlage=2
// Mittel, ausstattung=3 HeizungUndBad), isolierverglasung=on gives true, and %2C decodes to a
// comma. The text fields therefore hold "72,5" and "450,50" as typed, not as numbers.
TEST(Formular, LiestJedesFeldInBeliebigerReihenfolge) {
  const auto gelesen = FormularLesen(
      "miete=450%2C50&wohnflaeche=72%2C5&isolierverglasung=on&ausstattung=3&bad=nach1990&"
      "modernisierung=voll&wohnlage=2&baualter=6");
  ASSERT_TRUE(std::holds_alternative<TAngaben>(gelesen));
  // Positional, in the form's field order: baualter, wohnlage, modernisierung, bad, ausstattung,
  // isolierverglasung, wohnflaeche, miete.
  const TAngaben erwartet{TBaualter::Von1997,
                          TWohnlage::Mittel,
                          moVoll,
                          bmNach1990,
                          TAusstattung::HeizungUndBad,
                          true,
                          "72,5",
                          "450,50"};
  EXPECT_EQ(std::get<TAngaben>(gelesen), erwartet);
}

// A "+" decodes to a space and the spaces are kept, not trimmed, so "+72%2C5+" becomes " 72,5 ".
// The bytes %C3%BC decode to the two-byte UTF-8 "ü" and pass the UTF-8 check.
TEST(Formular, PlusIstLeerzeichenUndUmlauteBleiben) {
  const auto gelesen = FormularLesen("wohnflaeche=+72%2C5+&miete=f%C3%BCnf");
  ASSERT_TRUE(std::holds_alternative<TAngaben>(gelesen));
  EXPECT_EQ(std::get<TAngaben>(gelesen).Wohnflaeche, " 72,5 ");
  EXPECT_EQ(std::get<TAngaben>(gelesen).Miete, "fünf");
}

// Round trip: the text fields hold "&", "=", "%", "+", "€", quotes and angle brackets.
// FormularKodieren has to encode each of them, or the body would split into extra pairs or decode
// to other text.
TEST(Formular, KodiertesWirdAlsDasselbeGelesen) {
  const TAngaben angaben{
      TBaualter::Von1961, TWohnlage::Einfach, moTeil, bmVor1980, TAusstattung::HeizungOderBad, true,
      "a&b=c%d+ €",       "<1>,\"2\""};
  const auto gelesen = FormularLesen(FormularKodieren(angaben));
  ASSERT_TRUE(std::holds_alternative<TAngaben>(gelesen));
  EXPECT_EQ(std::get<TAngaben>(gelesen), angaben);
}

// FormularbogenLesen reads the whole form, the rent-increase check included. A row whose date and
// rent are both empty is dropped even though its art is set, and kappungsgrenze becomes the number
// 15.
TEST(Formular, LiestDiePruefungEinerMieterhoehung) {
  const auto gelesen = FormularbogenLesen(
      "mietbeginn=01.09.2022&anfangsmiete=480%2C00&aenderung_datum_1=01.03.2024&"
      "aenderung_miete_1=528%2C00&aenderung_art_1=erhoehung&aenderung_datum_2=&aenderung_miete_2=&"
      "aenderung_art_2=senkung&aenderung_datum_3=01.01.2025&aenderung_miete_3=558%2C00&"
      "aenderung_art_3=modernisierung&zugang=10.06.2025&verlangt=600%2C00&verlangt_ab=&"
      "kappungsgrenze=15");
  ASSERT_TRUE(std::holds_alternative<TFormular>(gelesen));
  const TFormular& f = std::get<TFormular>(gelesen);
  EXPECT_EQ(f.Mietbeginn, "01.09.2022");
  EXPECT_EQ(f.Anfangsmiete, "480,00");
  // The empty second row is left out, so the third becomes the second.
  const std::vector<TFormzeile> erwartet = {
      {"01.03.2024", "528,00", TAenderungsart::Erhoehung},
      {"01.01.2025", "558,00", TAenderungsart::Modernisierung}};
  EXPECT_EQ(f.Aenderungen, erwartet);
  EXPECT_EQ(f.Zugang, "10.06.2025");
  EXPECT_EQ(f.Verlangt, "600,00");
  EXPECT_EQ(f.VerlangtAb, "");
  EXPECT_EQ(f.Kappungsgrenze, 15);
  // Although row 3 is filled, the row count stays at kAnfangsZeilen.
  EXPECT_EQ(f.Zeilen, kAnfangsZeilen);
  EXPECT_TRUE(ErhoehungAngegeben(f));
  // The 20 is the cap used when the form gives none. Here the form's 15 wins, as the next check
  // shows.
  const TMieterhoehungstexte t = Erhoehungstexte(f, 20);
  EXPECT_EQ(t.KappungsgrenzeProzent, 15);
  ASSERT_EQ(t.Aenderungen.size(), 2u);
  EXPECT_EQ(t.Aenderungen[1].Art, TAenderungsart::Modernisierung);
  EXPECT_EQ(t.VerlangteMiete, "600,00");
}

// One body for the row count. Zeilen is the count FormularbogenLesen must report, and Angegeben is
// what ErhoehungAngegeben must say for that body.
struct TZeilenfall {
  const char* Name;
  const char* Koerper;
  int Zeilen;
  bool Angegeben;  // whether the check counts as given
};

std::string PrintToString(const TZeilenfall& f) { return f.Name; }

class Zeilenzahl : public testing::TestWithParam<TZeilenfall> {};

// From the cases: the count is the highest row number named in the body, even by an empty field or
// by the art alone, and kAnfangsZeilen when no row is named. weitere_zeile=ja adds one, and
// kMeisteZeilen is the ceiling. Blank or space-only values, an art alone and the cap alone do not
// make the check count as given, while verlangt_ab alone does.
TEST_P(Zeilenzahl, FolgtDerHoechstenZeileUndDemKnopf) {
  const auto gelesen = FormularbogenLesen(GetParam().Koerper);
  ASSERT_TRUE(std::holds_alternative<TFormular>(gelesen));
  const TFormular& f = std::get<TFormular>(gelesen);
  EXPECT_EQ(f.Zeilen, GetParam().Zeilen);
  EXPECT_EQ(ErhoehungAngegeben(f), GetParam().Angegeben);
  // Without a cap in the body, Erhoehungstexte falls back to the 20 passed in; with one, the
  // body's value is used.
  EXPECT_EQ(Erhoehungstexte(f, 20).KappungsgrenzeProzent, f.Kappungsgrenze.value_or(20));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faelle, Zeilenzahl, testing::Values(
    TZeilenfall{"Leer", "", kAnfangsZeilen, false},
    TZeilenfall{"NurKappungsgrenze", "kappungsgrenze=15", kAnfangsZeilen, false},
    TZeilenfall{"NurLeerzeichen", "mietbeginn=++&verlangt=+&aenderung_datum_2=+", kAnfangsZeilen, false},
    TZeilenfall{"NurArtIstKeineZeile", "aenderung_art_9=senkung", 9, false},
    TZeilenfall{"LeereSiebteZeile", "aenderung_datum_7=", 7, false},
    TZeilenfall{"WeitereZeile", "weitere_zeile=ja", kAnfangsZeilen + 1, false},
    TZeilenfall{"WeitereZeileNachSieben", "aenderung_miete_7=500&weitere_zeile=ja", 8, true},
    TZeilenfall{"HoechstensZwanzig", "aenderung_datum_20=&weitere_zeile=ja", kMeisteZeilen, false},
    TZeilenfall{"NurVerlangtAb", "verlangt_ab=01.01.2026", kAnfangsZeilen, true}),
    [](const testing::TestParamInfo<TZeilenfall>& fall) { return std::string(fall.param.Name); });
// clang-format on

TEST(Formular, GanzesFormularWirdAlsDasselbeGelesen) {
  // A form with awkward characters, a row with only a date and a row with only a rent must survive
  // encoding and reading unchanged.
  TFormular f;
  f.Angaben.Baualter = TBaualter::Von1972;
  f.Angaben.Wohnflaeche = "61,5";
  f.Mietbeginn = "01.09.2022";
  f.Anfangsmiete = "a&b=c%d+ €";
  f.Aenderungen = {{"<1>", "", TAenderungsart::Senkung}, {"", "528,00", TAenderungsart::Erhoehung}};
  f.Zugang = "10.06.2025";
  f.Verlangt = "\"600\"";
  f.VerlangtAb = "01.12.2025";
  f.Kappungsgrenze = 20;
  // Checked at three row counts. Reading back 9 with only two rows filled shows the encoded body
  // carries the count, since the count read follows the highest row named.
  for (const int zeilen : {kAnfangsZeilen, 9, kMeisteZeilen}) {
    f.Zeilen = zeilen;
    const auto gelesen = FormularbogenLesen(FormularbogenKodieren(f));
    ASSERT_TRUE(std::holds_alternative<TFormular>(gelesen)) << zeilen;
    EXPECT_EQ(std::get<TFormular>(gelesen), f) << zeilen;
  }
}

// The largest form a browser can send: every text at the longest, each
// character percent-encoded, all rows filled. It must not meet the 413.
TEST(Formular, GroesstesFormularPasstInDieKoerpergrenze) {
  // Fills a value with "€" up to kLaengsterWert bytes without going over. With a limit of 10, the
  // loop would stop after three signs, 9 bytes.
  std::string lang;
  while (lang.size() + 3 <= kLaengsterWert) lang += "€";  // three bytes, nine when encoded
  TFormular f;
  f.Angaben = {TBaualter::Von1972,
               TWohnlage::Mittel,
               moVoll,
               bmNach1990,
               TAusstattung::HeizungUndBad,
               true,
               lang,
               lang};
  f.Mietbeginn = f.Anfangsmiete = f.Zugang = f.Verlangt = f.VerlangtAb = lang;
  f.Aenderungen.assign(kMeisteZeilen, TFormzeile{lang, lang, TAenderungsart::Modernisierung});
  f.Kappungsgrenze = 15;
  f.Zeilen = kMeisteZeilen;
  // The button adds one row, but the count is already kMeisteZeilen. It stays at the ceiling, so
  // the form reads back equal.
  const std::string koerper = FormularbogenKodieren(f) + "&weitere_zeile=ja";
  // kLaengsterKoerper has to hold this body, or the server would answer a form a browser can
  // really send with 413.
  EXPECT_LE(koerper.size(), kLaengsterKoerper);
  const auto gelesen = FormularbogenLesen(koerper);
  ASSERT_TRUE(std::holds_alternative<TFormular>(gelesen));
  EXPECT_EQ(std::get<TFormular>(gelesen), f);
}

// All five of <, >, ", ' and & are replaced, and the "&" of an inserted entity is not escaped a
// second time.
TEST(Seiten, HtmlTextMaskiertJedesSonderzeichen) {
  EXPECT_EQ(HtmlText("<a href=\"x\">'&'</a>"),
            "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
}

// A quote followed by ">" would end the value attribute and open a tag unless the value is
// escaped. The check finds the escaped form and no raw "<script".
TEST(Seiten, EingabenErscheinenNurMaskiert) {
  TAngaben angaben;
  angaben.Wohnflaeche = "\"><script>alert(1)</script>";
  const std::string seite = FormularSeite(angaben, AngabenPruefen(angaben, ','));
  EXPECT_EQ(seite.find("<script"), std::string::npos);
  EXPECT_NE(seite.find("&quot;&gt;&lt;script&gt;"), std::string::npos);
}

// Every link of the error summary leads to a control on the page, and each
// problem's message stands beside its field.
TEST(Seiten, FehlerlisteVerweistAufVorhandeneFelder) {
  // Three forms that must fail the check: nothing filled, numbers with a point instead of a comma,
  // and zero and negative amounts.
  const TAngaben faelle[] = {
      TAngaben{},
      TAngaben{TBaualter::Bis1948, TWohnlage::Gut, moVoll, bmOhneAngabe,
               TAusstattung::HeizungUndBad, false, "72.5", "450.50"},
      TAngaben{TBaualter::Bis1948, TWohnlage::Gut, moKeine, bmOhneAngabe,
               TAusstattung::HeizungUndBad, false, "0", "-3"},
  };
  for (const TAngaben& angaben : faelle) {
    const std::vector<TProblem> probleme = AngabenPruefen(angaben, ',');
    ASSERT_FALSE(probleme.empty());
    const std::string seite = FormularSeite(angaben, probleme);
    // Collects every id on the page. A second insert of the same id fails, since a duplicate would
    // make a fragment link ambiguous.
    std::set<std::string> ids;
    const std::regex id(" id=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(seite.begin(), seite.end(), id);
         it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(ids.insert((*it)[1]).second) << "doppelte id " << (*it)[1];
    // For each problem, its field's id must exist, the summary must link to it by fragment, and
    // the message must appear escaped, as HtmlText writes it.
    for (const TProblem& p : probleme) {
      EXPECT_TRUE(ids.count(FeldId(p))) << FeldId(p);
      EXPECT_NE(seite.find("href=\"#" + FeldId(p) + "\""), std::string::npos) << FeldId(p);
      EXPECT_NE(seite.find(HtmlText(p.Meldung)), std::string::npos) << p.Meldung;
    }
  }
}

// The same for the rent-increase check: the core's messages link to the
// field they name, and stand beside it, in every row too.
TEST(Seiten, FehlerDerMieterhoehungVerweisenAufIhreFelder) {
  // A named body for the rent-increase check. SCOPED_TRACE puts the name on each failure.
  struct TFall {
    const char* Name;
    const char* Koerper;
  };
  // Three bodies the check must refuse: the access date alone, invalid dates and amounts in
  // several fields and rows, and rows out of time order.
  const TFall faelle[] = {
      {"NurZugang", "zugang=10.06.2025"},
      {"UngueltigeDaten",
       "mietbeginn=31.02.2022&anfangsmiete=4.80&zugang=x&verlangt=0&"
       "verlangt_ab=1.1.&aenderung_datum_1=32.01.2024&aenderung_miete_2=-1"},
      {"ZeilenDurcheinander",
       "mietbeginn=01.09.2022&anfangsmiete=480&aenderung_datum_1=01.03.2024&"
       "aenderung_miete_1=528&aenderung_datum_3=01.01.2023&aenderung_miete_3=500&"
       "zugang=10.06.2023&verlangt=400&verlangt_ab=01.01.2023"},
  };
  for (const TFall& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    const auto gelesen = FormularbogenLesen(fall.Koerper);
    ASSERT_TRUE(std::holds_alternative<TFormular>(gelesen));
    const TFormular& f = std::get<TFormular>(gelesen);
    // Each body must produce a list of input errors rather than a result.
    const auto lesung = MieterhoehungLesen(Erhoehungstexte(f, 20), std::nullopt, ',');
    ASSERT_TRUE(std::holds_alternative<std::vector<TEingabefehler>>(lesung));
    const auto& fehler = std::get<std::vector<TEingabefehler>>(lesung);
    // The problem list for the main data is left empty, so only the rent-check errors reach the
    // page.
    const std::string seite = FormularSeite(f, {}, fehler);
    std::set<std::string> ids;
    const std::regex id(" id=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(seite.begin(), seite.end(), id);
         it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(ids.insert((*it)[1]).second) << "doppelte id " << (*it)[1];
    for (const TEingabefehler& e : fehler) {
      EXPECT_TRUE(ids.count(FeldId(e))) << FeldId(e);
      // The message must be the link's own text, straight after the opening anchor.
      EXPECT_NE(seite.find("<a href=\"#" + FeldId(e) + "\">" + HtmlText(e.Meldung)),
                std::string::npos)
          << e.Meldung;
      // The id must be directly followed by value=", which puts it on the input itself.
      EXPECT_NE(seite.find("id=\"" + FeldId(e) + "\" value=\""), std::string::npos);
      // The input names its message through aria-describedby: the field id with "-fehler" added.
      EXPECT_NE(seite.find("aria-describedby=\"" + FeldId(e) + "-fehler\""), std::string::npos)
          << FeldId(e);
    }
  }
}

// A row's date and the access date are written back as input values, and both must come out
// escaped.
TEST(Seiten, MieterhoehungsfeldErscheintNurMaskiert) {
  TFormular f;
  f.Aenderungen = {{"\"><script>", "1", TAenderungsart::Erhoehung}};
  f.Zugang = "<b>";
  const std::string seite = FormularSeite(f);
  EXPECT_EQ(seite.find("<script"), std::string::npos);
  EXPECT_EQ(seite.find("<b>"), std::string::npos);
  EXPECT_NE(seite.find("value=\"&quot;&gt;&lt;script&gt;\""), std::string::npos);
}

// A point in the area brings a hint written with a comma, while the input keeps the point as
// typed.
TEST(Seiten, PunktBekommtDenHinweisMitKomma) {
  TAngaben angaben{TBaualter::Bis1948,          TWohnlage::Gut, moKeine, bmOhneAngabe,
                   TAusstattung::HeizungUndBad, false,          "72.5",  ""};
  const std::string seite = FormularSeite(angaben, AngabenPruefen(angaben, ','));
  EXPECT_NE(seite.find("Schreiben Sie zum Beispiel „72,5“."), std::string::npos);
  EXPECT_NE(seite.find("value=\"72.5\""), std::string::npos);
}

}  // namespace

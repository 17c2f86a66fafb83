// Reading the form's fields and writing the pages, without a server.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <variant>

#include "core/Angabenpruefung.h"
#include "web/Formular.h"
#include "web/Seiten.h"

namespace {

struct TFehlerfall {
  const char* Name;
  std::string Koerper;
  TFormfehler Fehler;
};

std::string PrintToString(const TFehlerfall& f) { return f.Name; }

class FormularFehler : public testing::TestWithParam<TFehlerfall> {};

TEST_P(FormularFehler, WirdAbgelehnt) {
  const auto gelesen = FormularLesen(GetParam().Koerper);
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
    TFehlerfall{"AusstattungVier", "ausstattung=4", TFormfehler::UnzulaessigerWert}),
    [](const testing::TestParamInfo<TFehlerfall>& fall) { return std::string(fall.param.Name); });
// clang-format on

TEST(Formular, LeererKoerperIstBogenOhneAngaben) {
  const auto gelesen = FormularLesen("");
  ASSERT_TRUE(std::holds_alternative<TAngaben>(gelesen));
  EXPECT_EQ(std::get<TAngaben>(gelesen), TAngaben{});
}

TEST(Formular, LeereFelderHeissenKeineAngabe) {
  const auto gelesen = FormularLesen(
      "baualter=&wohnlage=&modernisierung=&bad=&ausstattung=&isolierverglasung=&wohnflaeche=&"
      "miete=");
  ASSERT_TRUE(std::holds_alternative<TAngaben>(gelesen));
  EXPECT_EQ(std::get<TAngaben>(gelesen), TAngaben{});
}

TEST(Formular, LiestJedesFeldInBeliebigerReihenfolge) {
  const auto gelesen = FormularLesen(
      "miete=450%2C50&wohnflaeche=72%2C5&isolierverglasung=on&ausstattung=3&bad=nach1990&"
      "modernisierung=voll&wohnlage=2&baualter=6");
  ASSERT_TRUE(std::holds_alternative<TAngaben>(gelesen));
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

TEST(Formular, PlusIstLeerzeichenUndUmlauteBleiben) {
  const auto gelesen = FormularLesen("wohnflaeche=+72%2C5+&miete=f%C3%BCnf");
  ASSERT_TRUE(std::holds_alternative<TAngaben>(gelesen));
  EXPECT_EQ(std::get<TAngaben>(gelesen).Wohnflaeche, " 72,5 ");
  EXPECT_EQ(std::get<TAngaben>(gelesen).Miete, "fünf");
}

TEST(Formular, KodiertesWirdAlsDasselbeGelesen) {
  const TAngaben angaben{
      TBaualter::Von1961, TWohnlage::Einfach, moTeil, bmVor1980, TAusstattung::HeizungOderBad, true,
      "a&b=c%d+ €",       "<1>,\"2\""};
  const auto gelesen = FormularLesen(FormularKodieren(angaben));
  ASSERT_TRUE(std::holds_alternative<TAngaben>(gelesen));
  EXPECT_EQ(std::get<TAngaben>(gelesen), angaben);
}

TEST(Seiten, HtmlTextMaskiertJedesSonderzeichen) {
  EXPECT_EQ(HtmlText("<a href=\"x\">'&'</a>"),
            "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
}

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
    std::set<std::string> ids;
    const std::regex id(" id=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(seite.begin(), seite.end(), id);
         it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(ids.insert((*it)[1]).second) << "doppelte id " << (*it)[1];
    for (const TProblem& p : probleme) {
      EXPECT_TRUE(ids.count(FeldId(p))) << FeldId(p);
      EXPECT_NE(seite.find("href=\"#" + FeldId(p) + "\""), std::string::npos) << FeldId(p);
      EXPECT_NE(seite.find(HtmlText(p.Meldung)), std::string::npos) << p.Meldung;
    }
  }
}

TEST(Seiten, PunktBekommtDenHinweisMitKomma) {
  TAngaben angaben{TBaualter::Bis1948,          TWohnlage::Gut, moKeine, bmOhneAngabe,
                   TAusstattung::HeizungUndBad, false,          "72.5",  ""};
  const std::string seite = FormularSeite(angaben, AngabenPruefen(angaben, ','));
  EXPECT_NE(seite.find("Schreiben Sie zum Beispiel „72,5“."), std::string::npos);
  EXPECT_NE(seite.find("value=\"72.5\""), std::string::npos);
}

}  // namespace

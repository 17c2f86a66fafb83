// The one check of an answer sheet: every problem with its question, kind,
// message and hint.
#include <gtest/gtest.h>

#include <ostream>

#include "core/Angabenpruefung.h"

namespace {

// The baseline sheet: every required question is answered with moKeine, so no bath answer is
// needed, and the rent and bath keep their defaults. Each case changes only a few fields from
// here.
TAngaben Vollstaendig() {
  TAngaben a;
  a.Baualter = TBaualter::Von1972;
  a.Wohnlage = TWohnlage::Mittel;
  a.Modernisierung = moKeine;
  a.Ausstattung = TAusstattung::HeizungUndBad;
  a.Wohnflaeche = "75";
  return a;
}

// Readable kind names for PrintTo; any value outside the listed kinds prints as "?".
const char* ArtName(TProblemart art) {
  switch (art) {
    case TProblemart::Fehlt: return "Fehlt";
    case TProblemart::KeineZahl: return "KeineZahl";
    case TProblemart::NichtPositiv: return "NichtPositiv";
    case TProblemart::BadFehlt: return "BadFehlt";
    case TProblemart::ZuVieleNachkommastellen: return "ZuVieleNachkommastellen";
    case TProblemart::ZuGross: return "ZuGross";
  }
  return "?";
}

// These messages are shared by several cases. The cases compare whole problems, message text
// included, so a change of wording has to be made here.
const char* const kFlaecheKeineZahl = "Geben Sie eine korrekte Quadratmeterzahl ein!";
const char* const kFlaecheNichtPositiv = "Die Quadratmeterzahl muss positiv sein!";
const char* const kBadFehlt = "Geben Sie bitte an, wann das Bad modernisiert wurde.";
const char* const kMieteKeineZahl = "Geben Sie einen korrekten Mietbetrag ein!";

}  // namespace

// googletest uses this to print a TProblem in a failure message, for example
// Wohnungsgröße/KeineZahl "message" "hint", instead of raw bytes.
void PrintTo(const TProblem& p, std::ostream* aus) {
  *aus << FrageName(p.Frage) << '/' << ArtName(p.Art) << " \"" << p.Meldung << "\" \"" << p.Hinweis
       << '"';
}

// Before the check existed, "complete" meant every question answered and the
// floor area converting; that is still what AntwortFehlt says. Two answers it
// let through are now refused on their own (a floor area of 0 or below, full
// modernisation without the bath's date), without counting as missing.
TEST(AngabenPruefen, JedeFehlendeAntwortMachtDenBogenUnvollstaendig) {
  using P = std::vector<std::pair<TFrage, TProblemart>>;
  // aendern is a captureless lambda stored as a plain function pointer. vollstaendig is what
  // !AntwortFehlt must give, and probleme lists the question and kind pairs in the order reported.
  struct Fall {
    const char* name;
    void (*aendern)(TAngaben&);
    bool vollstaendig;
    P probleme;
  };
  const Fall faelle[] = {
      {"all answered", [](TAngaben&) {}, true, {}},
      {"no glazing is an answer", [](TAngaben& a) { a.Isolierverglasung = false; }, true, {}},
      {"full modernisation without bath",
       [](TAngaben& a) { a.Modernisierung = moVoll; },
       true,
       {{TFrage::Modernisierung, TProblemart::BadFehlt}}},
      {"no Baualter",
       [](TAngaben& a) { a.Baualter = TBaualter::OhneAngabe; },
       false,
       {{TFrage::Baualter, TProblemart::Fehlt}}},
      {"no Wohnlage",
       [](TAngaben& a) { a.Wohnlage = TWohnlage::OhneAngabe; },
       false,
       {{TFrage::Wohnlage, TProblemart::Fehlt}}},
      {"no Ausstattung",
       [](TAngaben& a) { a.Ausstattung = TAusstattung::OhneAngabe; },
       false,
       {{TFrage::Ausstattung, TProblemart::Fehlt}}},
      {"bath option without modernisation",
       [](TAngaben& a) {
         // A bath answer without a modernisation answer still counts as a missing modernisation,
         // and it raises no BadFehlt.
         a.Modernisierung = moOhneAngabe;
         a.Bad = bmVor1980;
       },
       false,
       {{TFrage::Modernisierung, TProblemart::Fehlt}}},
      {"empty floor area",
       [](TAngaben& a) { a.Wohnflaeche = ""; },
       false,
       {{TFrage::Wohnflaeche, TProblemart::Fehlt}}},
      {"only blanks",
       [](TAngaben& a) { a.Wohnflaeche = "   "; },
       false,
       {{TFrage::Wohnflaeche, TProblemart::Fehlt}}},
      {"letters",
       [](TAngaben& a) { a.Wohnflaeche = "groß"; },
       false,
       {{TFrage::Wohnflaeche, TProblemart::KeineZahl}}},
      {"unit",
       [](TAngaben& a) { a.Wohnflaeche = "75 qm"; },
       false,
       {{TFrage::Wohnflaeche, TProblemart::KeineZahl}}},
      {"decimal comma", [](TAngaben& a) { a.Wohnflaeche = "75,5"; }, true, {}},
      {"blanks around", [](TAngaben& a) { a.Wohnflaeche = " 75 "; }, true, {}},
      {"decimal point under comma",
       [](TAngaben& a) { a.Wohnflaeche = "75.5"; },
       false,
       {{TFrage::Wohnflaeche, TProblemart::KeineZahl}}},
      {"thousands separator",
       [](TAngaben& a) { a.Wohnflaeche = "1.000"; },
       false,
       {{TFrage::Wohnflaeche, TProblemart::KeineZahl}}},
      {"zero",
       [](TAngaben& a) { a.Wohnflaeche = "0"; },
       true,
       {{TFrage::Wohnflaeche, TProblemart::NichtPositiv}}},
      {"negative",
       [](TAngaben& a) { a.Wohnflaeche = "-5"; },
       true,
       {{TFrage::Wohnflaeche, TProblemart::NichtPositiv}}},
      {"beyond single precision",
       [](TAngaben& a) { a.Wohnflaeche = "1e39"; },
       false,
       {{TFrage::Wohnflaeche, TProblemart::KeineZahl}}},
      {"nothing but the floor area",
       [](TAngaben& a) {
         // The answers are removed in a different order from the expected list below, so the order
         // of the problems comes from the check itself and not from the changes.
         a.Baualter = TBaualter::OhneAngabe;
         a.Wohnlage = TWohnlage::OhneAngabe;
         a.Ausstattung = TAusstattung::OhneAngabe;
         a.Modernisierung = moOhneAngabe;
       },
       false,
       {{TFrage::Baualter, TProblemart::Fehlt},
        {TFrage::Wohnlage, TProblemart::Fehlt},
        {TFrage::Modernisierung, TProblemart::Fehlt},
        {TFrage::Ausstattung, TProblemart::Fehlt}}},
  };
  // Each case starts from a fresh Vollstaendig sheet, so no change leaks into the next case.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TAngaben a = Vollstaendig();
    f.aendern(a);
    const std::vector<TProblem> probleme = AngabenPruefen(a, ',');
    // The zero and negative cases show that NichtPositiv leaves the sheet complete while KeineZahl
    // does not. "1e39" lies beyond the largest float (about 3.4e38), so it counts as unreadable
    // and therefore missing.
    EXPECT_EQ(!AntwortFehlt(probleme), f.vollstaendig);
    P ist;
    // Only question and kind are compared here; the messages and hints are checked by the next
    // test.
    for (const TProblem& p : probleme) ist.emplace_back(p.Frage, p.Art);
    EXPECT_EQ(ist, f.probleme);
  }
}

TEST(AngabenPruefen, JedesProblemMitFrageArtMeldungUndHinweis) {
  // trenn is the decimal separator given to the check. A hint appears only when the text would
  // read as a number under the other separator: "60.5" under ',' gets the example "72,5", while
  // "sechzig" gets no hint. "1e-50" underflows to zero and is refused as not positive, but "1e-45"
  // still rounds to the smallest positive float and is accepted. A rent of only blanks is no
  // answer, and the rent being optional, it raises nothing.
  struct Fall {
    const char* name;
    void (*aendern)(TAngaben&);
    char trenn;
    std::vector<TProblem> erwartet;
  };
  // clang-format off
  const Fall faelle[] = {
      {"complete under comma", [](TAngaben&) {}, ',', {}},
      {"complete under point", [](TAngaben& a) { a.Wohnflaeche = "60.5"; }, '.', {}},
      {"no Baualter", [](TAngaben& a) { a.Baualter = TBaualter::OhneAngabe; }, ',',
       {{TFrage::Baualter, TProblemart::Fehlt, "Es fehlt die Angabe zum Baualter.", ""}}},
      {"no Wohnlage", [](TAngaben& a) { a.Wohnlage = TWohnlage::OhneAngabe; }, ',',
       {{TFrage::Wohnlage, TProblemart::Fehlt, "Es fehlt die Angabe zur Wohnlage.", ""}}},
      {"no Modernisierung", [](TAngaben& a) { a.Modernisierung = moOhneAngabe; }, ',',
       {{TFrage::Modernisierung, TProblemart::Fehlt, "Es fehlt die Angabe zum Modernisierungsgrad.", ""}}},
      {"full modernisation without bath", [](TAngaben& a) { a.Modernisierung = moVoll; }, ',',
       {{TFrage::Modernisierung, TProblemart::BadFehlt, kBadFehlt, ""}}},
      {"full modernisation with bath before 1980",
       [](TAngaben& a) { a.Modernisierung = moVoll; a.Bad = bmVor1980; }, ',', {}},
      {"partial modernisation needs no bath", [](TAngaben& a) { a.Modernisierung = moTeil; }, ',', {}},
      {"no Ausstattung", [](TAngaben& a) { a.Ausstattung = TAusstattung::OhneAngabe; }, ',',
       {{TFrage::Ausstattung, TProblemart::Fehlt, "Es fehlt die Angabe zur Ausstattung.", ""}}},
      {"empty floor area", [](TAngaben& a) { a.Wohnflaeche = ""; }, ',',
       {{TFrage::Wohnflaeche, TProblemart::Fehlt, "Es fehlt die Angabe zur Wohnungsgröße.", ""}}},
      {"floor area with a decimal point under the comma",
       [](TAngaben& a) { a.Wohnflaeche = "60.5"; }, ',',
       {{TFrage::Wohnflaeche, TProblemart::KeineZahl, kFlaecheKeineZahl,
         "Schreiben Sie zum Beispiel „72,5“."}}},
      {"floor area with a decimal comma under the point",
       [](TAngaben& a) { a.Wohnflaeche = "60,5"; }, '.',
       {{TFrage::Wohnflaeche, TProblemart::KeineZahl, kFlaecheKeineZahl,
         "Schreiben Sie zum Beispiel „72.5“."}}},
      {"floor area no number under either", [](TAngaben& a) { a.Wohnflaeche = "sechzig"; }, ',',
       {{TFrage::Wohnflaeche, TProblemart::KeineZahl, kFlaecheKeineZahl, ""}}},
      {"floor area beyond single precision", [](TAngaben& a) { a.Wohnflaeche = "1e39"; }, ',',
       {{TFrage::Wohnflaeche, TProblemart::KeineZahl, kFlaecheKeineZahl, ""}}},
      {"floor area zero", [](TAngaben& a) { a.Wohnflaeche = "0"; }, ',',
       {{TFrage::Wohnflaeche, TProblemart::NichtPositiv, kFlaecheNichtPositiv, ""}}},
      {"floor area underflowing to zero", [](TAngaben& a) { a.Wohnflaeche = "1e-50"; }, ',',
       {{TFrage::Wohnflaeche, TProblemart::NichtPositiv, kFlaecheNichtPositiv, ""}}},
      {"floor area negative", [](TAngaben& a) { a.Wohnflaeche = "-0,5"; }, ',',
       {{TFrage::Wohnflaeche, TProblemart::NichtPositiv, kFlaecheNichtPositiv, ""}}},
      {"smallest positive floor area", [](TAngaben& a) { a.Wohnflaeche = "1e-45"; }, ',', {}},
      {"rent blanks only is no answer", [](TAngaben& a) { a.Miete = "   "; }, ',', {}},
      {"rent with cents", [](TAngaben& a) { a.Miete = "450,50"; }, ',', {}},
      {"rent no number", [](TAngaben& a) { a.Miete = "viel"; }, ',',
       {{TFrage::Miete, TProblemart::KeineZahl, kMieteKeineZahl, ""}}},
      {"rent with a decimal point under the comma", [](TAngaben& a) { a.Miete = "450.50"; }, ',',
       {{TFrage::Miete, TProblemart::KeineZahl, kMieteKeineZahl,
         "Schreiben Sie zum Beispiel „450,50“."}}},
      {"rent with a decimal comma under the point", [](TAngaben& a) { a.Miete = "450,50"; }, '.',
       {{TFrage::Miete, TProblemart::KeineZahl, kMieteKeineZahl,
         "Schreiben Sie zum Beispiel „450.50“."}}},
      {"rent zero", [](TAngaben& a) { a.Miete = "0,00"; }, ',',
       {{TFrage::Miete, TProblemart::NichtPositiv, "Die Miete muss positiv sein!", ""}}},
      {"rent negative", [](TAngaben& a) { a.Miete = "-450"; }, ',',
       {{TFrage::Miete, TProblemart::NichtPositiv, "Die Miete muss positiv sein!", ""}}},
      {"rent finer than a cent", [](TAngaben& a) { a.Miete = "450,505"; }, ',',
       {{TFrage::Miete, TProblemart::ZuVieleNachkommastellen,
         "Die Miete darf höchstens zwei Nachkommastellen haben (ganze Cent)!", ""}}},
      {"rent too large", [](TAngaben& a) { a.Miete = "10000000"; }, ',',
       {{TFrage::Miete, TProblemart::ZuGross, "Die Miete darf höchstens 9999999,99 Euro betragen!", ""}}},
      {"rent too large under the point", [](TAngaben& a) { a.Miete = "10000000"; }, '.',
       {{TFrage::Miete, TProblemart::ZuGross, "Die Miete darf höchstens 9999999.99 Euro betragen!", ""}}},
      {"several at once in question order",
       [](TAngaben& a) {
         // The changes run against question order, yet the expected problems come in question
         // order with the rent last, so the order is fixed by the check.
         a.Miete = "0";
         a.Wohnflaeche = "-1";
         a.Modernisierung = moVoll;
         a.Baualter = TBaualter::OhneAngabe;
       }, ',',
       {{TFrage::Baualter, TProblemart::Fehlt, "Es fehlt die Angabe zum Baualter.", ""},
        {TFrage::Modernisierung, TProblemart::BadFehlt, kBadFehlt, ""},
        {TFrage::Wohnflaeche, TProblemart::NichtPositiv, kFlaecheNichtPositiv, ""},
        {TFrage::Miete, TProblemart::NichtPositiv, "Die Miete muss positiv sein!", ""}}},
      {"empty sheet names every question but the optional rent", [](TAngaben& a) { a = TAngaben{}; }, ',',
       {{TFrage::Baualter, TProblemart::Fehlt, "Es fehlt die Angabe zum Baualter.", ""},
        {TFrage::Wohnlage, TProblemart::Fehlt, "Es fehlt die Angabe zur Wohnlage.", ""},
        {TFrage::Modernisierung, TProblemart::Fehlt, "Es fehlt die Angabe zum Modernisierungsgrad.", ""},
        {TFrage::Ausstattung, TProblemart::Fehlt, "Es fehlt die Angabe zur Ausstattung.", ""},
        {TFrage::Wohnflaeche, TProblemart::Fehlt, "Es fehlt die Angabe zur Wohnungsgröße.", ""}}},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TAngaben a = Vollstaendig();
    f.aendern(a);
    // Under ',' the rent limit is printed as 9999999,99 and under '.' as 9999999.99, so the
    // separator reaches the messages as well as the hints.
    const std::vector<TProblem> alle = AngabenPruefen(a, f.trenn);
    EXPECT_EQ(alle, f.erwartet);
    // Each question's own check gives its share of the whole, in order.
    std::vector<TProblem> einzeln;
    // The questions are listed in the order the whole check reports them, so the joined results of
    // the single-question checks must equal AngabenPruefen exactly, and nothing may be reported
    // only by the whole check.
    for (TFrage frage : {TFrage::Baualter, TFrage::Wohnlage, TFrage::Modernisierung,
                         TFrage::Ausstattung, TFrage::Wohnflaeche, TFrage::Miete})
      for (const TProblem& p : FragePruefen(a, frage, f.trenn)) {
        // Each problem from a question's own check must name that question.
        EXPECT_EQ(p.Frage, frage);
        einzeln.push_back(p);
      }
    EXPECT_EQ(einzeln, alle);
  }
}

TEST(AngabenPruefen, NurFehlendeOderUnlesbareAntwortenGeltenAlsFehlend) {
  struct Fall {
    const char* name;
    TFrage frage;
    TProblemart art;
    bool fehlt;
  };
  // AntwortFehlt counts only Fehlt and KeineZahl on required questions. A floor area that reads
  // but is not positive, or a bath date missing under full modernisation, blocks nothing here.
  const Fall faelle[] = {
      {"missing option", TFrage::Baualter, TProblemart::Fehlt, true},
      {"unreadable floor area", TFrage::Wohnflaeche, TProblemart::KeineZahl, true},
      {"floor area not positive", TFrage::Wohnflaeche, TProblemart::NichtPositiv, false},
      {"bath missing", TFrage::Modernisierung, TProblemart::BadFehlt, false},
      // The rent is optional: whatever is wrong with it, no answer is missing.
      {"unreadable rent", TFrage::Miete, TProblemart::KeineZahl, false},
      {"rent finer than a cent", TFrage::Miete, TProblemart::ZuVieleNachkommastellen, false},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(AntwortFehlt({TProblem{f.frage, f.art, "", ""}}), f.fehlt) << f.name;
  // No problems means no missing answer.
  EXPECT_FALSE(AntwortFehlt({}));
}

TEST(AngabenPruefen, FragenNamen) {
  // The displayed names differ from the enumerator names for Modernisierung, Wohnflaeche and
  // Miete.
  const std::pair<TFrage, const char*> namen[] = {
      {TFrage::Baualter, "Baualter"},
      {TFrage::Wohnlage, "Wohnlage"},
      {TFrage::Modernisierung, "Modernisierungsgrad"},
      {TFrage::Ausstattung, "Ausstattung"},
      {TFrage::Wohnflaeche, "Wohnungsgröße"},
      {TFrage::Miete, "Jetzige Miete"},
  };
  for (const auto& [frage, name] : namen) EXPECT_STREQ(FrageName(frage), name);
}

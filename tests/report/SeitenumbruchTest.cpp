// Page breaks over every answer combination: every line once and in order,
// and breaks a tenant would accept.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "Berichtshilfen.h"
#include "pages/Seitenlayout.h"

namespace {

using TStelle = TSeitenlayout::TZeilenstelle;

// One modernisation answer. Bathroom answers other than bmOhneAngabe appear only with moVoll.
struct TModernisierungsantwort {
  TModernisierung Grad;
  TBadModernisierung Bad;
};

// Every answer set the dialogs allow, with floor areas below, inside and above
// the normal size (the size notes change the document's length).
std::vector<TAngaben> AlleAngaben() {
  const TModernisierungsantwort modernisierungen[] = {{moVoll, bmOhneAngabe},
                                                      {moVoll, bmVor1980},
                                                      {moVoll, bmNach1990},
                                                      {moTeil, bmOhneAngabe},
                                                      {moKeine, bmOhneAngabe}};
  std::vector<TAngaben> alle;
  // Six building ages, three locations, five modernisation answers, three fittings, two glazing
  // values and five floor areas: 6·3·5·3·2·5 = 2700 answer sets.
  for (int baualter = 1; baualter <= 6; ++baualter)
    for (int lage = 1; lage <= 3; ++lage)
      for (const TModernisierungsantwort& m : modernisierungen)
        for (int ausstattung = 1; ausstattung <= 3; ++ausstattung)
          for (bool glas : {false, true})
            for (const char* flaeche : {"40", "49,5", "75", "120", "250"})
              alle.push_back(TAngaben{AusNummer<TBaualter>(baualter, kBaualtersklassen),
                                      AusNummer<TWohnlage>(lage, 3), m.Grad, m.Bad,
                                      AusNummer<TAusstattung>(ausstattung, 3), glas, flaeche});
  return alle;
}

// A readable label of the answer set that is printed when a document fails.
std::string Beschreibung(const TAngaben& a) {
  std::ostringstream s;
  s << "Baualter " << Nummer(a.Baualter) << ", Wohnlage " << Nummer(a.Wohnlage)
    << ", Modernisierung " << a.Modernisierung << "/" << a.Bad << ", Ausstattung "
    << Nummer(a.Ausstattung) << (a.Isolierverglasung ? ", isolierverglast" : "") << ", "
    << a.Wohnflaeche << " m²";
  return s.str();
}

// Seiten holds each page's line positions from SeitenZeilen. ZeilenJeAbsatz holds each paragraph's
// line count, indexed like Absaetze().
struct TFall {
  std::string Name;  // the first answer set that gives this document
  TDokument Dok;
  std::vector<std::vector<TStelle>> Seiten;
  std::vector<int> ZeilenJeAbsatz;
};

// A paragraph with empty text is a blank line.
bool Leer(const TFall& f, int absatz) {
  return f.Dok.Absaetze()[static_cast<size_t>(absatz)].Text.empty();
}

// A section heading: one bold line at the start or after a blank line.
bool Ueberschrift(const TFall& f, int absatz) {
  const auto& a = f.Dok.Absaetze();
  // A bold, non-blank paragraph of exactly one line, either first or after a blank paragraph.
  return a[static_cast<size_t>(absatz)].Stil == asFett && !Leer(f, absatz) &&
         f.ZeilenJeAbsatz[static_cast<size_t>(absatz)] == 1 && (absatz == 0 || Leer(f, absatz - 1));
}

class Seitenumbruch : public ::testing::Test {
protected:
  // The 1,620 answer sets give a few hundred distinct documents; each is laid
  // out once for the whole suite.
  static void SetUpTestSuite() {
    // Allocated on the heap for the whole suite and deleted in TearDownTestSuite.
    faelle_ = new std::vector<TFall>;
    std::set<std::string> gesehen;
    for (const TAngaben& angaben : AlleAngaben()) {
      TDokument dok = Auswertung(angaben);
      // Documents are deduplicated by their text together with its style names. Answer sets that
      // give the same document are laid out once, under the first set's description.
      if (!gesehen.insert(dok.MitStilnamen()).second) continue;
      const TSeitenlayout layout(dok, 96.0);
      TFall f{Beschreibung(angaben), dok, {}, {}};
      // Page and paragraph indices passed to the layout are 0-based.
      for (int s = 0; s < layout.Seitenzahl(); ++s) f.Seiten.push_back(layout.SeitenZeilen(s));
      for (size_t a = 0; a < dok.Absaetze().size(); ++a)
        f.ZeilenJeAbsatz.push_back(layout.ZeilenImAbsatz(static_cast<int>(a)));
      faelle_->push_back(std::move(f));
    }
  }
  static void TearDownTestSuite() { delete faelle_; }
  static inline std::vector<TFall>* faelle_ = nullptr;
};

TEST_F(Seitenumbruch, JedeZeileGenauEinmalInReihenfolge) {
  ASSERT_GT(faelle_->size(), 200u);
  // The text field's height in layout pixels, rounded down. No line's bottom may pass it.
  const double hoehe = std::floor(TSeitenlayout::Bildpunkte(Seitenmass::kTextfeld.height()));
  for (const TFall& f : *faelle_) {
    SCOPED_TRACE(f.Name);
    std::vector<std::pair<int, int>> erwartet, gedruckt;
    // Every (paragraph, line) pair, in order: what the pages would hold with nothing left out.
    for (size_t a = 0; a < f.ZeilenJeAbsatz.size(); ++a)
      for (int z = 0; z < f.ZeilenJeAbsatz[a]; ++z) erwartet.emplace_back(static_cast<int>(a), z);
    for (size_t s = 0; s < f.Seiten.size(); ++s) {
      EXPECT_FALSE(f.Seiten[s].empty()) << "Seite " << s + 1;
      for (const TStelle& z : f.Seiten[s]) {
        gedruckt.emplace_back(z.Absatz, z.Zeile);
        EXPECT_LE(z.Unten, hoehe) << "Seite " << s + 1 << " Absatz " << z.Absatz;
      }
    }
    // is_sorted with less_equal fails when a pair is not larger than the one before it. A doubled
    // line is caught as well as a swapped one.
    EXPECT_TRUE(std::is_sorted(gedruckt.begin(), gedruckt.end(), std::less_equal<>()))
        << "Zeilen doppelt oder vertauscht";
    // Only blank lines that would open a continuation page are left out.
    for (const auto& z : erwartet) {
      // binary_search relies on gedruckt being sorted, which the check above asserts.
      if (std::binary_search(gedruckt.begin(), gedruckt.end(), z)) continue;
      bool zwischenSeiten = false;
      // A missing line is allowed only strictly between the last line of one page and the first of
      // the next, comparing pairs lexicographically.
      for (size_t s = 1; s < f.Seiten.size(); ++s)
        zwischenSeiten =
            zwischenSeiten ||
            (std::make_pair(f.Seiten[s - 1].back().Absatz, f.Seiten[s - 1].back().Zeile) < z &&
             z < std::make_pair(f.Seiten[s].front().Absatz, f.Seiten[s].front().Zeile));
      EXPECT_TRUE(Leer(f, z.first) && zwischenSeiten)
          << "fehlt: Absatz " << z.first << " Zeile " << z.second;
    }
  }
}

// Counts the documents that break each rule; all must be zero.
TEST_F(Seitenumbruch, UmbruecheWieInEinemSorgfaeltigenBrief) {
  // Maps each rule to the documents that break it. The per-document set regeln keeps a document
  // from counting twice for one rule.
  std::map<std::string, std::vector<std::string>> verstoesse;
  std::map<size_t, int> jeSeitenzahl;
  for (const TFall& f : *faelle_) {
    std::set<std::string> regeln;
    ++jeSeitenzahl[f.Seiten.size()];
    // Each break is judged by the last line of page s and the first line of page s+1.
    for (size_t s = 0; s + 1 < f.Seiten.size(); ++s) {
      const TStelle& unten = f.Seiten[s].back();
      const TStelle& oben = f.Seiten[s + 1].front();
      // A paragraph split across the break.
      if (unten.Absatz == oben.Absatz) {
        const int n = f.ZeilenJeAbsatz[static_cast<size_t>(oben.Absatz)];
        if (f.Dok.Absaetze()[static_cast<size_t>(oben.Absatz)].Stil == asFettRot)
          regeln.insert("roter Absatz geteilt");
        if (oben.Zeile < 2 || n - oben.Zeile < 2) regeln.insert("einzelne Zeile");
      }
      // One-line paragraphs in a row (the closing block's address) are kept
      // like the lines of one paragraph.
      const auto einzeilig = [&](int a) {
        return a >= 0 && a < static_cast<int>(f.ZeilenJeAbsatz.size()) && !Leer(f, a) &&
               f.ZeilenJeAbsatz[static_cast<size_t>(a)] == 1;
      };
      // A run of one-line paragraphs cut so that a lone line stands on one side. E.g. with
      // one-liners 10–12 and paragraph 9 not one, a break between 10 and 11 leaves 10 alone above.
      if (unten.Absatz + 1 == oben.Absatz && einzeilig(unten.Absatz) && einzeilig(oben.Absatz) &&
          (!einzeilig(unten.Absatz - 1) || !einzeilig(oben.Absatz + 1)))
        regeln.insert("einzelne Zeile");
      // A heading needs the first two lines of its section (or all, when fewer) below it.
      for (size_t i = 0; i < f.Seiten[s].size(); ++i) {
        const int a = f.Seiten[s][i].Absatz;
        if (!Ueberschrift(f, a)) continue;
        int folgende = 0, noetig = 0;
        for (size_t j = i + 1; j < f.Seiten[s].size() && !Leer(f, f.Seiten[s][j].Absatz); ++j)
          ++folgende;
        for (size_t b = static_cast<size_t>(a) + 1;
             b < f.ZeilenJeAbsatz.size() && noetig < 2 && !Leer(f, static_cast<int>(b)); ++b)
          noetig += f.ZeilenJeAbsatz[b];
        if (folgende < std::min(noetig, 2)) regeln.insert("Überschrift ohne Text");
      }
      // Only blank paragraphs are checked here, so a break inside a paragraph never trips it.
      if (Leer(f, oben.Absatz)) regeln.insert("Folgeseite beginnt mit Leerzeile");
      int nichtLeer = 0;
      // Blank lines do not count, so a continuation page holding one text line and some blanks
      // still breaks the rule.
      for (const TStelle& z : f.Seiten[s + 1]) nichtLeer += Leer(f, z.Absatz) ? 0 : 1;
      if (nichtLeer == 1) regeln.insert("Folgeseite mit einer Zeile");
    }
    for (const std::string& r : regeln) verstoesse[r].push_back(f.Name);
  }
  // The gtest-style prefix aligns this summary with gtest's own output.
  std::cout << "[          ] " << faelle_->size() << " Dokumente;";
  for (const auto& [seiten, anzahl] : jeSeitenzahl)
    std::cout << " " << anzahl << " mit " << seiten << " Seite(n)";
  std::cout << "\n";
  for (const auto& [regel, namen] : verstoesse) {
    std::cout << "[          ] " << regel << ": " << namen.size() << " (z. B. " << namen.front()
              << ")\n";
    // One failure per broken rule, with its count and the first example, instead of one per
    // document.
    ADD_FAILURE() << regel << ": " << namen.size() << " Dokumente, z. B. " << namen.front();
  }
}

// Documents where the rules cannot all be kept: the pages still hold every
// line once, in order, and none is empty.
struct TExtremfall {
  const char* name;
  TDokument dok;
};

void PrintTo(const TExtremfall& f, std::ostream* aus) { *aus << f.name; }

// 150 copies of the sentence in one red paragraph, longer than a page. It cannot stay unsplit.
TDokument LangerRoterAbsatz() {
  TDokument dok;
  std::string text;
  for (int i = 0; i < 150; ++i) text += "Die Gesamtmiete liegt in einer Spanne. ";
  dok.AbsatzFettRot(text);
  return dok;
}

// 60 headings, each after a blank line and none followed by text, so no heading can get the lines
// it needs.
TDokument UeberschriftenOhneText() {
  TDokument dok;
  for (int i = 0; i < 60; ++i) {
    dok.AbsatzNormal("");
    dok.AbsatzFett("Abschnitt " + std::to_string(i));
  }
  return dok;
}

// Forty paragraphs whose text is meant to wrap onto two lines. Any break inside one leaves a
// single line on each side.
TDokument ZweizeiligeAbsaetze() {
  TDokument dok;
  for (int i = 0; i < 40; ++i)
    dok.AbsatzNormal(
        "Ein Absatz, der gerade so lang ist, dass er in dem Textfeld auf zwei "
        "Zeilen umbrochen wird, Nummer " +
        std::to_string(i) + ".");
  return dok;
}

class Extremfall : public ::testing::TestWithParam<TExtremfall> {};

// A layout at 96 dpi that must run to at least two pages.
TEST_P(Extremfall, JedeZeileGenauEinmalAufNichtLeerenSeiten) {
  const TSeitenlayout layout(GetParam().dok, 96.0);
  ASSERT_GE(layout.Seitenzahl(), 2);
  std::vector<std::pair<int, int>> gedruckt;
  for (int s = 0; s < layout.Seitenzahl(); ++s) {
    const auto zeilen = layout.SeitenZeilen(s);
    EXPECT_FALSE(zeilen.empty()) << "Seite " << s + 1;
    for (const TStelle& z : zeilen) gedruckt.emplace_back(z.Absatz, z.Zeile);
  }
  std::vector<std::pair<int, int>> erwartet;
  const auto& absaetze = GetParam().dok.Absaetze();
  for (size_t a = 0; a < absaetze.size(); ++a)
    for (int z = 0; z < layout.ZeilenImAbsatz(static_cast<int>(a)); ++z)
      if (!absaetze[a].Text.empty()) erwartet.emplace_back(static_cast<int>(a), z);
  // Blank paragraphs are dropped from both lists, as blank lines at a break may be left out. The
  // remaining lines must match exactly and in order.
  std::erase_if(gedruckt,
                [&](const auto& z) { return absaetze[static_cast<size_t>(z.first)].Text.empty(); });
  EXPECT_EQ(gedruckt, erwartet);
}

// Each case's name becomes the test name's suffix, e.g.
// Dokumente/Extremfall.JedeZeileGenauEinmalAufNichtLeerenSeiten/NurUeberschriften.
INSTANTIATE_TEST_SUITE_P(
    Dokumente, Extremfall,
    ::testing::Values(TExtremfall{"RoterAbsatzLaengerAlsEineSeite", LangerRoterAbsatz()},
                      TExtremfall{"NurUeberschriften", UeberschriftenOhneText()},
                      TExtremfall{"ZweizeiligeAbsaetze", ZweizeiligeAbsaetze()}),
    [](const auto& fall) { return std::string(fall.param.name); });

}  // namespace

/*
 * Checks sections V (insulated glazing) and VI (modernisation) of the evaluation, and the rent
 * range they leave, for Haldenfurt at 75 m² under a decimal comma. Berechnet builds a sheet that
 * falls into the requested group and checks that it really does. Each case writes both sections
 * into one document and expects a blank line, one bold heading, then its listed pieces in order.
 * The other tests check that the adjustment is rounded once from extended precision, and that only
 * the section that fits the group is written.
 */
#include <gtest/gtest.h>

#include "Angabenbogen.h"
#include "core/Auswertung.h"

namespace {

// ausstattung and lage are option numbers 1..3. The number of paragraphs must match exactly, but
// each paragraph only has to contain its piece.
struct Fall {
  const char* name;
  TWohngruppe gruppe;
  int ausstattung;
  int lage;
  TModernisierung mod;
  TBadModernisierung bad;
  bool glas;
  // Each paragraph below the heading must contain its piece, in this order.
  std::vector<std::string> absaetze;
  const char* ergebnis;  // the range afterwards, printed
};

// clang-format off
const Fall kFaelle[] = {
    {"V without glazing deducts 0.15", 5, 3, 2, moKeine, bmOhneAngabe, false,
     {"Abschlag in Höhe von 0,15 Euro je Quadratmeter Wohnfläche vorgenommen werden. Unter "
      "Berücksichtigung dieses Abschlages liegt der neue Quadratmeterpreis zwischen 4,91 und "
      "5,44 Euro."},
     "4,91-5,44"},
    {"II/3 without glazing", 2, 3, 2, moKeine, bmOhneAngabe, false,
     {"zwischen 4,25 und 4,75 Euro."}, "4,25-4,75"},
    {"VII with glazing keeps the range", 7, 3, 3, moKeine, bmOhneAngabe, true,
     {"Ihre Wohnung weist eine Isolierverglasung auf. Dies ist im Mietspiegel schon "
      "berücksichtigt. Daher werden keine Zu- oder Abschläge vorgenommen."},
     "6,69-7,55"},
    {"I with glazing: surcharge only by arrangement", 1, 3, 1, moKeine, bmOhneAngabe, true,
     {"Ihre Wohnung weist eine Isolierverglasung auf. Daher sind Zuschläge nach Rücksprache "
      "mit dem Quartierbund e. V. möglich."},
     "3,63-4,11"},
    {"II/1 without glazing is already assumed", 2, 1, 1, moKeine, bmOhneAngabe, false,
     {"Ihre Wohnung weist keine Isolierverglasung auf. Dies ist im Mietspiegel schon "
      "berücksichtigt. Daher werden keine Zu- oder Abschläge vorgenommen."},
     "2,57-3,04"},
    {"IV full, bath after 1990 raises the range", 4, 3, 3, moVoll, bmNach1990, true,
     {"Ihre Wohnung gilt als voll modernisiert.", "Sie hat ab 1980 eine Zentral-",
      "Ferner verfügt Ihre Wohnung über Thermofenster",
      ("Ihr Bad wurde nach 1990 modernisiert. Daher ist ein Zuschlag von bis zu 0,13 Euro je "
       "Quadratmeter Wohnfläche möglich. Unter Berücksichtigung dieses Zuschlages liegt der neue "
       "Quadratmeterpreis zwischen 5,83 und 6,41 Euro."),
      "sind zusätzliche Zuschläge möglich."},
     "5,83-6,41"},
    {"IV full without glazing: contradiction, bath still counts", 4, 3, 2, moVoll, bmVor1980,
     false,
     {"Ihre Wohnung gilt als voll modernisiert.", "Sie hat ab 1980",
      "Dies ist ein Widerspruch.", "(einschließlich Wandfliesen).",
      "Ihr Bad wurde vor 1980 modernisiert. Daher ist ein Abschlag von bis zu 0,13",
      "zusätzliche Zuschläge"},
     "5,13-5,66"},
    // The answer check refuses this sheet; the calculation still takes it.
    {"IV full without bath answer: no change", 4, 3, 1, moVoll, bmOhneAngabe, true,
     {"voll modernisiert.", "Sie hat ab 1980", "Ferner verfügt", "zusätzliche Zuschläge"},
     "4,82-5,30"},
    {"IV partial deducts 0.34 whatever the bath", 4, 3, 1, moTeil, bmNach1990, false,
     {"Abschläge bis zu 0,34 Euro je Quadratmter Wohnfläche möglich. Unter Berücksichtigung der "
      "Höhe dieser Abschläge liegt der neue Quadratmeterpreis zwischen 4,48 und 4,96 Euro.",
      "Sollten weitere Modernisierungsmaßnahmen vorliegen (z. B. Wärmedämmung), sind allerdings "
      "Zuschläge möglich."},
     "4,48-4,96"},
};

// clang-format on

// A sheet of the group: groups I..III and V..VII by their construction
// period, IV as a modernised flat of class I.
TAuswertung Berechnet(TWohngruppe gruppe, int ausstattung, int lage, TModernisierung mod,
                      TBadModernisierung bad, bool glas) {
  // Groups 1..3 map to the same class; group 4 maps to class 1, which needs moVoll or moTeil to
  // land in group IV; groups 5..7 map to classes 4..6. For example, group 6 gives class 5.
  const int baualter = gruppe == kModernisierteGruppe ? 1 : gruppe < 4 ? gruppe : gruppe - 1;
  const TAngaben a = Angaben(baualter, lage, mod, ausstattung, "75", bad, glas);
  TAuswertung auswertung = AuswertungBerechnen(a, Haldenfurt(), TZahlenformat{','});
  // Guards the mapping: group 4 asked with moKeine would come out as group I, and this check would
  // fail.
  EXPECT_EQ(auswertung.Wohngruppe, gruppe);
  return auswertung;
}

}  // namespace

TEST(Anpassungen, AbschnitteUndSpannenJedesFalls) {
  const TZahlenformat komma{','};
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    const TAuswertung a = Berechnet(f.gruppe, f.ausstattung, f.lage, f.mod, f.bad, f.glas);
    // Every case has a group, so an end range must exist. The assertion stops the case before the
    // range is dereferenced below.
    ASSERT_TRUE(a.Endspanne);
    TDokument dok;
    AbschnittIsolierverglasung(dok, a, komma);
    AbschnittModernisierung(dok, a, komma);

    const auto& p = dok.Absaetze();
    EXPECT_EQ(p.size(), f.absaetze.size() + 2);
    // The count is the pieces plus the blank line and the heading. On a mismatch the case is
    // skipped, so the loop below never indexes past the paragraphs.
    if (p.size() != f.absaetze.size() + 2) continue;
    EXPECT_EQ(p[0], (TAbsatz{"", asNormal})) << f.name;
    // Group IV gets only section VI; every other group gets only section V.
    EXPECT_EQ(p[1],
              (TAbsatz{f.gruppe == 4 ? "VI. Modernisierung" : "V. Isolierverglasung", asFett}))
        << f.name;
    for (size_t i = 0; i < f.absaetze.size(); ++i) {
      EXPECT_NE(p[i + 2].Text.find(f.absaetze[i]), std::string::npos) << f.name << " #" << i;
      EXPECT_EQ(p[i + 2].Stil, asNormal) << f.name;
    }
    // Printed with the comma format, for example "4,91-5,44" for the first case.
    const std::string bereich =
        komma.Zahl(a.Endspanne->Untergrenze) + "-" + komma.Zahl(a.Endspanne->Obergrenze);
    EXPECT_EQ(bereich, f.ergebnis) << f.name;
  }
}

TEST(Anpassungen, BetraegeAlsDoubleInErweiterterGenauigkeitEinmalGerundet) {
  const TAuswertung a = Berechnet(5, 3, 2, moKeine, bmOhneAngabe, false);
  ASSERT_TRUE(a.Grundspanne && a.Anpassung && a.Endspanne);
  EXPECT_EQ(*a.Grundspanne, (TMietspanne{5.06f, 5.59f}));
  EXPECT_EQ(a.Anpassung->Art, TAnpassungsart::AbschlagIsolierverglasung);
  EXPECT_EQ(a.Anpassung->Betrag, 0.15);
  EXPECT_EQ(a.Endspanne->Untergrenze, static_cast<float>(static_cast<long double>(5.06f) - 0.15));
  EXPECT_EQ(a.Endspanne->Obergrenze, static_cast<float>(static_cast<long double>(5.59f) - 0.15));
  // The adjustment's range afterwards must be the very range the evaluation ends with.
  EXPECT_EQ(a.Anpassung->Danach, *a.Endspanne);
}

TEST(Anpassungen, NurDerPassendeAbschnittWirdGeschrieben) {
  // Full modernisation with a bath after 1990; groups I..III only arise
  // without modernisation, which leaves their section V alike.
  const TZahlenformat komma{','};
  for (TWohngruppe gruppe = 1; gruppe <= 7; ++gruppe) {
    const TModernisierung mod = gruppe < 4 ? moKeine : moVoll;
    const TAuswertung a = Berechnet(gruppe, 3, 2, mod, bmNach1990, false);
    TDokument v, vi;
    AbschnittIsolierverglasung(v, a, komma);
    AbschnittModernisierung(vi, a, komma);
    // Section V stays empty exactly for group IV, and section VI is written exactly for group IV.
    EXPECT_EQ(v.Absaetze().empty(), gruppe == 4) << gruppe;
    EXPECT_EQ(vi.Absaetze().empty(), gruppe != 4) << gruppe;
  }
  // A sheet without a group: before the typed calculation section V kept its
  // bare heading; now neither section is written and there is no range.
  TAngaben ohne = Angaben(0, 2, moVoll, 3, "75", bmNach1990);
  // Class 0 means no construction period, so the group is 0, there is no glazing section, no
  // adjustment and no end range.
  const TAuswertung a = AuswertungBerechnen(ohne, Haldenfurt(), komma);
  EXPECT_EQ(a.Wohngruppe, 0);
  EXPECT_EQ(a.Verglasung, TVerglasungsfall::KeinAbschnitt);
  EXPECT_FALSE(a.Anpassung);
  EXPECT_FALSE(a.Endspanne);
  TDokument dok;
  AbschnittIsolierverglasung(dok, a, komma);
  AbschnittModernisierung(dok, a, komma);
  EXPECT_TRUE(dok.Absaetze().empty());
}

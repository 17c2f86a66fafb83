// The classification of a sheet and the options' numbers.
#include <gtest/gtest.h>

#include "Angabenbogen.h"
#include "core/Berechnung.h"

TEST(Wohngruppe, GanzeEinordnungstabelle) {
  // Rows: Baualter 0..6; columns: moOhneAngabe, moVoll, moTeil, moKeine.
  // -1: no group, since the construction period is missing.
  const int erwartet[7][4] = {
      {-1, -1, -1, -1}, {1, 4, 4, 1}, {2, 4, 4, 2}, {3, 4, 4, 3},
      {5, 5, 5, 5},     {6, 6, 6, 6}, {7, 7, 7, 7},
  };
  const TModernisierung mods[4] = {moOhneAngabe, moVoll, moTeil, moKeine};
  for (int baualter = 0; baualter <= 6; ++baualter)
    for (int m = 0; m < 4; ++m)
      for (TBadModernisierung bad : {bmOhneAngabe, bmVor1980, bmNach1990}) {
        TAngaben a;
        a.Baualter = AusNummer<TBaualter>(baualter, kBaualtersklassen);
        a.Modernisierung = mods[m];
        a.Bad = bad;
        const std::optional<TWohngruppe> gruppe = WohngruppeErmitteln(a, Haldenfurt());
        EXPECT_EQ(gruppe.value_or(-1), erwartet[baualter][m])
            << "Baualter " << baualter << " mod " << m;
      }
}

TEST(Wohngruppe, DieGrenzeDerModernisiertenGruppeKommtAusDemMietspiegel) {
  // With the boundary moved to 1960, class III (1961-1971) stays group III
  // even when modernised; classes I and II still go to group IV.
  TMietspiegel m = Haldenfurt();
  m.ModernisiertBis = 1960;
  EXPECT_EQ(WohngruppeErmitteln(Angaben(3, 1, moVoll, 3), m), 3);
  EXPECT_EQ(WohngruppeErmitteln(Angaben(2, 1, moVoll, 3), m), 4);
  EXPECT_EQ(WohngruppeErmitteln(Angaben(1, 1, moTeil, 3), m), 4);
}

TEST(Wohngruppe, LageUndAusstattungUebernehmenDieOptionOderBleibenOhneAngabe) {
  // Before the redesign an unanswered question left the caller's code as it
  // was; the evaluation now says OhneAngabe.
  for (int wert = 0; wert <= 3; ++wert) {
    TAngaben a = Angaben(4, wert, moKeine, wert);
    const TAuswertung auswertung = AuswertungBerechnen(a, Haldenfurt(), TZahlenformat{','});
    EXPECT_EQ(Nummer(auswertung.Wohnlage), wert);
    EXPECT_EQ(Nummer(auswertung.Ausstattung), wert);
    EXPECT_EQ(auswertung.Wohnlage == TWohnlage::OhneAngabe, wert == 0);
    EXPECT_EQ(auswertung.Ausstattung == TAusstattung::OhneAngabe, wert == 0);
  }
}

TEST(Optionen, NummerUndAusNummerGehenHinUndZurueck) {
  for (int n = 1; n <= kBaualtersklassen; ++n)
    EXPECT_EQ(Nummer(AusNummer<TBaualter>(n, kBaualtersklassen)), n);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(Nummer(AusNummer<TWohnlage>(n, 3)), n);
    EXPECT_EQ(Nummer(AusNummer<TAusstattung>(n, 3)), n);
  }
  // Numbers outside 1..N are no option.
  for (int n : {-1, 0, 4, 99}) {
    EXPECT_EQ(AusNummer<TWohnlage>(n, 3), TWohnlage::OhneAngabe) << n;
    EXPECT_EQ(AusNummer<TAusstattung>(n, 3), TAusstattung::OhneAngabe) << n;
  }
  EXPECT_EQ(AusNummer<TBaualter>(7, kBaualtersklassen), TBaualter::OhneAngabe);
  EXPECT_EQ(Nummer(TBaualter::Von1997), 6);
  EXPECT_EQ(Nummer(TWohnlage::Gut), 3);
  EXPECT_EQ(Nummer(TAusstattung::HeizungUndBad), 3);
}

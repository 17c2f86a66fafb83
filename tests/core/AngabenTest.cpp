#include <gtest/gtest.h>

#include "core/Angaben.h"

namespace {

TAngaben Vollstaendig() {
  TAngaben a;
  a.Baualter = 4;
  a.Wohnlage = 2;
  a.Modernisierung = moKeine;
  a.Ausstattung = 3;
  a.Wohnflaeche = "75";
  return a;
}

}  // namespace

TEST(Wohngruppe, GanzeEinordnungstabelle) {
  // Rows: Baualter 0..6; columns: moOhneAngabe, moVoll, moTeil, moKeine.
  // -1 means the code stays as it was.
  const int erwartet[7][4] = {
      {-1, -1, -1, -1}, {1, 4, 4, 1}, {2, 4, 4, 2}, {3, 4, 4, 3},
      {5, 5, 5, 5},     {6, 6, 6, 6}, {7, 7, 7, 7},
  };
  const TModernisierung mods[4] = {moOhneAngabe, moVoll, moTeil, moKeine};
  for (int baualter = 0; baualter <= 6; ++baualter)
    for (int m = 0; m < 4; ++m)
      for (TBadModernisierung bad : {bmOhneAngabe, bmVor1980, bmNach1990}) {
        TAngaben a;
        a.Baualter = baualter;
        a.Modernisierung = mods[m];
        a.Bad = bad;
        TWohngruppe gruppe = -1;
        WohngruppeErmitteln(a, gruppe);
        EXPECT_EQ(gruppe, erwartet[baualter][m]) << "Baualter " << baualter << " mod " << m;
      }
}

TEST(Wohngruppe, LageUndAusstattungUebernehmenDieOptionOderLassenDenCode) {
  for (int wert = 0; wert <= 3; ++wert) {
    TAngaben a;
    a.Wohnlage = wert;
    a.Ausstattung = wert;
    TWohnlage lage = 9;
    TAusstattung ausstattung = 9;
    WohnlageErmitteln(a, lage);
    AusstattungErmitteln(a, ausstattung);
    EXPECT_EQ(lage, wert == 0 ? 9 : wert);
    EXPECT_EQ(ausstattung, wert == 0 ? 9 : wert);
  }
}

TEST(AngabenVollstaendig, JedeFehlendeAntwortMachtDenBogenUnvollstaendig) {
  struct Fall {
    const char* name;
    void (*aendern)(TAngaben&);
    bool vollstaendig;
  };
  const Fall faelle[] = {
      {"all answered", [](TAngaben&) {}, true},
      {"no glazing is an answer", [](TAngaben& a) { a.Isolierverglasung = false; }, true},
      {"full modernisation without bath", [](TAngaben& a) { a.Modernisierung = moVoll; }, true},
      {"no Baualter", [](TAngaben& a) { a.Baualter = 0; }, false},
      {"no Wohnlage", [](TAngaben& a) { a.Wohnlage = 0; }, false},
      {"no Ausstattung", [](TAngaben& a) { a.Ausstattung = 0; }, false},
      {"bath option without modernisation",
       [](TAngaben& a) {
         a.Modernisierung = moOhneAngabe;
         a.Bad = bmVor1980;
       },
       false},
      {"empty floor area", [](TAngaben& a) { a.Wohnflaeche = ""; }, false},
      {"only blanks", [](TAngaben& a) { a.Wohnflaeche = "   "; }, false},
      {"letters", [](TAngaben& a) { a.Wohnflaeche = "groß"; }, false},
      {"unit", [](TAngaben& a) { a.Wohnflaeche = "75 qm"; }, false},
      {"decimal comma", [](TAngaben& a) { a.Wohnflaeche = "75,5"; }, true},
      {"blanks around", [](TAngaben& a) { a.Wohnflaeche = " 75 "; }, true},
      {"decimal point under comma", [](TAngaben& a) { a.Wohnflaeche = "75.5"; }, false},
      {"thousands separator", [](TAngaben& a) { a.Wohnflaeche = "1.000"; }, false},
      {"zero", [](TAngaben& a) { a.Wohnflaeche = "0"; }, true},
      {"negative", [](TAngaben& a) { a.Wohnflaeche = "-5"; }, true},
      {"beyond single precision", [](TAngaben& a) { a.Wohnflaeche = "1e39"; }, false},
      {"nothing but the floor area",
       [](TAngaben& a) {
         a.Baualter = a.Wohnlage = a.Ausstattung = 0;
         a.Modernisierung = moOhneAngabe;
       },
       false},
  };
  for (const Fall& f : faelle) {
    TAngaben a = Vollstaendig();
    f.aendern(a);
    EXPECT_EQ(AngabenVollstaendig(a, ','), f.vollstaendig) << f.name;
  }
}

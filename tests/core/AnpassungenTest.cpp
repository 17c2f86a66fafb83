#include <gtest/gtest.h>

#include "core/Anpassungen.h"
#include "core/Dokument.h"
#include "core/Zahlen.h"

namespace {

struct Fall {
  const char* name;
  TWohngruppe gruppe;
  TAusstattung ausstattung;
  TWohnlage lage;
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
}  // namespace

TEST(Anpassungen, AbschnitteUndSpannenJedesFalls) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    TMietspanne spanne;
    MietspanneErmitteln(f.gruppe, f.ausstattung, f.lage, spanne);
    TAngaben a;
    a.Modernisierung = f.mod;
    a.Bad = f.bad;
    a.Isolierverglasung = f.glas;
    TDokument dok;
    AbschnittIsolierverglasung(dok, ',', f.gruppe, f.ausstattung, a, spanne);
    AbschnittModernisierung(dok, ',', f.gruppe, a, spanne);

    const auto& p = dok.Absaetze();
    EXPECT_EQ(p.size(), f.absaetze.size() + 2);
    if (p.size() != f.absaetze.size() + 2) continue;
    EXPECT_EQ(p[0], (TAbsatz{"", asNormal})) << f.name;
    EXPECT_EQ(p[1],
              (TAbsatz{f.gruppe == 4 ? "VI. Modernisierung" : "V. Isolierverglasung", asFett}))
        << f.name;
    for (size_t i = 0; i < f.absaetze.size(); ++i) {
      EXPECT_NE(p[i + 2].Text.find(f.absaetze[i]), std::string::npos) << f.name << " #" << i;
      EXPECT_EQ(p[i + 2].Stil, asNormal) << f.name;
    }
    const std::string bereich =
        ZahlFormatieren(spanne.Untergrenze, ',') + "-" + ZahlFormatieren(spanne.Obergrenze, ',');
    EXPECT_EQ(bereich, f.ergebnis) << f.name;
  }
}

TEST(Anpassungen, BetraegeAlsDoubleInErweiterterGenauigkeitEinmalGerundet) {
  TMietspanne spanne{5.06f, 5.59f};
  TAngaben a;
  TDokument dok;
  AbschnittIsolierverglasung(dok, ',', 5, 3, a, spanne);
  EXPECT_EQ(spanne.Untergrenze, static_cast<float>(static_cast<long double>(5.06f) - 0.15));
  EXPECT_EQ(spanne.Obergrenze, static_cast<float>(static_cast<long double>(5.59f) - 0.15));
}

TEST(Anpassungen, NurDerPassendeAbschnittWirdGeschrieben) {
  TAngaben a;
  a.Modernisierung = moVoll;
  a.Bad = bmNach1990;
  for (TWohngruppe gruppe = 1; gruppe <= 7; ++gruppe) {
    TMietspanne spanne{5.0f, 6.0f};
    TDokument v, vi;
    AbschnittIsolierverglasung(v, ',', gruppe, 3, a, spanne);
    AbschnittModernisierung(vi, ',', gruppe, a, spanne);
    EXPECT_EQ(v.Absaetze().empty(), gruppe == 4) << gruppe;
    EXPECT_EQ(vi.Absaetze().empty(), gruppe != 4) << gruppe;
  }
  // An invalid code leaves section V with its heading only and the range unchanged.
  TMietspanne spanne{5.0f, 6.0f};
  TDokument dok;
  AbschnittIsolierverglasung(dok, ',', 9, 3, a, spanne);
  EXPECT_EQ(dok.Absaetze().size(), 2u);
  EXPECT_EQ(spanne.Untergrenze, 5.0f);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Angabenbogen.h"
#include "core/Auswertung.h"

namespace {

// A heading is a bold paragraph right after an empty one. Starting at 9 skips the heading block,
// whose bold lines are no section headings.
std::vector<std::string> Ueberschriften(const TDokument& dok) {
  std::vector<std::string> u;
  for (size_t i = 9; i < dok.Absaetze().size(); ++i)
    if (dok.Absaetze()[i].Stil == asFett && dok.Absaetze()[i - 1].Text.empty())
      u.push_back(dok.Absaetze()[i].Text);
  return u;
}

}  // namespace

TEST(Auswertung, FormDerDokumente) {
  const std::vector<std::string> ohneWerte = {"I. Wohngruppe:", "II. Ausstattung", "III. Wohnlage",
                                              "IV. Mietspanne", "Schlusswort:"};
  const std::vector<std::string> mitV = {"I. Wohngruppe:", "II. Ausstattung",      "III. Wohnlage",
                                         "IV. Mietspanne", "V. Isolierverglasung", "Ergebnis",
                                         "Schlusswort:"};
  std::vector<std::string> mitVI = mitV;
  mitVI[4] = "VI. Modernisierung";
  struct Fall {
    const char* name;
    TAngaben a;
    size_t absaetze;
    std::vector<std::string> abschnitte;
  };
  const Fall faelle[] = {
      {"I/1 no values, group-I sentence", Angaben(1, 2, moKeine, 1), 32, ohneWerte},
      {"I/2 no values, group-I sentence", Angaben(1, 2, moKeine, 2), 32, ohneWerte},
      {"III/1 no values", Angaben(3, 1, moKeine, 1), 31, ohneWerte},
      {"V/3 glazing deduction, 75 m2", Angaben(4, 2, moKeine, 3), 40, mitV},
      {"II/3 small flat", Angaben(2, 1, moKeine, 3, "40"), 41, mitV},
      {"IV full modernisation, bath after 1990, no glazing",
       Angaben(1, 3, moVoll, 3, "120", bmNach1990), 46, mitVI},
      {"IV partial", Angaben(3, 2, moTeil, 3), 41, mitVI},
  };
  for (const Fall& f : faelle) {
    const TDokument dok = Dokument(f.a);
    const auto& p = dok.Absaetze();
    EXPECT_EQ(p.size(), f.absaetze) << f.name;
    EXPECT_EQ(Ueberschriften(dok), f.abschnitte) << f.name;
    EXPECT_EQ(p.front(), (TAbsatz{"Lindwerk", asFett})) << f.name;
    EXPECT_EQ(p.back(), (TAbsatz{kWebadresse, asNormal})) << f.name;
    // Exactly one bold red paragraph appears when the document has all seven headings, that is
    // section V or VI and Ergebnis; otherwise there is none.
    const auto rot =
        std::count_if(p.begin(), p.end(), [](const TAbsatz& a) { return a.Stil == asFettRot; });
    EXPECT_EQ(rot, f.abschnitte.size() == 7 ? 1 : 0) << f.name;
  }
}

TEST(Auswertung, AbschnittIINenntAusstattungUndGruppeI) {
  struct Fall {
    int baualter, ausstattung;
    std::vector<std::string> saetze;
  };
  const std::string gruppeI =
      "Da Ihre Wohnung der Gruppe I (bezugsfertig bis 1948) zugehörig ist und über keine Heizung "
      "mit Bad/WC verfügt, ist ein Mietabschlag in Absprache mit dem Quartierbund e.V. "
      "vorzunehmen.";
  const Fall faelle[] = {
      {1, 1, {"Ihre Wohnung hat weder eine Heizung noch ein Bad/WC.", gruppeI}},
      {1,
       2,
       {"Ihre Wohnung hat keine Heizung, ist ausgestattet mit einem Bad/WC oder mit einer "
        "Heizung ohne Bad.",
        gruppeI}},
      {1, 3, {"Ihre Wohnung verfügt über eine Heizung und ein Bad/WC."}},
      {3, 1, {"Ihre Wohnung hat weder eine Heizung noch ein Bad/WC."}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.baualter) + "/" + std::to_string(f.ausstattung));
    const TDokument dok = Dokument(Angaben(f.baualter, 1, moKeine, f.ausstattung));
    // Paragraphs 0..8 are the heading block and 9..12 are section I, so 13 is blank, 14 is the
    // heading of section II, and its sentences start at 15.
    const auto& p = dok.Absaetze();
    // Heading block 9, section I 4, then the blank line and the heading of section II.
    EXPECT_EQ(p[14].Text, "II. Ausstattung");
    for (size_t i = 0; i < f.saetze.size(); ++i)
      EXPECT_EQ(p[15 + i], (TAbsatz{f.saetze[i], asNormal}));
    EXPECT_EQ(p[15 + f.saetze.size()].Text, "") << "section III follows";
  }
}

TEST(Auswertung, AbschnittIMitDenSaetzenDerWohngruppe) {
  // Class 2 with partial modernisation goes to group IV, while class 4 stays group V even when
  // fully modernised.
  const std::pair<TAngaben, std::string> faelle[] = {
      {Angaben(1, 1, moKeine, 3), "die bis 1948 bezugsfertig wurde (Gruppe I)."},
      {Angaben(2, 1, moKeine, 3), "die von 1949 bis 1960 bezugsfertig wurde (Gruppe II)."},
      {Angaben(3, 1, moKeine, 3), "die von 1961 bis 1971 bezugsfertig wurde (Gruppe III)."},
      {Angaben(2, 1, moTeil, 3),
       "in einer modernisierten Wohnung, die bis 1971 bezugsfertig wurde (Gruppe IV)."},
      {Angaben(4, 1, moVoll, 3, "75", bmVor1980),
       "die von 1972 bis 1982 bezugsfertig wurde (Gruppe V)."},
      {Angaben(5, 1, moKeine, 3), "die von 1983 bis 1996 bezugsfertig wurde (Gruppe VI)."},
      {Angaben(6, 1, moKeine, 3), "die von 1997 bis 2007 bezugsfertig wurde (Gruppe VII)."},
  };
  for (const auto& [a, satz] : faelle) {
    const TDokument dok = Dokument(a);
    EXPECT_EQ(dok.Absaetze()[12].Text.rfind("Sie wohnen in einer ", 0), 0u);
    EXPECT_NE(dok.Absaetze()[12].Text.find(satz), std::string::npos) << satz;
  }
}

TEST(Auswertung, LaengsteAuswertungWortFuerWort) {
  const TDokument dok = Dokument(Angaben(1, 3, moVoll, 3, "120", bmNach1990));
  // TESTDATEN must name the test data directory at build time. The assertion stops the test rather
  // than comparing against an empty text.
  std::ifstream datei(TESTDATEN "/laengste_auswertung.txt");
  ASSERT_TRUE(datei) << "missing reference file";
  std::stringstream erwartet;
  erwartet << datei.rdbuf();
  EXPECT_EQ(dok.MitStilnamen(), erwartet.str());
}

TEST(Auswertung, LeerenLaesstNurDieNeueAuswertung) {
  // The renderer returns a fresh document; Leeren still matters to whoever
  // writes sections into a document that held another evaluation.
  TDokument dok = Dokument(Angaben(1, 3, moVoll, 3, "120", bmNach1990));
  // After Leeren the same sections are written into the cleared document and into a fresh one.
  // Equal results show that nothing of the earlier evaluation remains.
  dok.Leeren();
  EXPECT_TRUE(dok.Absaetze().empty());
  const TZahlenformat komma{','};
  const TAuswertung neu = AuswertungBerechnen(Angaben(3, 1, moKeine, 1), Haldenfurt(), komma);
  TDokument frisch;
  for (TDokument* d : {&dok, &frisch}) {
    AbschnittWohngruppe(*d, neu, Haldenfurt());
    AbschnittAusstattung(*d, neu, Haldenfurt());
    AbschnittMietspanne(*d, neu, komma);
  }
  EXPECT_EQ(dok.Absaetze(), frisch.Absaetze());
  // Writing a computed evaluation must give exactly what Dokument gives for the same sheet.
  EXPECT_EQ(AuswertungSchreiben(neu, Haldenfurt(), komma).Absaetze(),
            Dokument(Angaben(3, 1, moKeine, 1)).Absaetze());
}

TEST(Auswertung, GleicheAntwortenGebenDasGleicheDokument) {
  const TAngaben a = Angaben(2, 2, moTeil, 3, "75", bmVor1980);
  // Building twice from the same answers must give equal paragraphs, so no state carries over
  // between calls.
  const TDokument erste = Dokument(a);
  const TDokument zweite = Dokument(a);
  EXPECT_EQ(erste.Absaetze(), zweite.Absaetze());
}

TEST(Dokument, KlartextIstWindows1252MitCrLf) {
  TDokument dok;
  dok.AbsatzFett("Größe: 5 €");
  dok.AbsatzNormal("");
  dok.AbsatzFettRot("§§ 558 ff.");
  // Each paragraph ends in CR LF, and the empty paragraph becomes an empty line. The euro sign
  // becomes byte 0x80, a character Windows-1252 has and Latin-1 lacks.
  EXPECT_EQ(dok.KlartextWindows1252(),
            "Gr\xf6\xdf"
            "e: 5 \x80\r\n\r\n\xa7\xa7 558 ff.\r\n");
}

TEST(Dokument, JederTextEinerAuswertungGibtEsInWindows1252) {
  for (int baualter = 1; baualter <= 6; ++baualter)
    for (TModernisierung mod : {moVoll, moTeil, moKeine}) {
      const TDokument dok = Dokument(Angaben(baualter, 2, mod, 3, "75", bmVor1980));
      // Any '?' is taken as a character with no Windows-1252 byte, so the generated texts must not
      // contain a literal '?' either.
      EXPECT_EQ(dok.KlartextWindows1252().find('?'), std::string::npos);
    }
}

// The main window: start-up state, accelerators, evaluation, reset, ending.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include "Oberflaeche.h"
#include "Vorschauen.h"
#include "core/Auswertung.h"
#include "dialogs/AngabenLesen.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm7.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"
#include "pages/Dezimaltrennzeichen.h"
#include "report/TForm5.h"
#include "report/Vorschaufenster.h"

namespace {

QList<QPushButton*> Fragen() {
  return {Form1->SpeedButton1, Form1->SpeedButton2, Form1->SpeedButton3, Form1->SpeedButton6,
          Form1->SpeedButton7};
}

// The example flat of age group V: 75 m², medium location, heating and bath, no glazing.
const TAntworten kBeispiel{
    .Baualter = 4, .Wohnlage = 2, .Modernisierung = 3, .Ausstattung = 3, .Wohnflaeche = "75"};
const TAngaben kBeispielBogen{
    .Baualter = 4, .Wohnlage = 2, .Modernisierung = moKeine, .Ausstattung = 3, .Wohnflaeche = "75"};

}  // namespace

TEST_F(Oberflaeche, StartZeigtNurDasHauptfensterMitUnbeantwortetenFragen) {
  EXPECT_EQ(QApplication::applicationName().toStdString(), "Mietspiegel Haldenfurt")
      << "set by main(), not here";
  EXPECT_EQ(Form1->windowTitle().toStdString(), "Quartierbund e. V. - Mietspiegel");
  EXPECT_EQ(Form1->centralWidget()->size(), QSize(337, 448));
  EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize()) << "fixed size";
  EXPECT_FALSE(Form1->windowFlags() & Qt::WindowMaximizeButtonHint);
  for (QWidget* fenster : QList<QWidget*>{Form2, Form3, Form4, Form5, Form7, Form8, Form9})
    EXPECT_FALSE(fenster->isVisible()) << fenster->windowTitle().toStdString();
  for (QPushButton* frage : Fragen()) {
    EXPECT_FALSE(Beantwortet(frage)) << frage->text().toStdString();
    EXPECT_EQ(frage->iconSize(), QSize(45, 45));
    EXPECT_EQ(frage->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_EQ(AngabenLesen(), TAngaben{});
}

TEST_F(Oberflaeche, AltBuchstabeOeffnetDenDialogDerFrage) {
  struct Fall {
    Qt::Key taste;
    QWidget* dialog;
    const char* titel;
  };
  const Fall faelle[] = {{Qt::Key_B, Form2, "Mietspiegel: Baualter"},
                         {Qt::Key_W, Form3, "Mietspiegel: Wohnlage"},
                         {Qt::Key_M, Form4, "Mietspiegel: Modernisierung"},
                         {Qt::Key_A, Form8, "Mietspiegel: Ausstattung"},
                         {Qt::Key_G, Form9, "Mietspiegel: Wohnungsgröße"}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.titel);
    QWidget* offen = nullptr;
    bool erledigt = false;
    ImNaechstenDialog([&] {
      erledigt = true;
      offen = OffenerDialog();
      Klicken(offen->findChild<QPushButton*>());
      if (OffenerDialog() == Form9) {  // only a positive area lets it close
        FlaecheEintippen("1");
        Klicken(Form9->Button1);
      }
    });
    Form1->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(Form1, fall.taste, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return erledigt; }));  // the press is animated
    EXPECT_EQ(offen, fall.dialog);
    EXPECT_EQ(fall.dialog->windowTitle().toStdString(), fall.titel);
  }
}

struct TUnvollstaendig {
  const char* name;
  TAntworten antworten;
};

class Unvollstaendig : public Oberflaeche, public ::testing::WithParamInterface<TUnvollstaendig> {};

TEST_P(Unvollstaendig, AuswertenMeldetAlleFuenfFragen) {
  Beantworten(GetParam().antworten);
  Klicken(Form1->Button1);
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(meldungen_[0].Text, kUnvollstaendig);
  EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel");
  EXPECT_EQ(meldungen_[0].Art, TMeldungsart::OkAusrufezeichen);
  EXPECT_TRUE(OffeneVorschauen().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Hauptfenster, Unvollstaendig,
    ::testing::Values(TUnvollstaendig{"GleichNachDemStart", {}},
                      TUnvollstaendig{
                          "WohnflaecheFehlt",
                          {.Baualter = 4, .Wohnlage = 2, .Modernisierung = 3, .Ausstattung = 3}},
                      TUnvollstaendig{"ModernisierungFehlt",
                                      {.Baualter = 1,
                                       .Wohnlage = 1,
                                       .Modernisierung = 0,
                                       .Ausstattung = 1,
                                       .Wohnflaeche = "50"}}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST_F(Oberflaeche, VomStartBisZurVorschauAuchZweimalNebeneinander) {
  Beantworten(kBeispiel);
  for (QPushButton* frage : Fragen())
    EXPECT_TRUE(Beantwortet(frage)) << frage->text().toStdString();
  ASSERT_EQ(AngabenLesen(), kBeispielBogen);

  TDokument erwartet;
  AuswertungErstellen(erwartet, kBeispielBogen, SystemDezimaltrennzeichen());
  bool summeGefunden = false;
  for (const TAbsatz& absatz : erwartet.Absaetze())
    summeGefunden |= absatz.Text.find("368,25") != std::string::npos &&
                     absatz.Text.find("408,00") != std::string::npos;
  EXPECT_TRUE(summeGefunden) << "German total-rent sentence of the example flat";

  // Each evaluation returns only when its preview has closed: act from inside.
  bool zweiteGesehen = false;
  Sobald([] { return OffeneVorschauen().size() == 1; },
         [&] {
           EXPECT_EQ(OffeneVorschauen()[0]->Dokument().Absaetze(), erwartet.Absaetze());
           Sobald([] { return OffeneVorschauen().size() == 2; },
                  [&] {
                    zweiteGesehen = true;
                    for (TVorschaufenster* vorschau : OffeneVorschauen()) {
                      EXPECT_EQ(vorschau->Dokument().Absaetze(), erwartet.Absaetze());
                      vorschau->close();
                    }
                  });
           Klicken(Form1->Button1);  // the main window stays usable while a preview is open
         });
  Klicken(Form1->Button1);
  EXPECT_TRUE(zweiteGesehen);
  EXPECT_TRUE(meldungen_.empty());
  EXPECT_TRUE(OffeneVorschauen().empty());
  EXPECT_FALSE(Form5->isVisible());
  EXPECT_EQ(AngabenLesen(), kBeispielBogen) << "the evaluation leaves the answers alone";
}

class Zuruecksetzen : public Oberflaeche, public ::testing::WithParamInterface<TMeldungsantwort> {};

TEST_P(Zuruecksetzen, NurNachJa) {
  const TAntworten alles{.Baualter = 2,
                         .Wohnlage = 3,
                         .Modernisierung = 1,
                         .Bad = 2,
                         .Ausstattung = 1,
                         .Isolierverglasung = true,
                         .Wohnflaeche = "61,5"};
  Beantworten(alles);
  const TAngaben vorher = AngabenLesen();
  antwort_ = GetParam();
  Klicken(Form1->Button2);
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(meldungen_[0].Text,
            "Wollen Sie wirklich alle Daten zurücksetzen? Ihre bisherigen Eingaben gehen dann "
            "verloren.");
  EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel");
  EXPECT_EQ(meldungen_[0].Art, TMeldungsart::JaNeinFrage);
  const bool zurueck = GetParam() == TMeldungsantwort::Ja;
  EXPECT_EQ(AngabenLesen(), zurueck ? TAngaben{} : vorher);
  for (QPushButton* frage : Fragen())
    EXPECT_EQ(Beantwortet(frage), !zurueck) << frage->text().toStdString();
  if (!zurueck) return;
  meldungen_.clear();
  Klicken(Form1->Button1);
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(meldungen_[0].Text, kUnvollstaendig);
}

INSTANTIATE_TEST_SUITE_P(Hauptfenster, Zuruecksetzen,
                         ::testing::Values(TMeldungsantwort::Nein, TMeldungsantwort::Ja),
                         [](const auto& fall) {
                           return std::string(fall.param == TMeldungsantwort::Ja ? "Ja" : "Nein");
                         });

TEST_F(Oberflaeche, BeendenSchliesstDasHauptfensterOhneFrage) {
  Beantworten(kBeispiel);
  Form1->Beenden1->trigger();
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_TRUE(meldungen_.empty());
}

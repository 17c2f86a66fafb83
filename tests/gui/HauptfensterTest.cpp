// The main window: start-up state, accelerators, evaluation, reset, ending.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>

#include "Angabensetzen.h"
#include "Oberflaeche.h"
#include "Vorschauen.h"
#include "core/Auswertung.h"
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

// The five question buttons, in the order Tab visits them in the tab test.
QList<QPushButton*> Fragen() {
  return {Hauptfenster()->SpeedButton1, Hauptfenster()->SpeedButton2, Hauptfenster()->SpeedButton3,
          Hauptfenster()->SpeedButton6, Hauptfenster()->SpeedButton7};
}

// The example flat of age group V: 75 m², medium location, heating and bath, no glazing.
const TAntworten kBeispiel{
    .Baualter = 4, .Wohnlage = 2, .Modernisierung = 3, .Ausstattung = 3, .Wohnflaeche = "75"};
// The sheet that kBeispiel must read back as. Index 4 gives Von1972, 2 gives Mittel,
// Modernisierung 3 gives moKeine, and Ausstattung 3 gives HeizungUndBad.
const TAngaben kBeispielBogen{.Baualter = TBaualter::Von1972,
                              .Wohnlage = TWohnlage::Mittel,
                              .Modernisierung = moKeine,
                              .Ausstattung = TAusstattung::HeizungUndBad,
                              .Wohnflaeche = "75"};

}  // namespace

TEST_F(Oberflaeche, StartZeigtNurDasHauptfensterMitUnbeantwortetenFragen) {
  EXPECT_EQ(QApplication::applicationName().toStdString(), "Mietspiegel Haldenfurt")
      << "set by main(), not here";
  EXPECT_EQ(Hauptfenster()->windowTitle().toStdString(), "Quartierbund e. V. - Mietspiegel");
  EXPECT_EQ(Hauptfenster()->centralWidget()->size(), QSize(337, 448));
  // Equal minimum and maximum sizes keep the window from being resized.
  EXPECT_EQ(Hauptfenster()->minimumSize(), Hauptfenster()->maximumSize()) << "fixed size";
  EXPECT_FALSE(Hauptfenster()->windowFlags() & Qt::WindowMaximizeButtonHint);
  for (QWidget* fenster :
       QList<QWidget*>{Fenster<TForm2>(), Fenster<TForm3>(), Fenster<TForm4>(), Fenster<TForm5>(),
                       Fenster<TForm7>(), Fenster<TForm8>(), Fenster<TForm9>()})
    EXPECT_FALSE(fenster->isVisible()) << fenster->windowTitle().toStdString();
  for (QPushButton* frage : Fragen()) {
    EXPECT_FALSE(Beantwortet(frage)) << frage->text().toStdString();
    EXPECT_EQ(frage->iconSize(), QSize(45, 45));
    EXPECT_EQ(frage->focusPolicy(), Qt::StrongFocus) << "reached by Tab and by a click";
  }
  // Nothing answered, so the sheet must equal a default TAngaben.
  EXPECT_EQ(AngabenLesen(), TAngaben{});
}

// For each question, Alt with its letter must open that question's dialog, and the dialog must
// carry the expected title.
TEST_F(Oberflaeche, AltBuchstabeOeffnetDenDialogDerFrage) {
  struct Fall {
    Qt::Key taste;
    QWidget* dialog;
    const char* titel;
  };
  const Fall faelle[] = {{Qt::Key_B, Fenster<TForm2>(), "Mietspiegel: Baualter"},
                         {Qt::Key_W, Fenster<TForm3>(), "Mietspiegel: Wohnlage"},
                         {Qt::Key_M, Fenster<TForm4>(), "Mietspiegel: Modernisierung"},
                         {Qt::Key_A, Fenster<TForm8>(), "Mietspiegel: Ausstattung"},
                         {Qt::Key_G, Fenster<TForm9>(), "Mietspiegel: Wohnungsgröße"}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.titel);
    QWidget* offen = nullptr;
    // Set inside the dialog, because the key press does not wait for the dialog; qWaitFor below
    // polls until the lambda has run.
    bool erledigt = false;
    ImNaechstenDialog([&] {
      erledigt = true;
      offen = OffenerDialog();
      // For the area dialog this first OK is refused because the field is empty, so the dialog is
      // still open and gets "1".
      Klicken(offen->findChild<QPushButton*>());
      if (OffenerDialog() == Fenster<TForm9>()) {  // only a positive area lets it close
        FlaecheEintippen("1");
        Klicken(Fenster<TForm9>()->Button1);
      }
    });
    // The main window must be active for the Alt key to reach it.
    Hauptfenster()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Hauptfenster()));
    QTest::keyClick(Hauptfenster(), fall.taste, Qt::AltModifier);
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

// Any incomplete sheet must give exactly one exclamation message with kUnvollstaendig, and no
// preview may open.
TEST_P(Unvollstaendig, AuswertenMeldetAlleFuenfFragen) {
  Beantworten(GetParam().antworten);
  Klicken(Hauptfenster()->Button1);
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(meldungen_[0].Text, kUnvollstaendig);
  EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel");
  EXPECT_EQ(meldungen_[0].Art, TMeldungsart::OkAusrufezeichen);
  EXPECT_TRUE(OffeneVorschauen().empty());
}

// Nothing answered; all but the area; and a case that gives Modernisierung 0 with the other four
// set.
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

TEST_F(Oberflaeche, VomStartBisZurVorschauUndEineNeueAuswertungErsetztSie) {
  Beantworten(kBeispiel);
  for (QPushButton* frage : Fragen())
    EXPECT_TRUE(Beantwortet(frage)) << frage->text().toStdString();
  ASSERT_EQ(AngabenLesen(), kBeispielBogen);

  // Builds the expected document directly with the Haldenfurt data and the system decimal
  // separator; the preview must show the same paragraphs.
  const TDokument erwartet =
      AuswertungErstellen(kBeispielBogen, Haldenfurt(), TZahlenformat{SystemDezimaltrennzeichen()});
  // Requires one paragraph that contains both "368,25" and "408,00".
  bool summeGefunden = false;
  for (const TAbsatz& absatz : erwartet.Absaetze())
    summeGefunden |= absatz.Text.find("368,25") != std::string::npos &&
                     absatz.Text.find("408,00") != std::string::npos;
  EXPECT_TRUE(summeGefunden) << "German total-rent sentence of the example flat";

  // Each evaluation returns only when its preview has closed: act from inside.
  // The second evaluation closes the first preview: one "Vorschau" is left.
  bool zweiteGesehen = false;
  // The first watcher waits for one open preview and checks it. It then arms a second watcher and
  // evaluates again from inside. The second watcher waits for a single preview that is not the
  // first, checks it and closes it.
  Sobald(
      [] { return OffeneVorschauen().size() == 1; },
      [&] {
        TVorschaufenster* erste = OffeneVorschauen()[0];
        EXPECT_EQ(erste->Dokument().Absaetze(), erwartet.Absaetze());
        Sobald(
            [erste] {
              const auto offen = OffeneVorschauen();
              return offen.size() == 1 && offen[0] != erste;
            },
            [&] {
              zweiteGesehen = true;
              TVorschaufenster* zweite = OffeneVorschauen()[0];
              EXPECT_EQ(zweite->Dokument().Absaetze(), erwartet.Absaetze());
              // Closing the second preview lets both evaluation clicks return, the inner one
              // first.
              zweite->close();
            });
        Klicken(Hauptfenster()->Button1);  // the main window stays usable while a preview is open
      });
  // Starts the chain; it returns only after both previews have closed.
  Klicken(Hauptfenster()->Button1);
  EXPECT_TRUE(zweiteGesehen);
  EXPECT_TRUE(meldungen_.empty());
  EXPECT_TRUE(OffeneVorschauen().empty());
  EXPECT_FALSE(Fenster<TForm5>()->isVisible());
  EXPECT_EQ(AngabenLesen(), kBeispielBogen) << "the evaluation leaves the answers alone";
}

// Runs once with each answer the reset question can get.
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
  // The recorded message box returns this answer to the reset question.
  antwort_ = GetParam();
  Klicken(Hauptfenster()->Button2);
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(meldungen_[0].Text,
            "Wollen Sie wirklich alle Daten zurücksetzen? Ihre bisherigen Eingaben gehen dann "
            "verloren.");
  EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel");
  EXPECT_EQ(meldungen_[0].Art, TMeldungsart::JaNeinFrage);
  // Nein is the default button, so Enter alone keeps the answers.
  EXPECT_EQ(meldungen_[0].Standard, TMeldungsantwort::Nein) << "Enter keeps the answers";
  const bool zurueck = GetParam() == TMeldungsantwort::Ja;
  EXPECT_EQ(AngabenLesen(), zurueck ? TAngaben{} : vorher);
  for (QPushButton* frage : Fragen())
    EXPECT_EQ(Beantwortet(frage), !zurueck) << frage->text().toStdString();
  // Cleared, the sheet starts again at the first question; kept, the focus
  // stays where the click put it.
  EXPECT_EQ(Hauptfenster()->focusWidget(),
            zurueck ? Hauptfenster()->SpeedButton1 : Hauptfenster()->Button2);
  if (!zurueck) return;
  // Cleared so that index 0 holds the message from the next evaluation.
  meldungen_.clear();
  Klicken(Hauptfenster()->Button1);
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(meldungen_[0].Text, kUnvollstaendig);
}

INSTANTIATE_TEST_SUITE_P(Hauptfenster, Zuruecksetzen,
                         ::testing::Values(TMeldungsantwort::Nein, TMeldungsantwort::Ja),
                         [](const auto& fall) {
                           return std::string(fall.param == TMeldungsantwort::Ja ? "Ja" : "Nein");
                         });

// The real box: Enter on "Werte zurücksetzen" asks, the next Enter answers Nein.
TEST_F(Oberflaeche, ZweimalEnterAufZuruecksetzenBehaeltDieAntworten) {
  Beantworten({.Baualter = 2, .Wohnflaeche = "61,5"});
  const TAngaben vorher = AngabenLesen();
  // With nullptr, the real QMessageBox opens instead of a recorded message.
  MeldungErsetzen(nullptr);
  bool gefragt = false;
  Sobald([] { return qobject_cast<QMessageBox*>(OffenerDialog()) != nullptr; },
         [&] {
           auto* box = qobject_cast<QMessageBox*>(OffenerDialog());
           gefragt = true;
           ASSERT_NE(box->defaultButton(), nullptr);
           EXPECT_EQ(box->defaultButton()->text().toStdString(), "&Nein");
           EXPECT_EQ(box->focusWidget(), box->defaultButton());
           // Return goes to the focused widget, which must be the default Nein button.
           QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
           if (box->isVisible()) {
             ADD_FAILURE() << "Enter left the question open";
             // Closes the box by force, so the test does not hang on a question that is still
             // open.
             box->done(0);
           }
         });
  Hauptfenster()->Button2->setFocus();
  QTest::keyClick(Hauptfenster()->Button2, Qt::Key_Return);
  EXPECT_TRUE(gefragt);
  EXPECT_EQ(AngabenLesen(), vorher);
  EXPECT_TRUE(Beantwortet(Hauptfenster()->SpeedButton1));
  EXPECT_TRUE(Beantwortet(Hauptfenster()->SpeedButton7));
}

TEST_F(Oberflaeche, TabFuehrtVonDerErstenFrageBisZuruecksetzenUndWiederZumAnfang) {
  const std::vector<QWidget*> erwartet = {
      Hauptfenster()->SpeedButton1, Hauptfenster()->SpeedButton2, Hauptfenster()->SpeedButton3,
      Hauptfenster()->SpeedButton6, Hauptfenster()->SpeedButton7, Hauptfenster()->Button1,
      Hauptfenster()->Button2,      Hauptfenster()->SpeedButton1};
  Hauptfenster()->SpeedButton1->setFocus();
  // Starts from SpeedButton1 and presses Tab seven times to collect eight entries. The last entry
  // must wrap round to SpeedButton1.
  std::vector<QWidget*> reihe = {QApplication::focusWidget()};
  while (reihe.size() < erwartet.size()) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reihe.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(reihe, erwartet);
  // Backtab from SpeedButton1 must go back to Button2.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Hauptfenster()->Button2);
  // The chain itself, independent of the key handling.
  std::vector<QWidget*> kette;
  // Follows nextInFocusChain from SpeedButton1 and keeps only the expected widgets, skipping every
  // other widget in the chain, until seven are collected.
  for (QWidget* w = Hauptfenster()->SpeedButton1; kette.size() < erwartet.size() - 1;
       w = w->nextInFocusChain())
    if (std::find(erwartet.begin(), erwartet.end(), w) != erwartet.end()) kette.push_back(w);
  EXPECT_EQ(kette, std::vector<QWidget*>(erwartet.begin(), erwartet.end() - 1));
}

struct TRueckkehr {
  const char* name;
  // The question's letter, pressed together with Alt.
  Qt::Key taste;  // with Alt
  QPushButton* TForm1::*frage;
};

void PrintTo(const TRueckkehr& r, std::ostream* aus) { *aus << r.name; }

class FokusNachDemDialog : public Oberflaeche, public ::testing::WithParamInterface<TRueckkehr> {};

// Opened by its accelerator while "Werte zurücksetzen" has the focus, a
// question hands the focus to its own button when it closes.
TEST_P(FokusNachDemDialog, GehtZurFrageNichtZumZuruecksetzen) {
  // Applies the pointer to a member to the main window to get the question's own button.
  QPushButton* frage = Hauptfenster()->*GetParam().frage;
  Hauptfenster()->Button2->setFocus();
  bool offen = false;
  ImNaechstenDialog([&] {
    offen = true;
    // The area dialog closes only with a positive area.
    if (OffenerDialog() == Fenster<TForm9>()) FlaecheEintippen("1");
    Klicken(OffenerDialog()->findChild<QPushButton*>());
  });
  QTest::keyClick(Hauptfenster(), GetParam().taste, Qt::AltModifier);
  // The key press does not wait for the dialog, so this polls until the lambda has run and no
  // dialog is open.
  ASSERT_TRUE(QTest::qWaitFor([&] { return offen && !OffenerDialog(); }));
  EXPECT_EQ(Hauptfenster()->focusWidget(), frage);
}

INSTANTIATE_TEST_SUITE_P(
    Hauptfenster, FokusNachDemDialog,
    ::testing::Values(TRueckkehr{"Baualter", Qt::Key_B, &TForm1::SpeedButton1},
                      TRueckkehr{"Wohnlage", Qt::Key_W, &TForm1::SpeedButton2},
                      TRueckkehr{"Modernisierung", Qt::Key_M, &TForm1::SpeedButton3},
                      TRueckkehr{"Ausstattung", Qt::Key_A, &TForm1::SpeedButton6},
                      TRueckkehr{"Wohnflaeche", Qt::Key_G, &TForm1::SpeedButton7}),
    [](const auto& fall) { return std::string(fall.param.name); });

// Ending through Beenden1 hides the main window without asking, even with every question answered.
TEST_F(Oberflaeche, BeendenSchliesstDasHauptfensterOhneFrage) {
  Beantworten(kBeispiel);
  Hauptfenster()->Beenden1->trigger();
  EXPECT_FALSE(Hauptfenster()->isVisible());
  EXPECT_TRUE(meldungen_.empty());
}

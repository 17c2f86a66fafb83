// The question dialogs and the information dialog.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "Angabensetzen.h"
#include "Oberflaeche.h"
#include "core/Version.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm7.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"

namespace {

// One case: the answers to give, the main-window button of the question to check, and whether that
// button must show the question as answered afterwards.
struct TOkFall {
  const char* name;
  TAntworten antworten;  // a negative number opens the dialog and leaves it alone
  QPushButton* TForm1::*frage;
  bool beantwortet;
};

class OkMarkiert : public Oberflaeche, public ::testing::WithParamInterface<TOkFall> {};

// Every case must end without a message, even when the dialog was only opened and left alone. An
// OK with nothing chosen closes without answering and without complaint.
TEST_P(OkMarkiert, DieFrageNurMitGewaehlterOption) {
  Beantworten(GetParam().antworten);
  EXPECT_EQ(Beantwortet(Hauptfenster()->*GetParam().frage), GetParam().beantwortet);
  EXPECT_TRUE(meldungen_.empty());
}

// For example, Baualter -1 leaves SpeedButton1 unanswered and 6 answers it. Isolierverglasung
// alone does not answer the Ausstattung button SpeedButton6, while Ausstattung 2 does.
// Modernisierung 1 is given together with Bad 1.
INSTANTIATE_TEST_SUITE_P(
    Dialoge, OkMarkiert,
    ::testing::Values(
        TOkFall{"BaualterLeer", {.Baualter = -1}, &TForm1::SpeedButton1, false},
        TOkFall{"BaualterGewaehlt", {.Baualter = 6}, &TForm1::SpeedButton1, true},
        TOkFall{"WohnlageLeer", {.Wohnlage = -1}, &TForm1::SpeedButton2, false},
        TOkFall{"WohnlageGewaehlt", {.Wohnlage = 3}, &TForm1::SpeedButton2, true},
        TOkFall{"NurIsolierverglasung", {.Isolierverglasung = true}, &TForm1::SpeedButton6, false},
        TOkFall{"AusstattungGewaehlt", {.Ausstattung = 2}, &TForm1::SpeedButton6, true},
        TOkFall{"ModernisierungLeer", {.Modernisierung = -1}, &TForm1::SpeedButton3, false},
        TOkFall{"Teilmodernisierung", {.Modernisierung = 2}, &TForm1::SpeedButton3, true},
        TOkFall{"KeineModernisierung", {.Modernisierung = 3}, &TForm1::SpeedButton3, true},
        TOkFall{"VollmodernisierungMitBad",
                {.Modernisierung = 1, .Bad = 1},
                &TForm1::SpeedButton3,
                true}),
    [](const auto& fall) { return std::string(fall.param.name); });

// The modernisation dialog's options, in the order the tenant reads them.
enum TModOption { kVoll, kVor1980, kNach1990, kTeil, kKeine };

// Maps each enumerator to its radio button. The degree answers are GradOption(1) to (3) and the
// two bath answers are BadOption(1) and (2). kKeine falls out of the switch to GradOption(3), so
// every enumerator yields a button.
QRadioButton* ModOption(TModOption o) {
  switch (o) {
    case kVoll: return Fenster<TForm4>()->GradOption(1);
    case kVor1980: return Fenster<TForm4>()->BadOption(1);
    case kNach1990: return Fenster<TForm4>()->BadOption(2);
    case kTeil: return Fenster<TForm4>()->GradOption(2);
    case kKeine: break;
  }
  return Fenster<TForm4>()->GradOption(3);
}

// The options are clicked in the order of klicks. Afterwards exactly the options in gewaehlt must
// be checked, and every other option must be unchecked.
struct TModFall {
  const char* name;
  std::vector<TModOption> klicks;
  std::vector<TModOption> gewaehlt;
};

class Modernisierung : public Oberflaeche, public ::testing::WithParamInterface<TModFall> {};

// Clicks the options inside the open dialog and checks all five states. It then closes the dialog
// with OK, which the click on SpeedButton3 waits for.
TEST_P(Modernisierung, ReagiertAufGewaehlteOptionen) {
  const TModFall& fall = GetParam();
  ImNaechstenDialog([&] {
    for (TModOption o : fall.klicks) Waehlen(ModOption(o));
    // All five options are checked, not only the clicked ones, so an option unchecked as a side
    // effect of another click is caught too.
    for (TModOption o : {kVoll, kVor1980, kNach1990, kTeil, kKeine}) {
      const bool erwartet =
          std::find(fall.gewaehlt.begin(), fall.gewaehlt.end(), o) != fall.gewaehlt.end();
      EXPECT_EQ(ModOption(o)->isChecked(), erwartet) << ModOption(o)->text().toStdString();
    }
    // Full modernisation without a bath answer would make OK ask for the bath and keep the dialog
    // open, as the next test shows. Choosing after 1990 first lets the OK below close it. The case
    // VollWaehltKeinBad ends in this state.
    if (Fenster<TForm4>()->Modernisierung() == moVoll && Fenster<TForm4>()->Bad() == bmOhneAngabe)
      Waehlen(ModOption(kNach1990));
    Klicken(Fenster<TForm4>()->Button1);
  });
  Klicken(Hauptfenster()->SpeedButton3);
}

// Tracing the cases: {kTeil, kVor1980} shows that choosing a bath answer switches the degree to
// full. {kVoll, kVor1980, kKeine} shows that none clears the bath. {kVor1980, kKeine, kVoll} shows
// that the bath cleared by kKeine does not come back with kVoll.
INSTANTIATE_TEST_SUITE_P(
    Dialoge, Modernisierung,
    ::testing::Values(TModFall{"BadWaehltVoll", {kTeil, kVor1980}, {kVoll, kVor1980}},
                      TModFall{"BadNach1990WaehltVoll", {kKeine, kNach1990}, {kVoll, kNach1990}},
                      TModFall{"KeineNimmtDasBad", {kVoll, kVor1980, kKeine}, {kKeine}},
                      TModFall{"TeilNimmtDasBad", {kNach1990, kTeil}, {kTeil}},
                      // full modernisation keeps the bath answer...
                      TModFall{"VollBehaeltDasBad", {kVor1980, kVoll}, {kVoll, kVor1980}},
                      // ...but picks none by itself
                      TModFall{"VollWaehltKeinBad", {kVor1980, kKeine, kVoll}, {kVoll}}),
    [](const auto& fall) { return std::string(fall.param.name); });

// OK with full modernisation and no bath gives one exclamation message and leaves the dialog open
// with full still chosen. After choosing after 1990, OK closes the dialog and stores bmNach1990.
TEST_F(Oberflaeche, VollmodernisierungOhneBadFragtNachDemBad) {
  ImNaechstenDialog([&] {
    Waehlen(ModOption(kVoll));
    Klicken(Fenster<TForm4>()->Button1);
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(meldungen_[0].Text, "Geben Sie bitte an, wann das Bad modernisiert wurde.");
    EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel");
    EXPECT_EQ(meldungen_[0].Art, TMeldungsart::OkAusrufezeichen);
    EXPECT_TRUE(Fenster<TForm4>()->isVisible());
    // This check runs inside the dialog, which is still open after the refused OK, so the question
    // must not count as answered yet.
    EXPECT_FALSE(Beantwortet(Hauptfenster()->SpeedButton3));
    EXPECT_TRUE(ModOption(kVoll)->isChecked());
    Waehlen(ModOption(kNach1990));
    Klicken(Fenster<TForm4>()->Button1);
  });
  Klicken(Hauptfenster()->SpeedButton3);
  EXPECT_TRUE(Beantwortet(Hauptfenster()->SpeedButton3));
  EXPECT_EQ(AngabenLesen().Bad, bmNach1990);
}

// One case: the text typed into the area field and the message expected after OK.
struct TFlaechenFall {
  const char* name;
  const char* text;
  const char* meldung;  // empty: accepted
};

// These exact texts are compared with the recorded message text.
const char* const kKorrekt = "Geben Sie eine korrekte Quadratmeterzahl ein!";
const char* const kPositiv = "Die Quadratmeterzahl muss positiv sein!";

class Wohnflaeche : public Oberflaeche, public ::testing::WithParamInterface<TFlaechenFall> {};

TEST_P(Wohnflaeche, SchliesstNurMitPositiverZahl) {
  const TFlaechenFall& fall = GetParam();
  // A std::string copy, so that .empty() can tell the accepted cases from the rejected ones.
  const std::string meldung = fall.meldung;
  ImNaechstenDialog([&] {
    FlaecheEintippen(fall.text);
    Klicken(Fenster<TForm9>()->Button1);
    // An accepted text closed the dialog with the first OK, so nothing is left to do inside it.
    if (meldung.empty()) return;
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(meldungen_[0].Text, meldung);
    EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel-Rechner");
    EXPECT_EQ(meldungen_[0].Art, TMeldungsart::OkStop);
    EXPECT_TRUE(Fenster<TForm9>()->isVisible());
    // After a rejection the typed text stays in the field and the focus goes back to it, so the
    // user can correct the entry.
    EXPECT_EQ(Fenster<TForm9>()->Edit1->text().toStdString(), fall.text)
        << "the rejected text stays";
    EXPECT_EQ(Fenster<TForm9>()->focusWidget(), Fenster<TForm9>()->Edit1);
    // A positive whole number is accepted, so the dialog closes and the click on SpeedButton7 can
    // return.
    FlaecheEintippen("1");
    Klicken(Fenster<TForm9>()->Button1);
  });
  Klicken(Hauptfenster()->SpeedButton7);
  // Both paths end answered: a rejected case through the "1" typed afterwards.
  EXPECT_TRUE(Beantwortet(Hauptfenster()->SpeedButton7));
  if (meldung.empty()) {
    EXPECT_TRUE(meldungen_.empty());
    // The stored area is the raw field text, so " 75 " keeps its blanks.
    EXPECT_EQ(AngabenLesen().Wohnflaeche, fall.text) << "kept as typed, blanks and all";
  }
}

// The comma is the decimal separator, so "75,5" passes and "75.5" is not a number. "0", "-5" and
// "1e-50" parse but are not positive. "1e39" is rejected as not a number, while "3,4e38", just
// under the largest float (about 3.40e38), is accepted. A trailing unit makes the text unreadable.
INSTANTIATE_TEST_SUITE_P(Dialoge, Wohnflaeche,
                         ::testing::Values(TFlaechenFall{"Leer", "", kKorrekt},
                                           TFlaechenFall{"Null", "0", kPositiv},
                                           TFlaechenFall{"Negativ", "-5", kPositiv},
                                           TFlaechenFall{"PunktStattKomma", "75.5", kKorrekt},
                                           TFlaechenFall{"MitKomma", "75,5", ""},
                                           TFlaechenFall{"MitLeerzeichen", " 75 ", ""},
                                           TFlaechenFall{"UnterlaufZuNull", "1e-50", kPositiv},
                                           TFlaechenFall{"UeberFloat", "1e39", kKorrekt},
                                           TFlaechenFall{"MitEinheit", "75 m²", kKorrekt},
                                           TFlaechenFall{"FastFloatMaximum", "3,4e38", ""}),
                         [](const auto& fall) { return std::string(fall.param.name); });

}  // namespace

// Answers Wohnlage 2 and area "42", then reopens both dialogs. The dialogs must show Mittel chosen
// and "42" in the field, with the focus in the field.
TEST_F(Oberflaeche, WiedergeoeffneteDialogeZeigenDieAntwortUndDenFokusImFeld) {
  Beantworten({.Wohnlage = 2, .Wohnflaeche = "42"});
  bool lageGewaehlt = false;
  ImNaechstenDialog([&] {
    // The value is stored while the dialog is open and checked only after the click has returned.
    lageGewaehlt = Fenster<TForm3>()->Wohnlage() == TWohnlage::Mittel;
    Klicken(Fenster<TForm3>()->Button1);
  });
  Klicken(Hauptfenster()->SpeedButton2);
  EXPECT_TRUE(lageGewaehlt);
  QString text;
  QWidget* fokus = nullptr;
  ImNaechstenDialog([&] {
    text = Fenster<TForm9>()->Edit1->text();
    fokus = Fenster<TForm9>()->focusWidget();
    Klicken(Fenster<TForm9>()->Button1);
  });
  Klicken(Hauptfenster()->SpeedButton7);
  EXPECT_EQ(text.toStdString(), "42");
  EXPECT_EQ(fokus, Fenster<TForm9>()->Edit1);
}

// For each of the five question dialogs: there is no close button in the title bar, and neither
// Escape nor close() hides the dialog. The dialog's first push button then ends it, and the area
// dialog first needs a positive number.
TEST_F(Oberflaeche, EscapeUndSchliessenLassenFragedialogeOffen) {
  const std::vector<std::pair<QPushButton*, QDialog*>> dialoge = {
      {Hauptfenster()->SpeedButton1, Fenster<TForm2>()},
      {Hauptfenster()->SpeedButton2, Fenster<TForm3>()},
      {Hauptfenster()->SpeedButton3, Fenster<TForm4>()},
      {Hauptfenster()->SpeedButton6, Fenster<TForm8>()},
      {Hauptfenster()->SpeedButton7, Fenster<TForm9>()}};
  for (const auto& [frage, dialog] : dialoge) {
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    ImNaechstenDialog([dialog = dialog] {
      // The key goes to the focused child when there is one, where a real press would arrive;
      // otherwise it goes to the dialog itself.
      QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
      EXPECT_TRUE(dialog->isVisible()) << "Escape: " << dialog->windowTitle().toStdString();
      dialog->close();  // what the window manager's close request does
      EXPECT_TRUE(dialog->isVisible()) << "close: " << dialog->windowTitle().toStdString();
      if (dialog == Fenster<TForm9>()) FlaecheEintippen("1");
      // The first QPushButton found is taken as the one that closes the dialog.
      Klicken(dialog->findChild<QPushButton*>());
    });
    Klicken(frage);
  }
}

// Opens the information dialog twice through the Info1 menu item. The first time it is closed with
// Escape, the second time with OK. Both must hide it, and OK must have the focus while the dialog
// is open.
TEST_F(Oberflaeche, InfoSchliesstMitEscapeUndOk) {
  for (const bool mitEscape : {true, false}) {
    ImNaechstenDialog([mitEscape] {
      EXPECT_EQ(OffenerDialog(), Fenster<TForm7>());
      EXPECT_EQ(Fenster<TForm7>()->focusWidget(), Fenster<TForm7>()->Button1);
      if (mitEscape)
        QTest::keyClick(Fenster<TForm7>()->Button1, Qt::Key_Escape);
      else
        Klicken(Fenster<TForm7>()->Button1);
      EXPECT_FALSE(Fenster<TForm7>()->isVisible());
    });
    Hauptfenster()->Info1->trigger();
  }
  EXPECT_TRUE(Fenster<TForm7>()->Memo1->isReadOnly());
  // 23 parts means 22 line breaks. The exact lines at index 0, 9, 21 and 22 are compared.
  const QStringList zeilen = Fenster<TForm7>()->Memo1->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(zeilen.size(), 23);
  EXPECT_EQ(zeilen[0].toStdString(), "M i e t s p i e g e l");
  EXPECT_EQ(zeilen[9].toStdString(), "     Rirozuradiviverein");
  // The version of project(), after the rights holder.
  EXPECT_EQ(zeilen[21].toStdString(), "");
  // Built from kVersion, so the expected line follows the build's version number.
  EXPECT_EQ(zeilen[22].toStdString(), std::string("Programmversion ") + kVersion);
}

/*
 * Implements the fixture's helpers for driving the real windows. SetUp resets the program through
 * Button2 while Yes/No questions get Ja, clears the recorded messages, switches the default answer
 * to Nein and waits until the main window is active. Sobald polls on a 1 ms timer for up to 5 s
 * and runs its action from the event loop, which is how test code gets inside a modal dialog whose
 * exec() blocks the caller. ImNaechstenDialog builds on Sobald, and Beantworten registers each
 * dialog's answers through it before clicking the button that opens that dialog. The wait must be
 * set up before the click, because the click only returns once the dialog has closed.
 */
#include "Oberflaeche.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLineEdit>

#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"

void Oberflaeche::SetUp() {
  // Start every test from the blank sheet, through the program's own reset.
  antwort_ = TMeldungsantwort::Ja;
  // With antwort_ set to Ja, any confirmation question the reset asks is accepted. The boxes it
  // shows are then dropped from the record.
  Klicken(Hauptfenster()->Button2);
  meldungen_.clear();
  antwort_ = TMeldungsantwort::Nein;
  Hauptfenster()->show();
  Hauptfenster()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Hauptfenster()));
}

void Oberflaeche::Sobald(const std::function<bool()>& bereit, const std::function<void()>& aktion) {
  auto* abfrage = new QTimer;
  abfrage->setInterval(1);
  auto frist = std::make_shared<QDeadlineTimer>(5000);
  QObject::connect(abfrage, &QTimer::timeout, [=] {
    // Polling continues while not ready and the 5000 ms deadline has not passed. Afterwards bereit
    // is checked once more to tell a timeout apart from success.
    if (!bereit() && !frist->hasExpired()) return;
    abfrage->stop();
    abfrage->deleteLater();
    if (!bereit()) {
      ADD_FAILURE() << "waited in vain for a window";
      return;
    }
    aktion();
  });
  abfrage->start();
}

void Oberflaeche::ImNaechstenDialog(const std::function<void()>& aktion) {
  // The dialog that is open now is remembered. A call made from inside one dialog therefore waits
  // for a new one instead of firing at once on the current dialog.
  QWidget* vorher = OffenerDialog();
  Sobald([vorher] { return OffenerDialog() && OffenerDialog() != vorher; },
         [aktion] {
           QWidget* dialog = OffenerDialog();
           aktion();
           // Compares against the dialog captured before aktion. If aktion's OK click closed it,
           // the active modal widget is now another one or none.
           if (auto* offen = qobject_cast<QDialog*>(OffenerDialog()); offen && offen == dialog) {
             ADD_FAILURE() << "dialog still open: " << offen->windowTitle().toStdString();
             offen->done(QDialog::Rejected);
           }
         });
}

void Oberflaeche::Klicken(QAbstractButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

void Oberflaeche::Waehlen(QAbstractButton* option) {
  // On the indicator, which is always inside the click area.
  QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

void Oberflaeche::FlaecheEintippen(const char* text) {
  Fenster<TForm9>()->Edit1->selectAll();
  QTest::keyClick(Fenster<TForm9>()->Edit1, Qt::Key_Delete);
  QTest::keyClicks(Fenster<TForm9>()->Edit1, QString::fromUtf8(text));
}

void Oberflaeche::Beantworten(const TAntworten& a) {
  auto frage = [](QPushButton* knopf, QPushButton* ok, const std::function<void()>& eingabe) {
    ImNaechstenDialog([=] {
      eingabe();
      Klicken(ok);
    });
    Klicken(knopf);
  };
  // A negative number opens the dialog and chooses nothing.
  auto option = [](int nummer, QRadioButton* (*knopf)(int)) {
    if (nummer > 0) Waehlen(knopf(nummer));
  };
  if (a.Baualter)
    frage(Hauptfenster()->SpeedButton1, Fenster<TForm2>()->Button1,
          [&] { option(a.Baualter, [](int n) { return Fenster<TForm2>()->Option(n); }); });
  if (a.Wohnlage)
    frage(Hauptfenster()->SpeedButton2, Fenster<TForm3>()->Button1,
          [&] { option(a.Wohnlage, [](int n) { return Fenster<TForm3>()->Option(n); }); });
  if (a.Modernisierung)
    frage(Hauptfenster()->SpeedButton3, Fenster<TForm4>()->Button1, [&] {
      option(a.Modernisierung, [](int n) { return Fenster<TForm4>()->GradOption(n); });
      option(a.Bad, [](int n) { return Fenster<TForm4>()->BadOption(n); });
    });
  if (a.Ausstattung || a.Isolierverglasung)
    frage(Hauptfenster()->SpeedButton6, Fenster<TForm8>()->Button1, [&] {
      option(a.Ausstattung, [](int n) { return Fenster<TForm8>()->Option(n); });
      // A click toggles the box, so it is clicked only when its state differs. For example, wanted
      // true and currently unchecked gives one click.
      if (a.Isolierverglasung != Fenster<TForm8>()->CheckBox1->isChecked())
        Waehlen(Fenster<TForm8>()->CheckBox1);
    });
  if (a.Wohnflaeche)
    frage(Hauptfenster()->SpeedButton7, Fenster<TForm9>()->Button1,
          [&] { FlaecheEintippen(a.Wohnflaeche); });
}

bool Oberflaeche::Beantwortet(const QPushButton* frage) {
  return frage->icon().cacheKey() == Hauptfenster()->SpeedButton5->icon().cacheKey();
}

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
  Klicken(Form1->Button2);
  meldungen_.clear();
  antwort_ = TMeldungsantwort::Nein;
  Form1->show();
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
}

void Oberflaeche::Sobald(const std::function<bool()>& bereit, const std::function<void()>& aktion) {
  auto* abfrage = new QTimer;
  abfrage->setInterval(1);
  auto frist = std::make_shared<QDeadlineTimer>(5000);
  QObject::connect(abfrage, &QTimer::timeout, [=] {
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
  QWidget* vorher = OffenerDialog();
  Sobald([vorher] { return OffenerDialog() && OffenerDialog() != vorher; },
         [aktion] {
           QWidget* dialog = OffenerDialog();
           aktion();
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
  Form9->Edit1->selectAll();
  QTest::keyClick(Form9->Edit1, Qt::Key_Delete);
  QTest::keyClicks(Form9->Edit1, QString::fromUtf8(text));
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
    frage(Form1->SpeedButton1, Form2->Button1,
          [&] { option(a.Baualter, [](int n) { return Form2->Option(n); }); });
  if (a.Wohnlage)
    frage(Form1->SpeedButton2, Form3->Button1,
          [&] { option(a.Wohnlage, [](int n) { return Form3->Option(n); }); });
  if (a.Modernisierung)
    frage(Form1->SpeedButton3, Form4->Button1, [&] {
      option(a.Modernisierung, [](int n) { return Form4->GradOption(n); });
      option(a.Bad, [](int n) { return Form4->BadOption(n); });
    });
  if (a.Ausstattung || a.Isolierverglasung)
    frage(Form1->SpeedButton6, Form8->Button1, [&] {
      option(a.Ausstattung, [](int n) { return Form8->Option(n); });
      if (a.Isolierverglasung != Form8->CheckBox1->isChecked()) Waehlen(Form8->CheckBox1);
    });
  if (a.Wohnflaeche)
    frage(Form1->SpeedButton7, Form9->Button1, [&] { FlaecheEintippen(a.Wohnflaeche); });
}

bool Oberflaeche::Beantwortet(const QPushButton* frage) {
  return frage->icon().cacheKey() == Form1->SpeedButton5->icon().cacheKey();
}

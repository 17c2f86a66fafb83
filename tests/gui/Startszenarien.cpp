// What the measuring build of the program does once its main window is up,
// chosen by MIETSPIEGEL_NACH_START (see Startmessung.h).
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "Startmessung.h"
#include "app/TForm1.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"

namespace {

// A complete sheet, two previews (the second opened while the first one's
// evaluation still waits), then the main window is closed from inside both
// nested waits.
void ZweiVorschauenDannBeenden() {
  Form2->Option(4)->setChecked(true);
  Form3->Option(2)->setChecked(true);
  Form4->GradOption(3)->setChecked(true);
  Form8->Option(3)->setChecked(true);
  Form9->Edit1->setText(QStringLiteral("75"));
  QTimer::singleShot(0, [] {
    QTimer::singleShot(100, [] { Form1->Beenden1->trigger(); });
    Form1->Button1->click();
  });
  Form1->Button1->click();
}

}  // namespace

void NachStartEinrichten(QWidget* hauptfenster) {
  if (qgetenv("MIETSPIEGEL_NACH_START") == "vorschauen-beenden")
    StartmessungEinrichten(hauptfenster, ZweiVorschauenDannBeenden);
  else
    StartmessungEinrichten(hauptfenster, [] { Form1->Beenden1->trigger(); });
}

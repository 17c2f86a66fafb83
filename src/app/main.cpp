// Mietspiegelrechner Haldenfurt: start-up.
#include <QAction>
#include <QApplication>

#include <exception>

#include "app/Meldung.h"
#include "app/Start.h"
#include "app/TForm1.h"

#ifdef MIETSPIEGEL_STARTMESSUNG
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/Startmessung.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"

namespace {

// For the process tests: a complete sheet, two previews (the second opened
// while the first one's evaluation still waits), then the main window is
// closed from inside both nested waits.
void ZweiVorschauenDannBeenden() {
  Form2->RadioButton4->setChecked(true);
  Form3->RadioButton2->setChecked(true);
  Form4->RadioButton5->setChecked(true);
  Form8->RadioButton3->setChecked(true);
  Form9->Edit1->setText(QStringLiteral("75"));
  QTimer::singleShot(0, [] {
    QTimer::singleShot(100, [] { Form1->Beenden1->trigger(); });
    Form1->Button1->click();
  });
  Form1->Button1->click();
}

}  // namespace
#endif

int main(int argc, char* argv[]) {
  // Qt reads its own platform arguments; the program has none of its own.
  QApplication anwendung(argc, argv);
  try {
    AnwendungEinrichten();
    FensterErzeugen();
    Form1->show();
#ifdef MIETSPIEGEL_STARTMESSUNG
    if (qgetenv("MIETSPIEGEL_NACH_START") == "vorschauen-beenden")
      StartmessungEinrichten(Form1, ZweiVorschauenDannBeenden);
    else
      StartmessungEinrichten(Form1, [] { Form1->Beenden1->trigger(); });
#endif
    QApplication::exec();
  } catch (const std::exception& fehler) {
    // The standard error box; the program still ends normally.
    Meldung(QString::fromLocal8Bit(fehler.what()), QApplication::applicationName(), MB_OK_STOP);
  }
  FensterFreigeben();
  return 0;
}

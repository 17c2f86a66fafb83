// Mietspiegelrechner Haldenfurt: start-up.
#include <QAction>
#include <QApplication>

#include <exception>

#include "app/Meldung.h"
#include "app/Start.h"
#ifdef MIETSPIEGEL_STARTMESSUNG
#include "app/Startmessung.h"
#endif
#include "app/TForm1.h"

int main(int argc, char* argv[]) {
  // Qt reads its own platform arguments; the program has none of its own.
  QApplication anwendung(argc, argv);
  try {
    AnwendungEinrichten();
    FensterErzeugen();
    Form1->show();
#ifdef MIETSPIEGEL_STARTMESSUNG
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

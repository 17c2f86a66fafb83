// Mietspiegelrechner Haldenfurt: start-up.
#include <QApplication>

#include <exception>
#include <memory>

#include "app/Start.h"
#include "app/TForm1.h"
#include "pages/Schriften.h"
#include "widgets/Meldung.h"

#ifdef MIETSPIEGEL_STARTMESSUNG
// Only in the measuring build of the process tests and the start-up
// benchmark: what to do once the main window has been shown and painted.
void NachStartEinrichten(QWidget* hauptfenster);
#endif

int main(int argc, char* argv[]) {
  // Qt reads its own platform arguments; the program has none of its own.
  SchriftenEinrichten();
  OhneAnzeigeDeutschBeenden();
  QApplication anwendung(argc, argv);
  AnzeigeGefunden();
  // Every other window belongs to the main window and goes with it, before
  // the application object.
  std::unique_ptr<TForm1> hauptfenster;
  try {
    AnwendungEinrichten();
    hauptfenster = std::make_unique<TForm1>();
    hauptfenster->show();
#ifdef MIETSPIEGEL_STARTMESSUNG
    NachStartEinrichten(hauptfenster.get());
#endif
    QApplication::exec();
  } catch (const std::exception& fehler) {
    // The standard error box; the program still ends normally.
    Meldung(QString::fromLocal8Bit(fehler.what()), QApplication::applicationName(),
            TMeldungsart::OkStop);
  }
  hauptfenster.reset();
  return 0;
}

// The bare comparison program of the start-up benchmark: one empty window of
// the main window's size, nothing else, with the same start-up hook.
#include <QApplication>
#include <QWidget>

#include "Startmessung.h"

int main(int argc, char* argv[]) {
  QApplication anwendung(argc, argv);
  QWidget fenster;
  fenster.setFixedSize(337, 448);
  fenster.show();
  StartmessungEinrichten(&fenster, [] { QCoreApplication::quit(); });
  return QApplication::exec();
}

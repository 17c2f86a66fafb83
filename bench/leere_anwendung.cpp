// The bare comparison program of bench_werkzeug: a QGuiApplication is created
// and destroyed, nothing else.
#include <QGuiApplication>

int main(int argc, char* argv[]) {
  QGuiApplication anwendung(argc, argv);
  return 0;
}

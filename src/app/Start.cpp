#include "app/Start.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <memory>
#include <utility>
#include <vector>

#include "app/TForm1.h"
#include "dialogs/TForm10.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm7.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"
#include "pages/Dezimaltrennzeichen.h"
#include "report/TForm5.h"
#include "widgets/Fensterhilfen.h"

namespace {

QtMessageHandler vorherigeAusgabe = nullptr;
std::vector<std::pair<QtMsgType, QString>> zurueckgehalten;

void BeimStarten(QtMsgType typ, const QMessageLogContext&, const QString& text) {
  if (typ != QtFatalMsg) {
    zurueckgehalten.emplace_back(typ, text);
    return;
  }
  std::fputs(
      "Mietspiegel Haldenfurt: Es ist keine Anzeige erreichbar. Das Programm braucht eine "
      "grafische Oberfläche und wird beendet.\n",
      stderr);
  // Nothing of the half-made application may run any more, no destructor either.
  std::_Exit(1);
}

template <typename T>
void Freigeben(T*& fenster) {
  delete fenster;
  fenster = nullptr;
}

}  // namespace

void OhneAnzeigeDeutschBeenden() { vorherigeAusgabe = qInstallMessageHandler(BeimStarten); }

void AnzeigeGefunden() {
  qInstallMessageHandler(vorherigeAusgabe);
  if (vorherigeAusgabe)
    for (const auto& [typ, text] : zurueckgehalten)
      vorherigeAusgabe(typ, QMessageLogContext(), text);
  zurueckgehalten.clear();
}

void AnwendungEinrichten() {
  // Qt takes all 8-bit text for UTF-8. Where the C library's locale says
  // otherwise (LANG unset, or naming a locale that is not installed), Xlib
  // writes the titles' UTF-8 bytes as Latin-1 into the legacy WM_NAME, and a
  // window manager that reads only WM_NAME shows "WohnungsgrÃ¶Ã\x9Fe". Qt sets
  // the locale from the environment when the application object is made, so
  // this comes after it.
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  // The window pictures live in this static library; registering them keeps
  // the linker from dropping them.
  Q_INIT_RESOURCE(fenster);
  QApplication::setApplicationName(QStringLiteral("Mietspiegel Haldenfurt"));
  QGuiApplication::setDesktopFileName(QStringLiteral("mietspiegel"));
  // Every size the package installs: the window manager picks what fits.
  QIcon symbol;
  for (const int groesse : {16, 32, 48, 64, 128, 256})
    symbol.addFile(QStringLiteral(":/fenster/symbol/%1.png").arg(groesse), QSize(groesse, groesse));
  QApplication::setWindowIcon(symbol);
  QApplication::setFont(Schrift(11));
  QtUebersetzungLaden(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool QtUebersetzungLaden(const QString& verzeichnis) {
  auto uebersetzung = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!uebersetzung->load(QStringLiteral("qtbase_de"), verzeichnis)) return false;
  return QCoreApplication::installTranslator(uebersetzung.release());
}

void FensterErzeugen() {
  Form1 = new TForm1;
  Form2 = new TForm2;
  Form3 = new TForm3;
  Form4 = new TForm4;
  Form5 = new TForm5;
  Form7 = new TForm7;
  Form8 = new TForm8;
  const char dezimaltrennzeichen = SystemDezimaltrennzeichen();
  Form9 = new TForm9(dezimaltrennzeichen);
  Form10 = new TForm10(dezimaltrennzeichen);
  Form1->DialogeVerbinden();
}

void FensterFreigeben() {
  Freigeben(Form10);
  Freigeben(Form9);
  Freigeben(Form8);
  Freigeben(Form7);
  Freigeben(Form5);
  Freigeben(Form4);
  Freigeben(Form3);
  Freigeben(Form2);
  Freigeben(Form1);
}

#include "app/Start.h"

#include <QApplication>
#include <QIcon>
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

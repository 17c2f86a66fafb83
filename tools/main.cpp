// mietspiegel-auswertung: evaluates one flat without a window, for batch use.
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <iostream>

#include "core/Auswertung.h"
#include "pages/Dezimaltrennzeichen.h"
#include "pages/PdfExport.h"
#include "tools/Optionen.h"

namespace {

void Ausgeben(const TDokument& dok, const std::string& format) {
  if (format == "text") {
    const std::string text = dok.KlartextWindows1252();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return;
  }
  for (const TAbsatz& a : dok.Absaetze())
    std::cout << AbsatzstilName(a.Stil) << '\t' << a.Text << '\n';
}

// Without a display the pages are drawn on Qt's offscreen platform.
void PlattformWaehlen() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Qt's own diagnostics (font and runtime-directory notes) are not for the
// tool's users; only our messages reach stderr.
void QtMeldungen(QtMsgType typ, const QMessageLogContext&, const QString& text) {
  if (typ == QtFatalMsg) std::cerr << text.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  std::string fehler;
  const std::optional<TOptionen> o = OptionenLesen(argc, argv, fehler);
  if (!o) {
    std::cerr << "mietspiegel-auswertung: " << fehler << "\n" << kAufruf;
    return 2;
  }
  if (o->Hilfe) {
    std::cout << kAufruf;
    return 0;
  }
  const char trenn = o->Dezimaltrennzeichen ? *o->Dezimaltrennzeichen : SystemDezimaltrennzeichen();
  if (!MieteZulaessig(o->Angaben.Miete, trenn, fehler)) {
    std::cerr << "mietspiegel-auswertung: " << fehler << "\n" << kAufruf;
    return 2;
  }
  if (!AngabenVollstaendig(o->Angaben, trenn)) {
    std::cerr << kAngabenUnvollstaendig << '\n';
    return 1;
  }
  TDokument dok;
  AuswertungErstellen(dok, o->Angaben, trenn);

  if (o->Format || !o->PdfDatei) Ausgeben(dok, o->Format.value_or("styled"));
  std::cout.flush();
  if (o->PdfDatei) {
    PlattformWaehlen();
    qInstallMessageHandler(QtMeldungen);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QString meldung;
    if (!PdfSpeichern(dok, QFile::decodeName(o->PdfDatei->c_str()), meldung)) {
      std::cerr << meldung.toStdString() << '\n';
      return 3;
    }
  }
  return 0;
}

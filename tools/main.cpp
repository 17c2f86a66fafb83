// mietspiegel-auswertung: evaluates one flat without a window, for batch use.
#include <QByteArray>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

#include "core/Auswertung.h"
#include "pages/Dezimaltrennzeichen.h"
#include "pages/PdfExport.h"
#include "pages/Schriften.h"
#include "pages/Seitenlayout.h"
#include "tools/Optionen.h"
#include "tools/Sichtbar.h"

namespace {

constexpr int kStdoutNichtGeschrieben = 4;

// Set when the tool was started with stdout closed.
bool stdoutGeschlossen = false;

// A closed stdin, stdout or stderr gets /dev/null, so that no file the tool
// opens later takes its number and receives what was meant for it.
void StandardkanaeleBelegen() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == 1) stdoutGeschlossen = true;
    const int ersatz = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (ersatz >= 0 && ersatz != fd) {
      dup2(ersatz, fd);
      close(ersatz);
    }
  }
}

void Melden(const std::string& text) { std::cerr << "mietspiegel-auswertung: " << text << '\n'; }

// Writes all of `text` to stdout and flushes it; says why on stderr when it
// cannot.
bool AufStdout(const std::string& text) {
  errno = 0;
  const bool geschrieben = !stdoutGeschlossen &&
                           std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                           std::fflush(stdout) == 0;
  if (geschrieben) return true;
  const std::string grund = stdoutGeschlossen                   ? "sie ist geschlossen"
                            : errno == EPIPE                    ? "sie hat keinen Leser mehr"
                            : errno == ENOSPC || errno == EFBIG ? "kein Platz mehr"
                            : errno != 0                        ? std::strerror(errno)
                                                                : "Schreibfehler";
  Melden("Die Ausgabe konnte nicht auf die Standardausgabe geschrieben werden (" + grund + ").");
  return false;
}

std::string Ausgabetext(const TDokument& dok, const std::string& format) {
  return format == "text" ? dok.KlartextWindows1252() : dok.MitStilnamen();
}

// Qt's own diagnostics (font and runtime-directory notes) are not for the
// tool's users; only our messages reach stderr.
void QtMeldungen(QtMsgType typ, const QMessageLogContext&, const QString& text) {
  if (typ == QtFatalMsg) std::cerr << text.toStdString() << '\n';
}

// The pages need no display: Qt's offscreen platform, whatever the
// environment names (a display that is not there would end the tool). It is
// the only plugin loaded: Qt's PDF writer would otherwise load every image
// format plugin, and libjpeg, only to learn whether it could write JPEG,
// which it never does for the lossless logos.
bool PdfSchreiben(const TDokument& dok, const std::string& datei, char* programm) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv(
      "QT_QPA_PLATFORM_PLUGIN_PATH",
      (QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")).toLocal8Bit());
  QCoreApplication::setLibraryPaths({});
  qInstallMessageHandler(QtMeldungen);
  int qtArgc = 1;
  char* qtArgv[] = {programm, nullptr};
  SchriftenEinrichten(TSchriften::NurSeiten);
  QGuiApplication app(qtArgc, qtArgv);
  const TSeitenlayout layout(dok);
  QString meldung;
  // The name exactly as its bytes; the message shows it escaped.
  if (PdfSpeichern(layout, QByteArray::fromStdString(datei),
                   QString::fromStdString(Sichtbar(datei)), meldung))
    return true;
  std::cerr << meldung.toStdString() << '\n';
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  StandardkanaeleBelegen();
  // A reader that has gone away is reported as a failed write, and the PDF is still written.
  std::signal(SIGPIPE, SIG_IGN);
  std::string fehler;
  const std::optional<TOptionen> o = OptionenLesen(argc, argv, fehler);
  if (!o) {
    std::cerr << "mietspiegel-auswertung: " << Sichtbar(fehler) << "\n" << kAufruf;
    return 2;
  }
  if (o->Hilfe) return AufStdout(Hilfetext()) ? 0 : kStdoutNichtGeschrieben;
  if (o->Version) return AufStdout(Versionstext()) ? 0 : kStdoutNichtGeschrieben;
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

  bool ausgabeVerloren = false;
  if (o->Format || !o->PdfDatei)
    ausgabeVerloren = !AufStdout(Ausgabetext(dok, o->Format.value_or("styled")));
  if (o->PdfDatei && !PdfSchreiben(dok, *o->PdfDatei, argv[0])) return 3;
  return ausgabeVerloren ? kStdoutNichtGeschrieben : 0;
}

// mietspiegel-auswertung: evaluates one flat without a window, for batch use.
#include <QByteArray>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

#include "core/Auswertung.h"
#include "core/Jsonausgabe.h"
#include "pages/Dezimaltrennzeichen.h"
#include "pages/PdfExport.h"
#include "pages/Schriften.h"
#include "pages/Seitenlayout.h"
#include "tools/Mietspiegeldatei.h"
#include "tools/Notausgang.h"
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

std::string Ausgabetext(const TAuswertung& auswertung, const TDokument& dok,
                        const TMietspiegel& mietspiegel,
                        const std::optional<TMieterhoehungsergebnis>& erhoehung,
                        const std::string& format) {
  if (format == "json") return AuswertungAlsJson(auswertung, mietspiegel, erhoehung);
  return format == "text" ? dok.KlartextWindows1252() : dok.MitStilnamen();
}

// Qt's own diagnostics (font and runtime-directory notes) are not for the
// tool's users; only our messages reach stderr.
void QtMeldungen(QtMsgType typ, const QMessageLogContext&, const QString& text) {
  if (typ == QtFatalMsg) SchwererFehler(text.toLocal8Bit().toStdString());
}

// The pages need no display: Qt's offscreen platform, whatever the
// environment names (a display that is not there would end the tool). It is
// the only plugin loaded: Qt's PDF writer would otherwise load every image
// format plugin, and libjpeg, only to learn whether it could write JPEG,
// which it never does for the lossless logos.
bool PdfSchreiben(const TDokument& dok, const std::string& datei, char* programm) {
  if (std::string fehler; !GenugDeskriptorenFrei(fehler)) {
    std::cerr << fehler;
    return false;
  }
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

int Ausfuehren(int argc, char** argv) {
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
  const TMietspiegelGelesen mietspiegel = o->MietspiegelDatei
                                              ? MietspiegeldateiLesen(*o->MietspiegelDatei)
                                              : TMietspiegelGelesen(Haldenfurt());
  if (const auto* meldung = std::get_if<std::string>(&mietspiegel)) {
    std::cerr << "mietspiegel-auswertung: " << *meldung << '\n';
    return 2;
  }
  const TMietspiegel& m = std::get<TMietspiegel>(mietspiegel);
  const TPruefbericht bericht = AngabenBerichten(o->Angaben, trenn);
  if (bericht.Code != 0) {
    std::cerr << bericht.Text << (bericht.Code == 2 ? kAufruf : "");
    return bericht.Code;
  }
  const TZahlenformat format{trenn};
  const TAuswertung auswertung = AuswertungBerechnen(o->Angaben, m, format);
  std::optional<TMieterhoehungsergebnis> erhoehung;
  if (o->Erhoehung) {
    TMieterhoehungstexte texte = *o->Erhoehung;
    texte.KappungsgrenzeProzent = o->Kappungsgrenze.value_or(m.KappungsgrenzeProzent);
    const TMieterhoehungBerechnet berechnet = MieterhoehungAuswerten(texte, auswertung, trenn);
    if (const auto* fehlerliste = std::get_if<std::vector<TEingabefehler>>(&berechnet)) {
      for (const TEingabefehler& f : *fehlerliste) Melden(f.Meldung);
      std::cerr << kAufruf;
      return 2;
    }
    erhoehung = std::get<TMieterhoehungsergebnis>(berechnet);
  }
  const TDokument dok = AuswertungSchreiben(auswertung, m, format, erhoehung);

  bool ausgabeVerloren = false;
  if (o->Format || !o->PdfDatei)
    ausgabeVerloren =
        !AufStdout(Ausgabetext(auswertung, dok, m, erhoehung, o->Format.value_or("styled")));
  if (o->PdfDatei && !PdfSchreiben(dok, *o->PdfDatei, argv[0])) return 3;
  return ausgabeVerloren ? kStdoutNichtGeschrieben : 0;
}

}  // namespace

int main(int argc, char** argv) {
  NotausgaengeEinrichten();
  try {
    return Ausfuehren(argc, argv);
  } catch (...) {
    // The handler installed above reports the exception being handled here.
    std::terminate();
  }
}

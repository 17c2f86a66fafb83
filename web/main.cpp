// mietspiegel-web: the evaluation as web pages over HTTP, on the core and the pages.
#include <QByteArray>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <pthread.h>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>

#include "pages/Schriften.h"
#include "pages/Seitenlayout.h"
#include "web/PdfWerk.h"
#include "web/Server.h"

namespace {

// Printed to stdout for --help and to stderr, with exit code 2, after an option is rejected; the
// defaults in parentheses are those of TServeroptionen and the core count set in main.
constexpr const char* kAufruf =
    "Aufruf: mietspiegel-web [--adresse IP] [--port N] [--faeden N] [--pdf-faeden N]\n"
    "         [--verbindungen N] [--zeitlimit SEKUNDEN] [--anfragefrist SEKUNDEN]\n"
    "  --adresse IP        lauschen auf dieser IPv4- oder IPv6-Adresse (127.0.0.1)\n"
    "  --port N            TCP-Port, 0 für einen freien (8080)\n"
    "  --faeden N          Fäden für Anfragen (Anzahl der Kerne)\n"
    "  --pdf-faeden N      Fäden, die PDF-Dateien erzeugen (Anzahl der Kerne)\n"
    "  --verbindungen N    höchstens so viele offene Verbindungen (256)\n"
    "  --zeitlimit S       untätige Verbindungen nach S Sekunden schließen (5)\n"
    "  --anfragefrist S    Verbindungen schließen, die für eine Anfrage länger als\n"
    "                      S Sekunden brauchen, auch wenn sie tröpfelt (10)\n"
    "Von systemd mit Socket-Aktivierung gestartet (LISTEN_FDS), dient es auf dem\n"
    "übergebenen Socket. SIGTERM: keine neuen Verbindungen, laufende Anfragen\n"
    "werden beendet, Ende nach höchstens 5 Sekunden mit Exit-Code 0.\n"
    "Zugriffsprotokoll auf stderr: Zeit, Methode, Pfad, Status, Bytes, Dauer.\n";

// Seconds between SIGTERM and the exit, less some slack for the last steps.
constexpr double kAbschlussfrist = 4.5;

// Accepts only 1 to 6 plain digits, with no sign or spaces, so the value stays at most 999999 and
// cannot overflow unsigned; "0080" gives 80, while "65536" against 0..65535 gives nullopt.
std::optional<unsigned> Zahl(std::string_view text, unsigned kleinste, unsigned groesste) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  unsigned wert = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    wert = wert * 10 + static_cast<unsigned>(c - '0');
  }
  if (wert < kleinste || wert > groesste) return std::nullopt;
  return wert;
}

// The socket systemd passed (sd_listen_fds(3) protocol: LISTEN_PID is this
// process, LISTEN_FDS counts from descriptor 3); -1 without one.
int SystemdSocket() {
  const char* pid = std::getenv("LISTEN_PID");
  const char* anzahl = std::getenv("LISTEN_FDS");
  // The socket is taken only when LISTEN_PID names this process and LISTEN_FDS is not "0"; any
  // other count still yields just descriptor 3.
  if (!pid || !anzahl || std::to_string(getpid()) != pid || std::string_view(anzahl) == "0")
    return -1;
  // With the variables gone, a second call returns -1.
  unsetenv("LISTEN_PID");
  unsetenv("LISTEN_FDS");
  unsetenv("LISTEN_FDNAMES");
  // Keeps the listening socket out of any program this process might exec.
  fcntl(3, F_SETFD, FD_CLOEXEC);
  return 3;
}

// Drops every Qt message except fatal ones, so stderr holds only the access log and the server's
// own lines.
void QtMeldungen(QtMsgType typ, const QMessageLogContext&, const QString& text) {
  if (typ == QtFatalMsg) std::cerr << text.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  TServeroptionen optionen;
  // hardware_concurrency may report 0; at least one thread is used either way.
  const unsigned kerne = std::max(1U, std::thread::hardware_concurrency());
  optionen.Faeden = kerne;
  unsigned pdfFaeden = kerne;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (name == "--help" || name == "-h") {
      std::cout << kAufruf;
      return 0;
    }
    // Every option except --help needs a value after it, so a trailing option without one ends the
    // program here.
    if (i + 1 >= argc) {
      std::cerr << "mietspiegel-web: unbekannte Option oder Wert fehlt: " << name << '\n'
                << kAufruf;
      return 2;
    }
    const std::string_view wert = argv[++i];
    std::optional<unsigned> zahl;
    // The address is not checked here; Starten rejects anything getaddrinfo cannot read as a
    // numeric IP.
    if (name == "--adresse") {
      optionen.Adresse = std::string(wert);
      continue;
    }
    // A known option with an out-of-range or non-numeric value falls through to the final else,
    // just like an unknown name.
    if (name == "--port" && (zahl = Zahl(wert, 0, 65535))) {
      optionen.Port = static_cast<int>(*zahl);
    } else if (name == "--faeden" && (zahl = Zahl(wert, 1, 1024))) {
      optionen.Faeden = *zahl;
    } else if (name == "--pdf-faeden" && (zahl = Zahl(wert, 1, 1024))) {
      pdfFaeden = *zahl;
    } else if (name == "--verbindungen" && (zahl = Zahl(wert, 1, 100000))) {
      optionen.Verbindungen = *zahl;
    } else if (name == "--zeitlimit" && (zahl = Zahl(wert, 1, 3600))) {
      optionen.Zeitlimit = *zahl;
    } else if (name == "--anfragefrist" && (zahl = Zahl(wert, 1, 3600))) {
      optionen.Anfragefrist = *zahl;
    } else {
      std::cerr << "mietspiegel-web: unzulässige Option oder unzulässiger Wert: " << name << ' '
                << wert << '\n'
                << kAufruf;
      return 2;
    }
  }
  // When systemd hands over a socket, --adresse and --port are ignored.
  optionen.LauschSocket = SystemdSocket();

  // The signals are taken by sigwait below; every thread started from here
  // on inherits the mask and never sees them.
  sigset_t signale;
  sigemptyset(&signale);
  sigaddset(&signale, SIGTERM);
  sigaddset(&signale, SIGINT);
  // Blocked before QGuiApplication, the PDF workers and the server threads exist, so only sigwait
  // below receives these signals.
  pthread_sigmask(SIG_BLOCK, &signale, nullptr);
  // A write to a closed connection then fails with an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);

  // As in mietspiegel-auswertung: the offscreen platform as the only plugin and
  // the bundled fonts, so the PDF is the tool's.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv(
      "QT_QPA_PLATFORM_PLUGIN_PATH",
      (QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")).toLocal8Bit());
  QCoreApplication::setLibraryPaths({});
  qInstallMessageHandler(QtMeldungen);
  SchriftenEinrichten(TSchriften::NurSeiten);
  // Qt sees only the program name, so the server's own options are never parsed by Qt.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  const QGuiApplication app(qtArgc, qtArgv);

  // Declared before the server, which keeps a reference to it; the server is destroyed first.
  TPdfWerk pdfWerk(static_cast<int>(pdfFaeden), TSeitenlayout::BildschirmDpi());
  TServer server(optionen, pdfWerk);
  std::string fehler;
  if (!server.Starten(fehler)) {
    std::cerr << "mietspiegel-web: " << fehler << '\n';
    return 1;
  }
  std::cerr << "mietspiegel-web: bereit auf Port " << server.Port() << " mit " << optionen.Faeden
            << " Fäden für Anfragen und " << pdfFaeden << " für PDF-Dateien\n";

  int signal = 0;
  // Blocks until SIGTERM or SIGINT arrives.
  sigwait(&signale, &signal);
  std::cerr << "mietspiegel-web: beendet sich (Signal " << signal << ")\n";
  // Waits up to 4.5 seconds for running requests, leaving slack before the 5 seconds the usage
  // text promises.
  server.Beenden(kAbschlussfrist);
  return 0;
}

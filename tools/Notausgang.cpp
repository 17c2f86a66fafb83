#include "tools/Notausgang.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "pages/Zieldatei.h"

namespace {

constexpr int kPdfNichtGeschrieben = 3;

// Descriptors the tool opens at once beyond stdin, stdout and stderr: the
// target's directory, the target and the temporary file; Qt's start needs
// fewer and closes them again.
constexpr int kNoetigeDeskriptoren = 3;

constexpr char kZuWenigDeskriptoren[] =
    "mietspiegel-auswertung: Es sind zu wenige Dateideskriptoren frei, um das PDF zu erzeugen "
    "und zu speichern (Grenze „ulimit -n“); das PDF wurde nicht geschrieben.\n";
constexpr char kZuWenigSpeicher[] =
    "mietspiegel-auswertung: Es ist nicht genug Arbeitsspeicher frei (Grenze „ulimit -v“); das "
    "PDF wurde nicht geschrieben.\n";

// Without allocating: the heap may be what ran out.
void Schreiben(const char* text) {
  for (size_t rest = std::strlen(text); rest > 0;) {
    const ssize_t n = write(STDERR_FILENO, text, rest);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text += n;
    rest -= static_cast<size_t>(n);
  }
}

[[noreturn]] void Beenden(const char* text) {
  TemporaereDateiEntfernen();
  Schreiben(text);
  _exit(kPdfNichtGeschrieben);
}

[[noreturn]] void UnbehandelteAusnahme() {
  try {
    if (const std::exception_ptr ausnahme = std::current_exception())
      std::rethrow_exception(ausnahme);
  } catch (const std::bad_alloc&) {
    Beenden(kZuWenigSpeicher);
  } catch (...) {
  }
  Beenden(
      "mietspiegel-auswertung: Ein unerwarteter Fehler ist aufgetreten; das PDF wurde nicht "
      "geschrieben.\n");
}

// Whether no descriptor is free right now.
bool DeskriptorenErschoepft() {
  const int fd = dup(STDERR_FILENO);
  if (fd >= 0) {
    close(fd);
    return false;
  }
  return errno == EMFILE || errno == ENFILE;
}

}  // namespace

void NotausgaengeEinrichten() { std::set_terminate(UnbehandelteAusnahme); }

bool GenugDeskriptorenFrei(std::string& fehler) {
  // A soft limit below the hard one is raised as far as allowed.
  rlimit grenze{};
  if (getrlimit(RLIMIT_NOFILE, &grenze) == 0 && grenze.rlim_cur < grenze.rlim_max) {
    grenze.rlim_cur = grenze.rlim_max;
    setrlimit(RLIMIT_NOFILE, &grenze);
  }
  std::vector<int> probe;
  for (int i = 0; i < kNoetigeDeskriptoren; ++i) {
    const int fd = dup(STDERR_FILENO);
    if (fd < 0) break;
    probe.push_back(fd);
  }
  const bool genug = static_cast<int>(probe.size()) == kNoetigeDeskriptoren;
  for (const int fd : probe) close(fd);
  if (!genug) fehler = kZuWenigDeskriptoren;
  return genug;
}

void SchwererFehler(const std::string& detail) {
  if (DeskriptorenErschoepft()) Beenden(kZuWenigDeskriptoren);
  // A probe of 16 MiB: when that fails, memory is what Qt lacked.
  void* probe = std::malloc(16u << 20);
  if (!probe) Beenden(kZuWenigSpeicher);
  std::free(probe);
  Schreiben(
      "mietspiegel-auswertung: Die Seiten ließen sich nicht erzeugen, die Grafikbibliothek "
      "meldet einen schweren Fehler (");
  Schreiben(detail.c_str());
  Beenden("); das PDF wurde nicht geschrieben.\n");
}

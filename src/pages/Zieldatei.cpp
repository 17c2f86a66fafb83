#include "pages/Zieldatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Start of the temporary file's name: hidden, and recognisably the program's
// should one ever stay behind (SIGKILL, a power cut). Short, so that any name
// that fits NAME_MAX and PATH_MAX can be replaced.
constexpr char kTemporaerPraefix[] = ".mietspiegel-";

QString Systemfehler(int nummer) { return QString::fromLocal8Bit(std::strerror(nummer)); }

QString Verzeichnisname(const QString& anzeigename) {
  return QDir::toNativeSeparators(QFileInfo(anzeigename).absolutePath());
}

// The reason for the failures that mean the same wherever they happen; empty
// for any other.
QString AllgemeinerGrund(int nummer) {
  switch (nummer) {
    case ENAMETOOLONG:
      return QStringLiteral(
                 "Der Name ist zu lang: Ein Teil des Pfades darf höchstens %1 Bytes lang sein, "
                 "der ganze Pfad höchstens %2.")
          .arg(NAME_MAX)
          .arg(PATH_MAX - 1);
    case EMFILE:
    case ENFILE:
      return QStringLiteral(
          "Es sind keine Dateideskriptoren mehr frei: Das Programm darf keine weitere Datei "
          "öffnen (Grenze „ulimit -n“).");
    case ENOMEM: return QStringLiteral("Es ist nicht genug Arbeitsspeicher frei.");
    case EFBIG:
      return QStringLiteral(
          "Die Datei würde größer, als die Grenze für die Dateigröße erlaubt (Grenze "
          "„ulimit -f“).");
    case EROFS: return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral("Der Datenträger ist voll, oder Ihr Speicherkontingent ist erschöpft.");
    case ELOOP: return QStringLiteral("Der Name führt über zu viele Verknüpfungen oder im Kreis.");
    default: return {};
  }
}

QString GrundBeimSchreiben(int nummer) {
  if (QString g = AllgemeinerGrund(nummer); !g.isEmpty() && nummer != ENOSPC) return g;
  if (nummer == EPIPE)
    return QStringLiteral("Der Empfänger hat die Daten nicht mehr angenommen (%1).")
        .arg(Systemfehler(nummer));
  return QStringLiteral(
             "Beim Schreiben ist ein Fehler aufgetreten, vielleicht ist der Datenträger voll "
             "(%1).")
      .arg(Systemfehler(nummer));
}

QString GrundAusgetauscht() {
  return QStringLiteral(
      "Die Datei wurde während des Speicherns umbenannt oder ausgetauscht; bitte versuchen Sie "
      "es noch einmal.");
}

// Why an existing target that is no regular file is not written.
QString GrundFuerSonderdatei(mode_t art) {
  if (S_ISDIR(art)) return QStringLiteral("Unter diesem Namen gibt es bereits ein Verzeichnis.");
  if (S_ISBLK(art))
    return QStringLiteral(
        "Unter diesem Namen gibt es ein Blockgerät (einen Datenträger); es wird nicht "
        "überschrieben.");
  if (S_ISSOCK(art))
    return QStringLiteral(
        "Unter diesem Namen gibt es einen Socket; in ihn kann keine Datei "
        "geschrieben werden.");
  return QStringLiteral(
      "Unter diesem Namen gibt es keine gewöhnliche Datei; sie wird nicht "
      "überschrieben.");
}

// Why an existing file cannot be opened for writing.
QString GrundBeimOeffnen(int nummer, mode_t modus) {
  if (nummer == EACCES || nummer == EPERM)
    return (modus & 0222) == 0 ? QStringLiteral("Die Datei ist schreibgeschützt.")
                               : QStringLiteral(
                                     "Die Datei ist für Sie schreibgeschützt: Sie haben keine "
                                     "Schreibberechtigung für die Datei selbst.");
  if (nummer == ENXIO)
    return QStringLiteral(
        "Die FIFO hat gerade keinen Leser; ein Programm, das aus ihr liest, muss zuerst "
        "gestartet werden.");
  if (nummer == ETXTBSY) return QStringLiteral("Die Datei wird gerade als Programm ausgeführt.");
  if (nummer == ELOOP) return GrundAusgetauscht();  // a name that was a file is now a symlink
  if (QString g = AllgemeinerGrund(nummer); !g.isEmpty()) return g;
  return QStringLiteral("Die Datei lässt sich nicht öffnen (%1).").arg(Systemfehler(nummer));
}

// Why the target's directory cannot be opened.
QString GrundFuerVerzeichnis(int nummer, const QString& anzeigename) {
  switch (nummer) {
    case ENOENT:
      return QStringLiteral("Das Verzeichnis „%1“ gibt es nicht.")
          .arg(Verzeichnisname(anzeigename));
    case ENOTDIR:
      return QStringLiteral("„%1“ ist kein Verzeichnis.").arg(Verzeichnisname(anzeigename));
    case EACCES:
    case EPERM:
      return QStringLiteral("Sie haben keine Berechtigung, das Verzeichnis „%1“ zu öffnen.")
          .arg(Verzeichnisname(anzeigename));
    default:
      if (QString g = AllgemeinerGrund(nummer); !g.isEmpty()) return g;
      return QStringLiteral("Das Verzeichnis „%1“ ist nicht erreichbar (%2).")
          .arg(Verzeichnisname(anzeigename), Systemfehler(nummer));
  }
}

// An open descriptor, closed with its owner.
class TDeskriptor {
public:
  explicit TDeskriptor(int fd = -1) : fd_(fd) {}
  ~TDeskriptor() {
    if (fd_ >= 0) close(fd_);
  }
  TDeskriptor(const TDeskriptor&) = delete;
  TDeskriptor& operator=(const TDeskriptor&) = delete;
  int Fd() const { return fd_; }
  bool Offen() const { return fd_ >= 0; }
  // Closes it; false with errno set when closing reports a failed write.
  bool Schliessen() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0 || errno == EINTR;
  }

private:
  int fd_;
};

// The temporary file an interrupted save must not leave behind (one save at
// a time): its directory's descriptor and its name. Signal handlers read it,
// so these are plain buffers guarded by a lock-free flag.
char temporaerName[64];
std::atomic<int> temporaerVerzeichnis{-1};
std::atomic<bool> temporaerGilt{false};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

void BeiAbbruchAufraeumen(int signal) {
  TemporaereDateiEntfernen();
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(signal, &standard, nullptr);
  raise(signal);  // delivered with its default action once the handler returns
}

// While it lives, every catchable signal that would end the process removes
// the temporary file first and then ends it as it would have; a signal
// handled or ignored by someone else is left to them. SIGXFSZ is ignored, so
// that a file size limit makes the write fail with EFBIG instead of ending
// the process.
class TSignalschutz {
public:
  TSignalschutz() {
    for (int s = 1; s < NSIG; ++s) {
      if (!Beendend(s)) continue;
      struct sigaction neu {};
      neu.sa_handler = s == SIGXFSZ ? SIG_IGN : BeiAbbruchAufraeumen;
      sigemptyset(&neu.sa_mask);
      geaendert_[s] = sigaction(s, nullptr, &alt_[s]) == 0 && alt_[s].sa_handler == SIG_DFL &&
                      !(alt_[s].sa_flags & SA_SIGINFO) && sigaction(s, &neu, nullptr) == 0;
    }
  }
  ~TSignalschutz() {
    temporaerGilt = false;
    for (int s = 1; s < NSIG; ++s)
      if (geaendert_[s]) sigaction(s, &alt_[s], nullptr);
  }
  TSignalschutz(const TSignalschutz&) = delete;
  TSignalschutz& operator=(const TSignalschutz&) = delete;

private:
  // Signals whose default action ends the process. SIGTRAP is a debugger's.
  static bool Beendend(int s) {
    if (s >= SIGRTMIN && s <= SIGRTMAX) return true;
    switch (s) {
      case SIGHUP:
      case SIGINT:
      case SIGQUIT:
      case SIGILL:
      case SIGABRT:
      case SIGBUS:
      case SIGFPE:
      case SIGUSR1:
      case SIGSEGV:
      case SIGUSR2:
      case SIGPIPE:
      case SIGALRM:
      case SIGTERM:
      case SIGSTKFLT:
      case SIGXCPU:
      case SIGXFSZ:
      case SIGVTALRM:
      case SIGPROF:
      case SIGIO:
      case SIGPWR:
      case SIGSYS: return true;
      default: return false;
    }
  }
  struct sigaction alt_[NSIG] {};
  bool geaendert_[NSIG] = {};
};

// Writes everything, or returns false with errno set. A reader that has gone
// away gives EPIPE, not a SIGPIPE that would end the program; a descriptor
// that does not block is waited for.
bool AllesSchreiben(int fd, const QByteArray& daten) {
  sigset_t pipe, vorher;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, &vorher);
  sigset_t wartend;
  sigpending(&wartend);
  const bool warSchonDa = sigismember(&wartend, SIGPIPE) == 1;
  const char* p = daten.constData();
  qsizetype rest = daten.size();
  int fehler = 0;
  while (rest > 0) {
    const ssize_t n = write(fd, p, static_cast<size_t>(rest));
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd bereit{fd, POLLOUT, 0};
        poll(&bereit, 1, -1);
        continue;
      }
      fehler = errno;
      break;
    }
    p += n;
    rest -= n;
  }
  if (fehler == EPIPE && !warSchonDa) {
    const timespec sofort{0, 0};
    sigtimedwait(&pipe, nullptr, &sofort);
  }
  pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
  errno = fehler;
  return fehler == 0;
}

// Writes into a stream (a FIFO, a device, an inherited descriptor) as it is.
bool InStromSchreiben(int fd, const QByteArray& daten, QString& grund) {
  if (!AllesSchreiben(fd, daten)) {
    grund = GrundBeimSchreiben(errno);
    return false;
  }
  return true;
}

// The descriptor number that "/dev/stdout", "/dev/fd/N" and the like name,
// or -1 for any other name.
int EigenerDeskriptor(const QByteArray& datei) {
  if (datei == "/dev/stdin") return 0;
  if (datei == "/dev/stdout") return 1;
  if (datei == "/dev/stderr") return 2;
  for (const char* vorsatz : {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/"}) {
    if (!datei.startsWith(vorsatz)) continue;
    const QByteArray nummer = datei.mid(qsizetype(std::strlen(vorsatz)));
    bool zahl = false;
    const int fd = nummer.toInt(&zahl);
    const bool nurZiffern =
        !nummer.isEmpty() &&
        std::all_of(nummer.begin(), nummer.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (zahl && nurZiffern && fd >= 0) return fd;
  }
  return -1;
}

// The process's own descriptor: written into as the shell opened it.
bool InEigenenDeskriptorSchreiben(int fd, const QByteArray& daten, QString& grund) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0) {
    grund = QStringLiteral("Der Dateideskriptor %1 ist nicht geöffnet.").arg(fd);
    return false;
  }
  if ((flags & O_ACCMODE) == O_RDONLY) {
    grund = QStringLiteral("Der Dateideskriptor %1 ist nur zum Lesen geöffnet.").arg(fd);
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) == 0 && (S_ISDIR(st.st_mode) || S_ISBLK(st.st_mode))) {
    grund = GrundFuerSonderdatei(st.st_mode);
    return false;
  }
  return InStromSchreiben(fd, daten, grund);
}

// A regular file's place: the opened directory, its path as given (only to
// tell whether it was renamed), and the name in it.
struct TOrt {
  int Verzeichnis = -1;
  QByteArray VerzeichnisPfad;
  QByteArray Name;
};

// Splits a path into directory and last name; false when the last part names
// no file ("a/", ".", "..").
bool Teilen(const QByteArray& pfad, QByteArray& verzeichnis, QByteArray& name) {
  const qsizetype schraegstrich = pfad.lastIndexOf('/');
  verzeichnis = schraegstrich < 0    ? QByteArrayLiteral(".")
                : schraegstrich == 0 ? QByteArrayLiteral("/")
                                     : pfad.left(schraegstrich);
  name = pfad.mid(schraegstrich + 1);
  return !name.isEmpty() && name != "." && name != "..";
}

// Creates a fresh hidden file in the directory, registered for removal on a
// signal; -1 with errno set when none can be created.
int TemporaereDateiAnlegen(int verzeichnis) {
  std::random_device quelle;
  for (int versuch = 0; versuch < 100; ++versuch) {
    const QByteArray name = kTemporaerPraefix + QByteArray::number(getpid()) + '-' +
                            QByteArray::number(quelle(), 36) + ".tmp";
    static_assert(sizeof kTemporaerPraefix + 10 + 1 + 7 + 4 < sizeof temporaerName);
    std::memcpy(temporaerName, name.constData(), static_cast<size_t>(name.size()) + 1);
    temporaerVerzeichnis = verzeichnis;
    temporaerGilt = true;
    const int fd = openat(verzeichnis, temporaerName,
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    const int fehler = errno;
    temporaerGilt = false;
    errno = fehler;
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Why the directory takes no new file, for a new name or a replaced file.
QString GrundBeimAnlegen(int nummer, bool ersetzt, const QString& anzeigename) {
  if (nummer == EACCES || nummer == EPERM)
    return ersetzt ? QStringLiteral(
                         "Die Datei selbst dürfen Sie ändern, aber sie wird durch eine neue "
                         "ersetzt, und dafür fehlt Ihnen die Schreibberechtigung für das "
                         "Verzeichnis „%1“.")
                         .arg(Verzeichnisname(anzeigename))
                   : QStringLiteral("Sie haben keine Schreibberechtigung für das Verzeichnis „%1“.")
                         .arg(Verzeichnisname(anzeigename));
  if (QString g = AllgemeinerGrund(nummer); !g.isEmpty()) return g;
  return QStringLiteral("Die Datei lässt sich nicht anlegen (%1).").arg(Systemfehler(nummer));
}

// Why renaming over an existing file was refused.
QString GrundBeimUmbenennen(int nummer, int verzeichnis, const struct stat* vorhanden,
                            const QString& anzeigename) {
  struct stat ordner {};
  if ((nummer == EPERM || nummer == EACCES) && vorhanden && fstat(verzeichnis, &ordner) == 0 &&
      (ordner.st_mode & S_ISVTX) && vorhanden->st_uid != geteuid() && ordner.st_uid != geteuid())
    return QStringLiteral(
               "Das Verzeichnis „%1“ hat das Sticky-Bit: Eine Datei, die einem anderen Benutzer "
               "gehört, darf darin nur ihr Eigentümer ersetzen oder löschen.")
        .arg(Verzeichnisname(anzeigename));
  return GrundBeimAnlegen(nummer, vorhanden != nullptr, anzeigename);
}

bool GleicheDatei(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Writes a new file beside the target and renames it over the target within
// the opened directory: a failure never leaves a half-written target.
// `vorhanden` is the status of the very file replaced, or null for a new name.
bool AtomarSchreiben(const TOrt& ort, const struct stat* vorhanden, const QByteArray& daten,
                     const QString& anzeigename, QString& grund) {
  TDeskriptor temporaer(TemporaereDateiAnlegen(ort.Verzeichnis));
  if (!temporaer.Offen()) {
    grund = GrundBeimAnlegen(errno, vorhanden != nullptr, anzeigename);
    return false;
  }
  const auto abbrechen = [&](const QString& text) {
    unlinkat(ort.Verzeichnis, temporaerName, 0);
    temporaerGilt = false;
    grund = text;
    return false;
  };
  if (vorhanden) {
    // The replacement keeps the owner where this process may set it (root),
    // else the group where it may, and the permission bits in any case.
    if (fchown(temporaer.Fd(), vorhanden->st_uid, vorhanden->st_gid) != 0 &&
        fchown(temporaer.Fd(), static_cast<uid_t>(-1), vorhanden->st_gid) != 0) {
      // Neither: the file becomes this process's own, as any new file would.
    }
    if (fchmod(temporaer.Fd(), vorhanden->st_mode & 07777) != 0 &&
        fchmod(temporaer.Fd(), vorhanden->st_mode & 0777) != 0)
      return abbrechen(QStringLiteral("Die Rechte der vorhandenen Datei ließen sich nicht "
                                      "übernehmen (%1).")
                           .arg(Systemfehler(errno)));
  }
  const bool geschrieben = AllesSchreiben(temporaer.Fd(), daten) && fsync(temporaer.Fd()) == 0;
  const int fehler = errno;
  const bool geschlossen = temporaer.Schliessen();
  if (!geschrieben || !geschlossen)
    return abbrechen(GrundBeimSchreiben(geschrieben ? errno : fehler));

  // The directory must still be where the name leads: renamed or replaced
  // meanwhile, the file would end up elsewhere than named.
  struct stat ordner {
  }, ordnerJetzt{};
  if (fstat(ort.Verzeichnis, &ordner) != 0 ||
      stat(ort.VerzeichnisPfad.constData(), &ordnerJetzt) != 0 ||
      !GleicheDatei(ordner, ordnerJetzt))
    return abbrechen(QStringLiteral("Das Verzeichnis „%1“ wurde während des Speicherns umbenannt "
                                    "oder ersetzt.")
                         .arg(Verzeichnisname(anzeigename)));
  if (!vorhanden) {
    // A new file's name may have been taken meanwhile, by anything; it is not replaced then.
    if (renameat2(ort.Verzeichnis, temporaerName, ort.Verzeichnis, ort.Name.constData(),
                  RENAME_NOREPLACE) == 0) {
      temporaerGilt = false;
      return true;
    }
    if (errno == EEXIST)
      return abbrechen(QStringLiteral(
          "Während des Speicherns ist unter diesem Namen eine Datei entstanden; bitte versuchen "
          "Sie es noch einmal."));
    if (errno != EINVAL && errno != ENOSYS)
      return abbrechen(GrundBeimUmbenennen(errno, ort.Verzeichnis, nullptr, anzeigename));
  } else {
    // Only the file whose owner and mode were taken is replaced.
    struct stat jetzt {};
    if (fstatat(ort.Verzeichnis, ort.Name.constData(), &jetzt, AT_SYMLINK_NOFOLLOW) != 0 ||
        !GleicheDatei(jetzt, *vorhanden))
      return abbrechen(GrundAusgetauscht());
  }
  if (renameat(ort.Verzeichnis, temporaerName, ort.Verzeichnis, ort.Name.constData()) != 0)
    return abbrechen(GrundBeimUmbenennen(errno, ort.Verzeichnis, vorhanden, anzeigename));
  temporaerGilt = false;
  return true;
}

// An existing file opened for writing, without truncating it: a stream is
// written into, a regular file is replaced in `ort`, whose name must still be
// this very file.
bool GeoeffneteDateiSchreiben(int fd, const TOrt& ort, const QByteArray& daten,
                              const QString& anzeigename, QString& grund) {
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    grund = GrundBeimOeffnen(errno, 0);
    return false;
  }
  if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) {
    // Opened without waiting for a reader; the data itself is written blocking.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return InStromSchreiben(fd, daten, grund);
  }
  if (!S_ISREG(st.st_mode)) {
    grund = GrundFuerSonderdatei(st.st_mode);
    return false;
  }
  // Root may write any file: one that nobody may write is refused for root as well.
  if ((st.st_mode & 0222) == 0) {
    grund = GrundBeimOeffnen(EACCES, st.st_mode);
    return false;
  }
  struct stat amNamen {};
  if (fstatat(ort.Verzeichnis, ort.Name.constData(), &amNamen, AT_SYMLINK_NOFOLLOW) != 0 ||
      !GleicheDatei(amNamen, st)) {
    grund = GrundAusgetauscht();
    return false;
  }
  return AtomarSchreiben(ort, &st, daten, anzeigename, grund);
}

// The name in `verzeichnis` is a symlink: it is followed once, to the file it
// leads to now, and that file is the one written or replaced.
bool VerknuepfungFolgen(int verzeichnis, const QByteArray& name, int oeffnen,
                        const QByteArray& daten, const QString& anzeigename, QString& grund) {
  const TDeskriptor ziel(openat(verzeichnis, name.constData(), O_PATH | O_CLOEXEC));
  if (!ziel.Offen()) {
    grund = errno == ENOENT ? QStringLiteral(
                                  "Unter diesem Namen gibt es eine Verknüpfung, die ins Leere "
                                  "zeigt; sie wird nicht überschrieben.")
                            : GrundBeimOeffnen(errno, 0777);
    return false;
  }
  struct stat st {};
  if (fstat(ziel.Fd(), &st) != 0) {
    grund = GrundBeimOeffnen(errno, 0777);
    return false;
  }
  if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode)) {
    grund = GrundFuerSonderdatei(st.st_mode);
    return false;
  }
  // Reopened through the descriptor's own entry: the same file, not the name again.
  const QByteArray eintrag = "/proc/self/fd/" + QByteArray::number(ziel.Fd());
  const TDeskriptor fd(open(eintrag.constData(), oeffnen));
  if (!fd.Offen()) {
    grund = GrundBeimOeffnen(errno, st.st_mode);
    return false;
  }
  TOrt ort;
  if (S_ISREG(st.st_mode)) {
    char echt[PATH_MAX];
    const ssize_t laenge = readlink(eintrag.constData(), echt, sizeof echt);
    if (laenge <= 0 || laenge >= static_cast<ssize_t>(sizeof echt) || echt[0] != '/' ||
        !Teilen(QByteArray(echt, laenge), ort.VerzeichnisPfad, ort.Name)) {
      grund = GrundAusgetauscht();
      return false;
    }
    const TDeskriptor ordner(
        open(ort.VerzeichnisPfad.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!ordner.Offen()) {
      grund = GrundFuerVerzeichnis(errno, QFile::decodeName(ort.VerzeichnisPfad + "/x"));
      return false;
    }
    ort.Verzeichnis = ordner.Fd();
    return GeoeffneteDateiSchreiben(fd.Fd(), ort, daten,
                                    QFile::decodeName(ort.VerzeichnisPfad + '/' + ort.Name), grund);
  }
  return GeoeffneteDateiSchreiben(fd.Fd(), ort, daten, anzeigename, grund);
}

}  // namespace

void TemporaereDateiEntfernen() {
  if (temporaerGilt.exchange(false)) unlinkat(temporaerVerzeichnis.load(), temporaerName, 0);
}

bool ZielSchreiben(const QByteArray& datei, const QByteArray& daten, const QString& anzeigename,
                   TFifoOeffnen fifo, QString& grund) {
  const TSignalschutz schutz;
  if (const int eigener = EigenerDeskriptor(datei); eigener >= 0)
    return InEigenenDeskriptorSchreiben(eigener, daten, grund);

  TOrt ort;
  if (!Teilen(datei, ort.VerzeichnisPfad, ort.Name)) {
    struct stat st {};
    grund = stat(datei.constData(), &st) == 0 || errno != ENOENT
                ? GrundFuerSonderdatei(S_IFDIR)
                : QStringLiteral("Der Name endet mit „/“ und nennt deshalb keine Datei.");
    return false;
  }
  if (ort.Name.size() > NAME_MAX || datei.size() >= PATH_MAX) {
    grund = AllgemeinerGrund(ENAMETOOLONG);
    return false;
  }
  const TDeskriptor ordner(open(ort.VerzeichnisPfad.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!ordner.Offen()) {
    grund = GrundFuerVerzeichnis(errno, anzeigename);
    return false;
  }
  ort.Verzeichnis = ordner.Fd();

  const int oeffnen =
      O_WRONLY | O_NOCTTY | O_CLOEXEC | (fifo == TFifoOeffnen::NichtWarten ? O_NONBLOCK : 0);
  struct stat st {};
  if (fstatat(ort.Verzeichnis, ort.Name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) {
      grund = GrundBeimOeffnen(errno, 0777);
      return false;
    }
    return AtomarSchreiben(ort, nullptr, daten, anzeigename, grund);
  }
  if (S_ISLNK(st.st_mode))
    return VerknuepfungFolgen(ort.Verzeichnis, ort.Name, oeffnen, daten, anzeigename, grund);
  if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode)) {
    grund = GrundFuerSonderdatei(st.st_mode);
    return false;
  }
  const TDeskriptor fd(openat(ort.Verzeichnis, ort.Name.constData(), oeffnen | O_NOFOLLOW));
  if (!fd.Offen()) {
    grund = GrundBeimOeffnen(errno, st.st_mode);
    return false;
  }
  return GeoeffneteDateiSchreiben(fd.Fd(), ort, daten, anzeigename, grund);
}

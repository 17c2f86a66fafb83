#include "pages/PdfExport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "pages/Seitenlayout.h"

namespace {

// Start of the temporary file's name: hidden, and recognisably the program's
// should one ever stay behind (SIGKILL, a power cut).
constexpr char kTemporaerPraefix[] = ".mietspiegel-";

QString Meldungstext(const QString& anzeigename, const QString& grund) {
  return QStringLiteral(
             "Die Auswertung konnte nicht als PDF-Datei\n„%1“\ngespeichert werden.\n\n%2")
      .arg(anzeigename, grund);
}

QString Systemfehler(int nummer) { return QString::fromLocal8Bit(std::strerror(nummer)); }

QString Verzeichnisname(const QString& anzeigename) {
  return QDir::toNativeSeparators(QFileInfo(anzeigename).absolutePath());
}

QString GrundBeimSchreiben(int nummer) {
  if (nummer == EPIPE)
    return QStringLiteral("Der Empfänger hat die Daten nicht mehr angenommen (%1).")
        .arg(Systemfehler(nummer));
  return QStringLiteral(
             "Beim Schreiben ist ein Fehler aufgetreten, vielleicht ist der Datenträger voll "
             "(%1).")
      .arg(Systemfehler(nummer));
}

// The temporary file an interrupted save must not leave behind (one save at a
// time). The signal handler reads it, so it is a plain buffer guarded by a
// lock-free flag.
char temporaereDatei[4096];
std::atomic<bool> temporaereDateiGilt{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void BeiAbbruchAufraeumen(int signal) {
  if (temporaereDateiGilt.load()) unlink(temporaereDatei);
  std::signal(signal, SIG_DFL);
  raise(signal);
}

// While it lives, SIGTERM, SIGINT and SIGHUP remove the temporary file before
// they end the program as they would have; a signal handled or ignored by
// someone else is left to them.
class TAufraeumenBeiAbbruch {
public:
  TAufraeumenBeiAbbruch() {
    for (size_t i = 0; i < std::size(kSignale); ++i) {
      struct sigaction neu {};
      neu.sa_handler = BeiAbbruchAufraeumen;
      sigemptyset(&neu.sa_mask);
      geaendert_[i] = sigaction(kSignale[i], nullptr, &alt_[i]) == 0 &&
                      alt_[i].sa_handler == SIG_DFL && !(alt_[i].sa_flags & SA_SIGINFO) &&
                      sigaction(kSignale[i], &neu, nullptr) == 0;
    }
  }
  ~TAufraeumenBeiAbbruch() {
    temporaereDateiGilt = false;
    for (size_t i = 0; i < std::size(kSignale); ++i)
      if (geaendert_[i]) sigaction(kSignale[i], &alt_[i], nullptr);
  }
  TAufraeumenBeiAbbruch(const TAufraeumenBeiAbbruch&) = delete;
  TAufraeumenBeiAbbruch& operator=(const TAufraeumenBeiAbbruch&) = delete;

private:
  static constexpr int kSignale[] = {SIGTERM, SIGINT, SIGHUP};
  struct sigaction alt_[std::size(kSignale)]{};
  bool geaendert_[std::size(kSignale)] = {};
};

// Writes everything, or returns false with errno set. A reader that has gone
// away gives EPIPE, not a SIGPIPE that would end the program.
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

// A FIFO or character device (a pipe, a terminal, /dev/null) gets the pages
// as a stream: there is nothing to replace atomically.
bool InStromSchreiben(const QByteArray& datei, const QByteArray& pdf, QString& grund) {
  const int fd = open(datei.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    grund =
        errno == EACCES || errno == EPERM
            ? QStringLiteral("Sie haben keine Schreibberechtigung für diese Datei.")
            : QStringLiteral("Die Datei lässt sich nicht öffnen (%1).").arg(Systemfehler(errno));
    return false;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
    close(fd);
    grund = QStringLiteral("Die Datei wurde während des Speicherns ausgetauscht.");
    return false;
  }
  const bool geschrieben = AllesSchreiben(fd, pdf);
  const int fehler = errno;
  if (close(fd) != 0 && geschrieben && errno != EINTR) {
    grund = GrundBeimSchreiben(errno);
    return false;
  }
  if (!geschrieben) grund = GrundBeimSchreiben(fehler);
  return geschrieben;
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

// Why the target's directory does not take a new file.
QString GrundFuerVerzeichnis(const QByteArray& verzeichnis, const QString& anzeigename) {
  struct stat st {};
  if (stat(verzeichnis.constData(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return QStringLiteral("Das Verzeichnis „%1“ gibt es nicht.")
          .arg(Verzeichnisname(anzeigename));
    return QStringLiteral("Das Verzeichnis „%1“ ist nicht erreichbar (%2).")
        .arg(Verzeichnisname(anzeigename), Systemfehler(errno));
  }
  if (!S_ISDIR(st.st_mode))
    return QStringLiteral("„%1“ ist kein Verzeichnis.").arg(Verzeichnisname(anzeigename));
  return {};
}

QByteArray VerzeichnisVon(const QByteArray& datei) {
  const qsizetype schraegstrich = datei.lastIndexOf('/');
  if (schraegstrich < 0) return QByteArrayLiteral(".");
  if (schraegstrich == 0) return QByteArrayLiteral("/");
  return datei.left(schraegstrich);
}

// Creates a fresh hidden file beside `ziel`, registered for removal on a
// signal; -1 with errno set when none can be created.
int TemporaereDateiAnlegen(const QByteArray& verzeichnis, QByteArray& name) {
  std::random_device quelle;
  for (int versuch = 0; versuch < 100; ++versuch) {
    name = verzeichnis + '/' + kTemporaerPraefix + QByteArray::number(getpid()) + '-' +
           QByteArray::number(quelle(), 36) + ".tmp";
    if (static_cast<size_t>(name.size()) >= sizeof temporaereDatei) {
      errno = ENAMETOOLONG;
      return -1;
    }
    std::memcpy(temporaereDatei, name.constData(), static_cast<size_t>(name.size()) + 1);
    temporaereDateiGilt = true;
    const int fd = open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    const int fehler = errno;
    temporaereDateiGilt = false;
    errno = fehler;
    if (errno != EEXIST) return -1;
  }
  return -1;
}

QString GrundBeimAnlegen(int nummer, const QString& anzeigename) {
  switch (nummer) {
    case EACCES:
    case EPERM:
      return QStringLiteral("Sie haben keine Schreibberechtigung für das Verzeichnis „%1“.")
          .arg(Verzeichnisname(anzeigename));
    case EROFS: return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOSPC:
    case EDQUOT: return GrundBeimSchreiben(nummer);
    default:
      return QStringLiteral("Die Datei lässt sich nicht anlegen (%1).").arg(Systemfehler(nummer));
  }
}

// Writes a new file beside `ziel` and renames it over `ziel`: a failure never
// leaves a half-written target. `vorhanden` is the replaced file's status, or
// null for a new file.
bool AtomarSchreiben(const QByteArray& ziel, const struct stat* vorhanden, const QByteArray& pdf,
                     const QString& anzeigename, QString& grund) {
  TAufraeumenBeiAbbruch aufraeumen;
  QByteArray temporaer;
  const int fd = TemporaereDateiAnlegen(VerzeichnisVon(ziel), temporaer);
  if (fd < 0) {
    grund = GrundBeimAnlegen(errno, anzeigename);
    return false;
  }
  const auto abbrechen = [&](const QString& text) {
    unlink(temporaer.constData());
    temporaereDateiGilt = false;
    grund = text;
    return false;
  };
  if (vorhanden) {
    // The replacement keeps the owner where this process may set it (root),
    // else the group where it may, and the permission bits in any case.
    if (fchown(fd, vorhanden->st_uid, vorhanden->st_gid) != 0 &&
        fchown(fd, static_cast<uid_t>(-1), vorhanden->st_gid) != 0) {
      // Neither: the file becomes this process's own, as any new file would.
    }
    if (fchmod(fd, vorhanden->st_mode & 0777) != 0) {
      const int fehler = errno;
      close(fd);
      return abbrechen(QStringLiteral("Die Rechte der vorhandenen Datei ließen sich nicht "
                                      "übernehmen (%1).")
                           .arg(Systemfehler(fehler)));
    }
  }
  const bool geschrieben = AllesSchreiben(fd, pdf) && fsync(fd) == 0;
  const int fehler = errno;
  const bool geschlossen = close(fd) == 0;
  if (!geschrieben || !geschlossen)
    return abbrechen(GrundBeimSchreiben(geschrieben ? errno : fehler));
  // A new file's name may have been taken meanwhile, by anything; it is not replaced then.
  if (!vorhanden) {
    if (renameat2(AT_FDCWD, temporaer.constData(), AT_FDCWD, ziel.constData(), RENAME_NOREPLACE) ==
        0) {
      temporaereDateiGilt = false;
      return true;
    }
    if (errno == EEXIST)
      return abbrechen(QStringLiteral(
          "Während des Speicherns ist unter diesem Namen eine Datei entstanden; bitte versuchen "
          "Sie es noch einmal."));
    if (errno != EINVAL && errno != ENOSYS) return abbrechen(GrundBeimAnlegen(errno, anzeigename));
  } else {
    struct stat jetzt {};
    if (lstat(ziel.constData(), &jetzt) == 0 && !S_ISREG(jetzt.st_mode))
      return abbrechen(GrundFuerSonderdatei(jetzt.st_mode));
  }
  if (rename(temporaer.constData(), ziel.constData()) != 0)
    return abbrechen(GrundBeimAnlegen(errno, anzeigename));
  temporaereDateiGilt = false;
  return true;
}

const QString kPdfTitel = QStringLiteral("Mietspiegel-Auswertung");
const QString kPdfErsteller = QStringLiteral("Mietspiegelrechner Haldenfurt");

// Qt 6.4 writes no /Lang into the catalogue; the document's language can only
// be declared in its XMP metadata, which then must carry title and creator too.
QByteArray XmpMetadaten() {
  return QStringLiteral(
             "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
             "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
             " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
             "  <rdf:Description rdf:about=\"\"\n"
             "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
             "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
             "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
             "   <dc:format>application/pdf</dc:format>\n"
             "   <dc:title><rdf:Alt><rdf:li "
             "xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
             "   <dc:language><rdf:Bag><rdf:li>de-DE</rdf:li></rdf:Bag></dc:language>\n"
             "   <xmp:CreatorTool>%2</xmp:CreatorTool>\n"
             "   <pdf:Producer>Qt %3</pdf:Producer>\n"
             "  </rdf:Description>\n"
             " </rdf:RDF>\n"
             "</x:xmpmeta>\n"
             "<?xpacket end=\"r\"?>")
      .arg(kPdfTitel.toHtmlEscaped(), kPdfErsteller.toHtmlEscaped(),
           QString::fromLatin1(qVersion()))
      .toUtf8();
}

}  // namespace

bool PdfErzeugen(const TSeitenlayout& layout, QIODevice& ziel) {
  QPdfWriter pdf(&ziel);
  pdf.setResolution(static_cast<int>(TSeitenlayout::kDpi));
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageOrientation(QPageLayout::Portrait);
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(kPdfTitel);
  pdf.setCreator(kPdfErsteller);
  pdf.setDocumentXmpMetadata(XmpMetadaten());
  QPainter p;
  if (!p.begin(&pdf)) return false;
  const bool gezeichnet = layout.AlleSeitenZeichnen(p, pdf);
  return p.end() && gezeichnet;
}

bool PdfSpeichern(const TSeitenlayout& layout, const QByteArray& datei, const QString& anzeigename,
                  QString& fehlermeldung) {
  const auto fehler = [&](const QString& grund) {
    fehlermeldung = Meldungstext(anzeigename, grund);
    return false;
  };
  if (datei.isEmpty()) return fehler(QStringLiteral("Es wurde kein Dateiname angegeben."));
  if (datei.contains('\0')) return fehler(QStringLiteral("Der Dateiname enthält ein Nullzeichen."));
  // The pages are made in memory first, so a failure there touches no file
  // and a stream gets them in one piece.
  QByteArray pdf;
  {
    QBuffer puffer(&pdf);
    if (!puffer.open(QIODevice::WriteOnly) || !PdfErzeugen(layout, puffer))
      return fehler(QStringLiteral("Die Seiten ließen sich nicht erzeugen."));
  }
  QString grund;
  struct stat st {};
  if (stat(datei.constData(), &st) == 0) {
    if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) {
      if (!InStromSchreiben(datei, pdf, grund)) return fehler(grund);
    } else if (!S_ISREG(st.st_mode)) {
      return fehler(GrundFuerSonderdatei(st.st_mode));
    } else {
      // Root may write any file: one that nobody may write is refused for
      // root as well.
      errno = 0;
      if ((st.st_mode & 0222) == 0 || faccessat(AT_FDCWD, datei.constData(), W_OK, AT_EACCESS) != 0)
        return fehler(errno == EROFS ? QStringLiteral("Der Datenträger ist schreibgeschützt.")
                                     : QStringLiteral("Die Datei ist schreibgeschützt."));
      // Through a symlink the file it leads to is replaced, and the link stays.
      char* echt = realpath(datei.constData(), nullptr);
      if (!echt) return fehler(GrundBeimAnlegen(errno, anzeigename));
      const QByteArray ziel(echt);
      std::free(echt);
      if (!AtomarSchreiben(ziel, &st, pdf, anzeigename, grund)) return fehler(grund);
    }
  } else if (errno == ENOENT || errno == ENOTDIR) {
    struct stat link {};
    if (errno == ENOENT && lstat(datei.constData(), &link) == 0)
      return fehler(
          QStringLiteral("Unter diesem Namen gibt es eine Verknüpfung, die ins Leere "
                         "zeigt; sie wird nicht überschrieben."));
    if (const QString g = GrundFuerVerzeichnis(VerzeichnisVon(datei), anzeigename); !g.isEmpty())
      return fehler(g);
    if (!AtomarSchreiben(datei, nullptr, pdf, anzeigename, grund)) return fehler(grund);
  } else {
    return fehler(GrundBeimAnlegen(errno, anzeigename));
  }
  fehlermeldung.clear();
  return true;
}

bool PdfSpeichern(const TSeitenlayout& layout, const QString& pfad, QString& fehlermeldung) {
  return PdfSpeichern(layout, QFile::encodeName(pfad), QDir::toNativeSeparators(pfad),
                      fehlermeldung);
}

bool PdfSpeichern(const TDokument& dok, const QString& pfad, QString& fehlermeldung) {
  const TSeitenlayout layout(dok);
  return PdfSpeichern(layout, pfad, fehlermeldung);
}

// Hostile PDF targets, lost output and hostile environments: the tool run as
// a process, with its stdout, working directory and environment set up here.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "Testverzeichnis.h"
#include "Werkzeug.h"

namespace {

namespace fs = std::filesystem;

// The tool in `verzeichnis`; `vorbereitung` runs in the child just before exec.
TProzessAufruf Aufruf(const std::vector<std::string>& argumente, const fs::path& verzeichnis,
                      const std::function<void()>& vorbereitung = {}) {
  TProzessAufruf aufruf = Werkzeug(argumente);
  aufruf.Arbeitsverzeichnis = verzeichnis;
  aufruf.Vorbereitung = vorbereitung;
  return aufruf;
}

TLauf Starten(const std::vector<std::string>& argumente, const fs::path& verzeichnis,
              const std::function<void()>& vorbereitung = {}) {
  return Laufen(Aufruf(argumente, verzeichnis, vorbereitung));
}

bool IstPdf(const std::string& daten) {
  return daten.rfind("%PDF-", 0) == 0 && daten.find("%%EOF") != std::string::npos;
}

// Reads a FIFO while the tool writes into it. Opened for reading and writing,
// so that neither side waits for the other to open it.
class TFifoLeser {
public:
  explicit TFifoLeser(const fs::path& fifo) : fd_(open(fifo.c_str(), O_RDWR | O_NONBLOCK)) {
    faden_ = std::thread([this] {
      char puffer[65536];
      for (;;) {
        pollfd p{fd_, POLLIN, 0};
        const int bereit = poll(&p, 1, 20);
        if (bereit > 0) {
          const ssize_t n = read(fd_, puffer, sizeof puffer);
          if (n > 0) daten_.append(puffer, static_cast<size_t>(n));
        } else if (ende_) {
          return;
        }
      }
    });
  }
  ~TFifoLeser() { Beenden(); }
  // Everything written so far; the writer must have ended.
  const std::string& Beenden() {
    ende_ = true;
    if (faden_.joinable()) faden_.join();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    return daten_;
  }
  bool Offen() const { return fd_ >= 0; }

private:
  int fd_;
  std::atomic<bool> ende_{false};
  std::string daten_;
  std::thread faden_;
};

// A scratch device node like the machine's own, in a test directory; false
// where this process may not create one (not root, no CAP_MKNOD).
bool Geraet(const fs::path& pfad, mode_t art, unsigned haupt, unsigned neben) {
  return mknod(pfad.c_str(), art | 0666, makedev(haupt, neben)) == 0;
}

// The names in a directory, sorted.
std::vector<std::string> Namen(const fs::path& verzeichnis) {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(verzeichnis)) namen.push_back(e.path().filename());
  std::sort(namen.begin(), namen.end());
  return namen;
}

// The kind of file at pfad, not following a symlink.
mode_t Art(const fs::path& pfad) {
  struct stat st {};
  if (lstat(pfad.c_str(), &st) != 0) return 0;
  return st.st_mode & S_IFMT;
}

// Starts the tool stopped under ptrace, as the child hook asks with
// PTRACE_TRACEME, ready to be stepped from one system call to the next;
// nothing (and the child reaped) where ptrace is not available.
std::optional<TLaufenderProzess> VerfolgtStarten(const TProzessAufruf& aufruf) {
  TLaufenderProzess prozess = ProzessStarten(aufruf);
  int status = 0;
  if (waitpid(prozess.Pid, &status, 0) != prozess.Pid || !WIFSTOPPED(status)) {
    ProzessAbwarten(prozess, aufruf);
    return std::nullopt;
  }
  ptrace(PTRACE_SETOPTIONS, prozess.Pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  return prozess;
}

}  // namespace

TEST(WerkzeugZiele, FifoUndZeichengeraeteAlsStromBeschriebenUndBleibenWasSieSind) {
  TTestverzeichnis v;
  // A FIFO: its reader gets the whole PDF.
  {
    ASSERT_EQ(mkfifo((v / "fifo").c_str(), 0600), 0);
    TFifoLeser leser(v / "fifo");
    ASSERT_TRUE(leser.Offen());
    const TLauf l = Starten(Mit(kMitKomma, {"--pdf", "fifo"}), v.Pfad());
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_TRUE(IstPdf(leser.Beenden()));
    EXPECT_EQ(Art(v / "fifo"), S_IFIFO);
  }
  // Stdout given by its name: /proc/self/fd/1 leads to the FIFO the tool's stdout is.
  {
    ASSERT_EQ(mkfifo((v / "ausgabe").c_str(), 0600), 0);
    TFifoLeser leser(v / "ausgabe");
    const fs::path fifo = v / "ausgabe";
    const TLauf l = Starten(Mit(kMitKomma, {"--pdf", "/proc/self/fd/1"}), v.Pfad(), [&] {
      const int fd = open(fifo.c_str(), O_WRONLY);
      if (fd < 0 || dup2(fd, 1) != 1) _exit(124);
    });
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_TRUE(IstPdf(leser.Beenden()));
    EXPECT_EQ(Art(v / "ausgabe"), S_IFIFO);
  }
  EXPECT_EQ(v.Inhalt(), (std::vector<std::string>{"ausgabe", "fifo"}));

  // Device nodes made here, never the machine's own.
  if (!Geraet(v / "null", S_IFCHR, 1, 3) || !Geraet(v / "full", S_IFCHR, 1, 7))
    GTEST_SKIP() << "no device nodes can be made here (needs root)";
  const TLauf null = Starten(Mit(kMitKomma, {"--pdf", "null"}), v.Pfad());
  EXPECT_EQ(null.code, 0) << null.fehler;
  EXPECT_EQ(Art(v / "null"), S_IFCHR);

  const TLauf voll = Starten(Mit(kMitKomma, {"--pdf", "full"}), v.Pfad());
  EXPECT_EQ(voll.code, 3) << voll.fehler;
  EXPECT_NE(voll.fehler.find("Datenträger voll"), std::string::npos) << voll.fehler;
  EXPECT_EQ(Art(v / "full"), S_IFCHR);

  // Stdout sent to the scratch null device and named as the target.
  const fs::path nullgeraet = v / "null";
  const TLauf selbst = Starten(Mit(kMitKomma, {"--pdf", "/proc/self/fd/1"}), v.Pfad(), [&] {
    const int fd = open(nullgeraet.c_str(), O_WRONLY);
    if (fd < 0 || dup2(fd, 1) != 1) _exit(124);
  });
  EXPECT_EQ(selbst.code, 0) << selbst.fehler;
  EXPECT_EQ(Art(v / "null"), S_IFCHR);
  EXPECT_EQ(v.Inhalt(), (std::vector<std::string>{"ausgabe", "fifo", "full", "null"}));
}

TEST(WerkzeugZiele, SocketsUndBlockgeraeteAbgelehntUndUnberuehrt) {
  TTestverzeichnis v;
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  const std::string sockpfad = (v / "sock").string();
  ASSERT_LT(sockpfad.size(), sizeof adresse.sun_path);
  std::copy(sockpfad.begin(), sockpfad.end(), adresse.sun_path);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
  fs::create_symlink("sock", v / "zum_socket");
  const bool blockgeraet = Geraet(v / "block", S_IFBLK, 240, 77);  // an unused local number

  struct Fall {
    const char* name;
    const char* ziel;
    const char* grund;
  };
  std::vector<Fall> faelle = {{"socket", "sock", "Socket"},
                              {"symlink to a socket", "zum_socket", "Socket"}};
  if (blockgeraet) faelle.push_back({"block device", "block", "Blockgerät"});
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TLauf l = Starten(Mit(kMitKomma, {"--pdf", f.ziel}), v.Pfad());
    EXPECT_EQ(l.code, 3) << l.fehler;
    EXPECT_NE(l.fehler.find("nicht als PDF-Datei"), std::string::npos) << l.fehler;
    EXPECT_NE(l.fehler.find(f.grund), std::string::npos) << l.fehler;
  }
  EXPECT_EQ(Art(v / "sock"), S_IFSOCK);
  EXPECT_EQ(Art(v / "zum_socket"), S_IFLNK);
  if (blockgeraet) {
    EXPECT_EQ(Art(v / "block"), S_IFBLK);
  }
  close(sock);
  const auto erwartet = blockgeraet ? std::vector<std::string>{"block", "sock", "zum_socket"}
                                    : std::vector<std::string>{"sock", "zum_socket"};
  EXPECT_EQ(v.Inhalt(), erwartet);
  if (!blockgeraet) GTEST_SKIP() << "block device not tried: no device nodes here (needs root)";
}

TEST(WerkzeugZiele, UeberschriebeneDateiBehaeltRechteUndEigentuemer) {
  TTestverzeichnis v;
  const fs::path datei = v / "auswertung.pdf";
  std::ofstream(datei) << "alt";
  ASSERT_EQ(chmod(datei.c_str(), 0640), 0);
  const bool alsRoot = geteuid() == 0;
  if (alsRoot) {
    ASSERT_EQ(chown(datei.c_str(), 65534, 65534), 0);
  }
  const TLauf l = Starten(Mit(kMitKomma, {"--pdf", "auswertung.pdf"}), v.Pfad());
  EXPECT_EQ(l.code, 0) << l.fehler;
  EXPECT_TRUE(IstPdf(Lesen(datei)));
  struct stat st {};
  ASSERT_EQ(stat(datei.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (alsRoot) {
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
  }

  // Read-only for everyone: refused, also for root.
  ASSERT_EQ(chmod(datei.c_str(), 0444), 0);
  std::ofstream(datei, std::ios::trunc) << "alt";
  const TLauf nurLesen = Starten(Mit(kMitKomma, {"--pdf", "auswertung.pdf"}), v.Pfad());
  EXPECT_EQ(nurLesen.code, 3) << nurLesen.fehler;
  EXPECT_NE(nurLesen.fehler.find("schreibgeschützt"), std::string::npos) << nurLesen.fehler;
  EXPECT_EQ(Lesen(datei), "alt");
  EXPECT_EQ(v.Inhalt(), std::vector<std::string>{"auswertung.pdf"});
}

TEST(WerkzeugZiele, VerloreneStandardausgabeIstEigenerFehlerUndDasPdfEntstehtTrotzdem) {
  struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    std::function<void()> stdoutVerderben;
  };
  const auto geschlossen = [] { close(1); };
  const auto voll = [] {  // reading /dev/full's node changes nothing
    const int fd = open("/dev/full", O_WRONLY);
    if (fd < 0 || dup2(fd, 1) != 1) _exit(124);
  };
  const auto ohneLeser = [] {
    int rohr[2];
    if (pipe(rohr) != 0 || dup2(rohr[1], 1) != 1) _exit(124);
    close(rohr[0]);
  };
  const std::vector<std::string> mitPdf = Mit(kMitKomma, {"--format", "text", "--pdf", "a.pdf"});
  const Fall faelle[] = {
      {"closed", kMitKomma, geschlossen},
      {"full", kMitKomma, voll},
      {"broken pipe", kMitKomma, ohneLeser},
      {"help into a full stdout", {"--help"}, voll},
      {"closed, with a PDF", mitPdf, geschlossen},
      {"full, with a PDF", mitPdf, voll},
      {"broken pipe, with a PDF", mitPdf, ohneLeser},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TTestverzeichnis v;
    const TLauf l = Starten(f.argumente, v.Pfad(), f.stdoutVerderben);
    EXPECT_EQ(l.signal, 0);
    EXPECT_EQ(l.code, 4) << l.fehler;
    EXPECT_NE(l.fehler.find("Standardausgabe"), std::string::npos) << l.fehler;
    if (f.argumente == mitPdf) {
      // Complete, and nothing of the text in it (a closed stdout's number is not reused).
      const std::string pdf = Lesen(v / "a.pdf");
      EXPECT_TRUE(IstPdf(pdf));
      EXPECT_EQ(pdf.find("Lindwerk\r\n"), std::string::npos);
    }
  }
  // A closed stdout that nothing is written to is no failure.
  TTestverzeichnis v;
  const TLauf nurPdf = Starten(Mit(kMitKomma, {"--pdf", "a.pdf"}), v.Pfad(), geschlossen);
  EXPECT_EQ(nurPdf.code, 0) << nurPdf.fehler;
  EXPECT_TRUE(IstPdf(Lesen(v / "a.pdf")));
}

TEST(WerkzeugZiele, DateinamenGenauAlsIhreBytes) {
  TTestverzeichnis v;
  const std::vector<std::string> namen = {"bericht\xe4.pdf", "\xff", "\xc3", "bericht\xc3\xa4.pdf",
                                          "\xef\xbf\xbd"};
  for (const std::string& name : namen) {
    const TLauf l = Starten(Mit(kMitKomma, {"--pdf", name}), v.Pfad());
    EXPECT_EQ(l.code, 0) << l.fehler;
  }
  std::vector<std::string> erwartet = namen;
  std::sort(erwartet.begin(), erwartet.end());
  EXPECT_EQ(v.Inhalt(), erwartet);
  for (const std::string& name : namen) EXPECT_TRUE(IstPdf(Lesen(v / name))) << name;
}

TEST(WerkzeugZiele, AnzeigeEinstellungenZaehlenNichtGezeichnetWirdOffscreen) {
  const char* const umgebungen[][2] = {
      {"DISPLAY", ":7391"},
      {"WAYLAND_DISPLAY", "wayland-gibt-es-nicht"},
      {"QT_QPA_PLATFORM", "xcb"},
      {"QT_QPA_PLATFORM", "wayland"},
      {"QT_QPA_PLATFORM", "gibt-es-nicht"},
      {"QT_QPA_PLATFORM", "offscreen:unsinn=1;xcb"},
  };
  for (const auto& [name, wert] : umgebungen) {
    SCOPED_TRACE(std::string(name) + "=" + wert);
    TTestverzeichnis v;
    TProzessAufruf aufruf = Aufruf(Mit(kMitKomma, {"--pdf", "a.pdf"}), v.Pfad());
    // A display that is not there, in every case.
    aufruf.Umgebung = {"DISPLAY=:7391", std::string(name) + "=" + wert};
    const TLauf l = Laufen(aufruf);
    EXPECT_EQ(l.signal, 0);
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_EQ(l.fehler, "");
    EXPECT_TRUE(IstPdf(Lesen(v / "a.pdf")));
  }
}

TEST(WerkzeugZiele, MeldungenZeigenSteuerzeichenUndUngueltigeBytesMaskiert) {
  TTestverzeichnis v;
  struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    const char* sichtbar;  // how the hostile part appears
  };
  const Fall faelle[] = {
      {"escape sequence in an option", {"--\x1b[31mrot"}, "--\\x1b[31mrot"},
      {"invalid UTF-8 in a value", Mit(kMitKomma, {"--baualter", "\xff\xc3"}), "\\xff\\xc3"},
      {"bell and newline", Mit(kMitKomma, {"--format", "a\x07\nb"}), "a\\x07\\x0ab"},
      {"valid umlaut stays", Mit(kMitKomma, {"--bad", "nach1990ä"}), "nach1990ä"},
      {"escape sequence in a PDF name", Mit(kMitKomma, {"--pdf", "fehlt/\x1b]0;titel\x07\xe4.pdf"}),
       "fehlt/\\x1b]0;titel\\x07\\xe4.pdf"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TLauf l = Starten(f.argumente, v.Pfad());
    EXPECT_NE(l.code, 0);
    EXPECT_NE(l.fehler.find(f.sichtbar), std::string::npos) << l.fehler;
    for (const char c : l.fehler) {
      const auto b = static_cast<unsigned char>(c);
      EXPECT_TRUE(b >= 0x20 || c == '\n') << "raw control byte " << int{b};
      EXPECT_NE(b, 0xffu);
    }
  }
}

// The temporary file of an atomic overwrite is hidden and carries the
// program's name, so that one left behind can be told for what it is.
TEST(WerkzeugZiele, TemporaereDateiVerstecktUndNachDemProgrammBenannt) {
  TTestverzeichnis v;
  std::ofstream(v / "auswertung.pdf") << "alt";
  const int beobachter = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(beobachter, 0);
  ASSERT_GE(inotify_add_watch(beobachter, v.Pfad().c_str(), IN_CREATE), 0);
  const TLauf l = Starten(Mit(kMitKomma, {"--pdf", "auswertung.pdf"}), v.Pfad());
  EXPECT_EQ(l.code, 0) << l.fehler;
  std::vector<std::string> angelegt;
  alignas(inotify_event) char puffer[8192];
  for (ssize_t n; (n = read(beobachter, puffer, sizeof puffer)) > 0;) {
    for (char* p = puffer; p < puffer + n;) {
      const auto* e = reinterpret_cast<inotify_event*>(p);
      if (e->len > 0) angelegt.emplace_back(e->name);
      p += sizeof(inotify_event) + e->len;
    }
  }
  close(beobachter);
  ASSERT_FALSE(angelegt.empty());
  for (const std::string& name : angelegt) EXPECT_EQ(name.rfind(".mietspiegel-", 0), 0u) << name;
  EXPECT_EQ(v.Inhalt(), std::vector<std::string>{"auswertung.pdf"});
}

#if defined(__x86_64__)
// A terminating signal in the moment between writing the temporary file and
// renaming it over the target: the tool is stopped by ptrace as it enters
// rename, the call is turned into a no-op and the signal sent to its thread,
// so it arrives before anything else happens. No core file is written.
TEST(WerkzeugZiele, SignalVorDemUmbenennenHinterlaesstKeineTemporaereDatei) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU,
                           SIGVTALRM, SIGPROF, SIGRTMAX}) {
    SCOPED_TRACE(strsignal(signal));
    TTestverzeichnis v;
    std::ofstream(v / "auswertung.pdf") << "alt";
    const TProzessAufruf aufruf = Aufruf(Mit(kMitKomma, {"--pdf", "auswertung.pdf"}), v.Pfad(), [] {
      const rlimit keinKern{0, 0};
      setrlimit(RLIMIT_CORE, &keinKern);
      if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(125);
    });
    std::optional<TLaufenderProzess> verfolgt = VerfolgtStarten(aufruf);
    if (!verfolgt) GTEST_SKIP() << "ptrace is not available here";
    TLaufenderProzess& prozess = *verfolgt;
    const pid_t pid = prozess.Pid;
    int status = 0;
    bool gesendet = false;
    while (!gesendet) {
      ASSERT_EQ(ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr), 0);
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      ASSERT_TRUE(WIFSTOPPED(status)) << "the tool ended without renaming";
      if (WSTOPSIG(status) != (SIGTRAP | 0x80)) continue;
      __ptrace_syscall_info info{};
      ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info);
      if (info.op != PTRACE_SYSCALL_INFO_ENTRY) continue;
      const auto nr = static_cast<long>(info.entry.nr);
      if (nr != SYS_rename && nr != SYS_renameat && nr != SYS_renameat2) continue;
      user_regs_struct register_{};
      ptrace(PTRACE_GETREGS, pid, nullptr, &register_);
      register_.orig_rax = static_cast<unsigned long long>(-1);
      ptrace(PTRACE_SETREGS, pid, nullptr, &register_);
      syscall(SYS_tgkill, pid, pid, signal);
      gesendet = true;
    }
    ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
    const TProzessErgebnis l = ProzessAbwarten(prozess, aufruf);
    EXPECT_EQ(l.Signal, signal);
    EXPECT_EQ(Lesen(v / "auswertung.pdf"), "alt");
    EXPECT_EQ(v.Inhalt(), std::vector<std::string>{"auswertung.pdf"});
  }
}
#endif

// Two names swapped back and forth while the tool replaces one of them: a
// file and a symlink to a private file. Whatever the tool sees, the attributes
// it keeps are those of the file it replaces; the private file never gets the
// other one's owner or mode.
TEST(WerkzeugZiele, VertauschteNamenGebenRechteNieAnEineAndereDatei) {
  TTestverzeichnis v;
  const fs::path datei = v / "out.pdf", link = v / "alt", opfer = v / "victim";
  std::ofstream(datei) << "alt";
  std::ofstream(opfer) << "geheim";
  ASSERT_EQ(chmod(datei.c_str(), 0666), 0);
  ASSERT_EQ(chmod(opfer.c_str(), 0600), 0);
  const bool alsRoot = geteuid() == 0;
  if (alsRoot) {
    ASSERT_EQ(chown(datei.c_str(), 65534, 65534), 0);
  }
  fs::create_symlink("victim", link);
  if (syscall(SYS_renameat2, AT_FDCWD, datei.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE) != 0)
    GTEST_SKIP() << "RENAME_EXCHANGE is not available here";

  const pid_t wechsler = fork();
  ASSERT_GE(wechsler, 0);
  if (wechsler == 0) {
    for (;;)
      syscall(SYS_renameat2, AT_FDCWD, datei.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE);
  }
  const auto pruefen = [&](const fs::path& pfad, mode_t modus, uid_t eigentuemer) {
    struct stat st {};
    if (lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    EXPECT_EQ(st.st_mode & 07777, modus) << pfad;
    if (alsRoot) {
      EXPECT_EQ(st.st_uid, eigentuemer) << pfad;
    }
  };
  for (int lauf = 0; lauf < 150 && !HasFailure(); ++lauf) {
    SCOPED_TRACE(lauf);
    const TLauf l = Starten(Mit(kMitKomma, {"--pdf", "out.pdf"}), v.Pfad());
    EXPECT_EQ(l.signal, 0);
    EXPECT_TRUE(l.code == 0 || l.code == 3) << l.code << l.fehler;
    pruefen(opfer, 0600, 0);
    pruefen(datei, 0666, 65534);
    pruefen(link, 0666, 65534);
    const std::string inhalt = Lesen(opfer);
    EXPECT_TRUE(inhalt == "geheim" || IstPdf(inhalt));
  }
  kill(wechsler, SIGKILL);
  waitpid(wechsler, nullptr, 0);
  pruefen(opfer, 0600, 0);
  pruefen(datei, 0666, 65534);
  pruefen(link, 0666, 65534);
  for (const std::string& name : v.Inhalt()) EXPECT_NE(name.rfind(".mietspiegel-", 0), 0u) << name;
}

// /dev/stdout, /dev/fd/1 and /proc/self/fd/1 name the tool's own stdout: the
// PDF goes into that open descriptor, after whatever it holds, and the file
// behind it is neither truncated nor replaced. Stdout is a file of the test's.
TEST(WerkzeugZiele, EigeneStandardausgabeAlsZielWirdNichtErsetzt) {
  struct Fall {
    const char* name;
    const char* ziel;
    int art;        // O_APPEND or O_TRUNC
    bool auchText;  // --format text first
  };
  const Fall faelle[] = {
      {"appended to a log", "/dev/stdout", O_APPEND, false},
      {"after the text", "/dev/stdout", O_TRUNC, true},
      {"appended, by descriptor", "/dev/fd/1", O_APPEND, true},
      {"appended, through proc", "/proc/self/fd/1", O_APPEND, false},
  };
  const TLauf nurText = Starten(Mit(kMitKomma, {"--format", "text"}), fs::temp_directory_path());
  ASSERT_EQ(nurText.code, 0);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TTestverzeichnis v;
    const fs::path log = v / "log.txt";
    std::ofstream(log) << "log\n";
    struct stat vorher {};
    ASSERT_EQ(stat(log.c_str(), &vorher), 0);
    std::vector<std::string> argumente = kMitKomma;
    if (f.auchText) argumente = Mit(argumente, {"--format", "text"});
    TProzessAufruf aufruf = Aufruf(Mit(argumente, {"--pdf", f.ziel}), v.Pfad(), [&] {
      const int fd = open(log.c_str(), O_WRONLY | f.art);
      if (fd < 0 || dup2(fd, 1) != 1) _exit(124);
    });
    const TLauf l = Laufen(aufruf);
    EXPECT_EQ(l.code, 0) << l.fehler;
    std::string erwartet = f.art == O_APPEND ? "log\n" : "";
    if (f.auchText) erwartet += nurText.aus;
    const std::string inhalt = Lesen(log);
    EXPECT_EQ(inhalt.substr(0, erwartet.size()), erwartet);
    EXPECT_TRUE(IstPdf(inhalt.substr(std::min(erwartet.size(), inhalt.size()))));
    struct stat nachher {};
    ASSERT_EQ(stat(log.c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(v.Inhalt(), std::vector<std::string>{"log.txt"});
  }
}

// The directory is renamed while the tool writes into it: nothing is left in
// it under either name but the old file, and the tool says so with exit 3.
TEST(WerkzeugZiele, UmbenanntesVerzeichnisBehaeltKeineTemporaereDatei) {
  TTestverzeichnis v;
  fs::create_directory(v / "ordner");
  std::ofstream(v / "ordner" / "auswertung.pdf") << "alt";
  const TProzessAufruf aufruf =
      Aufruf(Mit(kMitKomma, {"--pdf", "ordner/auswertung.pdf"}), v.Pfad(), [] {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(125);
      });
  std::optional<TLaufenderProzess> verfolgt = VerfolgtStarten(aufruf);
  if (!verfolgt) GTEST_SKIP() << "ptrace is not available here";
  TLaufenderProzess& prozess = *verfolgt;
  const pid_t pid = prozess.Pid;
  int status = 0;
  // Renamed as the tool syncs its temporary file, just before it replaces the target.
  for (bool umbenannt = false; !umbenannt;) {
    ASSERT_EQ(ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr), 0);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the tool ended without syncing";
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) continue;
    __ptrace_syscall_info info{};
    ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info);
    if (info.op != PTRACE_SYSCALL_INFO_ENTRY) continue;
    const auto nr = static_cast<long>(info.entry.nr);
    if (nr != SYS_fsync && nr != SYS_fdatasync) continue;
    fs::rename(v / "ordner", v / "umbenannt");
    umbenannt = true;
  }
  ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
  const TProzessErgebnis l = ProzessAbwarten(prozess, aufruf);
  EXPECT_EQ(l.Code, 3) << l.Fehler;
  EXPECT_NE(l.Fehler.find("Verzeichnis"), std::string::npos) << l.Fehler;
  EXPECT_EQ(v.Inhalt(), std::vector<std::string>{"umbenannt"});
  EXPECT_EQ(Namen(v / "umbenannt"), std::vector<std::string>{"auswertung.pdf"});
  EXPECT_EQ(Lesen(v / "umbenannt" / "auswertung.pdf"), "alt");
}

// Long names: a path that fits PATH_MAX is written, whatever the length of
// the temporary file's name; a name part or path that does not fit is
// refused with a German reason.
TEST(WerkzeugZiele, LangeNamenBisZurGrenzeGeschriebenDarueberVerstaendlichAbgelehnt) {
  TTestverzeichnis v;
  // Directories of 200 bytes until the whole name is 4,076 bytes long.
  fs::path tief = v.Pfad();
  while (tief.string().size() + 1 + 200 + 1 + 40 < 4076) {
    tief /= std::string(200, 'o');
    ASSERT_EQ(mkdir(tief.c_str(), 0755), 0);
  }
  const std::string genau =
      tief.string() + "/" + std::string(4076 - tief.string().size() - 1 - 4, 'a') + ".pdf";
  ASSERT_EQ(genau.size(), 4076u);
  const TLauf l = Starten(Mit(kMitKomma, {"--pdf", genau}), v.Pfad());
  EXPECT_EQ(l.code, 0) << l.fehler;
  EXPECT_TRUE(IstPdf(Lesen(genau)));
  EXPECT_EQ(Namen(tief).size(), 1u);

  struct Fall {
    const char* name;
    std::string pdf;
  };
  const Fall faelle[] = {
      {"name part of 256 bytes", std::string(252, 'b') + ".pdf"},
      {"path of 4,096 bytes",
       tief.string() + "/" + std::string(4096 - tief.string().size() - 1, 'c')},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TLauf zuLang = Starten(Mit(kMitKomma, {"--pdf", f.pdf}), v.Pfad());
    EXPECT_EQ(zuLang.code, 3) << zuLang.fehler;
    EXPECT_NE(zuLang.fehler.find("zu lang"), std::string::npos) << zuLang.fehler;
  }
  EXPECT_EQ(Namen(tief).size(), 1u);
}

// Run as an ordinary user: the reason names what is really in the way.
TEST(WerkzeugZiele, MeldungNenntWasWirklichImWegIst) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to set up files of other users";
  TTestverzeichnis v;
  ASSERT_EQ(chmod(v.Pfad().c_str(), 0755), 0);
  struct Fall {
    const char* name;
    mode_t verzeichnis;  // the mode of the directory the file is in
    const char* grund;
  };
  const Fall faelle[] = {
      {"writable file, directory not", 0755, "Datei selbst"},
      {"someone else's file in a sticky directory", 01777, "Sticky-Bit"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const fs::path ordner = v / "ordner";
    fs::remove_all(ordner);
    ASSERT_EQ(mkdir(ordner.c_str(), f.verzeichnis), 0);
    ASSERT_EQ(chmod(ordner.c_str(), f.verzeichnis), 0);
    std::ofstream(ordner / "a.pdf") << "alt";
    ASSERT_EQ(chmod((ordner / "a.pdf").c_str(), 0666), 0);
    TProzessAufruf aufruf = Aufruf(Mit(kMitKomma, {"--pdf", "ordner/a.pdf"}), v.Pfad());
    aufruf.AlsNutzer = true;
    const TLauf l = Laufen(aufruf);
    if (l.code == 122) GTEST_SKIP() << "the tool is out of an ordinary user's reach here";
    EXPECT_EQ(l.code, 3) << l.fehler;
    EXPECT_NE(l.fehler.find(f.grund), std::string::npos) << l.fehler;
    EXPECT_EQ(l.fehler.find("keine Schreibberechtigung für das Verzeichnis"), std::string::npos)
        << l.fehler;
    EXPECT_EQ(Lesen(ordner / "a.pdf"), "alt");
    EXPECT_EQ(Namen(ordner), std::vector<std::string>{"a.pdf"});
  }
}

// Bad input to the headless tool: any argument vector ends with a defined
// exit code and a message, and a PDF that cannot be written leaves nothing.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Werkzeug.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Ergebnis {
  int code = -1;  // -1: ended by a signal
  int signal = 0;
  std::string fehler;
};

// Starts the tool with exactly these arguments (no shell in between), in
// `arbeitsverzeichnis`, with stdout discarded.
Ergebnis starten(const std::vector<std::string>& argumente, const fs::path& arbeitsverzeichnis,
                 long dateigroesseGrenze = -1, bool alsNutzer = false) {
  const fs::path fehlerDatei = arbeitsverzeichnis / "stderr.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(arbeitsverzeichnis.c_str()) != 0) _exit(120);
    if (!freopen("/dev/null", "w", stdout) || !freopen(fehlerDatei.c_str(), "w", stderr))
      _exit(121);
    if (dateigroesseGrenze >= 0) {
      // A full disk, as far as this process can tell: writes beyond the limit fail.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit grenze{static_cast<rlim_t>(dateigroesseGrenze),
                          static_cast<rlim_t>(dateigroesseGrenze)};
      setrlimit(RLIMIT_FSIZE, &grenze);
    }
    // Permission bits do not stop root: a read-only file needs an ordinary user.
    if (alsNutzer && getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(123);
    std::vector<char*> argv{const_cast<char*>(TOOL_PATH)};
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execve(TOOL_PATH, argv.data(), environ);
    _exit(122);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  Ergebnis e;
  if (WIFEXITED(status)) e.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) e.signal = WTERMSIG(status);
  e.fehler = lesen(fehlerDatei);
  fs::remove(fehlerDatei);
  return e;
}

class TemporaeresVerzeichnis {
public:
  TemporaeresVerzeichnis() {
    pfad_ = fs::temp_directory_path() /
            ("werkzeug_" + std::to_string(::getpid()) + "_" + std::to_string(zaehler_++));
    fs::create_directories(pfad_);
  }
  ~TemporaeresVerzeichnis() { fs::remove_all(pfad_); }
  const fs::path& pfad() const { return pfad_; }
  // Everything in it but the files named.
  std::vector<std::string> inhalt() const {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(pfad_))
      namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }

private:
  static inline int zaehler_ = 0;
  fs::path pfad_;
};

// The complete flat with the decimal separator given, whatever the locale.
const std::vector<std::string> kMitKomma = mit(kVollstaendig, {"--dezimaltrennzeichen", ","});

}  // namespace

TEST(WerkzeugEingaben, AnyArgumentVectorEndsWithADefinedExitCode) {
  // clang-format off
  const char* const bausteine[] = {
      "--baualter", "--wohnlage", "--modernisierung", "--bad", "--ausstattung",
      "--isolierverglasung", "--wohnflaeche", "--dezimaltrennzeichen", "--format", "--pdf",
      "1", "3", "6", "7", "-1", "voll", "teil", "keine", "vor1980", "nach1990", ",", ".",
      "styled", "text", "75", "75,5", " 75 ", "1e39", "", "-", "--", "--help", "\xff\xfe",
      "\xc3", "\xe2\x82", "ä", "٣", "--baualter=1", "auswertung.pdf", "unter/ordner/a.pdf"};
  // clang-format on
  std::mt19937 zufall(4711);
  const auto zahl = [&](int grenze) {
    return std::uniform_int_distribution<int>(0, grenze - 1)(zufall);
  };
  TemporaeresVerzeichnis verzeichnis;
  for (int lauf = 0; lauf < 150; ++lauf) {
    std::vector<std::string> argumente;
    for (int i = zahl(12); i > 0; --i) {
      const int art = zahl(10);
      if (art < 7) {
        argumente.emplace_back(bausteine[zahl(static_cast<int>(std::size(bausteine)))]);
      } else if (art < 9) {
        std::string roh(static_cast<size_t>(1 + zahl(20)), ' ');
        for (char& c : roh) c = static_cast<char>(1 + zahl(255));  // any byte but NUL
        argumente.push_back(roh);
      } else {
        // Long, but below the kernel's limit of 128 KiB for one argument.
        argumente.emplace_back(static_cast<size_t>(20000 + zahl(100000)), "9,-e"[zahl(4)]);
      }
    }
    const Ergebnis e = starten(argumente, verzeichnis.pfad());
    std::string zeile;
    for (const std::string& a : argumente) zeile += " [" + a.substr(0, 40) + "]";
    ASSERT_EQ(e.signal, 0) << "crashed with signal " << e.signal << " on" << zeile;
    ASSERT_NE(e.code, 122) << "could not start the tool";
    EXPECT_TRUE(e.code >= 0 && e.code <= 3) << e.code << zeile;
    if (e.code != 0) {
      EXPECT_FALSE(e.fehler.empty()) << "no message for exit " << e.code << zeile;
    }
    if (e.code == 2) {
      EXPECT_NE(e.fehler.find("Aufruf:"), std::string::npos) << zeile;
    }
  }
}

TEST(WerkzeugEingaben, UnwritablePdfGivesExitCode3AndLeavesNothing) {
  TemporaeresVerzeichnis verzeichnis;
  struct Fall {
    const char* name;
    std::string pdf;
    long grenze;  // file size limit in bytes, -1: none
  };
  const Fall faelle[] = {
      {"missing directory", "fehlt/auswertung.pdf", -1},
      {"a directory by that name", ".", -1},
      {"no room left", "auswertung.pdf", 4096},
      {"unwritable place", "/proc/auswertung.pdf", -1},
  };
  for (const Fall& f : faelle) {
    const Ergebnis e = starten(mit(kMitKomma, {"--pdf", f.pdf}), verzeichnis.pfad(), f.grenze);
    EXPECT_EQ(e.code, 3) << f.name << ": " << e.fehler;
    EXPECT_NE(e.fehler.find("nicht als PDF-Datei"), std::string::npos)
        << f.name << ": " << e.fehler;
    EXPECT_EQ(verzeichnis.inhalt(), std::vector<std::string>{}) << f.name;
  }
  // A read-only file is refused, and stays as it was.
  {
    const fs::path datei = verzeichnis.pfad() / "schreibgeschuetzt.pdf";
    std::ofstream(datei) << "alt";
    fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(verzeichnis.pfad(), fs::perms::all);
    const Ergebnis e =
        starten(mit(kMitKomma, {"--pdf", datei.string()}), verzeichnis.pfad(), -1, true);
    ASSERT_NE(e.code, 123) << "could not switch to an ordinary user";
    // 122: an ordinary user may not reach the build directory (under /root, say).
    if (e.code == 122) GTEST_SKIP() << "the tool is out of an ordinary user's reach here";
    EXPECT_EQ(e.code, 3) << e.fehler;
    EXPECT_NE(e.fehler.find("schreibgeschützt"), std::string::npos) << e.fehler;
    EXPECT_EQ(lesen(datei), "alt");
    EXPECT_EQ(verzeichnis.inhalt(), std::vector<std::string>{"schreibgeschuetzt.pdf"});
    fs::remove(datei);
  }

  // An existing file survives a failed attempt unchanged.
  { std::ofstream(verzeichnis.pfad() / "auswertung.pdf") << "alt"; }
  const Ergebnis e = starten(mit(kMitKomma, {"--pdf", "auswertung.pdf"}), verzeichnis.pfad(), 4096);
  EXPECT_EQ(e.code, 3);
  EXPECT_EQ(lesen(verzeichnis.pfad() / "auswertung.pdf"), "alt");
  EXPECT_EQ(verzeichnis.inhalt(), std::vector<std::string>{"auswertung.pdf"});
}

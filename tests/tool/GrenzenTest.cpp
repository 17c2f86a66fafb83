// The tool under resource limits set in the child, as `ulimit` would: a file
// size limit, few file descriptors, little address space. It ends with a
// German message and exit 3 or succeeds, never by a signal or an abort.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#include "Testverzeichnis.h"
#include "Werkzeug.h"

namespace {

namespace fs = std::filesystem;

// The tool writing a.pdf in `v` under a limit; SIGXFSZ as a shell leaves it.
TLauf MitGrenze(const TTestverzeichnis& v, int grenze, rlim_t wert) {
  TProzessAufruf aufruf = Werkzeug(Mit(kMitKomma, {"--pdf", "a.pdf"}));
  aufruf.Arbeitsverzeichnis = v.Pfad();
  aufruf.Vorbereitung = [grenze, wert] {
    // Descriptors a test runner leaves open would count against the limit.
    close_range(3, ~0U, 0);
    signal(SIGXFSZ, SIG_DFL);
    const rlimit r{wert, wert};
    if (setrlimit(grenze, &r) != 0) _exit(126);
  };
  return Laufen(aufruf);
}

bool IstPdf(const std::string& daten) {
  return daten.rfind("%PDF-", 0) == 0 && daten.find("%%EOF") != std::string::npos;
}

}  // namespace

TEST(WerkzeugGrenzen, DateigroessengrenzeGibtExitCode3UndLaesstDasAlte) {
  for (const bool vorhanden : {false, true}) {
    SCOPED_TRACE(vorhanden ? "replacing a file" : "a new file");
    TTestverzeichnis v;
    if (vorhanden) std::ofstream(v / "a.pdf") << "alt";
    const TLauf l = MitGrenze(v, RLIMIT_FSIZE, 10UL * 1024);
    EXPECT_EQ(l.signal, 0);
    EXPECT_EQ(l.code, 3) << l.fehler;
    EXPECT_NE(l.fehler.find("Dateigröße"), std::string::npos) << l.fehler;
    EXPECT_EQ(v.Inhalt(),
              vorhanden ? std::vector<std::string>{"a.pdf"} : std::vector<std::string>{});
    if (vorhanden) {
      EXPECT_EQ(Lesen(v / "a.pdf"), "alt");
    }
  }
}

TEST(WerkzeugGrenzen, WenigeDateideskriptorenOderWenigSpeicherGebenDeutscheMeldung) {
  struct Fall {
    const char* name;
    int grenze;
    rlim_t wert;
    const char* grund;  // in the message when the tool gives up
  };
  const Fall faelle[] = {
    {"ulimit -n 4", RLIMIT_NOFILE, 4, "Dateideskriptoren"},
    {"ulimit -n 6", RLIMIT_NOFILE, 6, "Dateideskriptoren"},
    {"ulimit -n 10", RLIMIT_NOFILE, 10, "Dateideskriptoren"},
    {"ulimit -n 16", RLIMIT_NOFILE, 16, "Dateideskriptoren"},
// The sanitizer's shadow memory needs terabytes of address space; below
// about 60000 KiB the dynamic loader fails before the tool runs at all.
#if !defined(__SANITIZE_ADDRESS__)
    {"ulimit -v 100000", RLIMIT_AS, 100000UL * 1024, "Arbeitsspeicher"},
    {"ulimit -v 120000", RLIMIT_AS, 120000UL * 1024, "Arbeitsspeicher"},
    {"ulimit -v 200000", RLIMIT_AS, 200000UL * 1024, "Arbeitsspeicher"},
    {"ulimit -v 400000", RLIMIT_AS, 400000UL * 1024, "Arbeitsspeicher"},
#endif
  };
  int aufgegeben = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TTestverzeichnis v;
    const TLauf l = MitGrenze(v, f.grenze, f.wert);
    EXPECT_EQ(l.signal, 0);
    EXPECT_TRUE(l.code == 0 || l.code == 3) << l.code << ": " << l.fehler;
    if (l.code == 3) {
      ++aufgegeben;
      EXPECT_NE(l.fehler.find(f.grund), std::string::npos) << l.fehler;
      EXPECT_EQ(l.fehler.find("Qt"), std::string::npos) << l.fehler;
      EXPECT_EQ(v.Inhalt(), std::vector<std::string>{});
    } else {
      EXPECT_TRUE(IstPdf(Lesen(v / "a.pdf")));
    }
  }
  EXPECT_GT(aufgegeben, 0);
}

// Bad input to the headless tool: any argument vector ends with a defined
// exit code and a message, and a PDF that cannot be written leaves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

#include "Testverzeichnis.h"
#include "Werkzeug.h"

namespace {

namespace fs = std::filesystem;

// Starts the tool with exactly these arguments (no shell in between), in
// `arbeitsverzeichnis`, with stdout discarded. A file size limit stands for a
// full disk; permission bits do not stop root, so a read-only file needs an
// ordinary user.
TLauf Starten(const std::vector<std::string>& argumente, const fs::path& arbeitsverzeichnis,
              long dateigroesseGrenze = -1, bool alsNutzer = false) {
  TProzessAufruf aufruf = Werkzeug(argumente);
  aufruf.Arbeitsverzeichnis = arbeitsverzeichnis;
  aufruf.AusgabeVerwerfen = true;
  aufruf.DateigroesseGrenze = dateigroesseGrenze;
  aufruf.AlsNutzer = alsNutzer;
  return Laufen(aufruf);
}

// The complete flat with the decimal separator given, whatever the locale.

}  // namespace

TEST(WerkzeugEingaben, JederArgumentvektorEndetMitDefiniertemExitCode) {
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
  TTestverzeichnis verzeichnis;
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
    const TLauf e = Starten(argumente, verzeichnis.Pfad());
    std::string zeile;
    for (const std::string& a : argumente) zeile += " [" + a.substr(0, 40) + "]";
    SCOPED_TRACE(zeile);
    EXPECT_EQ(e.signal, 0) << "crashed with signal " << e.signal;
    EXPECT_TRUE(e.code >= 0 && e.code <= 3) << e.code;
    if (e.code != 0) {
      EXPECT_FALSE(e.fehler.empty()) << "no message for exit " << e.code;
    }
    if (e.code == 2) {
      EXPECT_NE(e.fehler.find("Aufruf:"), std::string::npos);
    }
  }
}

TEST(WerkzeugEingaben, UnschreibbaresPdfGibtExitCode3UndHinterlaesstNichts) {
  TTestverzeichnis verzeichnis;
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
    const TLauf e = Starten(Mit(kMitKomma, {"--pdf", f.pdf}), verzeichnis.Pfad(), f.grenze);
    EXPECT_EQ(e.code, 3) << f.name << ": " << e.fehler;
    EXPECT_NE(e.fehler.find("nicht als PDF-Datei"), std::string::npos)
        << f.name << ": " << e.fehler;
    EXPECT_EQ(verzeichnis.Inhalt(), std::vector<std::string>{}) << f.name;
  }
  // A read-only file is refused, and stays as it was.
  {
    const fs::path datei = verzeichnis.Pfad() / "schreibgeschuetzt.pdf";
    std::ofstream(datei) << "alt";
    fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(verzeichnis.Pfad(), fs::perms::all);
    const TLauf e =
        Starten(Mit(kMitKomma, {"--pdf", datei.string()}), verzeichnis.Pfad(), -1, true);
    ASSERT_NE(e.code, 123) << "could not switch to an ordinary user";
    // 122: an ordinary user may not reach the build directory (under /root, say).
    if (e.code == 122) GTEST_SKIP() << "the tool is out of an ordinary user's reach here";
    EXPECT_EQ(e.code, 3) << e.fehler;
    EXPECT_NE(e.fehler.find("schreibgeschützt"), std::string::npos) << e.fehler;
    EXPECT_EQ(Lesen(datei), "alt");
    EXPECT_EQ(verzeichnis.Inhalt(), std::vector<std::string>{"schreibgeschuetzt.pdf"});
    fs::remove(datei);
  }

  // An existing file survives a failed attempt unchanged.
  { std::ofstream(verzeichnis.Pfad() / "auswertung.pdf") << "alt"; }
  const TLauf e = Starten(Mit(kMitKomma, {"--pdf", "auswertung.pdf"}), verzeichnis.Pfad(), 4096);
  EXPECT_EQ(e.code, 3);
  EXPECT_EQ(Lesen(verzeichnis.Pfad() / "auswertung.pdf"), "alt");
  EXPECT_EQ(verzeichnis.Inhalt(), std::vector<std::string>{"auswertung.pdf"});
}

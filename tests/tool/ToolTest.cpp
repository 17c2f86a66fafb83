// Runs the headless evaluation tool as a process.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "Werkzeug.h"
#include "core/Version.h"

// Each case runs the tool as a process and checks its exit code and a substring of its stderr: 0
// for a complete answer, 1 for answers that are missing or unusable, 2 for a malformed call.
TEST(Werkzeug, ExitCodesUndMeldungen) {
  struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    int code;
    const char* fehlerEnthaelt;
  };
  // With the comma as separator, "75.5" and "1e39" (beyond float range) are treated as an unusable
  // floor area, exit 1 with the "Bevor" prompt, not as a malformed call.
  const Fall faelle[] = {
      {"complete", Mit(kVollstaendig, {"--dezimaltrennzeichen", ","}), 0, ""},
      {"nothing answered", {}, 1, "Bevor die Auswertung durchgeführt werden kann, müssen Sie"},
      {"floor area missing",
       {"--baualter", "1", "--wohnlage", "1", "--modernisierung", "keine", "--ausstattung", "1"},
       1,
       "zur Wohnungsgröße vornehmen."},
      {"point under comma",
       Mit(kVollstaendig, {"--wohnflaeche", "75.5", "--dezimaltrennzeichen", ","}), 1, "Bevor"},
      {"beyond single precision",
       Mit(kVollstaendig, {"--wohnflaeche", "1e39", "--dezimaltrennzeichen", ","}), 1, "Bevor"},
      {"unknown option", {"--farbe", "rot"}, 2, "Aufruf:"},
      {"out of range", Mit(kVollstaendig, {"--baualter", "7"}), 2, "--baualter"},
      {"not a number", Mit(kVollstaendig, {"--wohnlage", "zwei"}), 2, "--wohnlage"},
      {"missing value", {"--baualter"}, 2, "Wert fehlt"},
      {"bad separator", Mit(kVollstaendig, {"--dezimaltrennzeichen", ";"}), 2, "Aufruf:"},
      {"bad format", Mit(kVollstaendig, {"--format", "html"}), 2, "Aufruf:"},
      {"bad modernisation", Mit(kVollstaendig, {"--modernisierung", "halb"}), 2, "Aufruf:"},
  };
  for (const Fall& f : faelle) {
    const TLauf l = Laufen(f.argumente);
    EXPECT_EQ(l.code, f.code) << f.name << ": " << l.fehler;
    EXPECT_NE(l.fehler.find(f.fehlerEnthaelt), std::string::npos) << f.name << ": " << l.fehler;
    // A failed run must leave stdout empty, so no partial evaluation is ever printed.
    if (f.code != 0) {
      EXPECT_EQ(l.aus, "") << f.name;
    }
  }
}

TEST(Werkzeug, VersionUndHilfeNennenDieVersionAusCmake) {
  // The version must be dotted digits such as "1.2" or "1.2.3"; a bare "1" or "1.2-rc" fails the
  // full match.
  EXPECT_TRUE(std::regex_match(kVersion, std::regex(R"(\d+\.\d+(\.\d+)*)"))) << kVersion;
  const TLauf version = Laufen({"--version"});
  EXPECT_EQ(version.code, 0) << version.fehler;
  EXPECT_EQ(version.aus, std::string("mietspiegel-auswertung ") + kVersion + "\n");
  const TLauf hilfe = Laufen({"--help"});
  EXPECT_EQ(hilfe.code, 0) << hilfe.fehler;
  // rfind(x, 0) == 0 tests that the help text starts with name, version and a colon.
  EXPECT_EQ(hilfe.aus.rfind(std::string("mietspiegel-auswertung ") + kVersion + ":", 0), 0u)
      << hilfe.aus;
}

TEST(Werkzeug, StilausgabeEineUtf8ZeileJeAbsatz) {
  const TLauf l = Laufen(Mit(kVollstaendig, {"--dezimaltrennzeichen", ","}));
  ASSERT_EQ(l.code, 0) << l.fehler;
  // Style output is the style name, a tab and the paragraph text, one UTF-8 line per paragraph; 40
  // newlines means 40 paragraphs, with no carriage return anywhere.
  EXPECT_EQ(l.aus.rfind("asFett\tLindwerk\nasFett\tQuartierbund e. V.\n", 0), 0u);
  EXPECT_NE(l.aus.find("\nasFettRot\tBezogen auf Ihre Wohnfläche von 75,00 Quadratmeter liegt die "
                       "Gesamtmiete damit in einer Spanne zwischen 368,25 und 408,00 Euro.\n"),
            std::string::npos);
  EXPECT_EQ(std::count(l.aus.begin(), l.aus.end(), '\n'), 40);
  EXPECT_EQ(l.aus.find('\r'), std::string::npos);
}

TEST(Werkzeug, TextausgabeIstWindows1252MitCrLf) {
  const TLauf l = Laufen(Mit(kVollstaendig, {"--dezimaltrennzeichen", ".", "--format", "text"}));
  ASSERT_EQ(l.code, 0) << l.fehler;
  EXPECT_EQ(l.aus.rfind("Lindwerk\r\nQuartierbund e. V.\r\nMieterschutverein\r\n\r\n", 0), 0u);
  // The literal is split after \xe4 because "che" would otherwise extend the hex escape; the
  // umlaut must be the single Windows-1252 byte 0xE4.
  EXPECT_NE(l.aus.find("Wohnfl\xe4"
                       "che von 75.00 Quadratmeter"),
            std::string::npos);
  // The per-square-metre range times 75 m² gives the totals checked in the style test: 4.91 × 75 =
  // 368.25 and 5.44 × 75 = 408.00.
  EXPECT_NE(l.aus.find("zwischen 4.91 und 5.44 Euro.\r\n"), std::string::npos);
  EXPECT_EQ(std::count(l.aus.begin(), l.aus.end(), '\n'), 40);
  // Equal counts of '\n' and '\r', 40 each, show that every line ends in CRLF.
  EXPECT_EQ(std::count(l.aus.begin(), l.aus.end(), '\r'), 40);
}

// Without --dezimaltrennzeichen the separator follows LC_ALL: "75,5" under de_DE prints as 75,50,
// "75.5" under en_US as 75.50, and blanks around " 75 " are accepted.
TEST(Werkzeug, WohnflaecheWieGetipptTrennzeichenNachGebietsschema) {
  const TLauf blanks =
      Laufen(Mit(kVollstaendig, {"--wohnflaeche", " 75 "}), {"LC_ALL=de_DE.UTF-8"});
  EXPECT_EQ(blanks.code, 0) << blanks.fehler;
  const TLauf deutsch =
      Laufen(Mit(kVollstaendig, {"--wohnflaeche", "75,5"}), {"LC_ALL=de_DE.UTF-8"});
  EXPECT_EQ(deutsch.code, 0) << deutsch.fehler;
  EXPECT_NE(deutsch.aus.find("von 75,50 Quadratmeter"), std::string::npos);
  const TLauf englisch =
      Laufen(Mit(kVollstaendig, {"--wohnflaeche", "75.5"}), {"LC_ALL=en_US.UTF-8"});
  EXPECT_EQ(englisch.code, 0) << englisch.fehler;
  EXPECT_NE(englisch.aus.find("von 75.50 Quadratmeter"), std::string::npos);
}

TEST(Werkzeug, PdfInDieDateiNichtsAufStdout) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("tool_pdf_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string pdf = (dir / "auswertung.pdf").string();
  const TLauf l = Laufen(Mit(kVollstaendig, {"--pdf", pdf}));
  EXPECT_EQ(l.code, 0) << l.fehler;
  // With --pdf alone, stdout and stderr both stay empty; the document goes only into the file.
  EXPECT_EQ(l.aus, "");
  EXPECT_EQ(l.fehler, "");
  EXPECT_EQ(Lesen(pdf).rfind("%PDF-", 0), 0u);

  // With --format the document goes to stdout as well.
  const TLauf beides = Laufen(Mit(kVollstaendig, {"--pdf", pdf, "--format", "text"}));
  EXPECT_EQ(beides.code, 0);
  EXPECT_EQ(beides.aus.rfind("Lindwerk\r\n", 0), 0u);

  // A file that cannot be written: exit code 3, a message, and nothing left behind.
  const TLauf fehlt = Laufen(Mit(kVollstaendig, {"--pdf", (dir / "fehlt" / "a.pdf").string()}));
  EXPECT_EQ(fehlt.code, 3);
  EXPECT_NE(fehlt.fehler.find("nicht als PDF-Datei"), std::string::npos) << fehlt.fehler;
  EXPECT_FALSE(std::filesystem::exists(dir / "fehlt"));
  std::filesystem::remove_all(dir);
}

// The tool's --miete option: exit codes and the comparison section in every
// output format.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "Werkzeug.h"

namespace {

namespace fs = std::filesystem;

// The tool under German settings; arguments may name another separator.
TLauf Starten(const std::vector<std::string>& argumente) {
  // German settings make the comma the locale's decimal separator for the child, but a
  // --dezimaltrennzeichen among the arguments still decides how --miete is read.
  return Laufen(argumente, {"LC_ALL=de_DE.UTF-8"});
}

}  // namespace

// Each case checks the exit code and a piece of stderr; an empty fehlerEnthaelt matches any
// stderr, because find of an empty string returns 0, so those cases check only the code.
TEST(WerkzeugMiete, ExitCodesUndMeldungen) {
  struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    int code;
    const char* fehlerEnthaelt;
  };
  // Exit 0 is success, 2 a wrong call and 1 a call with answers missing. The separator cases show
  // that --dezimaltrennzeichen applies to --miete even when it comes later, so 450,50 fails once
  // the point is chosen. Two cases share the name "zero", so the trace alone does not tell them
  // apart.
  const Fall faelle[] = {
      {"a rent", Mit(kMitKomma, {"--miete", "450,50"}), 0, ""},
      {"empty means not given", Mit(kMitKomma, {"--miete", ""}), 0, ""},
      {"blanks mean not given", Mit(kMitKomma, {"--miete", "  "}), 0, ""},
      {"locale's separator", Mit(kVollstaendig, {"--miete", "450,50"}), 0, ""},
      {"no number", Mit(kMitKomma, {"--miete", "viel"}), 2, "--miete ist keine Zahl: viel"},
      {"unit", Mit(kMitKomma, {"--miete", "450 Euro"}), 2, "--miete ist keine Zahl"},
      {"other separator", Mit(kMitKomma, {"--miete", "450.50"}), 2, "--miete ist keine Zahl"},
      {"read with the separator given after it",
       Mit(kVollstaendig, {"--miete", "450,50", "--dezimaltrennzeichen", "."}), 2,
       "--miete ist keine Zahl"},
      // Rents are exact cents: a value beyond the largest amount is too large,
      // a tiny one finer than a cent, and neither is "no number".
      {"beyond the largest amount", Mit(kMitKomma, {"--miete", "1e39"}), 2,
       "--miete ist zu groß: 1e39"},
      {"huge with exponent", Mit(kMitKomma, {"--miete", "3,5e38"}), 2, "--miete ist zu groß"},
      {"largest amount", Mit(kMitKomma, {"--miete", "9999999,99"}), 0, ""},
      {"one cent above it", Mit(kMitKomma, {"--miete", "10000000"}), 2, "--miete ist zu groß"},
      {"finer than a cent", Mit(kMitKomma, {"--miete", "0,001"}), 2,
       "--miete hat mehr als zwei Nachkommastellen: 0,001"},
      {"tiny", Mit(kMitKomma, {"--miete", "1e-46"}), 2,
       "--miete hat mehr als zwei Nachkommastellen"},
      {"trailing zeros are no decimals", Mit(kMitKomma, {"--miete", "450,5000"}), 0, ""},
      {"escape bytes shown escaped", Mit(kMitKomma, {"--miete", "\x1b]0;X\a"}), 2,
       "--miete ist keine Zahl: \\x1b]0;X\\x07"},
      {"other separator named", Mit(kMitKomma, {"--miete", "450.50"}), 2, "„450,50“"},
      {"zero", Mit(kMitKomma, {"--miete", "0"}), 2, "--miete muss größer als 0 sein: 0"},
      {"negative", Mit(kMitKomma, {"--miete", "-450"}), 2, "--miete muss größer als 0 sein"},
      {"zero", Mit(kMitKomma, {"--miete", "0,00"}), 2, "--miete muss größer als 0 sein"},
      {"missing value", {"--miete"}, 2, "Wert fehlt nach --miete"},
      // A wrong call is reported before missing answers.
      {"bad rent, incomplete answers", {"--miete", "0"}, 2, "--miete muss größer als 0 sein"},
      {"good rent, incomplete answers", {"--miete", "450"}, 1, "Bevor die Auswertung"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TLauf l = Starten(f.argumente);
    EXPECT_EQ(l.code, f.code) << l.fehler;
    EXPECT_NE(l.fehler.find(f.fehlerEnthaelt), std::string::npos) << l.fehler;
    // A wrong call must also print the usage text that starts with "Aufruf:".
    if (f.code == 2) {
      EXPECT_NE(l.fehler.find("Aufruf:"), std::string::npos) << l.fehler;
    }
    // Any failure must leave stdout empty, so no partial report comes before the message.
    if (f.code != 0) {
      EXPECT_EQ(l.aus, "");
    }
  }
}

// An empty or blank --miete must give byte for byte the text output of no --miete; the baseline
// run is asserted first, since comparing with a failed run would prove nothing.
TEST(WerkzeugMiete, OhneMieteBleibtDieAusgabeGleich) {
  const TLauf ohne = Starten(Mit(kMitKomma, {"--format", "text"}));
  ASSERT_EQ(ohne.code, 0) << ohne.fehler;
  for (const char* miete : {"", "   "}) {
    SCOPED_TRACE(std::string("\"") + miete + "\"");
    const TLauf l = Starten(Mit(kMitKomma, {"--format", "text", "--miete", miete}));
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_EQ(l.aus, ohne.aus);
  }
}

TEST(WerkzeugMiete, AbschnittInStilTextUndPdfAusgabe) {
  const std::vector<std::string> mitMiete = Mit(kMitKomma, {"--miete", "450"});
  // The flat's total range is 368,25 to 408,00, so a rent of 450 lies 450 − 408,00 = 42,00 above
  // its upper bound.
  const std::string urteil =
      "Ihre Miete liegt damit oberhalb der Spanne der Gesamtmiete zwischen 368,25 und 408,00 "
      "Euro, und zwar um 42,00 Euro im Monat über der oberen Grenze.";

  const TLauf styled = Starten(mitMiete);
  ASSERT_EQ(styled.code, 0) << styled.fehler;
  // In the styled format each line starts with a style name and a tab, and the heading and the
  // verdict are bold. 450,00 at 6,00 per square metre means 75 square metres.
  EXPECT_NE(styled.aus.find("\nasNormal\t\nasFett\tVergleich mit Ihrer Miete\nasNormal\tSie haben "
                            "angegeben, dass Ihre jetzige Nettokaltmiete 450,00 Euro im Monat "
                            "beträgt. Das sind 6,00 Euro je Quadratmeter Wohnfläche.\nasFett\t" +
                            urteil + "\n"),
            std::string::npos)
      << styled.aus;
  // Pins the styled output at 45 lines, so an added or lost line fails here.
  EXPECT_EQ(std::count(styled.aus.begin(), styled.aus.end(), '\n'), 45);

  const TLauf text = Starten(Mit(mitMiete, {"--format", "text"}));
  ASSERT_EQ(text.code, 0) << text.fehler;
  // The text format ends lines with CR LF and writes ü as the single Latin-1 byte 0xFC; the
  // literal below is split because "\xfcber" would make the hex escape swallow the letters b and
  // e.
  EXPECT_NE(text.aus.find("\r\nVergleich mit Ihrer Miete\r\n"), std::string::npos);
  EXPECT_NE(text.aus.find("um 42,00 Euro im Monat \xfc"
                          "ber der oberen Grenze.\r\n"),
            std::string::npos);

  // The directory name carries the process id, so test processes running at the same time do not
  // share one PDF.
  const fs::path dir = fs::temp_directory_path() / ("miete_pdf_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string pdf = (dir / "auswertung.pdf").string();
  const TLauf pdfLauf = Starten(Mit(mitMiete, {"--pdf", pdf}));
  ASSERT_EQ(pdfLauf.code, 0) << pdfLauf.fehler;
  // With "-" as output file, pdftotext writes the page text to stdout, and that text is what is
  // searched below.
  const std::string seiten = AusgabeVon({"pdftotext", "-layout", pdf, "-"});
  // Lines are wrapped by the page: compare with single blanks.
  std::string verdichtet;
  // Each run of blanks, newlines and form feeds becomes one space and a leading run is dropped:
  // "Grenze\n  über" becomes "Grenze über". Tabs are kept as they are.
  for (char c : seiten) {
    const bool leer = c == ' ' || c == '\n' || c == '\f';
    if (!leer || (!verdichtet.empty() && verdichtet.back() != ' ')) verdichtet += leer ? ' ' : c;
  }
  EXPECT_NE(verdichtet.find("Vergleich mit Ihrer Miete"), std::string::npos) << verdichtet;
  EXPECT_NE(verdichtet.find("um 42,00 Euro im Monat über der oberen Grenze."), std::string::npos)
      << verdichtet;
  fs::remove_all(dir);
}

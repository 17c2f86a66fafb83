// The tool's --miete option: exit codes and the comparison section in every
// output format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "Werkzeug.h"

namespace {

namespace fs = std::filesystem;

struct TLauf {
  int code;
  std::string aus, fehler;
};

std::string Zitiert(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs the tool under German settings; arguments may name another separator.
TLauf Starten(const std::vector<std::string>& argumente) {
  const fs::path dir = fs::temp_directory_path();
  const std::string kennung = std::to_string(::getpid());
  const std::string aus = (dir / ("miete_out_" + kennung)).string();
  const std::string err = (dir / ("miete_err_" + kennung)).string();
  std::string befehl = "LC_ALL=de_DE.UTF-8 " + Zitiert(TOOL_PATH);
  for (const std::string& a : argumente) befehl += " " + Zitiert(a);
  befehl += " >" + aus + " 2>" + err;
  const int status = std::system(befehl.c_str());
  TLauf l{WIFEXITED(status) ? WEXITSTATUS(status) : -1, lesen(aus), lesen(err)};
  fs::remove(aus);
  fs::remove(err);
  return l;
}

const std::vector<std::string> kKomma = mit(kVollstaendig, {"--dezimaltrennzeichen", ","});

}  // namespace

TEST(WerkzeugMiete, ExitCodesAndMessages) {
  struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    int code;
    const char* fehlerEnthaelt;
  };
  const Fall faelle[] = {
      {"a rent", mit(kKomma, {"--miete", "450,50"}), 0, ""},
      {"empty means not given", mit(kKomma, {"--miete", ""}), 0, ""},
      {"blanks mean not given", mit(kKomma, {"--miete", "  "}), 0, ""},
      {"locale's separator", mit(kVollstaendig, {"--miete", "450,50"}), 0, ""},
      {"no number", mit(kKomma, {"--miete", "viel"}), 2, "--miete ist keine Zahl: viel"},
      {"unit", mit(kKomma, {"--miete", "450 Euro"}), 2, "--miete ist keine Zahl"},
      {"other separator", mit(kKomma, {"--miete", "450.50"}), 2, "--miete ist keine Zahl"},
      {"read with the separator given after it",
       mit(kVollstaendig, {"--miete", "450,50", "--dezimaltrennzeichen", "."}), 2,
       "--miete ist keine Zahl"},
      {"beyond single precision", mit(kKomma, {"--miete", "1e39"}), 2, "--miete ist keine Zahl"},
      {"zero", mit(kKomma, {"--miete", "0"}), 2, "--miete muss größer als 0 sein: 0"},
      {"negative", mit(kKomma, {"--miete", "-450"}), 2, "--miete muss größer als 0 sein"},
      {"zero in single precision", mit(kKomma, {"--miete", "1e-50"}), 2,
       "--miete muss größer als 0 sein"},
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
    if (f.code == 2) {
      EXPECT_NE(l.fehler.find("Aufruf:"), std::string::npos) << l.fehler;
    }
    if (f.code != 0) {
      EXPECT_EQ(l.aus, "");
    }
  }
}

TEST(WerkzeugMiete, WithoutARentTheOutputIsUnchanged) {
  const TLauf ohne = Starten(mit(kKomma, {"--format", "text"}));
  ASSERT_EQ(ohne.code, 0) << ohne.fehler;
  for (const char* miete : {"", "   "}) {
    SCOPED_TRACE(std::string("\"") + miete + "\"");
    const TLauf l = Starten(mit(kKomma, {"--format", "text", "--miete", miete}));
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_EQ(l.aus, ohne.aus);
  }
}

TEST(WerkzeugMiete, SectionInStyledTextAndPdfOutput) {
  const std::vector<std::string> mitMiete = mit(kKomma, {"--miete", "450"});
  const std::string urteil =
      "Ihre Miete liegt damit oberhalb der Spanne der Gesamtmiete zwischen 368,25 und 408,00 "
      "Euro, und zwar um 42,00 Euro im Monat über der oberen Grenze.";

  const TLauf styled = Starten(mitMiete);
  ASSERT_EQ(styled.code, 0) << styled.fehler;
  EXPECT_NE(styled.aus.find("\nasNormal\t\nasFett\tVergleich mit Ihrer Miete\nasNormal\tSie haben "
                            "angegeben, dass Ihre jetzige Nettokaltmiete 450,00 Euro im Monat "
                            "beträgt. Das sind 6,00 Euro je Quadratmeter Wohnfläche.\nasFett\t" +
                            urteil + "\n"),
            std::string::npos)
      << styled.aus;
  EXPECT_EQ(std::count(styled.aus.begin(), styled.aus.end(), '\n'), 45);

  const TLauf text = Starten(mit(mitMiete, {"--format", "text"}));
  ASSERT_EQ(text.code, 0) << text.fehler;
  EXPECT_NE(text.aus.find("\r\nVergleich mit Ihrer Miete\r\n"), std::string::npos);
  EXPECT_NE(text.aus.find("um 42,00 Euro im Monat \xfc"
                          "ber der oberen Grenze.\r\n"),
            std::string::npos);

  const fs::path dir = fs::temp_directory_path() / ("miete_pdf_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string pdf = (dir / "auswertung.pdf").string();
  const TLauf pdfLauf = Starten(mit(mitMiete, {"--pdf", pdf}));
  ASSERT_EQ(pdfLauf.code, 0) << pdfLauf.fehler;
  const std::string txt = (dir / "auswertung.txt").string();
  ASSERT_EQ(std::system(("pdftotext -layout " + Zitiert(pdf) + " " + Zitiert(txt)).c_str()), 0);
  std::string seiten = lesen(txt);
  // Lines are wrapped by the page: compare with single blanks.
  std::string verdichtet;
  for (char c : seiten) {
    const bool leer = c == ' ' || c == '\n' || c == '\f';
    if (!leer || (!verdichtet.empty() && verdichtet.back() != ' ')) verdichtet += leer ? ' ' : c;
  }
  EXPECT_NE(verdichtet.find("Vergleich mit Ihrer Miete"), std::string::npos) << verdichtet;
  EXPECT_NE(verdichtet.find("um 42,00 Euro im Monat über der oberen Grenze."), std::string::npos)
      << verdichtet;
  fs::remove_all(dir);
}

// The man page against what the tool's --help prints: whatever --help names
// (options, their values, exit codes, the version) the man page names too, so
// that a new option or exit code cannot reach one and miss the other.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "Werkzeug.h"
#include "core/Version.h"

namespace {

// The man page's roff source with "\-" as a plain "-", as a reader sees it.
std::string ManseiteLesen() {
  std::string text = Lesen(MANSEITE);
  for (std::size_t i = 0; (i = text.find("\\-", i)) != std::string::npos;) text.erase(i, 1);
  return text;
}

// The part of `text` from the line starting with `anfang` to the next ".SH".
std::string Abschnitt(const std::string& text, const std::string& anfang) {
  const std::size_t von = text.find("\n" + anfang);
  if (von == std::string::npos) return {};
  const std::size_t bis = text.find("\n.SH", von + 1);
  return text.substr(von, bis == std::string::npos ? std::string::npos : bis - von);
}

std::set<std::string> Treffer(const std::string& text, const std::regex& muster,
                              std::size_t gruppe = 0) {
  std::set<std::string> treffer;
  for (std::sregex_iterator i(text.begin(), text.end(), muster), ende; i != ende; ++i)
    treffer.insert((*i)[gruppe]);
  return treffer;
}

// "-h", "--pdf", ... anywhere in the text, not inside a word ("Exit-Code").
const std::regex kOption(R"((?:^|[\s\[(,])(--?[a-z][a-z0-9-]*))");

// Exit codes in --help: "Exit-Code: 0 erfolgreich, 1 ..., 2 ...,\n  3 ...".
std::set<std::string> HilfeExitCodes(const std::string& hilfe) {
  const std::size_t von = hilfe.find("Exit-Code:");
  if (von == std::string::npos) return {};
  return Treffer(hilfe.substr(von), std::regex(R"((?:Exit-Code:|,)\s+(\d+)\s+\S)"), 1);
}

}  // namespace

class Manseite : public testing::Test {
protected:
  void SetUp() override {
    const TLauf l = Laufen({"--help"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    hilfe_ = l.aus;
    man_ = ManseiteLesen();
    ASSERT_NE(man_.find(".TH MIETSPIEGEL-AUSWERTUNG 1"), std::string::npos) << MANSEITE;
  }
  std::string hilfe_, man_;
};

TEST_F(Manseite, NenntJedeOptionDerHilfeUndUmgekehrt) {
  const std::set<std::string> inHilfe = Treffer(hilfe_, kOption, 1);
  ASSERT_TRUE(inHilfe.count("--pdf") && inHilfe.count("--miete")) << hilfe_;
  const std::string optionen = Abschnitt(man_, ".SH OPTIONEN");
  const std::string uebersicht = Abschnitt(man_, ".SH ÜBERSICHT");
  for (const std::string& option : inHilfe) {
    // A whole word: "--pdf" is not found in "--pdfdatei".
    const std::regex wort("(^|[^a-z0-9-])" + option + "($|[^a-z0-9-])");
    EXPECT_TRUE(std::regex_search(optionen, wort)) << option << " fehlt unter OPTIONEN";
    if (option.rfind("--", 0) == 0) {
      EXPECT_TRUE(std::regex_search(uebersicht, wort)) << option << " fehlt in der ÜBERSICHT";
    }
  }
  for (const std::string& option : Treffer(optionen, kOption, 1))
    EXPECT_TRUE(inHilfe.count(option)) << option << " steht nur in der Man-Seite";
}

// The words an option takes ("--format styled|text|json") are the man page's too.
TEST_F(Manseite, NenntJedenWertDerHilfe) {
  const std::set<std::string> auswahl =
      Treffer(hilfe_, std::regex(R"(\[--[a-z0-9-]+ ([a-z0-9]+(?:\|[a-z0-9]+)+)\])"), 1);
  ASSERT_TRUE(auswahl.count("styled|text|json")) << hilfe_;
  const std::string optionen = Abschnitt(man_, ".SH OPTIONEN");
  for (const std::string& werte : auswahl)
    for (const std::string& wert : Treffer(werte, std::regex("[a-z0-9]+")))
      EXPECT_NE(optionen.find(wert), std::string::npos) << wert << " (" << werte << ") fehlt";
}

TEST_F(Manseite, NenntJedenExitCodeDerHilfeUndKeinenAnderen) {
  const std::set<std::string> inHilfe = HilfeExitCodes(hilfe_);
  ASSERT_TRUE(inHilfe.count("0") && inHilfe.count("4")) << hilfe_;
  const std::string status = Abschnitt(man_, ".SH EXIT-STATUS");
  const std::set<std::string> inMan = Treffer(status, std::regex(R"(\n\.B (\d+)\n)"), 1);
  EXPECT_EQ(inMan, inHilfe) << status;
}

TEST_F(Manseite, NenntDieVersionDerHilfe) {
  EXPECT_NE(hilfe_.find(kVersion), std::string::npos) << hilfe_;
  const std::size_t th = man_.find(".TH ");
  const std::string kopf = man_.substr(th, man_.find('\n', th) - th);
  EXPECT_NE(kopf.find(std::string("Haldenfurt ") + kVersion + "\""), std::string::npos) << kopf;
}

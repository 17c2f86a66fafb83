// The tool's pages do not depend on the fonts or the font configuration of the
// system: with a configuration that offers only DejaVu, and with one that
// offers no font at all, the PDF renders exactly as in a normal run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Werkzeug.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLang = {"--baualter",
                                        "1",
                                        "--wohnlage",
                                        "3",
                                        "--modernisierung",
                                        "voll",
                                        "--bad",
                                        "nach1990",
                                        "--ausstattung",
                                        "3",
                                        "--wohnflaeche",
                                        "120",
                                        "--dezimaltrennzeichen",
                                        ","};

class Schriften : public ::testing::Test {
protected:
  void SetUp() override {
    verzeichnis_ = fs::temp_directory_path() / ("schriften_" + std::to_string(::getpid()));
    fs::create_directories(verzeichnis_);
  }
  void TearDown() override { fs::remove_all(verzeichnis_); }

  std::string Konfiguration(const std::string& name, const std::string& inhalt) const {
    const fs::path datei = verzeichnis_ / (name + ".conf");
    std::ofstream(datei) << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                         << inhalt << "<cachedir>" << (verzeichnis_ / "cache").string()
                         << "</cachedir>\n</fontconfig>\n";
    return datei.string();
  }

  // Writes the longest evaluation as a PDF, renders it with pdftoppm and
  // returns the pages' PNG files; umgebung is added to the tool's environment.
  std::vector<std::string> Seitenbilder(const std::string& name,
                                        const std::vector<std::string>& umgebung) {
    const std::string pdf = (verzeichnis_ / (name + ".pdf")).string();
    TProzessAufruf aufruf = Werkzeug(Mit(kLang, {"--pdf", pdf}));
    aufruf.Umgebung = umgebung;
    aufruf.Umgebung.push_back("QT_QPA_PLATFORM=offscreen");
    const TProzessErgebnis werkzeug = ProzessAusfuehren(aufruf);
    EXPECT_EQ(werkzeug.Code, 0) << werkzeug.Fehler;
    const std::string bilder = (verzeichnis_ / name).string();
    TProzessAufruf rendern;
    rendern.Argumente = {"/usr/bin/pdftoppm", "-r", "100", "-png", pdf, bilder};
    EXPECT_EQ(ProzessAusfuehren(rendern).Code, 0) << "pdftoppm";
    std::vector<std::string> seiten;
    for (int i = 1; fs::exists(bilder + "-" + std::to_string(i) + ".png"); ++i)
      seiten.push_back(Lesen(bilder + "-" + std::to_string(i) + ".png"));
    return seiten;
  }

  fs::path verzeichnis_;
};

TEST_F(Schriften, SeitenGleichMitNurDejaVuUndOhneSchriften) {
  const std::vector<std::string> normal = Seitenbilder("normal", {});
  ASSERT_EQ(normal.size(), 2u);
  const struct {
    const char* name;
    std::string konfiguration;
  } faelle[] = {
      {"nur-dejavu", Konfiguration("nur-dejavu", "<dir>/usr/share/fonts/truetype/dejavu</dir>\n")},
      {"ohne-schriften", Konfiguration("ohne-schriften", "")},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::vector<std::string> seiten =
        Seitenbilder(fall.name, {"FONTCONFIG_FILE=" + fall.konfiguration});
    EXPECT_EQ(seiten.size(), normal.size());
    for (size_t i = 0; i < std::min(seiten.size(), normal.size()); ++i)
      EXPECT_TRUE(seiten[i] == normal[i]) << "page " << i + 1 << " differs";
  }
}

}  // namespace

// The program where no display can be reached: a short German message and a
// non-zero exit code, not Qt's abort.
#include <gtest/gtest.h>

#include <algorithm>

#include "Prozess.h"

namespace {

// Starts the program with DISPLAY set to an unserved display and the case's own variable added,
// within a 30 s limit.
TProzessErgebnis OhneAnzeigeStarten(const std::string& variable, const std::string& wert) {
  TProzessAufruf aufruf;
  aufruf.Argumente = {STARTMESSUNG_PATH};
  aufruf.Umgebung = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY",
                     "DISPLAY=:7391",  // nobody there
                     variable + "=" + wert};
  aufruf.ZeitgrenzeMs = 30000;
  return ProzessAusfuehren(aufruf);
}

}  // namespace

TEST(ProgrammOhneAnzeige, EndetMitDeutscherMeldungStattAbbruch) {
  const std::pair<const char*, const char*> faelle[] = {
      {"DISPLAY", ":7391"},
      {"WAYLAND_DISPLAY", "wayland-gibt-es-nicht"},
      {"QT_QPA_PLATFORM", "xcb"},
      {"QT_QPA_PLATFORM", "wayland"},
      {"QT_QPA_PLATFORM", "gibt-es-nicht"},
  };
  for (const auto& [variable, wert] : faelle) {
    SCOPED_TRACE(std::string(variable) + "=" + wert);
    const TProzessErgebnis e = OhneAnzeigeStarten(variable, wert);
    // Signal 0 together with a code above zero means the program ended through its own exit rather
    // than an abort.
    EXPECT_EQ(e.Signal, 0) << e.Fehler;
    EXPECT_GT(e.Code, 0) << e.Fehler;
    EXPECT_NE(e.Fehler.find("keine Anzeige"), std::string::npos) << e.Fehler;
    EXPECT_EQ(e.Fehler.find("This application failed"), std::string::npos) << e.Fehler;
    // At most three line breaks, so the error output stays at a few lines.
    EXPECT_LE(std::count(e.Fehler.begin(), e.Fehler.end(), '\n'), 3) << e.Fehler;
  }
}

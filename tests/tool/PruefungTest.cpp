// What the tool refuses (the answer check it shares with the dialogs), its
// JSON output and another edition of the rent index.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "Werkzeug.h"

namespace {

namespace fs = std::filesystem;

// Returns a copy without the first occurrence of `option` and the value after it; an option in
// last place has no value and stays. Example: {"--a","1","--b","2"} without "--a" is {"--b","2"}.
// Together with Mit this swaps one option's value.
std::vector<std::string> Ohne(std::vector<std::string> a, const std::string& option) {
  for (size_t i = 0; i + 1 < a.size(); ++i)
    if (a[i] == option) {
      a.erase(a.begin() + static_cast<long>(i), a.begin() + static_cast<long>(i) + 2);
      break;
    }
  return a;
}

// Writes `inhalt` in binary mode, so its bytes are not altered, to a temporary file whose name
// carries the process id, and returns that path; the file is not removed afterwards.
std::string Datei(const std::string& name, const std::string& inhalt) {
  const fs::path pfad = fs::temp_directory_path() / (name + std::to_string(::getpid()) + ".json");
  std::ofstream(pfad, std::ios::binary) << inhalt;
  return pfad.string();
}

std::string Haldenfurt() { return Lesen(MIETSPIEGEL_JSON); }

// Replaces only the first occurrence. A missing `alt` fails the test but returns the text
// unchanged, so a file written from it lacks the intended change.
std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu) {
  const size_t stelle = text.find(alt);
  EXPECT_NE(stelle, std::string::npos) << alt;
  if (stelle != std::string::npos) text.replace(stelle, alt.size(), neu);
  return text;
}

}  // namespace

// Each line in zeilen must appear somewhere in stderr, in any order; an empty list checks only the
// exit code.
TEST(WerkzeugPruefung, RefusesWhatTheDialogsRefuse) {
  struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    int code;
    std::vector<const char*> zeilen;  // each must appear in stderr
  };
  // Full modernisation needs --bad: the first case built on this leaves it out, the next one adds
  // it.
  const std::vector<std::string> voll =
      Mit(Ohne(kMitKomma, "--modernisierung"), {"--modernisierung", "voll", "--baualter", "1"});
  // A point in the floor area under the comma separator gives exit 1, an unusable answer, while
  // zero or a negative area gives exit 2, a wrong call.
  const Fall faelle[] = {
      {"floor area zero",
       Mit(Ohne(kMitKomma, "--wohnflaeche"), {"--wohnflaeche", "0"}),
       2,
       {"Wohnungsgröße (--wohnflaeche): Die Quadratmeterzahl muss positiv sein!", "Aufruf:"}},
      {"floor area negative",
       Mit(Ohne(kMitKomma, "--wohnflaeche"), {"--wohnflaeche", "-10"}),
       2,
       {"Die Quadratmeterzahl muss positiv sein!"}},
      {"full modernisation without the bath",
       voll,
       2,
       {"Modernisierungsgrad (--bad): Geben Sie bitte an, wann das Bad modernisiert wurde."}},
      {"full modernisation with the bath", Mit(voll, {"--bad", "vor1980"}), 0, {}},
      {"a point under the comma names the floor area",
       Mit(Ohne(kMitKomma, "--wohnflaeche"), {"--wohnflaeche", "60.5"}),
       1,
       {"mietspiegel-auswertung: Bevor die Auswertung",
        "mietspiegel-auswertung: Wohnungsgröße: Geben Sie eine korrekte Quadratmeterzahl ein! "
        "Schreiben Sie zum Beispiel „72,5“."}},
      {"each missing answer named",
       {"--wohnflaeche", "75", "--dezimaltrennzeichen", ","},
       1,
       {"Baualter: Es fehlt die Angabe zum Baualter.",
        "Wohnlage: Es fehlt die Angabe zur Wohnlage.", "Modernisierungsgrad: Es fehlt",
        "Ausstattung: Es fehlt die Angabe zur Ausstattung."}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TLauf l = Laufen(f.argumente);
    EXPECT_EQ(l.code, f.code) << l.fehler;
    for (const char* zeile : f.zeilen)
      EXPECT_NE(l.fehler.find(zeile), std::string::npos) << l.fehler;
    if (f.code != 0) {
      EXPECT_EQ(l.aus, "");
    }
  }
  // Only what is missing is named.
  const TLauf l = Laufen(Mit(Ohne(kMitKomma, "--wohnflaeche"), {"--wohnflaeche", "60.5"}));
  EXPECT_EQ(l.fehler.find("Baualter:"), std::string::npos) << l.fehler;
}

// Each rent must come back digit for digit down to the cent, the smallest positive amount 0,01
// included.
TEST(WerkzeugPruefung, MieteWirdCentGenauWiedergegeben) {
  for (const char* miete : {"123456,78", "262144,01", "0,01"}) {
    SCOPED_TRACE(miete);
    const TLauf l = Laufen(Mit(kMitKomma, {"--miete", miete}));
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_NE(l.aus.find(std::string("Nettokaltmiete ") + miete + " Euro im Monat"),
              std::string::npos)
        << l.aus;
  }
}

// The totals are the bounds per square metre times 75: 4,91 × 75 = 368,25 and 5,44 × 75 = 408,00;
// 450,00 − 408,00 = 42,00 is the distance above.
TEST(WerkzeugJson, EinObjektMitDenGedrucktenBetraegen) {
  const TLauf l = Laufen(Mit(kMitKomma, {"--format", "json", "--miete", "450"}));
  ASSERT_EQ(l.code, 0) << l.fehler;
  const nlohmann::json j = nlohmann::json::parse(l.aus);
  EXPECT_EQ(j["spanne_je_qm"], (nlohmann::json{{"von", "4.91"}, {"bis", "5.44"}}));
  EXPECT_EQ(j["gesamtmiete"], (nlohmann::json{{"von", "368.25"}, {"bis", "408.00"}}));
  EXPECT_EQ(j["wohngruppe"], "V");
  EXPECT_EQ(j["wohnlage"], "mittel");
  EXPECT_EQ(j["ausstattung"], 3);
  EXPECT_EQ(
      j["vergleich"],
      (nlohmann::json{
          {"miete", "450.00"}, {"je_qm", "6.00"}, {"lage", "oberhalb"}, {"abstand", "42.00"}}));

  // No values in the index: null ranges, and no comparison without a rent.
  const TLauf ohne = Laufen({"--baualter", "1", "--wohnlage", "1", "--modernisierung", "keine",
                             "--ausstattung", "1", "--wohnflaeche", "75", "--format", "json"});
  ASSERT_EQ(ohne.code, 0) << ohne.fehler;
  const nlohmann::json k = nlohmann::json::parse(ohne.aus);
  // A cell without values gives null ranges rather than missing keys, while "vergleich" is left
  // out entirely when no --miete is given.
  EXPECT_TRUE(k["spanne_je_qm"].is_null());
  EXPECT_TRUE(k["gesamtmiete"].is_null());
  EXPECT_FALSE(k.contains("vergleich"));
}

// Raising the glazing deduction by 0,05 to 0,20 lowers both bounds by 0,05: 4,91 to 4,86 and 5,44
// to 5,39.
TEST(WerkzeugMietspiegel, AndereAusgabeUndFehlerhafteDateien) {
  // Next year's table with another glazing deduction.
  const std::string andere =
      Datei("andere", Ersetzt(Haldenfurt(), "\"abschlag_isolierverglasung\": \"0.15\"",
                              "\"abschlag_isolierverglasung\": \"0.20\""));
  const TLauf l = Laufen(Mit(kMitKomma, {"--mietspiegel", andere}));
  EXPECT_EQ(l.code, 0) << l.fehler;
  EXPECT_NE(l.aus.find("Abschlag in Höhe von 0,20 Euro"), std::string::npos) << l.aus;
  EXPECT_NE(l.aus.find("zwischen 4,86 und 5,39 Euro."), std::string::npos) << l.aus;

  struct Fall {
    const char* name;
    std::string datei;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"missing file", "/nonexistent/mietspiegel.json", "(sie existiert nicht)"},
      {"a directory", "/", "kann nicht gelesen werden"},
      {"no JSON", Datei("kaputt", "{"), "kein gültiges JSON"},
      {"bounds reversed",
       Datei("umgekehrt", Ersetzt(Haldenfurt(), "[\"4.40\", \"4.90\"]", "[\"4.90\", \"4.40\"]")),
       "Wohngruppe II, Ausstattung 3, Wohnlage 2"},
  };
  // Each broken file is a wrong call, exit 2, with nothing on stdout and a message naming the
  // file; for reversed bounds it names the cell by group, equipment and location.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TLauf e = Laufen(Mit(kMitKomma, {"--mietspiegel", f.datei}));
    EXPECT_EQ(e.code, 2);
    EXPECT_EQ(e.aus, "");
    EXPECT_NE(e.fehler.find("mietspiegel-auswertung: Die Mietspiegeldatei"), std::string::npos)
        << e.fehler;
    EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
  }
}

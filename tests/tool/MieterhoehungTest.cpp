// The tool's options for checking a landlord's rent increase: exit codes,
// the section in every output format and the JSON object.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Werkzeug.h"

namespace {

// Group VII, good location, heating and bath, no glazing, 80 square metres:
// a total range from 523,20 to 592,00.
const std::vector<std::string> kWohnung = {
    "--baualter",    "6", "--wohnlage",    "3",  "--modernisierung",      "keine",
    "--ausstattung", "3", "--wohnflaeche", "80", "--dezimaltrennzeichen", ","};

// The association's worked example with the cap at 15 %.
const std::vector<std::string> kBeispiel =
    Mit(kWohnung, {"--mietbeginn", "01.09.2022=480,00", "--erhoehung", "01.03.2024=528,00",
                   "--modernisierung-ab", "2025-01-01=558,00", "--zugang", "10.06.2025",
                   "--verlangt", "600,00", "--kappungsgrenze", "15"});

}  // namespace

// Runs without a locale setting; kWohnung names the comma, so its amounts parse anyway. Cases with
// an empty fehlerEnthaelt check only the exit code, since every stderr contains the empty string.
TEST(WerkzeugMieterhoehung, ExitCodesUndMeldungen) {
  struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    int code;
    const char* fehlerEnthaelt;
  };
  // Each refusal probes one rule: a receipt without start and asked rent, a cap without a check, a
  // cap of 17, an amount without its date, 31 February, a second --mietbeginn on top of
  // kBeispiel's, a --senkung dated after the receipt on 10.06.2025, and an asked rent of 558,00
  // equal to the current one.
  const Fall faelle[] = {
      {"the worked example", kBeispiel, 0, ""},
      {"default cap from the rent index",
       Mit(kWohnung,
           {"--mietbeginn", "01.09.2022=480,00", "--zugang", "10.06.2025", "--verlangt", "500,00"}),
       0, ""},
      {"start without receipt",
       Mit(kWohnung, {"--mietbeginn", "01.09.2022=480,00", "--verlangt", "500"}), 2,
       "braucht --mietbeginn, --zugang und --verlangt"},
      {"receipt alone", Mit(kWohnung, {"--zugang", "10.06.2025"}), 2, "braucht --mietbeginn"},
      {"cap without a check", Mit(kWohnung, {"--kappungsgrenze", "15"}), 2,
       "--kappungsgrenze gilt nur mit"},
      {"cap of 17", Mit(kBeispiel, {"--kappungsgrenze", "17"}), 2, "unzulässiger Wert"},
      {"no equals sign", Mit(kBeispiel, {"--erhoehung", "01.03.2024"}), 2, "DATUM=BETRAG"},
      {"a day that does not exist", Mit(kBeispiel, {"--zugang", "31.02.2025"}), 2,
       "kein gültiges Datum"},
      {"rent finer than a cent", Mit(kBeispiel, {"--verlangt", "600,001"}), 2, ""},
      {"a point under the comma", Mit(kBeispiel, {"--verlangt", "600.00"}), 2, ""},
      {"start given twice", Mit(kBeispiel, {"--mietbeginn", "01.09.2021=400"}), 2, "nur einmal"},
      {"a change after the receipt", Mit(kBeispiel, {"--senkung", "01.07.2025=500,00"}), 2, ""},
      {"asked rent not above the current", Mit(kBeispiel, {"--verlangt", "558,00"}), 2, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TLauf l = Laufen(f.argumente);
    EXPECT_EQ(l.code, f.code) << l.fehler;
    EXPECT_NE(l.fehler.find(f.fehlerEnthaelt), std::string::npos) << l.fehler;
    // Every refusal leaves stdout empty and starts its message with the program name.
    if (f.code != 0) {
      EXPECT_EQ(l.aus, "");
      EXPECT_NE(l.fehler.find("mietspiegel-auswertung: "), std::string::npos) << l.fehler;
    }
  }
}

// The period would end on Sunday 31.08.2025, so the printed deadline moves to Monday 01.09.2025.
// The cap of 582,00 is 480,00 × 1,15 = 552,00 plus the 30,00 modernisation increase, 558,00 −
// 528,00.
TEST(WerkzeugMieterhoehung, AbschnittInStilUndTextAusgabe) {
  const TLauf stil = Laufen(kBeispiel);
  ASSERT_EQ(stil.code, 0) << stil.fehler;
  const char* const sonntag =
      "Da dieser Tag ein Sonntag ist, endet sie erst mit dem nächsten Werktag, Montag, 01.09.2025";
  for (const char* zeile :
       {"asFett\tPrüfung der Mieterhöhung\n", sonntag,
        "Die Kappungsgrenze liegt damit bei 582,00 Euro", "bis zum 31.08.2025 schriftlich kündigen",
        "Ablauf des 31.10.2025", "bis zum 01.12.2025 auf Zustimmung klagen"})
    EXPECT_NE(stil.aus.find(zeile), std::string::npos) << zeile;
  // After the rent comparison's place, before the closing words.
  EXPECT_LT(stil.aus.find("Prüfung der Mieterhöhung"), stil.aus.find("Schlusswort:"));
  // The section must come after the first "Ergebnis" of the comparison part.
  EXPECT_GT(stil.aus.find("Prüfung der Mieterhöhung"), stil.aus.find("Ergebnis"));

  // The text format holds Latin-1 bytes 0xFC and 0xF6 and CR LF; the literal is split so the
  // escape does not absorb the hex letter f of "fung".
  const TLauf text = Laufen(Mit(kBeispiel, {"--format", "text"}));
  ASSERT_EQ(text.code, 0);
  EXPECT_NE(text.aus.find("Pr\xfc"
                          "fung der Mieterh\xf6hung\r\n"),
            std::string::npos);
}

// The object is compared as a whole, so a missing, extra or changed key fails. Amounts come as
// strings with a point and two decimals and dates in ISO form, although the call used commas and
// German dates.
TEST(WerkzeugMieterhoehung, JsonObjektMitGenauDiesenSchluesseln) {
  const TLauf l = Laufen(Mit(kBeispiel, {"--format", "json"}));
  ASSERT_EQ(l.code, 0) << l.fehler;
  const nlohmann::json j = nlohmann::json::parse(l.aus)["mieterhoehung"];
  const nlohmann::json erwartet = {{"jetzige_miete", "558.00"},
                                   {"verlangte_miete", "600.00"},
                                   {"letzte_festsetzung", "2024-03-01"},
                                   {"fruehester_zugang", "2025-03-01"},
                                   {"sperrfrist_eingehalten", true},
                                   {"wirksam_ab", "2025-09-01"},
                                   {"wirksam_ab_grund", "zugang"},
                                   {"zustimmung_bis", "2025-09-01"},
                                   {"klage_bis", "2025-12-01"},
                                   {"kuendigung_bis", "2025-08-31"},
                                   {"mietende_bei_kuendigung", "2025-10-31"},
                                   {"kappung_stichtag", "2022-09-01"},
                                   {"ausgangsmiete", "480.00"},
                                   {"kappungsgrenze_prozent", 15},
                                   {"modernisierung_im_zeitraum", "30.00"},
                                   {"kappungsgrenze_miete", "582.00"},
                                   {"vergleichsmiete_obergrenze", "592.00"},
                                   {"vergleichsmiete_mitte", "557.60"},
                                   {"zulaessige_miete", "582.00"},
                                   {"ergebnis", "teilweise"}};
  // Traces: the earliest receipt 2025-03-01 lies a year after the last fixing 2024-03-01, and
  // 10.06.2025 is later, so the waiting period is kept; the cap's reference date 2022-09-01 lies
  // three years before 2025-09-01; the middle 557,60 is (523,20 + 592,00) / 2; 582,00 stays below
  // both 592,00 and the asked 600,00, and the result reads "teilweise".
  EXPECT_EQ(j, erwartet);

  // Without the check there is no such object.
  const TLauf ohne = Laufen(Mit(kWohnung, {"--format", "json"}));
  // Without the check options the key is absent altogether, not null.
  EXPECT_FALSE(nlohmann::json::parse(ohne.aus).contains("mieterhoehung"));
  // No range in the index: the range's values are null.
  const TLauf keine = Laufen({"--baualter",
                              "1",
                              "--wohnlage",
                              "1",
                              "--modernisierung",
                              "keine",
                              "--ausstattung",
                              "1",
                              "--wohnflaeche",
                              "75",
                              "--format",
                              "json",
                              "--dezimaltrennzeichen",
                              ",",
                              "--mietbeginn",
                              "01.01.2020=400",
                              "--zugang",
                              "01.06.2025",
                              "--verlangt",
                              "450"});
  // A cell with no range still gives the check and exit 0; only the fields taken from the range
  // turn null.
  ASSERT_EQ(keine.code, 0) << keine.fehler;
  const nlohmann::json k = nlohmann::json::parse(keine.aus)["mieterhoehung"];
  EXPECT_TRUE(k["vergleichsmiete_obergrenze"].is_null());
  EXPECT_TRUE(k["vergleichsmiete_mitte"].is_null());
}

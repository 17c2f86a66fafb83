// Rents as exact cents: reading and writing.
#include <gtest/gtest.h>

#include <limits>

#include "core/Geldbetrag.h"

// Cent must be 0 for every finding other than Gueltig. The order of checks shows in the cases.
// "-0,001" gives NichtPositiv, so the sign is judged before the precision. "9999999,991" gives
// ZuVieleNachkommastellen rather than ZuGross. The exponent shifts the decimals before the cent
// check: 1,001e1 is 10.01, that is 1001 cents. A zero with a huge exponent is still NichtPositiv.
// Only the plain blank is trimmed, so the tab and no-break space cases are refused.
TEST(BetragLesen, JederTextMitBefundUndCent) {
  using B = TBetragsbefund;
  struct Fall {
    const char* name;
    const char* text;
    char trenn;
    B befund;
    TCent cent;
  };
  // clang-format off
  const Fall faelle[] = {
      {"empty", "", ',', B::OhneAngabe, 0},
      {"blanks only", "    ", ',', B::OhneAngabe, 0},
      {"whole euros", "450", ',', B::Gueltig, 45000},
      {"blanks around", "  450,5  ", ',', B::Gueltig, 45050},
      {"plus sign", "+450,05", ',', B::Gueltig, 45005},
      {"comma", "450,05", ',', B::Gueltig, 45005},
      {"point", "450.05", '.', B::Gueltig, 45005},
      {"separator without decimals", "450,", ',', B::Gueltig, 45000},
      {"decimals without euros", ",05", ',', B::Gueltig, 5},
      {"leading zeros", "000450,00", ',', B::Gueltig, 45000},
      {"trailing zeros below the cent", "450,050000", ',', B::Gueltig, 45005},
      {"exponent", "4,5e2", ',', B::Gueltig, 45000},
      {"capital exponent with sign", "45005E-2", ',', B::Gueltig, 45005},
      {"exponent to the cent", "1e-2", ',', B::Gueltig, 1},
      {"huge exponent of zero digits", "0e999999999999", ',', B::NichtPositiv, 0},
      {"one cent", "0,01", ',', B::Gueltig, 1},
      {"the largest amount", "9999999,99", ',', B::Gueltig, kHoechstbetrag},
      {"the largest amount by exponent", "9,99999999e6", ',', B::Gueltig, kHoechstbetrag},
      {"zero", "0", ',', B::NichtPositiv, 0},
      {"zero with decimals", "0,00", ',', B::NichtPositiv, 0},
      {"minus zero", "-0", ',', B::NichtPositiv, 0},
      {"negative", "-450", ',', B::NichtPositiv, 0},
      {"negative finer than a cent", "-0,001", ',', B::NichtPositiv, 0},
      {"a tenth of a cent", "0,001", ',', B::ZuVieleNachkommastellen, 0},
      {"half a cent on top", "450,005", ',', B::ZuVieleNachkommastellen, 0},
      {"tiny by exponent", "1e-46", ',', B::ZuVieleNachkommastellen, 0},
      {"exponent moves the fraction to the cent", "1,001e1", ',', B::Gueltig, 1001},
      {"one cent above the largest", "10000000", ',', B::ZuGross, 0},
      {"above the largest but finer than a cent", "9999999,991", ',', B::ZuVieleNachkommastellen, 0},
      {"beyond single precision", "3,5e38", ',', B::ZuGross, 0},
      {"far too many digits", "123456789012345678901234567890", ',', B::ZuGross, 0},
      {"huge exponent", "1e999999999999", ',', B::ZuGross, 0},
      {"point under the comma", "450.05", ',', B::KeineZahl, 0},
      {"comma under the point", "450,05", '.', B::KeineZahl, 0},
      {"thousands point", "1.000", ',', B::KeineZahl, 0},
      {"thousands point and comma", "1.000,50", ',', B::KeineZahl, 0},
      {"thousands comma under the point", "1,000.50", '.', B::KeineZahl, 0},
      {"thousands blank", "1 000", ',', B::KeineZahl, 0},
      {"unit", "450 Euro", ',', B::KeineZahl, 0},
      {"euro sign", "450€", ',', B::KeineZahl, 0},
      {"two signs", "+-450", ',', B::KeineZahl, 0},
      {"sign only", "-", ',', B::KeineZahl, 0},
      {"separator only", ",", ',', B::KeineZahl, 0},
      {"exponent without digits", "4e", ',', B::KeineZahl, 0},
      {"exponent without mantissa", "e2", ',', B::KeineZahl, 0},
      {"tab", "\t450", ',', B::KeineZahl, 0},
      {"no-break space", "\xc2\xa0" "450", ',', B::KeineZahl, 0},
      {"infinity", "inf", ',', B::KeineZahl, 0},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    // The finding and the cents are both checked in every case, so a refused text must also leave
    // Cent at 0.
    const TBetrag betrag = BetragLesen(f.text, f.trenn);
    EXPECT_EQ(betrag.Befund, f.befund) << f.name << ": \"" << f.text << '"';
    EXPECT_EQ(betrag.Cent, f.cent) << f.name << ": \"" << f.text << '"';
  }
}

// Amounts are printed as whole euros without grouping, always two decimals, and a minus sign for
// negatives. The most negative TCent still prints all its digits.
TEST(BetragFormatieren, ZweiStellenOhneTausendertrenner) {
  struct Fall {
    TCent cent;
    const char* komma;
  };
  const Fall faelle[] = {
      {0, "0,00"},
      {1, "0,01"},
      {10, "0,10"},
      {45005, "450,05"},
      {12345678, "123456,78"},
      {kHoechstbetrag, "9999999,99"},
      {-1, "-0,01"},
      {-45000, "-450,00"},
      {std::numeric_limits<TCent>::min(), "-92233720368547758,08"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(BetragFormatieren(f.cent, ','), f.komma) << f.cent;
    // The point form is made by replacing the single comma, so every case is checked under both
    // separators.
    std::string punkt = f.komma;
    punkt[punkt.find(',')] = '.';
    EXPECT_EQ(BetragFormatieren(f.cent, '.'), punkt) << f.cent;
  }
}

TEST(BetragFormatieren, LiestSichZuDenselbenCentZurueck) {
  // Only positive amounts up to kHoechstbetrag are used, since zero and negatives would read back
  // as NichtPositiv rather than Gueltig.
  for (const TCent cent : {TCent{1}, TCent{99}, TCent{100}, TCent{45005}, kHoechstbetrag})
    for (const char trenn : {',', '.'}) {
      const TBetrag zurueck = BetragLesen(BetragFormatieren(cent, trenn), trenn);
      EXPECT_EQ(zurueck.Befund, TBetragsbefund::Gueltig) << cent;
      EXPECT_EQ(zurueck.Cent, cent) << cent;
    }
}

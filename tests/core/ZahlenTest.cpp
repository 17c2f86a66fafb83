/*
 * Tests the number handling in core/Zahlen.h. ZahlLesen takes a signed decimal with the given
 * separator and an optional exponent, and accepts plain spaces around it but nothing else.
 * WohnflaecheLesen rounds to the nearest float and refuses values that would overflow it.
 * ZahlFormatieren prints two rounded decimals while seven significant digits suffice, and exponent
 * form beyond that. The last test checks that formatting and reading back return the same float.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "core/Zahlen.h"

// Expected values are exact long double literals, so each parse must be correctly rounded, not
// just close.
TEST(ZahlLesen, NimmtDieGrammatikAn) {
  struct Fall {
    const char* text;
    char trenn;
    long double wert;
  };
  const Fall faelle[] = {
      {"75", ',', 75.0L},
      {" 75 ", ',', 75.0L},
      {"+75", ',', 75.0L},
      {"-5", ',', -5.0L},
      {"75,5", ',', 75.5L},
      {"75.5", '.', 75.5L},
      {"75,", ',', 75.0L},  // a separator without decimals still means 75
      {",5", ',', 0.5L},    // so does a fraction without integer digits
      {"-,25", ',', -0.25L},
      {"1e2", ',', 100.0L},
      {"1E-2", ',', 0.01L},
      {"  -0,25E1 ", ',', -2.5L},
      {"1,5e+1", ',', 15.0L},
      {"1e0000000000000000000002", ',', 100.0L},
      {"0,15", ',', 0.15L},  // correctly rounded, like the compiler's literal
      {"49,99999", ',', 49.99999L},
      {"1e-99999", ',', 0.0L},  // underflows to zero, which is a number
      {"000000000000000000000000000000000000001", ',', 1.0L},
  };
  for (const Fall& f : faelle) {
    const std::optional<long double> wert = ZahlLesen(f.text, f.trenn);
    EXPECT_TRUE(wert.has_value()) << '"' << f.text << '"';
    // EXPECT instead of ASSERT keeps the loop going, so the guard is needed before dereferencing
    // an empty optional.
    if (wert) {
      EXPECT_EQ(*wert, f.wert) << '"' << f.text << '"';
    }
  }
}

// Overflow to infinity ("1e99999") is refused, while underflow ("1e-99999") was accepted above as
// zero.
TEST(ZahlLesen, LehntAllesAndereAb) {
  // clang-format off
  const char* const comma[] = {
      "", " ", ",", "+", "-", "+,", "75.5", "1.000", "1 000", "7 5", "1e", "1e+", "e5", ",e5",
      "inf", "nan", "INF", "0x10", "--5", "+-5", "5,5,5", "75 qm", "75m²", "\t75", "75\t",
      "75\n", "1e99999", "-1e99999",
      "\xd9\xa7\xd9\xa5",          // Arabic-Indic digits
      "\xef\xbc\x97\xef\xbc\x95",  // full-width digits
      ("\xc2\xa0" "75"),           // no-break space is no blank
  };
  // clang-format on
  for (const char* text : comma)
    EXPECT_FALSE(ZahlLesen(text, ',').has_value()) << '"' << text << '"';
  // With '.' as separator, a comma is just a stray character.
  EXPECT_FALSE(ZahlLesen("75,5", '.').has_value());
  // The explicit length keeps the embedded NUL, so reading must cover all three bytes and not stop
  // after "7".
  EXPECT_FALSE(ZahlLesen(std::string_view("7\0"
                                          "5",
                                          3),
                         ',')
                   .has_value());
}

TEST(WohnflaecheLesen, HaeltDenNaechstenFloatUndLehntZuGrosseAb) {
  EXPECT_EQ(WohnflaecheLesen("49,99999", ','), 49.99999f);
  EXPECT_LT(*WohnflaecheLesen("49,99999", ','), 50.0f);
  // With one more nine, the nearest float is 50 itself, so the area no longer lies below 50.
  EXPECT_EQ(WohnflaecheLesen("49,999999", ','), 50.0f);
  EXPECT_GT(*WohnflaecheLesen("100,00001", ','), 100.0f);
  EXPECT_EQ(WohnflaecheLesen("100,000001", ','), 100.0f);
  // Underflow gives zero, not a refusal; whether zero is usable is decided elsewhere.
  EXPECT_EQ(WohnflaecheLesen("1e-50", ','), 0.0f);
  EXPECT_EQ(WohnflaecheLesen("3,402823567e38", ','), FLT_MAX);
  // The point where rounding would reach infinity lies between these two texts, so the first still
  // gives FLT_MAX.
  EXPECT_FALSE(WohnflaecheLesen("3,402823568e38", ',').has_value());
  EXPECT_FALSE(WohnflaecheLesen("1e39", ',').has_value());
  EXPECT_FALSE(WohnflaecheLesen("-1e39", ',').has_value());
  EXPECT_FALSE(WohnflaecheLesen("abc", ',').has_value());
}

TEST(ZahlFormatieren, FestkommaMitZweiStellenUndSiebenGeltendenZiffern) {
  struct Fall {
    long double wert;
    const char* komma;
    const char* punkt;
  };
  // Example: 9999999.996 rounds to 10000000.00, which has eight integer digits, so exponent form
  // gives "1E7" with trailing mantissa zeros dropped. Likewise -0.001 rounds to "0,00" without a
  // minus sign.
  const Fall faelle[] = {
      {26.98499929904937744140625L, "26,98", "26.98"},  // 2.57f * 10.5
      {123456.785L, "123456,80", "123456.80"},
      {1234567.891L, "1234568,00", "1234568.00"},
      {1234567.5L, "1234568,00", "1234568.00"},  // half away from zero
      {12345678.9L, "1,234568E7", "1.234568E7"},
      {9999999.996L, "1E7", "1E7"},  // the carry makes eight integer digits
      {99999999.9L, "1E8", "1E8"},
      {1e20L, "1E20", "1E20"},
      {-12345678.9L, "-1,234568E7", "-1.234568E7"},
      {0.0L, "0,00", "0.00"},
      {-0.0L, "0,00", "0.00"},
      {-0.001L, "0,00", "0.00"},
      {-2.5L, "-2,50", "-2.50"},
      {0.125L, "0,13", "0.13"},
      {0.005L, "0,01", "0.01"},
      {0.004L, "0,00", "0.00"},
      {4.4f, "4,40", "4.40"},
      {4.75f, "4,75", "4.75"},
      {2.675f, "2,67", "2.67"},  // the single lies just below 2.675
      {49.99999f, "50,00", "50.00"},
      {100.00001f, "100,00", "100.00"},
      // 18 significant digits first: this value just below 0.125 becomes 0.125.
      {std::nextafter(0.125L, 0.0L), "0,13", "0.13"},
  };
  for (const Fall& f : faelle) {
    // The cast only serves the failure message.
    EXPECT_EQ(ZahlFormatieren(f.wert, ','), f.komma) << static_cast<double>(f.wert);
    EXPECT_EQ(ZahlFormatieren(f.wert, '.'), f.punkt) << static_cast<double>(f.wert);
  }
}

TEST(ZahlFormatieren, LiestSichZumSelbenFloatZurueck) {
  // Two decimals are enough for every bound and floor area a tenant types.
  for (const char* text : {"4,91", "5,44", "75", "0,01", "12345,67", "1234567"}) {
    const float wert = *WohnflaecheLesen(text, ',');
    // The round trip holds because each text has at most seven significant digits, which the
    // formatter keeps.
    EXPECT_EQ(*WohnflaecheLesen(ZahlFormatieren(wert, ','), ','), wert) << text;
  }
}

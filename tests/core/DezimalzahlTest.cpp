/*
 * Checks DezimalzahlRunden, which rounds a sign, a decimal digit string and a power of ten to the
 * nearest long double, and ExakteZiffern, which gives the exact decimal digits of a long double.
 * Expected values come from a table of known results, from std::from_chars or strtold on the same
 * digits, and from printf's exact %Le output. Small helpers build exact decimal midpoints between
 * neighbouring long doubles by summing both exact expansions and halving the sum, so that ties and
 * tiny excesses can be tested. Results are compared bit for bit on the 80-bit extended encoding,
 * with fixed random seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/Dezimalzahl.h"

namespace {

using Grenzen = std::numeric_limits<long double>;

// %La prints the hexadecimal floating form, so failure messages show the exact bits rather than a
// rounded decimal.
std::string Hex(long double w) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%La", w);
  return puffer;
}

// Compares the ten meaningful bytes, so the sign of zero counts too.
::testing::AssertionResult Bitgleich(long double erwartet, long double ist) {
  // Only the ten bytes holding the 64-bit significand and the 16-bit sign and exponent are
  // compared; any storage past them is padding with unspecified contents.
  if (std::memcmp(&erwartet, &ist, 10) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected " << Hex(erwartet) << ", got " << Hex(ist);
}

// TDezimalziffern means 0.Ziffern × 10^Exponent, while DezimalzahlRunden takes an integer digit
// string times 10^exponent10, so the digit count is subtracted. For example, "125" with Exponent 0
// (0.125) becomes 125e-3.
long double Runden(const TDezimalziffern& z) {
  return DezimalzahlRunden(z.Negativ, z.Ziffern, z.Exponent - static_cast<long>(z.Ziffern.size()));
}

// Canonical encodings only: integer bit set exactly when the exponent field is nonzero.
long double ZufallsWert(std::mt19937_64& zufall, int feldVon = 0, int feldBis = 0x7ffe) {
  std::uint64_t signifikand = zufall();
  const auto feld =
      static_cast<std::uint16_t>(std::uniform_int_distribution<int>(feldVon, feldBis)(zufall));
  if (feld != 0)
    signifikand |= std::uint64_t{1} << 63;
  else
    signifikand &= ~(std::uint64_t{1} << 63);
  // Bit 15 of the top half is the sign and is drawn at random. The default field range stops at
  // 0x7ffe, so infinities and NaNs never come out.
  const std::uint16_t oben = static_cast<std::uint16_t>(feld | ((zufall() & 1) << 15));
  long double w = 0;
  std::memcpy(&w, &signifikand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&w) + 8, &oben, 2);
  return w;
}

// Decimal helpers for building exact midpoints of positive values.
// The places [unten, oben) of 0.Ziffern * 10^Exponent as one digit string.
std::string Stellen(const TDezimalziffern& z, long oben, long unten) {
  // Index j of s stands for the place 10^(oben-1-j), so digit i of z, at place Exponent-1-i, goes
  // to index oben-Exponent+i. The range must cover all of z's digits. For example, "25" with
  // Exponent 0, oben 1 and unten -2 gives "025".
  std::string s(static_cast<std::size_t>(oben - unten), '0');
  for (std::size_t i = 0; i < z.Ziffern.size(); ++i)
    s[static_cast<std::size_t>(oben - z.Exponent) + i] = z.Ziffern[i];
  return s;
}

TDezimalziffern Normiert(const std::string& s, long oben) {
  // Leading and trailing zeros are stripped, and the exponent drops by one for each leading zero.
  // An all-zero string gives the default value: empty digits, meaning zero.
  const std::size_t erste = s.find_first_not_of('0');
  if (erste == std::string::npos) return {};
  const std::size_t letzte = s.find_last_not_of('0');
  return {false, s.substr(erste, letzte + 1 - erste), oben - static_cast<long>(erste)};
}

// a + b, exactly.
TDezimalziffern Summe(const TDezimalziffern& a, const TDezimalziffern& b) {
  // oben reserves one place above the higher leading digit for a final carry; unten is the lowest
  // place either number uses. The digits are then added from the right.
  const long oben = std::max(a.Exponent, b.Exponent) + 1;
  const long unten = std::min(a.Exponent - static_cast<long>(a.Ziffern.size()),
                              b.Exponent - static_cast<long>(b.Ziffern.size()));
  std::string sa = Stellen(a, oben, unten);
  const std::string sb = Stellen(b, oben, unten);
  int uebertrag = 0;
  for (std::size_t i = sa.size(); i-- > 0;) {
    const int summe = (sa[i] - '0') + (sb[i] - '0') + uebertrag;
    sa[i] = static_cast<char>('0' + summe % 10);
    uebertrag = summe / 10;
  }
  return Normiert(sa, oben);
}

// a / 2, exactly.
TDezimalziffern Haelfte(const TDezimalziffern& a) {
  // One place is added below the last digit because halving an odd digit leaves a 5 there. For
  // example, 0.3 becomes "30", halves to "15", and comes back as 0.15.
  std::string s = Stellen(a, a.Exponent, a.Exponent - static_cast<long>(a.Ziffern.size()) - 1);
  int rest = 0;
  for (char& c : s) {
    const int v = rest * 10 + (c - '0');
    c = static_cast<char>('0' + v / 2);
    rest = v % 2;
  }
  return Normiert(s, a.Exponent);
}

// The decimal value just above / just below z, with `laenge` extra digits.
TDezimalziffern DarueberMit(TDezimalziffern z, std::size_t laenge) {
  // The result is z plus 10^-laenge of its last place, so the excess sits laenge digits below the
  // midpoint. DarunterMit subtracts the same amount.
  z.Ziffern.append(laenge - 1, '0');
  z.Ziffern += '1';
  return z;
}
TDezimalziffern DarunterMit(TDezimalziffern z, std::size_t laenge) {
  --z.Ziffern.back();  // the last significant digit is never 0
  z.Ziffern.append(laenge, '9');
  return z;
}

// from_chars must consume the whole text; otherwise the expectation fails, but w is still
// returned.
long double FromChars(const std::string& text) {
  long double w = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), w);
  EXPECT_EQ(ende, text.data() + text.size()) << text;
  // libstdc++ reports subnormal results as out of range too and then leaves w
  // alone; strtold in the "C" locale gives the same correctly rounded value.
  if (fehler == std::errc::result_out_of_range) return std::strtold(text.c_str(), nullptr);
  EXPECT_EQ(fehler, std::errc{}) << text;
  return w;
}

struct Fall {
  bool negativ;
  std::string ziffern;
  long exponent10;
  long double erwartet;
};

// Empty or all-zero digits give a zero that keeps the sign, and leading or trailing zeros never
// change the value. Exponents as extreme as LONG_MAX and LONG_MIN must still give infinity or
// zero. Between 2^64 and 2^65 neighbours are 2 apart. So 2^64+1 is a tie between 2^64 (even
// significand) and 2^64+2 (odd) and goes down, while 2^64+3 goes up to 2^64+4.
TEST(DezimalzahlRunden, BekannteWerte) {
  const std::string lang(100000, '7');
  const std::vector<Fall> faelle = {
      {false, "", 0, 0.0L},
      {true, "", 7, -0.0L},
      {true, "0000", -3, -0.0L},
      {false, "0001", 0, 1.0L},
      {false, "1000", -3, 1.0L},
      {false, "755", -1, 75.5L},
      {false, "4999999", -5, 49.99999L},
      {false, "15", -2, 0.15L},
      {false, "0015000", -5, 0.15L},
      {false, "2698499929904937744140625", -23, 26.98499929904937744140625L},
      {false, "18446744073709551615", 0, 18446744073709551615.0L},
      {false, "18446744073709551617", 0, 18446744073709551616.0L},  // tie, even below
      {false, "18446744073709551619", 0, 18446744073709551620.0L},  // tie, even above
      {false, "1", 4932, 1e4932L},
      {false, "1", 4933, Grenzen::infinity()},
      {true, "1", 100001, -Grenzen::infinity()},
      {false, "1", 1000000000000000L, Grenzen::infinity()},
      {false, "1", LONG_MAX, Grenzen::infinity()},
      {false, "1", -4950, 1e-4950L},
      {false, "1", -4951, 0.0L},  // below half the smallest subnormal
      {true, "1", -1000000000000000L, -0.0L},
      {false, "1", LONG_MIN, 0.0L},
      {false, "000000000000000000000000000001", -30, 1e-30L},
      {false, lang, -100000, 0.7777777777777777777777777777777777L},
      {false, lang, 100000, Grenzen::infinity()},
      {false, lang, -104952, 0.0L},
  };
  // Only 40 digits are printed on failure, which keeps messages short for the 100000-digit inputs.
  for (const auto& f : faelle)
    EXPECT_TRUE(Bitgleich(f.erwartet, DezimalzahlRunden(f.negativ, f.ziffern, f.exponent10)))
        << f.ziffern.substr(0, 40) << " e" << f.exponent10;
}

TEST(DezimalzahlRunden, StimmtMitFromCharsUeberein) {
  std::mt19937_64 zufall(42);
  for (int i = 0; i < 3000; ++i) {
    // Mostly short inputs, some just past the fast path, a few long ones.
    const int art = i % 10;
    // About 60% of the lengths are 1 to 19 digits, 30% are 20 to 59, and 10% are 100 to 3099.
    const std::size_t laenge = art < 6   ? 1 + zufall() % 19
                               : art < 9 ? 20 + zufall() % 40
                                         : 100 + zufall() % 3000;
    std::string ziffern(laenge, '0');
    for (char& c : ziffern) c = static_cast<char>('0' + zufall() % 10);
    const long l = static_cast<long>(laenge);
    // Every third case takes an exponent from -30 to 30. The rest take exponent10 from -4955-l to
    // 4934-l, so the value's magnitude runs from below the smallest subnormal to past the largest
    // finite long double.
    const long exponent10 = i % 3 == 0 ? static_cast<long>(zufall() % 61) - 30
                                       : static_cast<long>(zufall() % 9890) - 4955 - l;
    const long double erwartet = FromChars(ziffern + "e" + std::to_string(exponent10));
    EXPECT_TRUE(Bitgleich(erwartet, DezimalzahlRunden(false, ziffern, exponent10)))
        << ziffern.substr(0, 60) << " e" << exponent10;
    // Negation is exact, so the negative input must give the bitwise negated result, including
    // -0.0 where the result rounds to zero.
    EXPECT_TRUE(Bitgleich(-erwartet, DezimalzahlRunden(true, ziffern, exponent10)));
  }
  // Far more digits than are ever needed to decide the rounding.
  for (const long exponent10 : {-100000L, -104933L, -104940L, -95070L}) {
    std::string ziffern(100000, '0');
    for (char& c : ziffern) c = static_cast<char>('0' + zufall() % 10);
    const long double erwartet = FromChars(ziffern + "e" + std::to_string(exponent10));
    EXPECT_TRUE(Bitgleich(erwartet, DezimalzahlRunden(false, ziffern, exponent10))) << exponent10;
  }
}

// Reads the 64-bit significand from the first eight bytes; its lowest bit decides which neighbour
// wins a tie.
bool SignifikandGerade(long double w) {
  std::uint64_t signifikand;
  std::memcpy(&signifikand, &w, 8);
  return signifikand % 2 == 0;
}

// Exact midpoints between neighbours: a tie goes to the even one; any excess,
// however far down in the digits, decides the direction.
TEST(DezimalzahlRunden, Mittelpunkte) {
  const long double kleinsteNormale = Grenzen::min();
  // Each pair is two adjacent values. For Grenzen::max() the upper neighbour is infinity, and the
  // midpoint is built from 2^16384 instead.
  std::vector<std::pair<long double, long double>> paare = {
      {0.0L, Grenzen::denorm_min()},
      {Grenzen::denorm_min(), 2 * Grenzen::denorm_min()},
      {std::nextafter(kleinsteNormale, 0.0L), kleinsteNormale},
      {kleinsteNormale, std::nextafter(kleinsteNormale, 1.0L)},
      {std::nextafter(1.0L, 0.0L), 1.0L},
      {1.0L, std::nextafter(1.0L, 2.0L)},
      {0.15L, std::nextafter(0.15L, 1.0L)},
      {std::nextafter(1e4000L, 0.0L), 1e4000L},
      {Grenzen::max(), Grenzen::infinity()},
  };
  std::mt19937_64 zufall(7);
  for (int i = 0; i < 20; ++i) {
    // abs removes the sign, and the exponent field stops at 0x7ffd, so the next value up is still
    // finite.
    const long double w = std::abs(ZufallsWert(zufall, 0, 0x7ffd));
    paare.emplace_back(w, std::nextafter(w, Grenzen::infinity()));
  }
  // Past the largest finite value the next step would be 2^16384.
  const TDezimalziffern zweiHoch16383 = ExakteZiffern(std::ldexp(1.0L, 16383));
  for (const auto& [unten, oben] : paare) {
    // 2^16384 has no long double, so its exact digits come from adding 2^16383 to itself in
    // decimal.
    const TDezimalziffern obenZiffern =
        std::isinf(oben) ? Summe(zweiHoch16383, zweiHoch16383) : ExakteZiffern(oben);
    const TDezimalziffern mitte = Haelfte(Summe(ExakteZiffern(unten), obenZiffern));
    // Grenzen::max() has every significand bit set, so it is odd and its tie rounds to infinity.
    // Between 0 and denorm_min the tie rounds to 0.
    const long double gerade = SignifikandGerade(unten) ? unten : oben;
    for (bool negativ : {false, true}) {
      const long double v = negativ ? -1.0L : 1.0L;
      auto mit = [negativ](TDezimalziffern z) {
        z.Negativ = negativ;
        return Runden(z);
      };
      SCOPED_TRACE(Hex(v * unten));
      // An excess at the very next digit, or 100000 digits further down, must move the result off
      // the tie in either direction.
      EXPECT_TRUE(Bitgleich(v * gerade, mit(mitte)));
      EXPECT_TRUE(Bitgleich(v * oben, mit(DarueberMit(mitte, 1))));
      EXPECT_TRUE(Bitgleich(v * oben, mit(DarueberMit(mitte, 100000))));
      EXPECT_TRUE(Bitgleich(v * unten, mit(DarunterMit(mitte, 1))));
      EXPECT_TRUE(Bitgleich(v * unten, mit(DarunterMit(mitte, 100000))));
    }
  }
}

// Zero gives empty digits and Exponent 0, keeping its sign. 1024 is "1024" with Exponent 4, that
// is 0.1024 × 10^4. In the last case a float times 10.5 fits in the 64-bit significand, so the
// product is exact and its full expansion is known.
TEST(ExakteZiffern, BekannteWerte) {
  struct ZFall {
    long double wert;
    bool negativ;
    std::string ziffern;
    long exponent;
  };
  const std::vector<ZFall> faelle = {
      {0.0L, false, "", 0},
      {-0.0L, true, "", 0},
      {1.0L, false, "1", 1},
      {-0.5L, true, "5", 0},
      {1024.0L, false, "1024", 4},
      {1e20L, false, "1", 21},
      {std::ldexp(1.0L, 64), false, "18446744073709551616", 20},
      {std::ldexp(1.0L, -3), false, "125", 0},
      {2.5699999332427978515625f * 10.5L, false, "2698499929904937744140625", 2},
  };
  for (const auto& f : faelle) {
    const TDezimalziffern z = ExakteZiffern(f.wert);
    EXPECT_EQ(f.negativ, z.Negativ) << Hex(f.wert);
    EXPECT_EQ(f.ziffern, z.Ziffern) << Hex(f.wert);
    EXPECT_EQ(f.exponent, z.Exponent) << Hex(f.wert);
  }
}

// Besides the edge values, 1500 random values are drawn, plus 500 with an exponent field within 70
// of the bias 16383, that is near magnitude 1.
TEST(ExakteZiffern, StimmtMitPrintfUebereinUndRundetZurueck) {
  std::mt19937_64 zufall(1234);
  std::vector<long double> werte = {Grenzen::max(), Grenzen::denorm_min(),
                                    Grenzen::min(), std::nextafter(Grenzen::min(), 0.0L),
                                    0.1L,           -26.98499929904937744140625L};
  for (int i = 0; i < 1500; ++i) werte.push_back(ZufallsWert(zufall));
  for (int i = 0; i < 500; ++i) werte.push_back(ZufallsWert(zufall, 16383 - 70, 16383 + 70));
  // The exact expansions of subnormals run to thousands of digits, hence the large buffer.
  std::vector<char> puffer(20000);
  for (long double w : werte) {
    SCOPED_TRACE(Hex(w));
    const TDezimalziffern z = ExakteZiffern(w);
    EXPECT_FALSE(z.Ziffern.empty());
    // Skipping here avoids calling front() and back() on an empty string after the failed
    // expectation.
    if (z.Ziffern.empty()) continue;
    EXPECT_NE('0', z.Ziffern.front());
    EXPECT_NE('0', z.Ziffern.back());
    EXPECT_EQ(std::signbit(w), z.Negativ);
    // printf prints exact digits: ours followed by nothing but zeros.
    const int stellen = static_cast<int>(z.Ziffern.size()) + 3;
    std::snprintf(puffer.data(), puffer.size(), "%.*Le", stellen, std::abs(w));
    const std::string text = puffer.data();
    const std::size_t e = text.find('e');
    // The decimal point at index 1 is dropped. abs(w) keeps a sign out of the text.
    const std::string gedruckt = text.substr(0, 1) + text.substr(2, e - 2);
    EXPECT_EQ(z.Ziffern + "0000", gedruckt) << Hex(w);
    // printf's d.ddd × 10^X equals 0.dddd × 10^(X+1), so X must be Exponent - 1.
    EXPECT_EQ(z.Exponent - 1, std::stol(text.substr(e + 1))) << Hex(w);
    // Rounding the exact digits again must give w back bit for bit, sign included.
    EXPECT_TRUE(Bitgleich(w, Runden(z)));
  }
}

}  // namespace

/*
 * Converts exactly between decimal digit strings and x87 extended-precision values.
 * DezimalzahlRunden takes a fast path when the digits and the power of ten are both exact;
 * otherwise it builds the digits into a base-2^32 integer, puts the power of five into numerator
 * or denominator, aligns both and long-divides 65 bits, and Runden rounds that quotient with a
 * sticky bit. ExakteZiffern goes the other way: it reads the bits from memory and multiplies the
 * significand by powers of two or five in base-10^9 limbs before printing them.
 */
#include "core/Dezimalzahl.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::min_exponent == -16381 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the conversions below assume x87 extended precision");

namespace {

// Weight of the last significand bit of the smallest subnormal, and the
// largest exponent of that bit for finite values.
constexpr long long kKleinsterBitExponent = -16445;
// The smallest normal is 2^-16382, so a subnormal's last bit weighs 2^-16445; finite values stay
// below 2^16384, so the top bit weighs at most 2^16383 and the last 2^16320.
constexpr long long kGroessterBitExponent = 16320;

// Every midpoint between adjacent extended values has at most 11515
// significant digits. Beyond this many digits the rest of the input can only
// tell on which side of a midpoint the value lies, and one nonzero digit in
// its place tells the same.
constexpr std::size_t kMaxZiffern = 12000;

constexpr std::uint32_t kFuenfHoch13 = 1220703125u;
constexpr std::array<std::uint32_t, 13> kFuenferpotenz = {
    1u,     5u,      25u,      125u,     625u,      3125u,     15625u,
    78125u, 390625u, 1953125u, 9765625u, 48828125u, 244140625u};
constexpr std::array<std::uint32_t, 10> kZehnerpotenz32 = {
    1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u, 1000000000u};

// Powers of ten up to 10^27 are exact in extended precision (5^27 < 2^64).
constexpr std::array<long double, 28> kZehnerpotenz = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// Unsigned integer, base 2^32, least significant limb first, no leading zero limbs.
using Ganzzahl = std::vector<std::uint32_t>;

// Computes a = a * faktor + summand with a carry below 2^32. On an empty a a nonzero summand
// becomes the only limb, which is how the first digit block enters.
void MalKlein(Ganzzahl& a, std::uint32_t faktor, std::uint32_t summand = 0) {
  std::uint64_t uebertrag = summand;
  for (auto& limb : a) {
    const std::uint64_t t = std::uint64_t{limb} * faktor + uebertrag;
    limb = static_cast<std::uint32_t>(t);
    uebertrag = t >> 32;
  }
  if (uebertrag != 0) a.push_back(static_cast<std::uint32_t>(uebertrag));
}

void MalFuenfHoch(Ganzzahl& a, long long k) {
  for (; k >= 13; k -= 13) MalKlein(a, kFuenfHoch13);
  if (k > 0) MalKlein(a, kFuenferpotenz[static_cast<std::size_t>(k)]);
}

long long Bitlaenge(const Ganzzahl& a) {
  return a.empty() ? 0 : 32 * static_cast<long long>(a.size() - 1) + std::bit_width(a.back());
}

// Shifts toward higher bits, first within limbs, then by inserting zero limbs at the low end. A
// non-positive shift does nothing, so callers may pass a difference of either sign.
void Linksschieben(Ganzzahl& a, long long bits) {
  if (a.empty() || bits <= 0) return;
  const unsigned rest = static_cast<unsigned>(bits % 32);
  if (rest != 0) {
    std::uint32_t uebertrag = 0;
    for (auto& limb : a) {
      const std::uint32_t naechster = limb >> (32 - rest);
      limb = (limb << rest) | uebertrag;
      uebertrag = naechster;
    }
    if (uebertrag != 0) a.push_back(uebertrag);
  }
  a.insert(a.begin(), static_cast<std::size_t>(bits / 32), 0u);
}

// Comparing sizes first is valid only because neither operand has leading zero limbs.
int Vergleichen(const Ganzzahl& a, const Ganzzahl& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

// a -= b, requires a >= b.
void Abziehen(Ganzzahl& a, const Ganzzahl& b) {
  std::uint64_t borgen = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::uint64_t abzug = (i < b.size() ? b[i] : 0u) + borgen;
    borgen = abzug > a[i] ? 1 : 0;
    a[i] = static_cast<std::uint32_t>(a[i] - abzug);
  }
  while (!a.empty() && a.back() == 0) a.pop_back();
}

// (hoch + rund/2 + a tiny bit if klebrig) * 2^bitExponent, hoch with its top bit set,
// rounded to nearest even.
long double Runden(bool negativ, std::uint64_t hoch, bool rund, bool klebrig, long long bitExponent,
                   TRundung rundung) {
  // Below the subnormal range hoch is shifted right by d so its last bit lands on the smallest
  // weight; the highest bit shifted out becomes the rounding bit, the rest joins the sticky bit.
  // E.g. bitExponent -16447 gives d = 2. d = 64 is handled apart because shifting by 64 is
  // undefined.
  if (bitExponent < kKleinsterBitExponent) {
    const long long verschiebung = kKleinsterBitExponent - bitExponent;
    if (verschiebung > 64) return negativ ? -0.0L : 0.0L;  // below half the smallest subnormal
    const auto d = static_cast<unsigned>(verschiebung);
    const std::uint64_t unten = d == 64 ? hoch : hoch & ((std::uint64_t{1} << d) - 1);
    const std::uint64_t halb = std::uint64_t{1} << (d - 1);
    klebrig = klebrig || rund || (unten & (halb - 1)) != 0;
    rund = (unten & halb) != 0;
    hoch = d == 64 ? 0 : hoch >> d;
    bitExponent = kKleinsterBitExponent;
  }
  if (rundung == TRundung::Ungerade) {
    if (rund || klebrig) hoch |= 1;
  } else if (rund && (klebrig || (hoch & 1) != 0)) {
    // All ones plus one wraps to 0; the significand becomes 2^63 one binade higher, which is why
    // the overflow test comes after rounding.
    if (++hoch == 0) {
      hoch = std::uint64_t{1} << 63;
      ++bitExponent;
    }
  }
  if (bitExponent > kGroessterBitExponent)
    return negativ ? -std::numeric_limits<long double>::infinity()
                   : std::numeric_limits<long double>::infinity();
  const long double betrag =
      std::ldexp(static_cast<long double>(hoch), static_cast<int>(bitExponent));
  return negativ ? -betrag : betrag;
}

}  // namespace

long double DezimalzahlRunden(bool negativ, std::string_view ziffern, long exponent10,
                              TRundung rundung) {
  const long double null = negativ ? -0.0L : 0.0L;
  const long double unendlich = negativ ? -std::numeric_limits<long double>::infinity()
                                        : std::numeric_limits<long double>::infinity();
  // Empty or all-zero digits give a zero with the requested sign.
  const std::size_t anfang = ziffern.find_first_not_of('0');
  if (anfang == std::string_view::npos) return null;
  const std::size_t ende = ziffern.find_last_not_of('0') + 1;
  std::string_view z = ziffern.substr(anfang, ende - anfang);
  // The digits are at least 1 now; checking before adding anything keeps the sums below in range.
  if (exponent10 > 100000) return unendlich;
  // Stripped trailing zeros move into the exponent: "01200" with exponent10 0 gives z = "12", e =
  // 2, so stellen = 4 and 1200 lies in [10^3, 10^4).
  long long e = static_cast<long long>(exponent10) + static_cast<long long>(ziffern.size() - ende);
  const auto n = static_cast<long long>(z.size());
  const long long stellen = n + e;  // value lies in [10^(stellen-1), 10^stellen)
  // With stellen above 4933 the value is at least 10^4933, above the largest finite value; below
  // -4950 it is under 10^-4951, less than half the smallest subnormal.
  if (stellen > 4933) return unendlich;
  if (stellen < -4950) return null;

  // Up to 19 digits fit exactly in 64 bits and 10^27 is the largest exact power; the single
  // operation rounds to nearest, so this path serves only Naechste.
  if (rundung == TRundung::Naechste && n <= 19 && e >= -27 && e <= 27) {
    // Both operands are exact, so one multiplication or division rounds correctly.
    std::uint64_t d = 0;
    for (char c : z) d = d * 10 + static_cast<std::uint64_t>(c - '0');
    long double w = static_cast<long double>(d);
    if (e > 0) w *= kZehnerpotenz[static_cast<std::size_t>(e)];
    if (e < 0) w /= kZehnerpotenz[static_cast<std::size_t>(-e)];
    return negativ ? -w : w;
  }

  // Trailing zeros are already gone, so a cut tail is nonzero and one appended digit 1 stands for
  // it. With 12005 digits five are dropped, e grows by 4, and the extra digit restores the fifth
  // place.
  const bool abgeschnitten = z.size() > kMaxZiffern;
  if (abgeschnitten) {
    e += static_cast<long long>(z.size() - kMaxZiffern) - 1;
    z = z.substr(0, kMaxZiffern);
  }
  Ganzzahl zaehler;
  zaehler.reserve(z.size() / 9 + 2);
  for (std::size_t i = 0; i < z.size(); i += 9) {
    const std::size_t laenge = std::min<std::size_t>(9, z.size() - i);
    std::uint32_t block = 0;
    for (std::size_t j = i; j < i + laenge; ++j)
      block = block * 10 + static_cast<std::uint32_t>(z[j] - '0');
    MalKlein(zaehler, kZehnerpotenz32[laenge], block);
  }
  if (abgeschnitten) MalKlein(zaehler, 10, 1);

  // value = zaehler / nenner * 2^bitExponent
  Ganzzahl nenner{1};
  // 10^e = 5^e * 2^e: the power of two goes into bitExponent, the power of five into the numerator
  // or, for negative e, the denominator.
  long long bitExponent = e;
  if (e >= 0)
    MalFuenfHoch(zaehler, e);
  else
    MalFuenfHoch(nenner, -e);
  // Equal bit lengths put the quotient in (1/2, 2): bz = 10, bn = 3 shifts the denominator by 7
  // and adds 7 to bitExponent.
  const long long bz = Bitlaenge(zaehler), bn = Bitlaenge(nenner);
  Linksschieben(zaehler, bn - bz);
  Linksschieben(nenner, bz - bn);
  bitExponent += bz - bn;
  if (Vergleichen(zaehler, nenner) < 0) {
    Linksschieben(zaehler, 1);
    --bitExponent;
  }
  // Now 1 <= zaehler / nenner < 2: binary long division for 64 bits plus the rounding bit.
  std::uint64_t hoch = 0;
  for (int i = 0; i < 64; ++i) {
    hoch <<= 1;
    if (Vergleichen(zaehler, nenner) >= 0) {
      Abziehen(zaehler, nenner);
      hoch |= 1;
    }
    Linksschieben(zaehler, 1);
  }
  // The 65th bit is the rounding bit and any remainder the sticky bit; hoch's top bit weighs
  // 2^bitExponent, hence the -63.
  const bool rund = Vergleichen(zaehler, nenner) >= 0;
  if (rund) Abziehen(zaehler, nenner);
  return Runden(negativ, hoch, rund, !zaehler.empty(), bitExponent - 63, rundung);
}

TDezimalziffern ExakteZiffern(long double wert) {
  TDezimalziffern ergebnis;
  ergebnis.Negativ = std::signbit(wert);
  // x87 layout: 64-bit significand with explicit integer bit, then sign and 15-bit exponent.
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &wert, sizeof bytes);
  std::uint64_t signifikand;
  std::uint16_t vorzeichenExponent;
  std::memcpy(&signifikand, bytes, 8);
  std::memcpy(&vorzeichenExponent, bytes + 8, 2);
  const int feld = vorzeichenExponent & 0x7fff;
  // The all-ones exponent field (infinity, NaN) and a zero significand return no digits, with
  // Negativ still taken from the sign.
  if (feld == 0x7fff || signifikand == 0) return ergebnis;

  // value = signifikand * 2^e, then as an integer times 10^-k
  long long e = (feld == 0 ? 1 : feld) - 16383 - 63;
  const int nullen = std::countr_zero(signifikand);
  signifikand >>= nullen;
  e += nullen;
  // For negative e, s * 2^e = s * 5^k / 10^k, so the digits of s * 5^k are exact with the point
  // moved k places.
  const long long k = e < 0 ? -e : 0;

  constexpr std::uint32_t kBasis = 1000000000u;
  // Upper bound on base-10^9 limbs: log2(5) < 2.33, log10(2) < 0.302.
  const double bits = static_cast<double>(std::bit_width(signifikand)) +
                      (e >= 0 ? static_cast<double>(e) : 2.33 * static_cast<double>(k));
  const auto grenze = static_cast<std::size_t>(bits * 0.302 / 9) + 3;
  std::array<std::uint32_t, 48> lokal;
  std::vector<std::uint32_t> gross;
  std::uint32_t* limbs = lokal.data();
  if (grenze > lokal.size()) {
    gross.resize(grenze);
    limbs = gross.data();
  }
  std::size_t anzahl = 0;
  for (std::uint64_t s = signifikand; s != 0; s /= kBasis)
    limbs[anzahl++] = static_cast<std::uint32_t>(s % kBasis);
  const auto mal = [&](std::uint32_t faktor) {
    std::uint64_t uebertrag = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
      const std::uint64_t t = std::uint64_t{limbs[i]} * faktor + uebertrag;
      limbs[i] = static_cast<std::uint32_t>(t % kBasis);
      uebertrag = t / kBasis;
    }
    for (; uebertrag != 0; uebertrag /= kBasis)
      limbs[anzahl++] = static_cast<std::uint32_t>(uebertrag % kBasis);
  };
  if (e >= 0) {
    // Powers of two in steps of at most 2^29: e = 60 multiplies by 2^29, 2^29 and 2^2.
    for (long long r = e; r > 0; r -= 29) mal(std::uint32_t{1} << (r >= 29 ? 29 : r));
  } else {
    long long r = k;
    for (; r >= 13; r -= 13) mal(kFuenfHoch13);
    if (r > 0) mal(kFuenferpotenz[static_cast<std::size_t>(r)]);
  }

  std::string& text = ergebnis.Ziffern;
  text.reserve(anzahl * 9);
  char puffer[9];
  std::size_t p = 9;
  // The top limb is printed without leading zeros and every lower one padded to nine digits;
  // anzahl is at least 1 because the significand is nonzero.
  for (std::uint32_t v = limbs[anzahl - 1]; v != 0; v /= 10)
    puffer[--p] = static_cast<char>('0' + v % 10);
  text.append(puffer + p, 9 - p);
  for (std::size_t i = anzahl - 1; i-- > 0;) {
    std::uint32_t v = limbs[i];
    for (int j = 8; j >= 0; --j, v /= 10) puffer[j] = static_cast<char>('0' + v % 10);
    text.append(puffer, 9);
  }
  // Counted before trailing zeros are erased. For 0.5L the text is "5" and k = 1, so Exponent is
  // 0: 0.5 * 10^0.
  ergebnis.Exponent = static_cast<long>(static_cast<long long>(text.size()) - k);
  text.erase(text.find_last_not_of('0') + 1);
  return ergebnis;
}

/*
 * Reads and writes decimal numbers as strings of significant digits plus a power of ten, with the
 * locale's separator passed in. Every reader goes through one strict parser, Lesen, which hands
 * the digits and the exponent to DezimalzahlRunden in a chosen rounding mode. The public readers
 * differ only in that mode and in the range limit they test before narrowing to float or double.
 * ZahlFormatieren starts from ExakteZiffern, cuts the digits to 18 with ties to even, then rounds
 * half away from zero to two decimals and seven digits, and switches to the exponent form when
 * more than seven integer places remain.
 */
#include "core/Zahlen.h"

#include <algorithm>
#include <cmath>

#include "core/Dezimalzahl.h"

namespace {

// Declared ahead because the public readers below call it before its definition further down.
std::optional<long double> Lesen(std::string_view text, char dezimaltrennzeichen, TRundung rundung);

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// Rounds the digit string half away from zero so that it keeps `anzahl`
// digits; a carry out of the first digit raises the exponent. `anzahl` <= 0
// leaves either nothing (zero) or a single "1" one place further up.
void RundenAufStellen(std::string& ziffern, long& exponent, long anzahl) {
  // For example, the digits "4" at exponent -3 (0.0004) kept to -1 places clear to nothing.
  if (anzahl < 0) {
    ziffern.clear();
    return;
  }
  if (static_cast<size_t>(anzahl) >= ziffern.size()) return;
  // Only the first dropped digit decides: "12345" kept to four digits gives "1235" whatever
  // follows that digit.
  const bool aufrunden = ziffern[static_cast<size_t>(anzahl)] >= '5';
  ziffern.resize(static_cast<size_t>(anzahl));
  if (aufrunden) {
    long i = anzahl - 1;
    while (i >= 0 && ziffern[static_cast<size_t>(i)] == '9') {
      ziffern[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++ziffern[static_cast<size_t>(i)];
    } else {
      // Every kept digit was 9. For "999" at exponent 1 (9.99) kept to two digits, the result is
      // "1" at exponent 2, that is 10.
      ziffern.insert(ziffern.begin(), '1');
      ++exponent;
    }
  }
  while (!ziffern.empty() && ziffern.back() == '0') ziffern.pop_back();
}

// The value to 18 significant digits, ties to even, as the extended-precision
// decimal conversion does.
void AufAchtzehnStellen(std::string& ziffern, long& exponent) {
  constexpr size_t kStellen = 18;
  // A string of at most 18 digits already is its own 18-digit value.
  if (ziffern.size() <= kStellen) return;
  const char folgende = ziffern[kStellen];
  bool mehrAlsHalb = folgende > '5';
  if (folgende == '5') {
    // Exactly half only when nothing follows; the expansion has no trailing zeros.
    const bool genauHalb = ziffern.size() == kStellen + 1;
    mehrAlsHalb = !genauHalb || (ziffern[kStellen - 1] - '0') % 2 == 1;
  }
  ziffern.resize(kStellen);
  if (mehrAlsHalb) {
    ziffern.push_back('9');  // forces the carry below
    RundenAufStellen(ziffern, exponent, static_cast<long>(kStellen));
  }
  while (!ziffern.empty() && ziffern.back() == '0') ziffern.pop_back();
}

// Prints the scientific form from the given digits rounded to seven: the first digit, the
// separator, the rest, then E and exponent - 1, because the exponent counts the places before the
// point. "12345678" at 8 gives "1,234568E7"; a single digit prints without a separator, as in
// "1E7".
std::string Allgemein(bool negativ, std::string ziffern, long exponent, char trenn) {
  RundenAufStellen(ziffern, exponent, 7);
  if (ziffern.empty()) return "0";
  std::string aus = negativ ? "-" : "";
  aus += ziffern[0];
  if (ziffern.size() > 1) {
    aus += trenn;
    aus.append(ziffern, 1);
  }
  aus += 'E';
  aus += std::to_string(exponent - 1);
  return aus;
}

// The nearest single, or nothing when the text does not convert or lies
// beyond single precision.
std::optional<float> EinfachLesen(std::string_view text, char dezimaltrennzeichen) {
  // Rounds to the nearest extended value first, and narrows to single only after the range test.
  const std::optional<long double> wert = ZahlLesen(text, dezimaltrennzeichen);
  if (!wert) return std::nullopt;
  // From (2 - 2^-24) * 2^127 on, rounding to single precision gives infinity.
  const long double grenze = std::ldexp(2.0L - std::ldexp(1.0L, -24), 127);
  if (std::fabs(*wert) >= grenze) return std::nullopt;
  return static_cast<float>(*wert);
}

}  // namespace

std::optional<long double> ZahlLesen(std::string_view text, char dezimaltrennzeichen) {
  return Lesen(text, dezimaltrennzeichen, TRundung::Naechste);
}

// Rounding to odd at 64 bits keeps the later narrowing to 24 bits from rounding twice, since 64
// bits exceed 24 by more than the two extra bits that rounding to odd needs.
std::optional<float> EinfachGenauLesen(std::string_view text, char dezimaltrennzeichen) {
  const std::optional<long double> wert = Lesen(text, dezimaltrennzeichen, TRundung::Ungerade);
  // The same single-precision limit as in EinfachLesen; at or beyond it, narrowing would give
  // infinity.
  const long double grenze = std::ldexp(2.0L - std::ldexp(1.0L, -24), 127);
  if (!wert || std::fabs(*wert) >= grenze) return std::nullopt;
  return static_cast<float>(*wert);
}

std::optional<double> DoppeltGenauLesen(std::string_view text, char dezimaltrennzeichen) {
  const std::optional<long double> wert = Lesen(text, dezimaltrennzeichen, TRundung::Ungerade);
  // The same reasoning with 53 bits: from (2 - 2^-53) * 2^1023 on, narrowing to double gives
  // infinity.
  const long double grenze = std::ldexp(2.0L - std::ldexp(1.0L, -53), 1023);
  if (!wert || std::fabs(*wert) >= grenze) return std::nullopt;
  return static_cast<double>(*wert);
}

namespace {

std::optional<long double> Lesen(std::string_view text, char dezimaltrennzeichen,
                                 TRundung rundung) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negativ = false;
  // Only one sign is taken. In "+-5" the digit loop stops at the second sign, so no digits are
  // seen and the text is refused.
  if (i < n && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';

  std::string ziffern;
  // The value is the digit string times 10^(exponent - nachkommastellen). For "12,5e1" that is
  // "125" times 10^0, so 125.
  long nachkommastellen = 0;
  bool ziffernGesehen = false;
  while (i < n && IstZiffer(text[i])) {
    ziffern += text[i++];
    ziffernGesehen = true;
  }
  // A separator needs digits on one side only: "5," and ",5" both read, while a lone separator
  // does not.
  if (i < n && text[i] == dezimaltrennzeichen) {
    ++i;
    while (i < n && IstZiffer(text[i])) {
      ziffern += text[i++];
      ++nachkommastellen;
      ziffernGesehen = true;
    }
  }
  if (!ziffernGesehen) return std::nullopt;

  long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exponentNegativ = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponentNegativ = text[i++] == '-';
    // An exponent marker needs at least one digit after its optional sign, so "1e" and "1e+" are
    // refused.
    if (i >= n || !IstZiffer(text[i])) return std::nullopt;
    while (i < n && IstZiffer(text[i])) {
      // Beyond this the value is infinite or zero anyway.
      if (exponent < 1'000'000'000L) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (exponentNegativ) exponent = -exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  // Anything left after the trailing blanks, such as a second separator or a unit, refuses the
  // whole text.
  if (i != n) return std::nullopt;

  const long double wert =
      DezimalzahlRunden(negativ, ziffern, exponent - nachkommastellen, rundung);
  // A result that is not finite, as a huge exponent can give, counts as no number.
  if (!std::isfinite(wert)) return std::nullopt;
  return wert;
}

}  // namespace

std::optional<float> WohnflaecheLesen(std::string_view text, char dezimaltrennzeichen) {
  return EinfachLesen(text, dezimaltrennzeichen);
}

std::string ZahlFormatieren(long double wert, char dezimaltrennzeichen) {
  // NaN and the infinities are spelled out, because they have no digits to round.
  if (std::isnan(wert)) return "NAN";
  if (std::isinf(wert)) return wert > 0 ? "INF" : "-INF";

  // Both the fixed form and the exponent form start from this 18-digit cut of the exact expansion.
  TDezimalziffern z = ExakteZiffern(wert);
  AufAchtzehnStellen(z.Ziffern, z.Exponent);
  const std::string achtzehn = z.Ziffern;
  const long achtzehnExponent = z.Exponent;

  // Seven significant digits at most, two decimals at most.
  RundenAufStellen(z.Ziffern, z.Exponent, std::min(7L, z.Exponent + 2));
  // Everything was rounded away. For 0.004, the digits "4" at exponent -2 keep no places and read
  // "0,00"; a negative input prints without a sign here too.
  if (z.Ziffern.empty()) return std::string("0") + dezimaltrennzeichen + "00";
  // Tested after rounding, because a carry can add an integer place: 9999999.996 rounds to "1" at
  // exponent 8 and prints as "1E7".
  if (z.Exponent > 7) return Allgemein(z.Negativ, achtzehn, achtzehnExponent, dezimaltrennzeichen);

  std::string aus = z.Negativ ? "-" : "";
  const auto ziffer = [&](long stelle) {
    return stelle >= 0 && static_cast<size_t>(stelle) < z.Ziffern.size()
               ? z.Ziffern[static_cast<size_t>(stelle)]
               : '0';
  };
  // Values below 1 get a leading 0. ziffer gives '0' for places before the first kept digit or
  // after the last one, so 0.05, the digits "5" at exponent -1, prints as "0,05".
  if (z.Exponent <= 0) aus += '0';
  for (long s = 0; s < z.Exponent; ++s) aus += ziffer(s);
  aus += dezimaltrennzeichen;
  aus += ziffer(z.Exponent);
  aus += ziffer(z.Exponent + 1);
  return aus;
}

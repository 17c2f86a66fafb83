// Exact conversions between decimal digit strings and extended precision.
#pragma once

#include <string>
#include <string_view>

// value = (negativ ? -1 : 1) * 0.Ziffern * 10^Exponent
struct TDezimalziffern {
  bool Negativ = false;
  std::string Ziffern;  // significant digits, no leading or trailing zeros; empty for 0
  long Exponent = 0;
};

// Correctly rounded (to nearest, ties to even) value of
// (negativ ? -1 : 1) * ziffern * 10^exponent10, where ziffern holds only the
// ASCII digits '0'..'9' (any length, leading zeros allowed). Overflow gives
// +-infinity, underflow gives a subnormal or zero.
// With TRundung::Ungerade an inexact value keeps the truncated significand with
// its last bit set ("round to odd"): narrowing that to float or double then
// gives the value nearest to the decimal, with no error from rounding twice.
enum class TRundung { Naechste, Ungerade };
long double DezimalzahlRunden(bool negativ, std::string_view ziffern, long exponent10,
                              TRundung rundung = TRundung::Naechste);

// The exact decimal expansion of a finite value.
TDezimalziffern ExakteZiffern(long double wert);

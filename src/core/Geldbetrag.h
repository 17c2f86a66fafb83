// Amounts of money the tenant types, held as exact whole cents.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

using TCent = std::int64_t;

// The largest amount taken: 9 999 999,99 Euro, so that every sum and product
// of the checks stays far inside 64 bits.
inline constexpr TCent kHoechstbetrag = 999'999'999;

enum class TBetragsbefund {
  OhneAngabe,               // nothing but blanks
  Gueltig,                  // a positive amount of whole cents
  KeineZahl,                // not a number under this decimal separator
  NichtPositiv,             // 0 or below
  ZuVieleNachkommastellen,  // finer than a cent
  ZuGross                   // above kHoechstbetrag
};

struct TBetrag {
  TBetragsbefund Befund = TBetragsbefund::OhneAngabe;
  TCent Cent = 0;  // only with Gueltig
};

// Reads blanks, an optional sign, digits with an optional decimal separator and
// fraction, an optional exponent, blanks, exactly, without rounding.
TBetrag BetragLesen(std::string_view text, char dezimaltrennzeichen);

// "1234,50": no thousands separator, always two decimals, a minus when negative.
std::string BetragFormatieren(TCent cent, char dezimaltrennzeichen);

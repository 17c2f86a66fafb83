// Number parsing and formatting. The decimal separator of the user's locale
// is passed in; nothing here depends on the C library's locale.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

static_assert(std::numeric_limits<long double>::digits == 64,
              "rent arithmetic needs x87 extended precision (64-bit significand)");

// Blanks, optional sign, digits with an optional decimal separator and
// fraction, optional exponent, blanks; nothing else. Gives the correctly
// rounded extended value, or nothing when the text is not a finite number.
std::optional<long double> ZahlLesen(std::string_view text, char dezimaltrennzeichen);

// The nearest float and the nearest double to a decimal, each rounded once
// (the rent index's figures and amounts); nothing as with ZahlLesen.
std::optional<float> EinfachGenauLesen(std::string_view text, char dezimaltrennzeichen);
std::optional<double> DoppeltGenauLesen(std::string_view text, char dezimaltrennzeichen);

// The floor area as single precision: nothing when the text does not convert
// or its value lies beyond the range of single precision.
std::optional<float> WohnflaecheLesen(std::string_view text, char dezimaltrennzeichen);

// Fixed-point, two decimals, at most seven significant digits; more than seven
// integer digits fall back to the general format ("1,234568E7").
std::string ZahlFormatieren(long double wert, char dezimaltrennzeichen);

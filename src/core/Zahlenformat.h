// How figures are written in the evaluation: the locale's decimal separator.
#pragma once

#include <string>

#include "core/Geldbetrag.h"
#include "core/Zahlen.h"

struct TZahlenformat {
  char Dezimaltrennzeichen = ',';

  // Fixed-point with two decimals and at most seven significant digits.
  std::string Zahl(long double wert) const { return ZahlFormatieren(wert, Dezimaltrennzeichen); }
  // Whole cents, exactly.
  std::string Betrag(TCent cent) const { return BetragFormatieren(cent, Dezimaltrennzeichen); }
  // Reads a number as this format writes it (and as the tenant types it).
  std::optional<long double> Lesen(std::string_view text) const {
    return ZahlLesen(text, Dezimaltrennzeichen);
  }
};

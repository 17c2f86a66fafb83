// Any finite extended-precision bit pattern: the text follows the fixed or the
// general format and reads back close to the value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>

#include "Pruefen.h"
#include "core/Zahlen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse < 11) return 0;
  long double wert = 0;
  std::memcpy(&wert, daten, 10);
  if (!std::isfinite(wert)) return 0;
  const char trenn = (daten[10] & 1) ? '.' : ',';
  static const std::regex festKomma(R"(-?[0-9]{1,7},[0-9]{2})");
  static const std::regex festPunkt(R"(-?[0-9]{1,7}\.[0-9]{2})");
  static const std::regex allgemeinKomma(R"(-?[1-9](,[0-9]{0,5}[1-9])?E[0-9]+)");
  static const std::regex allgemeinPunkt(R"(-?[1-9](\.[0-9]{0,5}[1-9])?E[0-9]+)");

  const std::string text = ZahlFormatieren(wert, trenn);
  const bool fest = std::regex_match(text, trenn == ',' ? festKomma : festPunkt);
  const bool allgemein = std::regex_match(text, trenn == ',' ? allgemeinKomma : allgemeinPunkt);
  Pruefen(fest || allgemein);
  const std::optional<long double> zurueck = ZahlLesen(text, trenn);
  Pruefen(zurueck.has_value());
  if (fest) {
    // Two decimals, or seven significant digits for large values.
    const long double toleranz = std::max(0.005L, std::fabs(wert) * 5e-7L);
    Pruefen(std::fabs(*zurueck - wert) <= toleranz * 1.0000001L);
  } else {
    Pruefen(std::fabs(wert) >= 9999999.5L);
    Pruefen(std::fabs(*zurueck - wert) <= std::fabs(wert) * 5e-7L);
  }
  return 0;
}

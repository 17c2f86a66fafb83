// Any bytes as a floor-area text, under both decimal separators.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Pruefen.h"
#include "core/Zahlen.h"

namespace {

// Half a unit in the last place that the formatting prints.
long double HalbeEinheit(const std::string& text, char trenn) {
  const size_t e = text.find('E');
  const size_t t = text.find(trenn);
  if (e == std::string::npos) {
    // Up to seven significant digits, at most two decimals.
    const long ganze = static_cast<long>(t) - (text[0] == '-' ? 1 : 0);
    return 0.5L * std::pow(10.0L, std::max(-2L, ganze - 7));
  }
  const long stellen = t == std::string::npos ? 0 : static_cast<long>(e - t - 1);
  return 0.5L * std::pow(10.0L, std::stol(text.substr(e + 1)) - stellen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  for (const char trenn : {',', '.'}) {
    const std::optional<long double> wert = ZahlLesen(text, trenn);
    if (wert) Pruefen(std::isfinite(*wert));
    const std::optional<float> flaeche = WohnflaecheLesen(text, trenn);
    Pruefen(flaeche.has_value() <= wert.has_value());
    if (!flaeche) continue;
    Pruefen(std::isfinite(*flaeche));
    // What is printed reads back, lies within half a printed unit of the
    // single, and prints the same again.
    const std::string gedruckt = ZahlFormatieren(*flaeche, trenn);
    const std::optional<long double> zurueck = ZahlLesen(gedruckt, trenn);
    Pruefen(zurueck.has_value());
    Pruefen(std::fabs(*zurueck - *flaeche) <= HalbeEinheit(gedruckt, trenn) * 1.0000001L);
    Pruefen(ZahlFormatieren(*zurueck, trenn) == gedruckt);
  }
  return 0;
}

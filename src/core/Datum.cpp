/*
 * Reads and prints std::chrono calendar dates, shifts them by calendar months and finds nationwide
 * German holidays and working days. DatumLesen drives small cursor helpers that share one index
 * into the trimmed text. BundesweiterFeiertag places the moving holidays relative to Ostersonntag,
 * IstWerktag adds the weekend, and NaechsterWerktag steps forward until IstWerktag holds.
 */
#include "core/Datum.h"

#include <cstdio>

namespace {

using namespace std::chrono;

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// Reads between `min` and `max` digits at `i`; nothing when fewer are there.
std::optional<int> Zahl(std::string_view text, size_t& i, size_t min, size_t max) {
  int wert = 0;
  size_t stellen = 0;
  while (i < text.size() && stellen < max && IstZiffer(text[i])) {
    wert = wert * 10 + (text[i] - '0');
    ++i;
    ++stellen;
  }
  if (stellen < min) return std::nullopt;
  return wert;
}

// Consumes c only when it comes next; otherwise i stays where it was.
bool Zeichen(std::string_view text, size_t& i, char c) {
  if (i >= text.size() || text[i] != c) return false;
  ++i;
  return true;
}

// Only ASCII spaces are stripped, not tabs.
std::string_view OhneLeerzeichen(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<TDatum> DatumLesen(std::string_view eingabe) {
  const std::string_view text = OhneLeerzeichen(eingabe);
  size_t i = 0;
  std::optional<int> tag, monat, jahr;
  // Any dot selects the day-first form: "1.9.2025" reads day 1, month 9, year 2025. The ISO form
  // needs exactly two digits for month and day.
  if (text.find('.') != std::string_view::npos) {
    tag = Zahl(text, i, 1, 2);
    if (!tag || !Zeichen(text, i, '.')) return std::nullopt;
    monat = Zahl(text, i, 1, 2);
    if (!monat || !Zeichen(text, i, '.')) return std::nullopt;
    jahr = Zahl(text, i, 4, 4);
  } else {
    jahr = Zahl(text, i, 4, 4);
    if (!jahr || !Zeichen(text, i, '-')) return std::nullopt;
    monat = Zahl(text, i, 2, 2);
    if (!monat || !Zeichen(text, i, '-')) return std::nullopt;
    tag = Zahl(text, i, 2, 2);
  }
  // Requiring the cursor at the end rejects trailing text: in "01.09.20251" the year stops after
  // four digits and the last "1" is left over. Year 0 is refused.
  if (!tag || !monat || !jahr || i != text.size() || *jahr < 1) return std::nullopt;
  const TDatum datum{year{*jahr}, month{static_cast<unsigned>(*monat)},
                     day{static_cast<unsigned>(*tag)}};
  // ok() rejects days the month lacks, such as 31.04., and month 0 or 13.
  if (!datum.ok()) return std::nullopt;
  return datum;
}

std::string DatumFormatieren(TDatum d) {
  // Sixteen bytes hold the ten characters of a date with a four-digit year plus the terminator.
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%02u.%02u.%04d", static_cast<unsigned>(d.day()),
                static_cast<unsigned>(d.month()), static_cast<int>(d.year()));
  return puffer;
}

std::string DatumIso(TDatum d) {
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%04d-%02u-%02u", static_cast<int>(d.year()),
                static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
  return puffer;
}

const char* WochentagName(TDatum datum) {
  static constexpr const char* kNamen[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                           "Donnerstag", "Freitag", "Samstag"};
  // c_encoding counts from 0 for Sunday, matching the array order.
  return kNamen[weekday{sys_days{datum}}.c_encoding()];
}

TDatum Monatsletzter(year_month monat) { return TDatum{monat / last}; }

TDatum MonateAddieren(TDatum datum, int monate, TFehlenderTag fehlend) {
  // year_month arithmetic carries into the year and also accepts negative counts.
  const year_month ziel = datum.year() / datum.month() + months{monate};
  const TDatum ergebnis{ziel / datum.day()};
  // 31.01.2025 plus one month is 31.02., which fails ok(): Monatsletzter gives 28.02.2025, the
  // other choice 01.03.2025.
  if (ergebnis.ok()) return ergebnis;
  if (fehlend == TFehlenderTag::Monatsletzter) return Monatsletzter(ziel);
  return TDatum{(ziel + months{1}) / day{1}};
}

TDatum Ostersonntag(year jahr) {
  // The anonymous Gregorian computus (Meeus, Jones, Butcher).
  const int y = static_cast<int>(jahr);
  const int a = y % 19;
  const int b = y / 100;
  const int c = y % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int monat = (h + l - 7 * m + 114) / 31;
  const int tag = (h + l - 7 * m + 114) % 31 + 1;
  return TDatum{jahr, month{static_cast<unsigned>(monat)}, day{static_cast<unsigned>(tag)}};
}

std::optional<std::string> BundesweiterFeiertag(TDatum datum) {
  const unsigned m = static_cast<unsigned>(datum.month());
  const unsigned t = static_cast<unsigned>(datum.day());
  if (m == 1 && t == 1) return "Neujahr";
  if (m == 5 && t == 1) return "Tag der Arbeit";
  if (m == 10 && t == 3) return "Tag der Deutschen Einheit";
  if (m == 12 && t == 25) return "1. Weihnachtstag";
  if (m == 12 && t == 26) return "2. Weihnachtstag";
  // Signed day count from Easter Sunday of the same year; the fixed-date holidays are matched
  // before it.
  const auto abstand = (sys_days{datum} - sys_days{Ostersonntag(datum.year())}).count();
  switch (abstand) {
    case -2: return "Karfreitag";
    case 1: return "Ostermontag";
    case 39: return "Christi Himmelfahrt";
    case 50: return "Pfingstmontag";
    default: return std::nullopt;
  }
}

bool IstWerktag(TDatum datum) {
  const weekday w{sys_days{datum}};
  return w != Saturday && w != Sunday && !BundesweiterFeiertag(datum);
}

TDatum NaechsterWerktag(TDatum datum) {
  while (!IstWerktag(datum)) datum = TDatum{sys_days{datum} + days{1}};
  return datum;
}

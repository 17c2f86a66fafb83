// Calendar days for the rent-increase check: reading, writing, month arithmetic, working days.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

using TDatum = std::chrono::year_month_day;

// "01.09.2025" (day and month may have one digit) or "2025-09-01", blanks
// around allowed; nothing when the text is neither or the day does not exist.
// Years have four digits, 0001 to 9999.
std::optional<TDatum> DatumLesen(std::string_view text);

// "01.09.2025": as the evaluation prints dates.
std::string DatumFormatieren(TDatum datum);
// "2025-09-01": as the JSON output writes them.
std::string DatumIso(TDatum datum);
// "Montag", "Dienstag", …
const char* WochentagName(TDatum datum);

// The last day of the month `monat`.
TDatum Monatsletzter(std::chrono::year_month monat);

// What becomes of a day number the target month does not have (31 April,
// 29 February outside leap years).
enum class TFehlenderTag {
  ErsterDesFolgemonats,  // 1 May: waiting periods run out only after the whole time
  Monatsletzter          // 30 April: a deadline ends within its month (§ 188 Abs. 3 BGB)
};

// The same day number `monate` calendar months later (earlier when negative).
TDatum MonateAddieren(TDatum datum, int monate, TFehlenderTag fehlend);

// The name of a public holiday in every German Land ("Karfreitag"), or nothing.
std::optional<std::string> BundesweiterFeiertag(TDatum datum);

// Easter Sunday of the Gregorian calendar.
TDatum Ostersonntag(std::chrono::year jahr);

// Neither a Saturday nor a Sunday nor a nationwide public holiday.
bool IstWerktag(TDatum datum);

// `datum` itself when it is a working day, otherwise the next one (§ 193 BGB).
TDatum NaechsterWerktag(TDatum datum);

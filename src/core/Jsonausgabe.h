// The computed evaluation as one JSON object, for scripts and other programs.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/Berechnung.h"
#include "core/Mieterhoehung.h"
#include "core/Mietspiegel.h"

// Amounts are strings with a point and two decimals, exactly as the document
// prints them; null where the evaluation has no such figure. One line, UTF-8,
// ending in a line feed.
std::string AuswertungAlsJson(const TAuswertung& auswertung, const TMietspiegel& mietspiegel);

// The same with the object "mieterhoehung" last when a check was made;
// without one, the text above.
std::string AuswertungAlsJson(const TAuswertung& auswertung, const TMietspiegel& mietspiegel,
                              const std::optional<TMieterhoehungsergebnis>& erhoehung);

// The object "mieterhoehung": amounts as "582.00", dates as "2025-09-01", the
// cap as a number, the lock as a boolean, the range's figures null without a
// range; the deadlines after moving past weekends and holidays.
nlohmann::ordered_json MieterhoehungAlsJson(const TMieterhoehungsergebnis& ergebnis);

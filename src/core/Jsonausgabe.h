// The computed evaluation as one JSON object, for scripts and other programs.
#pragma once

#include <string>

#include "core/Berechnung.h"
#include "core/Mietspiegel.h"

// Amounts are strings with a point and two decimals, exactly as the document
// prints them; null where the evaluation has no such figure. One line, UTF-8,
// ending in a line feed.
std::string AuswertungAlsJson(const TAuswertung& auswertung, const TMietspiegel& mietspiegel);

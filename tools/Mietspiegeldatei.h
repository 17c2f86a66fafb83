// Reads another edition of the rent index from a file named on the command line.
#pragma once

#include <string>

#include "core/Mietspiegel.h"

// The edition, or a German message naming the file (shown escaped) and what
// is wrong with it.
TMietspiegelGelesen MietspiegeldateiLesen(const std::string& datei);

// A failed property ends the fuzzing run with a finding.
#pragma once

#include <cstdlib>

inline void Pruefen(bool bedingung) {
  if (!bedingung) std::abort();
}

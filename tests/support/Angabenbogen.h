// An answer sheet written in one line, for the tests of the evaluation.
#pragma once

#include "core/Angaben.h"

inline TAngaben Angaben(int baualter, int lage, TModernisierung mod, int ausstattung,
                        const char* flaeche = "75", TBadModernisierung bad = bmOhneAngabe,
                        bool glas = false) {
  TAngaben a;
  a.Baualter = baualter;
  a.Wohnlage = lage;
  a.Modernisierung = mod;
  a.Bad = bad;
  a.Ausstattung = ausstattung;
  a.Isolierverglasung = glas;
  a.Wohnflaeche = flaeche;
  return a;
}

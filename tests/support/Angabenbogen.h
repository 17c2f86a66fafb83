// An answer sheet written in one line, for the tests of the evaluation.
#pragma once

#include "core/Angaben.h"
#include "core/Auswertung.h"

// Options by their number in the dialog, 0 for none.
inline TAngaben Angaben(int baualter, int lage, TModernisierung mod, int ausstattung,
                        const char* flaeche = "75", TBadModernisierung bad = bmOhneAngabe,
                        bool glas = false) {
  TAngaben a;
  a.Baualter = AusNummer<TBaualter>(baualter, kBaualtersklassen);
  a.Wohnlage = AusNummer<TWohnlage>(lage, 3);
  a.Modernisierung = mod;
  a.Bad = bad;
  a.Ausstattung = AusNummer<TAusstattung>(ausstattung, 3);
  a.Isolierverglasung = glas;
  a.Wohnflaeche = flaeche;
  return a;
}

// The document of a sheet with the Haldenfurt edition.
inline TDokument Dokument(const TAngaben& a, char dezimaltrennzeichen = ',') {
  return AuswertungErstellen(a, Haldenfurt(), TZahlenformat{dezimaltrennzeichen});
}

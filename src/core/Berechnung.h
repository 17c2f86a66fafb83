// The evaluation's figures, computed from the answers and the rent index,
// apart from any text.
#pragma once

#include <optional>

#include "core/Angaben.h"
#include "core/Geldbetrag.h"
#include "core/Mietspiegel.h"
#include "core/Zahlenformat.h"

// What section V says: the index's values for the flat's group assume
// glazing or not, and whether the flat has it.
enum class TVerglasungsfall {
  KeinAbschnitt,             // group IV: section VI instead
  ZuschlagNachRuecksprache,  // the index assumes none, the flat has it
  OhneBeruecksichtigt,       // the index assumes none, the flat has none
  MitBeruecksichtigt,        // the index assumes it, the flat has it
  Abschlag                   // the index assumes it, the flat has none
};

enum class TAnpassungsart {
  AbschlagIsolierverglasung,
  AbschlagBadVor1980,
  ZuschlagBadNach1990,
  AbschlagTeilmodernisierung
};

// The one adjustment applied to the range, and the range after it.
struct TAnpassung {
  TAnpassungsart Art;
  double Betrag;  // the index's amount, positive; Art says the direction
  TMietspanne Danach;
};

enum class TGroessenhinweis { Keiner, Kleiner, Groesser };

// Section "Ergebnis": only where the index has values.
struct TGesamtergebnis {
  float Wohnflaeche = 0;        // single precision, as every use takes it
  long double GesamtUnten = 0;  // bound × floor area, exact and never narrowed
  long double GesamtOben = 0;
  TGroessenhinweis Groessenhinweis = TGroessenhinweis::Keiner;
};

enum class TVergleichsart { KeineWerte, FlaecheNichtPositiv, Unterhalb, Innerhalb, Oberhalb };

// The tenant's rent against the total range as printed: the verdict and the
// distance follow the figures the tenant reads.
struct TMietvergleich {
  TCent Miete = 0;
  TVergleichsart Art = TVergleichsart::KeineWerte;
  long double JeQuadratmeter = 0;  // with Unterhalb, Innerhalb, Oberhalb
  long double Abstand = 0;         // with Unterhalb and Oberhalb, from the printed bounds
};

struct TAuswertung {
  TAngaben Angaben;
  TWohngruppe Wohngruppe = 0;
  TAusstattung Ausstattung = TAusstattung::OhneAngabe;
  TWohnlage Wohnlage = TWohnlage::OhneAngabe;
  std::optional<TMietspanne> Grundspanne;  // none: the index has no values
  TVerglasungsfall Verglasung = TVerglasungsfall::KeinAbschnitt;
  std::optional<TAnpassung> Anpassung;
  std::optional<TMietspanne> Endspanne;  // after the adjustment
  std::optional<TGesamtergebnis> Ergebnis;
  std::optional<TMietvergleich> Vergleich;
};

// The classification; nothing while the answer it needs is missing.
std::optional<TWohngruppe> WohngruppeErmitteln(const TAngaben& angaben,
                                               const TMietspiegel& mietspiegel);

// The whole calculation of a sheet that converts (the answer check lets it
// through; a floor area or rent that does not convert leaves out the parts
// that need it). The format's separator reads the typed numbers and decides
// how the total range is printed, which the rent comparison follows.
TAuswertung AuswertungBerechnen(const TAngaben& angaben, const TMietspiegel& mietspiegel,
                                const TZahlenformat& format);

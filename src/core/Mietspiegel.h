// The rent index as data: one edition's table, amounts, classes and limits.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/Angaben.h"

// Euros per square metre, single precision as the index's figures are.
struct TMietspanne {
  float Untergrenze = 0.0f;
  float Obergrenze = 0.0f;

  bool operator==(const TMietspanne&) const = default;
};

// Age group 1..7, written I..VII.
using TWohngruppe = int;
inline constexpr int kWohngruppen = 7;
// The group of modernised flats of the older classes.
inline constexpr TWohngruppe kModernisierteGruppe = 4;

// One construction-period option: "bis 1948" when Von is absent, otherwise
// "von 1949 - 1960".
struct TBaualtersklasse {
  std::optional<int> Von;
  int Bis = 0;

  bool operator==(const TBaualtersklasse&) const = default;
};

struct TMietspiegel {
  std::string Name;
  // [Wohngruppe 1..7][Ausstattung 1..3][Wohnlage 1..3]; none where the index
  // has no values.
  std::array<std::array<std::array<std::optional<TMietspanne>, 3>, 3>, kWohngruppen> Spannen;
  std::array<TBaualtersklasse, kBaualtersklassen> Baualtersklassen;
  // Modernised flats of classes ready up to this year form group IV.
  int ModernisiertBis = 0;
  // The index's amounts in euros per square metre, the nearest doubles.
  double AbschlagIsolierverglasung = 0;
  double BetragBad = 0;
  double AbschlagTeilmodernisierung = 0;
  // The normal flat size in square metres.
  int NormalgroesseVon = 0;
  int NormalgroesseBis = 0;
  // The cap on rent increases in three years, in percent.
  int KappungsgrenzeProzent = 0;

  std::optional<TMietspanne> Spanne(TWohngruppe gruppe, TAusstattung ausstattung,
                                    TWohnlage lage) const;
  // "bis 1948 bezugsfertig", "von 1949 - 1960 bezugsfertig": the dialog's option.
  std::string Baualtersoption(TBaualter baualter) const;
  // "bis 1948", "von 1949 bis 1960": as the evaluation's sentences say it.
  std::string Baualterszeitraum(TBaualter baualter) const;
};

// A data file read: the edition, or a German message naming the entry at fault.
using TMietspiegelGelesen = std::variant<TMietspiegel, std::string>;
TMietspiegelGelesen MietspiegelLesen(std::string_view json);

// The Haldenfurt edition compiled into the programs.
const TMietspiegel& Haldenfurt();

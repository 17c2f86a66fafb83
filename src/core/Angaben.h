// The answer sheet: the tenant's answers as the question dialogs hold them.
#pragma once

#include <string>

// Each question's options in the order the dialog shows them; OhneAngabe
// when none is chosen.
enum class TBaualter { OhneAngabe, Bis1948, Von1949, Von1961, Von1972, Von1983, Von1997 };
enum class TWohnlage { OhneAngabe, Einfach, Mittel, Gut };
enum class TAusstattung { OhneAngabe, OhneHeizungOhneBad, HeizungOderBad, HeizungUndBad };
enum TModernisierung { moOhneAngabe, moVoll, moTeil, moKeine };
enum TBadModernisierung { bmOhneAngabe, bmVor1980, bmNach1990 };

inline constexpr int kBaualtersklassen = 6;

struct TAngaben {
  TBaualter Baualter = TBaualter::OhneAngabe;
  TWohnlage Wohnlage = TWohnlage::OhneAngabe;
  TModernisierung Modernisierung = moOhneAngabe;
  TBadModernisierung Bad = bmOhneAngabe;
  TAusstattung Ausstattung = TAusstattung::OhneAngabe;
  bool Isolierverglasung = false;
  std::string Wohnflaeche;  // as typed, UTF-8
  // The current monthly net cold rent in euros, as typed; optional, blanks
  // only mean not given.
  std::string Miete{};

  bool operator==(const TAngaben&) const = default;
};

// An option's number in its dialog, 1..N, and back (0 and numbers beyond N
// give OhneAngabe); for the dialogs' buttons and the tool's options.
template <typename TOption>
constexpr int Nummer(TOption option) {
  return static_cast<int>(option);
}
template <typename TOption>
constexpr TOption AusNummer(int nummer, int anzahl) {
  return nummer >= 1 && nummer <= anzahl ? static_cast<TOption>(nummer) : TOption{};
}

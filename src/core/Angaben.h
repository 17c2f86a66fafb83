// The answer sheet and the classification of a flat.
#pragma once

#include <string>
#include <string_view>

enum TModernisierung { moOhneAngabe, moVoll, moTeil, moKeine };
enum TBadModernisierung { bmOhneAngabe, bmVor1980, bmNach1990 };

// The tenant's answers as the question dialogs hold them; 0 means no option
// of that question is checked.
struct TAngaben {
  int Baualter = 0;  // 1..6
  int Wohnlage = 0;  // 1..3
  TModernisierung Modernisierung = moOhneAngabe;
  TBadModernisierung Bad = bmOhneAngabe;
  int Ausstattung = 0;  // 1..3
  bool Isolierverglasung = false;
  std::string Wohnflaeche;  // as typed, UTF-8
  // The current monthly net cold rent in euros, as typed; optional, blanks
  // only mean not given. The initializer lets sheets written up to
  // Wohnflaeche leave it out without a missing-initializer warning.
  std::string Miete{};

  bool operator==(const TAngaben&) const = default;
};

using TWohngruppe = int;   // 1..7, written I..VII
using TWohnlage = int;     // 1 einfach, 2 mittel, 3 gut
using TAusstattung = int;  // 1..3

// What the main window (and the headless tool) says when an answer is missing;
// it names all five questions, never the one that is missing.
inline constexpr const char* kAngabenUnvollstaendig =
    "Bevor die Auswertung durchgeführt werden kann, müssen Sie Angaben zum Baualter, zur "
    "Wohnlage, zum Modernisierungsgrad, zur Ausstattung und zur Wohnungsgröße vornehmen.";

// True when every question is answered and the floor area converts. The
// rent is optional and not looked at.
bool AngabenVollstaendig(const TAngaben& angaben, char dezimaltrennzeichen);

// How a rent text reads: nothing but blanks is no answer; otherwise it must be
// a number that stays greater than 0 in single precision.
enum TMieteBefund { mbOhneAngabe, mbGueltig, mbKeineZahl, mbNichtPositiv };
TMieteBefund MietePruefen(std::string_view miete, char dezimaltrennzeichen);

// Each sets its code when a rule applies and leaves it unchanged otherwise.
void WohngruppeErmitteln(const TAngaben& angaben, TWohngruppe& gruppe);
void WohnlageErmitteln(const TAngaben& angaben, TWohnlage& lage);
void AusstattungErmitteln(const TAngaben& angaben, TAusstattung& ausstattung);

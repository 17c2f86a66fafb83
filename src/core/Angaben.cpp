/*
 * Works out the evaluation's inputs from an answer sheet: whether the sheet is complete, what the
 * typed rent amounts to, and the numbers for living group, location and equipment. The three
 * Ermitteln functions write through their out parameter only when the answer maps to a value, so
 * an unmapped answer leaves the caller's earlier value in place.
 */
#include "core/Angaben.h"

#include "core/Zahlen.h"

// The result is true only when location, age class and equipment are nonzero, the modernisation is
// chosen, and the floor area parses with the given separator.
bool AngabenVollstaendig(const TAngaben& angaben, char dezimaltrennzeichen) {
  // Every condition is evaluated, the floor area's conversion included, even
  // when an earlier answer is already missing.
  bool vollstaendig = angaben.Baualter != 0;
  vollstaendig &= angaben.Wohnlage != 0;
  vollstaendig &= angaben.Modernisierung != moOhneAngabe;
  vollstaendig &= angaben.Ausstattung != 0;
  vollstaendig &= WohnflaecheLesen(angaben.Wohnflaeche, dezimaltrennzeichen).has_value();
  return vollstaendig;
}

TMieteBefund MietePruefen(std::string_view miete, char dezimaltrennzeichen) {
  // A rent of blanks only, or an empty rent, counts as not given rather than as unreadable.
  if (miete.find_first_not_of(' ') == std::string_view::npos) return mbOhneAngabe;
  const std::optional<float> wert = MieteLesen(miete, dezimaltrennzeichen);
  if (!wert) return mbKeineZahl;
  return *wert > 0.0f ? mbGueltig : mbNichtPositiv;
}

void WohngruppeErmitteln(const TAngaben& angaben, TWohngruppe& gruppe) {
  const bool modernisiert = angaben.Modernisierung == moVoll || angaben.Modernisierung == moTeil;
  // Modernisation matters only for the three oldest classes. Class 2 with moTeil gives group 4,
  // while class 5 with moVoll goes on to the switch and gives group 6.
  if (angaben.Baualter >= 1 && angaben.Baualter <= 3 && modernisiert) {
    gruppe = 4;
    return;
  }
  switch (angaben.Baualter) {
    case 1: gruppe = 1; break;
    case 2: gruppe = 2; break;
    case 3: gruppe = 3; break;
    case 4: gruppe = 5; break;
    case 5: gruppe = 6; break;
    case 6: gruppe = 7; break;
    // Any other class, 0 included, leaves gruppe as the caller set it.
    default: break;
  }
}

void WohnlageErmitteln(const TAngaben& angaben, TWohnlage& lage) {
  // Only 1 to 3 are copied; any other value leaves lage unchanged.
  if (angaben.Wohnlage >= 1 && angaben.Wohnlage <= 3) lage = angaben.Wohnlage;
}

void AusstattungErmitteln(const TAngaben& angaben, TAusstattung& ausstattung) {
  if (angaben.Ausstattung >= 1 && angaben.Ausstattung <= 3) ausstattung = angaben.Ausstattung;
}

// The one check of an answer sheet that every front end asks.
#pragma once

#include <string>
#include <vector>

#include "core/Angaben.h"

enum class TFrage { Baualter, Wohnlage, Modernisierung, Ausstattung, Wohnflaeche, Miete };

enum class TProblemart {
  Fehlt,                    // no option chosen, or an empty floor area
  KeineZahl,                // not a number under the decimal separator
  NichtPositiv,             // 0 or below
  BadFehlt,                 // Vollmodernisierung without the bath's date
  ZuVieleNachkommastellen,  // a rent finer than a cent
  ZuGross                   // a rent above the largest amount taken
};

struct TProblem {
  TFrage Frage;
  TProblemart Art;
  std::string Meldung;  // German, as the question's dialog says it
  // Where the number reads with the other decimal mark: how to write it
  // ("Schreiben Sie zum Beispiel „72,5“."); empty otherwise.
  std::string Hinweis;

  bool operator==(const TProblem&) const = default;
};

// What the main window says when an answer is missing; it names all five
// questions.
inline constexpr const char* kAngabenUnvollstaendig =
    "Bevor die Auswertung durchgeführt werden kann, müssen Sie Angaben zum Baualter, zur "
    "Wohnlage, zum Modernisierungsgrad, zur Ausstattung und zur Wohnungsgröße vornehmen.";

// Every problem of the sheet, in the order of the questions; empty when the
// sheet can be evaluated. The rent is optional: blanks only are no problem.
std::vector<TProblem> AngabenPruefen(const TAngaben& angaben, char dezimaltrennzeichen);

// Only the problems of one question.
std::vector<TProblem> FragePruefen(const TAngaben& angaben, TFrage frage, char dezimaltrennzeichen);

// True when some answer is missing or unreadable (not merely out of range):
// the main window then names all five questions.
bool AntwortFehlt(const std::vector<TProblem>& probleme);

// "Baualter", "Wohnlage", "Modernisierungsgrad", "Ausstattung", "Wohnungsgröße", "Jetzige Miete".
const char* FrageName(TFrage frage);

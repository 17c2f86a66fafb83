/*
 * Keeps the questions as one static table. Each entry names its question, where the main window
 * offers it, its caption and a factory for its dialog. TFragebogen walks that table once to create
 * every dialog and stores a pointer to the entry beside each one, so finding a dialog, showing
 * answers and reading them all follow the table's order.
 */
#include "dialogs/Fragebogen.h"

#include "dialogs/TForm10.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"

namespace {

// One instance per dialog class, so the table can hold a plain function pointer with a common
// signature.
template <typename TDialog>
TFrageDialog* Erzeugen(QWidget* eltern, char dezimaltrennzeichen) {
  return new TDialog(eltern, dezimaltrennzeichen);
}

}  // namespace

const std::vector<TFragenEintrag>& Fragenliste() {
  // Built on the first call and kept for the program's run. TFragebogen keeps pointers into it,
  // which stay valid because the const vector is never changed.
  static const std::vector<TFragenEintrag> liste = {
      {TFrage::Baualter, TAngebot::Knopf, "&Baualter", 32, &Erzeugen<TForm2>},
      {TFrage::Wohnlage, TAngebot::Knopf, "&Wohnlage", 29, &Erzeugen<TForm3>},
      {TFrage::Modernisierung, TAngebot::Knopf, "&Modernisierungsgrad", 13, &Erzeugen<TForm4>},
      {TFrage::Ausstattung, TAngebot::Knopf, "&Ausstattung", 27, &Erzeugen<TForm8>},
      {TFrage::Wohnflaeche, TAngebot::Knopf, "Wohnungs&größe", 19, &Erzeugen<TForm9>},
      {TFrage::Miete, TAngebot::Menue, "Jetzige &Miete…", 0, &Erzeugen<TForm10>},
  };
  return liste;
}

TFragebogen::TFragebogen(QWidget* eltern, char dezimaltrennzeichen) {
  for (const TFragenEintrag& eintrag : Fragenliste())
    fragen_.push_back({&eintrag, eintrag.Erzeugen(eltern, dezimaltrennzeichen)});
}

// A linear search through the stored pairs; the list has only a handful of questions.
TFrageDialog* TFragebogen::Dialog(TFrage frage) const {
  for (const TFrageMitDialog& f : fragen_)
    if (f.Eintrag->Frage == frage) return f.Dialog;
  return nullptr;
}

void TFragebogen::AngabenZeigen(const TAngaben& angaben) const {
  for (const TFrageMitDialog& f : fragen_) f.Dialog->AntwortZeigen(angaben);
}

// Each dialog writes only its own answer into a sheet that starts default-constructed.
TAngaben AngabenLesen(const TFragebogen& fragebogen) {
  TAngaben angaben;
  for (const TFragebogen::TFrageMitDialog& f : fragebogen.Fragen())
    f.Dialog->AntwortEintragen(angaben);
  return angaben;
}

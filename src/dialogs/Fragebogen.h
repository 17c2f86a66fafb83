// The one list of the questions: each one's dialog, where the main window offers it, its answer.
#pragma once

#include <vector>

#include "core/Angaben.h"
#include "core/Angabenpruefung.h"

class QWidget;
class TFrageDialog;

// Where the main window offers a question.
enum class TAngebot {
  Knopf,  // a button in the main window's frame; its picture shows whether it is answered
  Menue,  // an item of the menu "Extras", whose state a screen reader reads
};

struct TFragenEintrag {
  TFrage Frage;
  TAngebot Angebot;
  const char* Text;  // the button's or menu item's caption, with its accelerator, UTF-8
  int Einrueckung;   // blanks before a button's caption: room for its picture
  TFrageDialog* (*Erzeugen)(QWidget* eltern, char dezimaltrennzeichen);
};

// Every question, buttons in their order from the top.
const std::vector<TFragenEintrag>& Fragenliste();

// The list's dialogs, made for the window that owns them.
class TFragebogen {
public:
  struct TFrageMitDialog {
    const TFragenEintrag* Eintrag;
    TFrageDialog* Dialog;
  };

  // Creates every dialog as a window owned by `eltern`; nothing is shown.
  TFragebogen(QWidget* eltern, char dezimaltrennzeichen);

  const std::vector<TFrageMitDialog>& Fragen() const { return fragen_; }
  TFrageDialog* Dialog(TFrage frage) const;  // nullptr for a question not in the list

  // Every dialog shows the sheet's answer to its question; the blank sheet
  // clears them all.
  void AngabenZeigen(const TAngaben& angaben) const;

private:
  std::vector<TFrageMitDialog> fragen_;
};

// The answer sheet as the dialogs' controls hold it; changes nothing.
TAngaben AngabenLesen(const TFragebogen& fragebogen);

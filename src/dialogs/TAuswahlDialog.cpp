/*
 * Builds a single-choice dialog from a TAuswahlfrage description: a frame, one radio button per
 * option in the description's order, and an OK button. Option numbers run from 1 throughout, and 0
 * means no choice.
 */
#include "dialogs/TAuswahlDialog.h"

#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>

#include "widgets/Fensterhilfen.h"

TAuswahlDialog::TAuswahlDialog(QWidget* eltern, char dezimaltrennzeichen,
                               const TAuswahlfrage& frage)
    : TFrageDialog(eltern, frage.Frage, dezimaltrennzeichen, frage.Titel, frage.Groesse.width(),
                   frage.Groesse.height(), 11) {
  // Creation order sets the tab order, so OK is made here or after the options, as OkZuerst says.
  if (frage.OkZuerst) OkKnopf(frage.Ok.x(), frage.Ok.y());
  GroupBox1 = Rahmen(this, frage.Rahmen, frage.Rahmentext, 11);
  for (const TOptionsknopf& option : frage.Optionen)
    optionen_.push_back(Optionsknopf(GroupBox1, option.Geometrie, option.Text, 11, frage.Fett));
  if (!frage.OkZuerst) OkKnopf(frage.Ok.x(), frage.Ok.y());
}

QRadioButton* TAuswahlDialog::Option(int nummer) const {
  // at throws std::out_of_range for a number outside 1..N.
  return optionen_.at(static_cast<size_t>(nummer - 1));
}

int TAuswahlDialog::Gewaehlt() const {
  for (size_t i = 0; i < optionen_.size(); ++i)
    if (optionen_[i]->isChecked()) return static_cast<int>(i) + 1;
  return 0;
}

void TAuswahlDialog::Waehlen(int nummer) {
  // Every option is cleared first, so a number outside 1..N, 0 included, leaves none checked.
  for (QRadioButton* option : optionen_) OptionAbwaehlen(option);
  if (nummer >= 1 && nummer <= static_cast<int>(optionen_.size())) Option(nummer)->setChecked(true);
}

// With nothing chosen, Gewaehlt gives 0 and max turns that into option 1.
QWidget* TAuswahlDialog::Anfangsfokus() const { return Option(std::max(Gewaehlt(), 1)); }

// Equipment dialog "Mietspiegel: Ausstattung".
#pragma once

#include "dialogs/TAuswahlDialog.h"

class QCheckBox;
class QFrame;

class TForm8 : public TAuswahlDialog {
  Q_OBJECT
public:
  TForm8(QWidget* eltern, char dezimaltrennzeichen);

  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  // Isolierverglasung vorhanden: a full answer either way, so it does not
  // count towards the question being answered.
  QCheckBox* CheckBox1;
  QFrame* Bevel1;

  TAusstattung Ausstattung() const;
  bool Isolierverglasung() const;  // the glazing box
  void AntwortEintragen(TAngaben& angaben) const override;
  void AntwortZeigen(const TAngaben& angaben) override;
};

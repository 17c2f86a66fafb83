// Location dialog "Mietspiegel: Wohnlage".
#pragma once

#include "dialogs/TAuswahlDialog.h"

class QLabel;

// Location question with three options, each explained by labels placed below it.
class TForm3 : public TAuswahlDialog {
  Q_OBJECT
public:
  TForm3(QWidget* eltern, char dezimaltrennzeichen);

  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  // The description of each location below its option.
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Label10;
  QLabel* Label11;

  // The chosen location, converted from the selected option's number.
  TWohnlage Wohnlage() const;
  void AntwortEintragen(TAngaben& angaben) const override;
  // Selects the option matching the stored location.
  void AntwortZeigen(const TAngaben& angaben) override;
};

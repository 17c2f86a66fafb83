// Construction-period dialog "Mietspiegel: Baualter".
#pragma once

#include "dialogs/TAuswahlDialog.h"

class TForm2 : public TAuswahlDialog {
  Q_OBJECT
public:
  // The options' captions are the rent index's construction periods.
  TForm2(QWidget* eltern, char dezimaltrennzeichen);

  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QRadioButton* RadioButton5;
  QRadioButton* RadioButton6;

  TBaualter Baualter() const;
  void AntwortEintragen(TAngaben& angaben) const override;
  void AntwortZeigen(const TAngaben& angaben) override;
};

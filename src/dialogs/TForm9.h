// Floor-area dialog "Mietspiegel: Wohnungsgröße".
#pragma once

#include "dialogs/TZahlenDialog.h"

class TForm9 : public TZahlenDialog {
  Q_OBJECT
public:
  // The decimal separator of the user's locale reads the floor area.
  TForm9(QWidget* eltern, char dezimaltrennzeichen);

  QLabel* Label1;  // "Quadratmeter"
};

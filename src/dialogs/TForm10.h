// Rent dialog "Mietspiegel: Jetzige Miete": the optional question for the
// tenant's current rent, reached through the menu "Extras".
#pragma once

#include "dialogs/TZahlenDialog.h"

class TForm10 : public TZahlenDialog {
  Q_OBJECT
public:
  // The decimal separator of the user's locale reads the rent. An empty
  // field is an answer too: no rent given.
  TForm10(QWidget* eltern, char dezimaltrennzeichen);

  QLabel* Label1;  // the question above the field
  QLabel* Label2;  // "Euro im Monat"
};

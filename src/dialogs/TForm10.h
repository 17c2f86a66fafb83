// Rent dialog "Mietspiegel: Jetzige Miete": the optional question for the
// tenant's current rent, reached through the menu "Extras".
#pragma once

#include <string>

#include "dialogs/TFrageDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class TForm10 : public TFrageDialog {
  Q_OBJECT
public:
  // The decimal separator of the user's locale reads the rent.
  explicit TForm10(char dezimaltrennzeichen);

  QGroupBox* GroupBox1;
  QLabel* Label1;
  QLineEdit* Edit1;  // euros a month, as typed
  QLabel* Label2;
  QPushButton* Button1;

  // Closes with an empty field (no rent given) or with a number that stays
  // greater than 0 in single precision.
  void Button1Click(QObject* Sender);

  std::string Miete() const;    // as typed, UTF-8
  bool MieteAngegeben() const;  // the field holds a usable rent
  void Zuruecksetzen() override;

protected:
  void showEvent(QShowEvent* ereignis) override;

private:
  void FormShow(QObject* Sender);

  const char dezimaltrennzeichen_;
};

extern TForm10* Form10;

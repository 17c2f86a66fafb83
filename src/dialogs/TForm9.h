// Floor-area dialog "Mietspiegel: Wohnungsgröße".
#pragma once

#include <string>

#include "dialogs/TFrageDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class TForm9 : public TFrageDialog {
  Q_OBJECT
public:
  // The decimal separator of the user's locale reads the floor area.
  explicit TForm9(char dezimaltrennzeichen);

  QGroupBox* GroupBox1;
  QLineEdit* Edit1;  // square metres, as typed
  QLabel* Label1;
  QPushButton* Button1;

  // Closes only with a number that stays greater than 0 in single precision.
  void Button1Click(QObject* Sender);

  std::string Wohnflaeche() const;  // as typed, UTF-8
  void Zuruecksetzen() override;

protected:
  void showEvent(QShowEvent* ereignis) override;

private:
  void FormShow(QObject* Sender);

  const char dezimaltrennzeichen_;
};

extern TForm9* Form9;

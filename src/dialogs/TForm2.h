// Construction-period dialog "Mietspiegel: Baualter".
#pragma once

#include <array>

#include "dialogs/TFrageDialog.h"

class QGroupBox;
class QRadioButton;

class TForm2 : public TFrageDialog {
  Q_OBJECT
public:
  TForm2();

  QPushButton* Button1;
  QGroupBox* GroupBox1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QRadioButton* RadioButton5;
  QRadioButton* RadioButton6;

  void Button1Click(QObject* Sender);

  int Baualter() const;                    // option 1..6, 0 when none is checked
  QRadioButton* Option(int nummer) const;  // 1..6
  void Zuruecksetzen() override;

private:
  std::array<QRadioButton*, 6> Optionen() const;
};

extern TForm2* Form2;

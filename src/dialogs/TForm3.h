// Location dialog "Mietspiegel: Wohnlage".
#pragma once

#include <array>

#include "dialogs/TFrageDialog.h"

class QGroupBox;
class QLabel;
class QRadioButton;

class TForm3 : public TFrageDialog {
  Q_OBJECT
public:
  TForm3();

  QGroupBox* GroupBox1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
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
  QPushButton* Button1;

  void Button1Click(QObject* Sender);

  int Wohnlage() const;                    // option 1..3, 0 when none is checked
  QRadioButton* Option(int nummer) const;  // 1..3
  void Zuruecksetzen() override;

private:
  std::array<QRadioButton*, 3> Optionen() const;
};

extern TForm3* Form3;

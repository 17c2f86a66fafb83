// Construction-period dialog "Mietspiegel: Baualter".
#pragma once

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
};

extern TForm2* Form2;

// Equipment dialog "Mietspiegel: Ausstattung".
#pragma once

#include "dialogs/TFrageDialog.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QRadioButton;

class TForm8 : public TFrageDialog {
  Q_OBJECT
public:
  TForm8();

  QPushButton* Button1;
  QGroupBox* GroupBox1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QCheckBox* CheckBox1;  // Isolierverglasung vorhanden
  QFrame* Bevel1;

  void Button1Click(QObject* Sender);
};

extern TForm8* Form8;

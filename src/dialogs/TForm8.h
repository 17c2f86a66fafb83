// Equipment dialog "Mietspiegel: Ausstattung".
#pragma once

#include <array>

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

  int Ausstattung() const;                 // option 1..3, 0 when none is checked
  bool Isolierverglasung() const;          // the glazing box
  QRadioButton* Option(int nummer) const;  // 1..3
  void Zuruecksetzen() override;

private:
  std::array<QRadioButton*, 3> Optionen() const;
};

extern TForm8* Form8;

// Floor-area dialog "Mietspiegel: Wohnungsgröße".
#pragma once

#include "dialogs/TFrageDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class TForm9 : public TFrageDialog {
  Q_OBJECT
public:
  TForm9();

  QGroupBox* GroupBox1;
  QLineEdit* Edit1;  // square metres, as typed
  QLabel* Label1;
  QPushButton* Button1;

  // Closes only with a number that stays greater than 0 in single precision.
  void Button1Click(QObject* Sender);

protected:
  void showEvent(QShowEvent* ereignis) override;

private:
  void FormShow(QObject* Sender);
};

extern TForm9* Form9;

// Information dialog "Mietspiegel: Information".
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TForm7 : public QDialog {
  Q_OBJECT
public:
  TForm7();

  QPushButton* Button1;  // OK, also pressed by Escape
  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label2;
  QPlainTextEdit* Memo1;

  void Button1Click(QObject* Sender);

protected:
  void showEvent(QShowEvent* ereignis) override;
};

extern TForm7* Form7;

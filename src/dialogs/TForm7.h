// Information dialog "Mietspiegel: Information".
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TForm7 : public QDialog {
  Q_OBJECT
public:
  // `eltern` owns the dialog; it stays a window of its own.
  explicit TForm7(QWidget* eltern);

  QPushButton* Button1;  // OK, also pressed by Escape
  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label2;
  QPlainTextEdit* Memo1;

  void Button1Click(QObject* Sender);

protected:
  void showEvent(QShowEvent* ereignis) override;
};

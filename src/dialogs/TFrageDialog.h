// Common frame of the five question dialogs: fixed size, no title-bar buttons, OK is the only way
// out.
#pragma once

#include <QDialog>

class QPushButton;

class TFrageDialog : public QDialog {
  Q_OBJECT
public:
  // Escape and the window manager's close request do nothing here.
  void reject() override;

  // Clears every control, as before the first answer.
  virtual void Zuruecksetzen() = 0;

signals:
  // OK found an acceptable answer; the main window shows it on its question button.
  void Beantwortet();

protected:
  TFrageDialog(const QString& titel, int breite, int hoehe, int pixel);

  // Closes the dialog; its modal showing ends and it is hidden.
  void Schliessen();

  // OK carries no default role: Enter presses it only while it has the focus.
  QPushButton* OkKnopf(int x, int y);

  void keyPressEvent(QKeyEvent* ereignis) override;
  // Sizes the labels to their text the first time: measuring text loads
  // fonts, which need not happen at start-up for a dialog not yet shown.
  // The options learn the arrow keys then too, once every control exists.
  void showEvent(QShowEvent* ereignis) override;

  const int pixel_;

private:
  bool eingepasst_ = false;
};

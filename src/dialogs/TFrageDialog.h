// Common frame of the question dialogs: fixed size, no title-bar buttons, OK is the only way out.
#pragma once

#include <QDialog>

#include "core/Angaben.h"
#include "core/Angabenpruefung.h"

class QPushButton;

class TFrageDialog : public QDialog {
  Q_OBJECT
public:
  // Escape and the window manager's close request do nothing here.
  void reject() override;

  // Puts the dialog's answer on the sheet; the rest of the sheet stays.
  virtual void AntwortEintragen(TAngaben& angaben) const = 0;
  // Shows the sheet's answer to this question, clearing what was there; the
  // blank sheet clears the dialog.
  virtual void AntwortZeigen(const TAngaben& angaben) = 0;
  // Clears every control, as before the first answer.
  void Zuruecksetzen() { AntwortZeigen(TAngaben{}); }
  // The dialog holds an answer that the check accepts and that is not the
  // blank sheet's.
  virtual bool Angegeben() const;

  TFrage Frage() const { return frage_; }

  QPushButton* Button1 = nullptr;  // OK

  // OK asks the answer check: an accepted answer closes the dialog as
  // answered, a missing one closes it unanswered (ProblemZeigen decides),
  // any other problem is shown and the dialog stays open.
  void Button1Click(QObject* Sender);

signals:
  // OK found an acceptable answer; the main window shows it on its question button.
  void Beantwortet();

protected:
  // `eltern` owns the dialog; it stays a window of its own.
  TFrageDialog(QWidget* eltern, TFrage frage, char dezimaltrennzeichen, const QString& titel,
               int breite, int hoehe, int pixel);

  // Closes the dialog; its modal showing ends and it is hidden.
  void Schliessen();

  // Creates OK (Button1), which carries no default role: Enter presses it
  // only while it has the focus. Its place in the creation order is its
  // place in the tab order.
  void OkKnopf(int x, int y);

  // What OK does with the first problem the check found: true when the
  // dialog stays open. Here a missing answer closes it unanswered and any
  // other problem is shown in a message box, after which the focus goes to
  // Antwortstelle.
  virtual bool ProblemZeigen(const TProblem& problem);

  // Where the focus is when the dialog opens: the chosen option, else the
  // first, or the field; a screen reader then starts with the question.
  virtual QWidget* Anfangsfokus() const = 0;
  // The control that takes the answer a problem asks for.
  virtual QWidget* Antwortstelle(const TProblem& /*problem*/) const { return Anfangsfokus(); }

  void keyPressEvent(QKeyEvent* ereignis) override;
  // Sizes the labels to their text the first time: measuring text loads
  // fonts, which need not happen at start-up for a dialog not yet shown.
  // The options learn the arrow keys then too, once every control exists.
  // Every time, the focus goes to Anfangsfokus.
  void showEvent(QShowEvent* ereignis) override;

  const int pixel_;
  const char dezimaltrennzeichen_;

private:
  const TFrage frage_;
  bool eingepasst_ = false;
};

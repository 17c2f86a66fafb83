// The number dialog: one framed field for a number as typed, with its unit; OK asks the answer
// check.
#pragma once

#include <QRect>
#include <QString>

#include <string>

#include "dialogs/TFrageDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;

// How one number question looks; coordinates in pixels as in the other dialogs.
struct TZahlenfrage {
  TFrage Frage;
  std::string TAngaben::*Antwort;  // where the text goes on the sheet
  QString Titel;
  QSize Groesse;
  QRect Rahmen;
  QString Rahmentext;
  QString Beschreibung;  // a line above the field inside the frame; empty: none
  QPoint BeschreibungsOrt;
  QRect Feld;
  QString Feldname;  // read by a screen reader
  QString Einheit;   // right of the field
  QPoint EinheitsOrt;
  QPoint Ok;
  // Said for an empty field where the answer is required.
  QString LeerMeldung;
};

class TZahlenDialog : public TFrageDialog {
  Q_OBJECT
public:
  TZahlenDialog(QWidget* eltern, char dezimaltrennzeichen, const TZahlenfrage& frage);

  QGroupBox* GroupBox1;
  QLineEdit* Edit1;  // as typed
  QLabel* Beschreibung = nullptr;
  QLabel* Einheit;

  std::string Text() const;  // as typed, UTF-8
  // Blanks only are no answer, as the check reads them.
  bool Angegeben() const override;

  void AntwortEintragen(TAngaben& angaben) const override;
  void AntwortZeigen(const TAngaben& angaben) override;

protected:
  // A rejected number: the message, then the focus back in the field, so the
  // tenant can correct it.
  bool ProblemZeigen(const TProblem& problem) override;
  QWidget* Anfangsfokus() const override;

private:
  std::string TAngaben::*const antwort_;
  const QString leerMeldung_;
};

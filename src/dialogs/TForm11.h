// Dialog "Mietspiegel: Mieterhöhung prüfen": the figures of a landlord's request to raise the rent.
#pragma once

#include <QDialog>

#include <optional>
#include <vector>

#include "core/Mieterhoehung.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TDatumsfeld;

class TForm11 : public QDialog {
  Q_OBJECT
public:
  // `eltern` owns the dialog; it stays a window of its own. Amounts are read
  // with `dezimaltrennzeichen`; the cap starts at `kappungsgrenze` percent.
  TForm11(QWidget* eltern, char dezimaltrennzeichen, int kappungsgrenze);

  // One later change of the rent, a row of the list.
  struct TZeile {
    QLabel* Nummer;
    TDatumsfeld* Datum;
    QLineEdit* Miete;
    QComboBox* Art;
    QPushButton* Entfernen;
  };

  TDatumsfeld* Mietbeginn;
  QLineEdit* Anfangsmiete;
  std::vector<TZeile> Zeilen;
  QPushButton* Hinzufuegen;
  TDatumsfeld* Zugang;
  QLineEdit* VerlangteMiete;
  TDatumsfeld* VerlangtAb;
  QRadioButton* Kappung20;
  QRadioButton* Kappung15;
  QPushButton* Button1;  // OK
  QPushButton* Button2;  // Abbrechen

  // The answers as typed.
  TMieterhoehungstexte Texte() const;
  // Shows `texte`, rows and all, replacing what was there.
  void TexteZeigen(const TMieterhoehungstexte& texte);
  // Clears every field and the list; the cap back to its start.
  void Zuruecksetzen();
  // Some field or row holds text: the check is asked for. The cap alone is not.
  bool Angegeben() const;

  // Appends an empty row and puts the focus in its date.
  void ZeileHinzufuegen();
  void ZeileEntfernen(int zeile);

  // The control that shows a field (of row `zeile` for a change's fields).
  QWidget* Feld(TErhoehungsfeld feld, int zeile) const;

  // OK: no answers, or answers the check accepts, close the dialog;
  // otherwise the first bad field is said and gets the focus.
  void Button1Click(QObject* Sender);
  // Abbrechen: back to the answers as they were when the dialog opened.
  void Button2Click(QObject* Sender);

  // A problem the evaluation found with these answers: says it, then opens
  // the dialog with the focus on its field; returns when the dialog closes.
  void FehlerZeigenUndOeffnen(const TEingabefehler& fehler);

  // Escape and the window manager's close request do nothing here: they
  // would throw away many answers at once. Abbrechen does it on purpose.
  void reject() override;

protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
  void FehlerZeigen(const TEingabefehler& fehler);
  void FeldFokussieren(TErhoehungsfeld feld, int zeile);
  // Numbers, names and places of the rows after a change of the list.
  void ZeilenOrdnen();
  // The tab order in reading order, rows included.
  void TabfolgeSetzen();

  const char dezimaltrennzeichen_;
  const int kappungsgrenze_;
  QScrollArea* liste_;
  QWidget* zeilenflaeche_;
  TMieterhoehungstexte beimOeffnen_;
  std::optional<TEingabefehler> fokusBeimOeffnen_;
  bool eingepasst_ = false;
};

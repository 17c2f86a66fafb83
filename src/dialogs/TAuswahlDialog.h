// The choice dialog: one framed group of options of which the tenant picks one; OK asks the answer
// check.
#pragma once

#include <QRect>
#include <QString>

#include <vector>

#include "dialogs/TFrageDialog.h"

class QGroupBox;
class QRadioButton;

struct TOptionsknopf {
  QRect Geometrie;  // inside the frame
  QString Text;
};

// How one single-choice question looks; coordinates in pixels.
struct TAuswahlfrage {
  TFrage Frage;
  QString Titel;
  QSize Groesse;
  QRect Rahmen;
  QString Rahmentext;
  std::vector<TOptionsknopf> Optionen;  // in the order of the answer's numbers
  bool Fett = false;                    // options in bold
  QPoint Ok;
  // OK created before the frame, so that it comes first in the tab order.
  bool OkZuerst = false;
};

class TAuswahlDialog : public TFrageDialog {
  Q_OBJECT
public:
  TAuswahlDialog(QWidget* eltern, char dezimaltrennzeichen, const TAuswahlfrage& frage);

  QGroupBox* GroupBox1;

  QRadioButton* Option(int nummer) const;  // 1..N
  int Gewaehlt() const;                    // 1..N, 0 when none is checked
  // Checks option `nummer` alone; 0 clears the choice.
  void Waehlen(int nummer);

protected:
  QWidget* Anfangsfokus() const override;  // the chosen option, else the first

private:
  std::vector<QRadioButton*> optionen_;
};

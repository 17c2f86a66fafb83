// Small helpers the program's windows share: fonts, placement, controls.
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

#include <initializer_list>

class QAbstractButton;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The dialog font, the program's own Haldenfurt Sans (compiled in, with
// Arial's metrics). Sizes are in pixels so the window geometry holds at any dpi.
QFont Schrift(int pixel = 11, bool fett = false);

// Moves a top-level window so that its client area is centred on the screen.
void Zentrieren(QWidget* fenster);

// Number of the checked option counted from 1, 0 when none is checked.
int GewaehlteNummer(std::initializer_list<const QAbstractButton*> optionen);

// Unchecks a radio button even though its group is exclusive. Does not
// count as the option becoming selected.
void OptionAbwaehlen(QRadioButton* option);

// Controls placed in pixels inside their parent, each with its own font so
// that a bold frame caption does not pass on to its contents.
QGroupBox* Rahmen(QWidget* eltern, QRect geometrie, const QString& text, int pixel);
QRadioButton* Optionsknopf(QWidget* eltern, QRect geometrie, const QString& text, int pixel,
                           bool fett);
// A label placed at x, y; Einpassen sizes it to its text.
QLabel* Textlabel(QWidget* eltern, int x, int y, const QString& text, int pixel, bool fett = false);
void Einpassen(QLabel* label);

// A line of text that explains a control and is read with it, as its
// accessible description: a screen reader finds no text of the line's own, so
// it does not read the line a second time, out of order.
class TErklaerungszeile : public QLabel {
  Q_OBJECT
public:
  TErklaerungszeile(const QString& text, QWidget* eltern);
};
// Placed at x, y like Textlabel.
TErklaerungszeile* Erklaerungszeile(QWidget* eltern, int x, int y, const QString& text, int pixel);
// A field for a number as typed, without Qt's cut at 32767 characters;
// `name` is what a screen reader reads for it.
QLineEdit* Zahlenfeld(QWidget* eltern, QRect geometrie, const QString& name);
// Rejects what a number field holds: the message of the number dialogs, then
// the focus back in the field, so the tenant can correct it.
void FeldBeanstanden(QLineEdit* feld, const QString& meldung);
QPushButton* Knopf(QWidget* eltern, QRect geometrie, const QString& text, int pixel);

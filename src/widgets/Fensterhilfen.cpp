/*
 * Shared helpers that make Qt controls placed in pixel coordinates, each with its own font from
 * Schrift. On the first TErklaerungszeile constructed, an accessibility factory is installed once.
 * It gives such lines an interface with empty text, so screen readers do not read them as text of
 * their own. The remaining helpers centre a window, number the checked option, uncheck an
 * exclusive radio button, tighten a label that runs past its parent, and reject a number field
 * through Meldung.
 */
#include "widgets/Fensterhilfen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <limits>

#include "pages/Schriften.h"
#include "widgets/Meldung.h"

namespace {

// Static text without a name or description of its own. Qt would otherwise
// read the line's text, or the caption of the frame it stands in.
class TStummeZeile : public QAccessibleWidget {
public:
  explicit TStummeZeile(QWidget* zeile) : QAccessibleWidget(zeile, QAccessible::StaticText) {}
  // Every kind of text, name and description included, comes back empty.
  QString text(QAccessible::Text) const override { return {}; }
};

// Qt asks this factory for each object by class name. It matches only the exact class name of
// TErklaerungszeile and returns nullptr for everything else, so Qt uses its default interface for
// those.
QAccessibleInterface* Erklaerungszeilen(const QString& klasse, QObject* objekt) {
  if (klasse == QLatin1String(TErklaerungszeile::staticMetaObject.className()))
    if (auto* zeile = qobject_cast<TErklaerungszeile*>(objekt)) return new TStummeZeile(zeile);
  return nullptr;
}

}  // namespace

QFont Schrift(int pixel, bool fett) {
  QFont schrift;
  schrift.setFamily(QString::fromLatin1(kSchriftfamilie));
  // The SansSerif hint steers the fallback when the family cannot be found. Pixel size keeps text
  // size tied to the window geometry.
  schrift.setStyleHint(QFont::SansSerif);
  schrift.setPixelSize(pixel);
  schrift.setBold(fett);
  return schrift;
}

void Zentrieren(QWidget* fenster) {
  const QScreen* bildschirm = QGuiApplication::primaryScreen();
  if (!bildschirm) return;
  // geometry() is the client area without the frame; that rectangle is centred on the screen's
  // available area.
  QRect rahmen = fenster->geometry();
  rahmen.moveCenter(bildschirm->availableGeometry().center());
  fenster->move(rahmen.topLeft());
}

// The first checked option wins; for options a, b, c with b checked, the result is 2.
int GewaehlteNummer(std::initializer_list<const QAbstractButton*> optionen) {
  int nummer = 1;
  for (const QAbstractButton* option : optionen) {
    if (option->isChecked()) return nummer;
    ++nummer;
  }
  return 0;
}

void OptionAbwaehlen(QRadioButton* option) {
  if (!option->isChecked()) return;
  // An exclusive radio button refuses to be unchecked directly.
  if (QButtonGroup* gruppe = option->group()) {
    gruppe->setExclusive(false);
    option->setChecked(false);
    gruppe->setExclusive(true);
    return;
  }
  option->setAutoExclusive(false);
  option->setChecked(false);
  option->setAutoExclusive(true);
}

QGroupBox* Rahmen(QWidget* eltern, QRect geometrie, const QString& text, int pixel) {
  auto* rahmen = new QGroupBox(text, eltern);
  rahmen->setFont(Schrift(pixel, true));
  rahmen->setGeometry(geometrie);
  return rahmen;
}

QRadioButton* Optionsknopf(QWidget* eltern, QRect geometrie, const QString& text, int pixel,
                           bool fett) {
  auto* option = new QRadioButton(text, eltern);
  // Trimmed, so padding spaces in the caption are not part of the spoken name.
  option->setAccessibleName(text.trimmed());
  option->setFont(Schrift(pixel, fett));
  option->setGeometry(geometrie);
  return option;
}

QLabel* Textlabel(QWidget* eltern, int x, int y, const QString& text, int pixel, bool fett) {
  auto* label = new QLabel(text, eltern);
  // Plain text, so characters such as < or & show as written.
  label->setTextFormat(Qt::PlainText);
  label->setFont(Schrift(pixel, fett));
  label->move(x, y);
  return label;
}

TErklaerungszeile::TErklaerungszeile(const QString& text, QWidget* eltern) : QLabel(text, eltern) {
  // A function-local static runs its initializer once per process, so the factory is installed
  // exactly once, on the first construction.
  static const bool eingerichtet = [] {
    QAccessible::installFactory(&Erklaerungszeilen);
    return true;
  }();
  (void)eingerichtet;
}

TErklaerungszeile* Erklaerungszeile(QWidget* eltern, int x, int y, const QString& text, int pixel) {
  auto* zeile = new TErklaerungszeile(text, eltern);
  zeile->setTextFormat(Qt::PlainText);
  zeile->setFont(Schrift(pixel));
  zeile->move(x, y);
  return zeile;
}

// The label must have a parent widget. Its right edge may reach at most 3 pixels short of the
// parent's width. For a parent 200 wide the limit is 197: letter spacing steps down from 99% and
// stops at the first step that fits, or at 90%, where the label keeps the width it has. Each step
// replaces the percentage rather than compounding it.
void Einpassen(QLabel* label) {
  label->adjustSize();
  QWidget* eltern = label->parentWidget();
  // Haldenfurt Sans is a little wider than the font the layout was drawn for; a line
  // that would run past its frame is set a little tighter instead of clipped.
  const int rand = eltern->width() - 3;
  for (int prozent = 99; label->geometry().right() > rand && prozent >= 90; --prozent) {
    QFont enger = label->font();
    enger.setLetterSpacing(QFont::PercentageSpacing, prozent);
    label->setFont(enger);
    label->adjustSize();
  }
}

QPushButton* Knopf(QWidget* eltern, QRect geometrie, const QString& text, int pixel) {
  auto* knopf = new QPushButton(text, eltern);
  knopf->setFont(Schrift(pixel, true));
  knopf->setGeometry(geometrie);
  return knopf;
}

QLineEdit* Zahlenfeld(QWidget* eltern, QRect geometrie, const QString& name) {
  auto* feld = new QLineEdit(eltern);
  // Screen readers would otherwise read the frame's caption as its name.
  feld->setAccessibleName(name);
  feld->setFont(Schrift(11));
  feld->setGeometry(geometrie);
  // As in TDatumsfeld, the 32767-character limit is lifted.
  feld->setMaxLength(std::numeric_limits<int>::max());
  return feld;
}

void FeldBeanstanden(QLineEdit* feld, const QString& meldung) {
  // Meldung blocks until the box is closed; only then does the field get the focus back.
  Meldung(meldung, QStringLiteral("Mietspiegel-Rechner"), TMeldungsart::OkStop);
  feld->setFocus();
}

/*
 * Shows a fixed-size modal information window: a logo, two coloured headings, and a read-only
 * scrolling text of fixed lines followed by the program version. The window has only a title bar,
 * and its single OK button closes it by accepting. OK is created first and gets the focus again on
 * every show, so Enter closes the window at once.
 */
#include "dialogs/TForm7.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/Version.h"
#include "pages/Logos.h"
#include "widgets/Bedienung.h"
#include "widgets/Fensterhilfen.h"

namespace {

// Lines 11 to 13 and 15 to 21 name a fictional office and rights holder.
constexpr const char* kInformation[] = {
    "M i e t s p i e g e l",
    "für nicht preisgebundene Wohnungen in Haldenfurt",
    "",
    "Stand: 2013/2014",
    "Der Mietspiegel hat eine Laufzeit bis zum 31. Dezember 2014.",
    "     ",
    "Erstellt für:",
    "     Lindwerk",
    "     Quartierbund e. V.",
    "     Rirozuradiviverein",
    "     Am Kupfergraben 7",
    "     99991 Haldenfurt",
    "     Tel. 0 99 91 / 47 11 00",
    "",
    "Rechte an der Software:",
    "     Brückner & Ostholt",
    "     Softwarewerkstatt GbR",
    "     Mühlenweg 23",
    "     99991 Haldenfurt",
    "     www.softwarewerkstatt-haldenfurt.example",
    "     Tel. 0 99 91 / 80 80 12",
};

// Bold heading in the given pixel size; the colour goes into the palette's WindowText role, which
// QLabel draws its text with.
QLabel* Ueberschrift(QWidget* eltern, QRect geometrie, const QString& text, int pixel,
                     QColor farbe) {
  auto* label = new QLabel(text, eltern);
  label->setFont(Schrift(pixel, true));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, farbe);
  label->setPalette(palette);
  label->setGeometry(geometrie);
  return label;
}

}  // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the usual window
// buttons.
TForm7::TForm7(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Mietspiegel: Information"));
  setFont(Schrift(11));
  setFixedSize(441, 263);
  setModal(true);
  Zentrieren(this);
  NichtMinimierbar(this);

  // Created first: OK takes the focus when the dialog opens.
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setFont(Schrift(11, true));
  Button1->setGeometry(352, 232, 75, 25);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });

  Image1 = new QLabel(this);
  Image1->setGeometry(16, 24, 97, 49);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // unscaled, at the top left
  Image1->setPixmap(QPixmap::fromImage(LogoKopf()));

  Label1 = Ueberschrift(this, {120, 24, 237, 24}, QStringLiteral("Quartierbund e. V."), 21,
                        QColor(0, 0, 128));
  Label2 =
      Ueberschrift(this, {120, 52, 305, 19}, QStringLiteral("Mietspiegel für die Stadt Haldenfurt"),
                   16, QColor(0, 0, 255));

  // The vertical scroll bar is always shown because the text runs past the box's height.
  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(16, 88, 409, 137);
  Memo1->setReadOnly(true);
  Memo1->setAccessibleName(QStringLiteral("Information zum Mietspiegel und zum Programm"));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QStringList zeilen;
  for (const char* zeile : kInformation) zeilen << QString::fromUtf8(zeile);
  // An empty line separates the fixed text from the version line; the lines are joined with
  // newlines.
  zeilen << QString() << QStringLiteral("Programmversion ") + QString::fromUtf8(kVersion);
  Memo1->setPlainText(zeilen.join(QLatin1Char('\n')));
}

// Focus is set after the base handling, so OK has it each time the window opens.
void TForm7::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  Button1->setFocus();
}

// Closes the window with the Accepted result.
void TForm7::Button1Click(QObject*) { accept(); }

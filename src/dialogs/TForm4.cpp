#include "dialogs/TForm4.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <vector>

#include "widgets/Fensterhilfen.h"

namespace {

constexpr int kPixel = 12;  // this dialog's frame and OK use a larger font

QFrame* Vertiefung(QWidget* eltern, QRect geometrie) {
  auto* bevel = new QFrame(eltern);
  bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bevel->setGeometry(geometrie);
  bevel->lower();  // a bevel is painted behind the controls it surrounds
  return bevel;
}

// The words of a paragraph. A word broken at the end of a line ("Auflade-",
// "regelung") is one word again.
QStringList Woerter(const std::vector<QLabel*>& zeilen) {
  QStringList woerter;
  bool getrennt = false;  // the line before ended in a broken word
  for (const QLabel* zeile : zeilen) {
    const QStringList teile = zeile->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < teile.size(); ++i) {
      if (i == 0 && getrennt && teile.front().front().isLower()) {
        woerter.back().chop(1);
        woerter.back() += teile.front();
      } else {
        woerter.append(teile.at(i));
      }
    }
    getrennt = !woerter.isEmpty() && woerter.back().size() > 1 &&
               woerter.back().endsWith(QLatin1Char('-'));
  }
  return woerter;
}

// A paragraph as one sentence for a screen reader, without its dashes.
QString Erklaerung(const std::vector<QLabel*>& zeilen) {
  QStringList woerter = Woerter(zeilen);
  woerter.removeAll(QStringLiteral("-"));
  return woerter.join(QLatin1Char(' '));
}

// Breaks a paragraph into lines no wider than `breite`: the first line starts
// with one blank as before, the others with the three-blank indent.
QStringList Umbrechen(const std::vector<QLabel*>& zeilen, const QFontMetrics& metrik, int breite) {
  QStringList ergebnis;
  QString zeile;
  for (const QString& wort : Woerter(zeilen)) {
    if (zeile.isEmpty()) {
      zeile = QLatin1Char(' ') + wort;
    } else if (const QString probe = zeile + QLatin1Char(' ') + wort;
               metrik.horizontalAdvance(probe) <= breite) {
      zeile = probe;
    } else {
      ergebnis.append(zeile);
      zeile = QStringLiteral("   ") + wort;
    }
  }
  ergebnis.append(zeile);
  return ergebnis;
}

}  // namespace

TForm4::TForm4(QWidget* eltern, char dezimaltrennzeichen)
    : TFrageDialog(eltern, TFrage::Modernisierung, dezimaltrennzeichen,
                   QStringLiteral("Mietspiegel: Modernisierung"), 482, 541, kPixel) {
  GroupBox1 = Rahmen(
      this, {16, 16, 449, 473},
      QStringLiteral("wählen Sie den zutreffenden Modernisierungsgrad Ihrer Wohnung aus"), kPixel);
  QWidget* r = GroupBox1;
  auto zeile = [](QWidget* rahmen, int y, const char* text) {
    return Erklaerungszeile(rahmen, 56, y, QString::fromUtf8(text), kPixel);
  };
  RadioButton1 =
      Optionsknopf(r, {40, 48, 145, 17}, QStringLiteral("Vollmodernisierung"), kPixel, true);
  Label1 = zeile(r, 72, " Eine Vollmodernisierung liegt vor, wenn...");
  Label2 = zeile(r, 96, " - ab 1980 eine Zentral- oder Etagenheizung (Therme oder Heizkessel)");
  Label3 =
      zeile(r, 112, "   oder astbestfreie witterungsgeführte Nachtspeichergeräte mit Auflade-");
  Label4 = zeile(r, 128, "   regelung in allen Räumen (im Bad Schnellheizer) eingebaut wurde,");
  Label5 = zeile(r, 152, " - die Wohnung mit Thermofenstern (Isolierverglasung) ausgestattet ist,");
  Label7 =
      zeile(r, 176, " - ab 1980 ein Bad erstmals eingebaut oder erneuert wurde (einschließlich");
  Label8 = zeile(r, 192, "   Wandfliesen).");
  OkKnopf(392, 504);
  Label9 = zeile(r, 232, "   Das Bad wurde...");
  Panel1 = new QWidget(r);
  Panel1->setGeometry(152, 232, 185, 41);
  RadioButton2 =
      Optionsknopf(Panel1, {8, 0, 153, 16}, QStringLiteral("vor 1980 modernisiert"), kPixel, false);
  RadioButton3 = Optionsknopf(Panel1, {8, 17, 145, 17}, QStringLiteral("nach 1990 modernisiert"),
                              kPixel, false);
  Bevel1 = Vertiefung(r, {24, 32, 401, 257});
  Bevel2 = Vertiefung(r, {24, 304, 409, 89});
  RadioButton4 =
      Optionsknopf(r, {40, 320, 137, 17}, QStringLiteral("Teilmodernisierung"), kPixel, true);
  Label10 = zeile(r, 344, " Mindestens eine der bei der Vollmodernisierung genannten");
  Label11 = zeile(r, 360, " Voraussetzungen liegt nicht vor.");
  Bevel3 = Vertiefung(r, {24, 408, 409, 49});
  RadioButton5 =
      Optionsknopf(r, {40, 424, 185, 17}, QStringLiteral("keine Modernisierung"), kPixel, true);

  // A screen reader reads each explanation with its option, and the bevels
  // and the bath group by the option they hold.
  RadioButton1->setAccessibleDescription(
      Erklaerung({Label1, Label2, Label3, Label4, Label5, Label7, Label8}));
  const QString bad = Label9->text().trimmed().remove(QStringLiteral("..."));
  Panel1->setAccessibleName(bad);
  for (QRadioButton* option : {RadioButton2, RadioButton3})
    option->setAccessibleDescription(bad + QLatin1Char(' ') + option->text() + QLatin1Char('.'));
  RadioButton4->setAccessibleDescription(Erklaerung({Label10, Label11}));
  RadioButton5->setAccessibleDescription(QStringLiteral("Die Wohnung wurde nicht modernisiert."));
  // Lowered once more from the bottom up, so that they are read from the top.
  for (QFrame* bevel : {Bevel3, Bevel2, Bevel1}) bevel->lower();
  Bevel1->setAccessibleName(RadioButton1->text());
  Bevel2->setAccessibleName(RadioButton4->text());
  Bevel3->setAccessibleName(RadioButton5->text());

  // Reading order: OK was created before the bath options.
  setTabOrder(RadioButton1, RadioButton2);
  setTabOrder(RadioButton2, RadioButton3);
  setTabOrder(RadioButton3, RadioButton4);
  setTabOrder(RadioButton4, RadioButton5);
  setTabOrder(RadioButton5, Button1);

  // Qt's automatic exclusivity would also reach into Panel1; name the two
  // groups explicitly instead.
  auto* grade = new QButtonGroup(this);
  for (QRadioButton* option : Grade()) grade->addButton(option);
  auto* baeder = new QButtonGroup(this);
  for (QRadioButton* option : Baeder()) baeder->addButton(option);

  // The reactions run whenever an option becomes selected, also by another reaction.
  auto reaktion = [this](QRadioButton* option, void (TForm4::*handler)(QObject*)) {
    connect(option, &QRadioButton::toggled, this, [this, option, handler](bool an) {
      if (an) (this->*handler)(option);
    });
  };
  reaktion(RadioButton2, &TForm4::RadioButton2Click);
  reaktion(RadioButton3, &TForm4::RadioButton3Click);
  reaktion(RadioButton4, &TForm4::RadioButton4Click);
  reaktion(RadioButton5, &TForm4::RadioButton5Click);
}

void TForm4::showEvent(QShowEvent* ereignis) {
  if (!umbrochen_) {
    BeschreibungUmbrechen();
    umbrochen_ = true;
  }
  TFrageDialog::showEvent(ereignis);
}

void TForm4::BeschreibungUmbrechen() {
  // The lines were broken for a narrower font; at this dialog's font some run
  // past the bevel. Break them again inside it and keep the paragraphs apart
  // as before, closing up the lines only as far as the room above the bath
  // question requires.
  const std::vector<std::vector<QLabel*>> absaetze = {
      {Label2, Label3, Label4}, {Label5}, {Label7, Label8}};
  const QFontMetrics metrik(Label2->font());
  const int breite = Bevel1->geometry().right() - Bevel1->frameWidth() - 3 - Label2->x();
  std::vector<QStringList> umbrochen;
  int zeilen = 0;
  for (const auto& absatz : absaetze) {
    umbrochen.push_back(Umbrechen(absatz, metrik, breite));
    zeilen += static_cast<int>(umbrochen.back().size());
  }
  constexpr int kAbstand = 8;  // between paragraphs, on top of the line pitch
  const int oben = Label2->y();
  const int unten = Label9->y() - kAbstand;
  const int luecken = static_cast<int>(absaetze.size()) - 1;
  const int zeilenabstand =
      std::clamp((unten - oben - luecken * kAbstand) / zeilen, metrik.height(), 16);
  int y = oben;
  for (size_t a = 0; a < absaetze.size(); ++a) {
    const QStringList& text = umbrochen[a];
    for (qsizetype z = 0; z < text.size(); ++z) {
      QLabel* label = z < static_cast<qsizetype>(absaetze[a].size())
                          ? absaetze[a][static_cast<size_t>(z)]
                          : Erklaerungszeile(GroupBox1, Label2->x(), y, QString(), kPixel);
      label->setText(text.at(z));
      label->move(label->x(), y);
      label->show();  // a label added while the dialog opens
      y += zeilenabstand;
    }
    y += kAbstand;
  }
}

QWidget* TForm4::Anfangsfokus() const {
  const int gewaehlt = GewaehlteNummer({RadioButton1, RadioButton4, RadioButton5});
  return GradOption(std::max(gewaehlt, 1));
}

QWidget* TForm4::Antwortstelle(const TProblem& problem) const {
  return problem.Art == TProblemart::BadFehlt ? BadOption(1) : Anfangsfokus();
}

void TForm4::RadioButton2Click(QObject*) { RadioButton1->setChecked(true); }

void TForm4::RadioButton3Click(QObject*) { RadioButton1->setChecked(true); }

void TForm4::RadioButton4Click(QObject*) { BadAbwaehlen(); }

void TForm4::RadioButton5Click(QObject*) { BadAbwaehlen(); }

void TForm4::BadAbwaehlen() {
  for (QRadioButton* option : Baeder()) OptionAbwaehlen(option);
}

std::array<QRadioButton*, 3> TForm4::Grade() const {
  return {RadioButton1, RadioButton4, RadioButton5};
}

std::array<QRadioButton*, 2> TForm4::Baeder() const { return {RadioButton2, RadioButton3}; }

TModernisierung TForm4::Modernisierung() const {
  constexpr TModernisierung kGrade[] = {moOhneAngabe, moVoll, moTeil, moKeine};
  return kGrade[GewaehlteNummer({RadioButton1, RadioButton4, RadioButton5})];
}

TBadModernisierung TForm4::Bad() const {
  constexpr TBadModernisierung kBaeder[] = {bmOhneAngabe, bmVor1980, bmNach1990};
  return kBaeder[GewaehlteNummer({RadioButton2, RadioButton3})];
}

QRadioButton* TForm4::GradOption(int nummer) const {
  return Grade().at(static_cast<size_t>(nummer - 1));
}
QRadioButton* TForm4::BadOption(int nummer) const {
  return Baeder().at(static_cast<size_t>(nummer - 1));
}

void TForm4::AntwortEintragen(TAngaben& angaben) const {
  angaben.Modernisierung = Modernisierung();
  angaben.Bad = Bad();
}

void TForm4::AntwortZeigen(const TAngaben& angaben) {
  for (QRadioButton* option : Grade()) OptionAbwaehlen(option);
  BadAbwaehlen();
  // The grade first: a bath option chosen afterwards checks full
  // modernisation, as a click would.
  if (angaben.Modernisierung != moOhneAngabe) GradOption(angaben.Modernisierung)->setChecked(true);
  if (angaben.Bad != bmOhneAngabe) BadOption(angaben.Bad)->setChecked(true);
}

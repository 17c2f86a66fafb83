#include "dialogs/TForm10.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Angaben.h"
#include "widgets/Fensterhilfen.h"

TForm10* Form10 = nullptr;

TForm10::TForm10(char dezimaltrennzeichen)
    : TFrageDialog(QStringLiteral("Mietspiegel: Jetzige Miete"), 377, 166, 11),
      dezimaltrennzeichen_(dezimaltrennzeichen) {
  GroupBox1 =
      Rahmen(this, {16, 16, 345, 97}, QStringLiteral("geben Sie Ihre jetzige Miete an"), 11);
  Label1 =
      Textlabel(GroupBox1, 16, 24,
                QStringLiteral("Ihre jetzige Nettokaltmiete (ohne Betriebs- und Heizkosten)"), 11);
  Edit1 = Zahlenfeld(GroupBox1, {16, 48, 65, 21},
                     QStringLiteral("Jetzige Nettokaltmiete in Euro im Monat"));
  Label2 = Textlabel(GroupBox1, 88, 51, QStringLiteral("Euro im Monat"), 11);
  Label1->setBuddy(Edit1);
  Button1 = OkKnopf(288, 128);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

void TForm10::showEvent(QShowEvent* ereignis) {
  TFrageDialog::showEvent(ereignis);
  FormShow(this);
}

void TForm10::FormShow(QObject*) { Edit1->setFocus(); }

std::string TForm10::Miete() const { return Edit1->text().toStdString(); }

bool TForm10::MieteAngegeben() const {
  return MietePruefen(Miete(), dezimaltrennzeichen_) == mbGueltig;
}

void TForm10::Zuruecksetzen() { Edit1->clear(); }

void TForm10::Button1Click(QObject*) {
  switch (MietePruefen(Miete(), dezimaltrennzeichen_)) {
    case mbKeineZahl:
      FeldBeanstanden(Edit1, QStringLiteral("Geben Sie einen korrekten Mietbetrag ein!"));
      return;
    case mbNichtPositiv:
      FeldBeanstanden(Edit1, QStringLiteral("Die Miete muss positiv sein!"));
      return;
    case mbOhneAngabe:
    case mbGueltig:
      // An empty field is an answer too: no rent given.
      emit Beantwortet();
      Schliessen();
      return;
  }
}

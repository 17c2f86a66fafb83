#include "dialogs/TForm10.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

#include "core/Angaben.h"
#include "widgets/Fensterhilfen.h"
#include "widgets/Meldung.h"

TForm10* Form10 = nullptr;

TForm10::TForm10(char dezimaltrennzeichen)
    : TFrageDialog(QStringLiteral("Mietspiegel: Jetzige Miete"), 377, 166, 11),
      dezimaltrennzeichen_(dezimaltrennzeichen) {
  GroupBox1 =
      Rahmen(this, {16, 16, 345, 97}, QStringLiteral("geben Sie Ihre jetzige Miete an"), 11);
  Label1 =
      Textlabel(GroupBox1, 16, 24,
                QStringLiteral("Ihre jetzige Nettokaltmiete (ohne Betriebs- und Heizkosten)"), 11);
  Edit1 = new QLineEdit(GroupBox1);
  Edit1->setAccessibleName(QStringLiteral("Jetzige Nettokaltmiete in Euro im Monat"));
  Edit1->setFont(Schrift(11));
  Edit1->setGeometry(16, 48, 65, 21);
  Edit1->setMaxLength(std::numeric_limits<int>::max());  // Qt's default cuts at 32767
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
  const QString rechner = QStringLiteral("Mietspiegel-Rechner");
  switch (MietePruefen(Miete(), dezimaltrennzeichen_)) {
    case mbKeineZahl:
      Meldung(QStringLiteral("Geben Sie einen korrekten Mietbetrag ein!"), rechner,
              TMeldungsart::OkStop);
      Edit1->setFocus();
      return;
    case mbNichtPositiv:
      Meldung(QStringLiteral("Die Miete muss positiv sein!"), rechner, TMeldungsart::OkStop);
      Edit1->setFocus();
      return;
    case mbOhneAngabe:
    case mbGueltig:
      // An empty field is an answer too: no rent given.
      emit Beantwortet();
      Schliessen();
      return;
  }
}

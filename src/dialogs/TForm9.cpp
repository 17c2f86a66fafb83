#include "dialogs/TForm9.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Zahlen.h"
#include "widgets/Fensterhilfen.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(char dezimaltrennzeichen)
    : TFrageDialog(QStringLiteral("Mietspiegel: Wohnungsgröße"), 265, 158, 11),
      dezimaltrennzeichen_(dezimaltrennzeichen) {
  GroupBox1 =
      Rahmen(this, {16, 16, 233, 89}, QStringLiteral("geben Sie Ihre Wohnungsgröße an"), 11);
  Edit1 = Zahlenfeld(GroupBox1, {16, 40, 33, 21}, QStringLiteral("Wohnungsgröße in Quadratmetern"));
  Label1 = Textlabel(GroupBox1, 56, 43, QStringLiteral("Quadratmeter"), 11);
  Button1 = OkKnopf(176, 120);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

void TForm9::showEvent(QShowEvent* ereignis) {
  TFrageDialog::showEvent(ereignis);
  FormShow(this);
}

void TForm9::FormShow(QObject*) { Edit1->setFocus(); }

std::string TForm9::Wohnflaeche() const { return Edit1->text().toStdString(); }

void TForm9::Zuruecksetzen() { Edit1->clear(); }

void TForm9::Button1Click(QObject*) {
  const std::optional<float> flaeche = WohnflaecheLesen(Wohnflaeche(), dezimaltrennzeichen_);
  if (!flaeche) {
    FeldBeanstanden(Edit1, QStringLiteral("Geben Sie eine korrekte Quadratmeterzahl ein!"));
  } else if (*flaeche <= 0) {
    FeldBeanstanden(Edit1, QStringLiteral("Die Quadratmeterzahl muss positiv sein!"));
  } else {
    emit Beantwortet();
    Schliessen();
  }
}

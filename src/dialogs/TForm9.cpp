#include "dialogs/TForm9.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

#include "core/Zahlen.h"
#include "widgets/Fensterhilfen.h"
#include "widgets/Meldung.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(char dezimaltrennzeichen)
    : TFrageDialog(QStringLiteral("Mietspiegel: Wohnungsgröße"), 265, 158, 11),
      dezimaltrennzeichen_(dezimaltrennzeichen) {
  GroupBox1 =
      Rahmen(this, {16, 16, 233, 89}, QStringLiteral("geben Sie Ihre Wohnungsgröße an"), 11);
  Edit1 = new QLineEdit(GroupBox1);
  // Screen readers would otherwise read the frame's caption as its name.
  Edit1->setAccessibleName(QStringLiteral("Wohnungsgröße in Quadratmetern"));
  Edit1->setFont(Schrift(11));
  Edit1->setGeometry(16, 40, 33, 21);
  Edit1->setMaxLength(std::numeric_limits<int>::max());  // Qt's default cuts at 32767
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
  const QString rechner = QStringLiteral("Mietspiegel-Rechner");
  const std::optional<float> flaeche = WohnflaecheLesen(Wohnflaeche(), dezimaltrennzeichen_);
  if (!flaeche) {
    Meldung(QStringLiteral("Geben Sie eine korrekte Quadratmeterzahl ein!"), rechner,
            TMeldungsart::OkStop);
    Edit1->setFocus();
  } else if (*flaeche <= 0) {
    Meldung(QStringLiteral("Die Quadratmeterzahl muss positiv sein!"), rechner,
            TMeldungsart::OkStop);
    Edit1->setFocus();
  } else {
    emit Beantwortet();
    Schliessen();
  }
}

#include "dialogs/TForm8.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/Fensterhilfen.h"

TForm8* Form8 = nullptr;

TForm8::TForm8() : TFrageDialog(QStringLiteral("Mietspiegel: Ausstattung"), 425, 229, 11) {
  Button1 = OkKnopf(336, 192);
  GroupBox1 = Rahmen(this, {16, 16, 393, 161},
                     QStringLiteral("wählen Sie die Ausstattungsmerkmale Ihrer Wohnung aus"), 11);
  QWidget* r = GroupBox1;
  RadioButton1 =
      Optionsknopf(r, {32, 40, 329, 17},
                   QStringLiteral("Wohnung ohne Heizung, ohne Bad. WC in der Wohnung"), 11, false);
  RadioButton2 = Optionsknopf(
      r, {32, 64, 345, 17},
      QStringLiteral("Wohnung ohne Heizung, mit Bad/WC oder mit Heizung, ohne Bad"), 11, false);
  RadioButton3 = Optionsknopf(r, {32, 88, 353, 17},
                              QStringLiteral("Wohnung mit Heizung und Bad/WC"), 11, false);
  CheckBox1 = new QCheckBox(QStringLiteral("Isolierverglasung vorhanden"), r);
  CheckBox1->setAccessibleName(CheckBox1->text());
  CheckBox1->setFont(Schrift(11));
  CheckBox1->setGeometry(32, 128, 169, 17);
  Bevel1 = new QFrame(r);
  Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Bevel1->setGeometry(24, 115, 345, 2);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

std::array<QRadioButton*, 3> TForm8::Optionen() const {
  return {RadioButton1, RadioButton2, RadioButton3};
}

int TForm8::Ausstattung() const {
  return GewaehlteNummer({RadioButton1, RadioButton2, RadioButton3});
}

bool TForm8::Isolierverglasung() const { return CheckBox1->isChecked(); }

QRadioButton* TForm8::Option(int nummer) const {
  return Optionen().at(static_cast<size_t>(nummer - 1));
}

void TForm8::Zuruecksetzen() {
  for (QRadioButton* option : Optionen()) OptionAbwaehlen(option);
  CheckBox1->setChecked(false);
}

void TForm8::Button1Click(QObject*) {
  // The glazing box is a full answer either way and does not count here.
  if (Ausstattung() != 0) emit Beantwortet();
  Schliessen();
}

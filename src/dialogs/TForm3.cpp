#include "dialogs/TForm3.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/Fensterhilfen.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() : TFrageDialog(QStringLiteral("Mietspiegel: Wohnlage"), 449, 362, 11) {
  GroupBox1 = Rahmen(this, {16, 16, 417, 305},
                     QStringLiteral("geben Sie die Qualität Ihrer Wohnlage an"), 11);
  QWidget* r = GroupBox1;
  RadioButton1 = Optionsknopf(r, {24, 32, 201, 17}, QStringLiteral("Einfache Wohnlage"), 11, true);
  RadioButton2 = Optionsknopf(r, {24, 96, 193, 17}, QStringLiteral("Mittlere Wohnlage"), 11, true);
  RadioButton3 = Optionsknopf(r, {24, 224, 113, 17}, QStringLiteral("Gute Wohnlage"), 11, true);
  auto zeile = [r](int y, const char* text) {
    return Textlabel(r, 40, y, QString::fromUtf8(text), 11);
  };
  Label1 = zeile(48, " Eine einfache Wohnlage ist gegeben, wenn das Wohnen außergewöhnlich");
  Label2 = zeile(64, " beeinflusst wird, z. B. durch Lärm, Staub und Geruchsbelästigung.");
  Label3 = zeile(112, " Bei der mittleren Wohnlage, die auch als normale Wohnlage bezeichnet");
  Label4 = zeile(128, " werden kann, handelt es sich um Wohnlagen ohne besondere Vor- und");
  Label5 = zeile(144, " Nachteile. Die meinsten Wohnungen innerhalb des Stadtgebietes liegen in");
  Label6 = zeile(160, " normalen Wohnlagen. Die Wohngebiete sind meist dicht oder geschlossen");
  Label7 = zeile(176, " gebaut. Belästigungen durch Lärm, Staub oder Geruch gehen nicht über");
  Label8 = zeile(192, " das normale Maß hinaus.");
  Label9 = zeile(240, " Die guten Wohnlagen sind durch vorwiegend aufgelockerte Bebauung mit");
  Label10 = zeile(256, " teilweise ein- bis mehrgeschossiger Bauweise in ruhiger oder verkehrs-");
  Label11 = zeile(272, " günstiger Grünlage gekennzeichnet.");
  Button1 = OkKnopf(360, 328);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

std::array<QRadioButton*, 3> TForm3::Optionen() const {
  return {RadioButton1, RadioButton2, RadioButton3};
}

int TForm3::Wohnlage() const { return GewaehlteNummer({RadioButton1, RadioButton2, RadioButton3}); }

QRadioButton* TForm3::Option(int nummer) const {
  return Optionen().at(static_cast<size_t>(nummer - 1));
}

void TForm3::Zuruecksetzen() {
  for (QRadioButton* option : Optionen()) OptionAbwaehlen(option);
}

void TForm3::Button1Click(QObject*) {
  if (Wohnlage() != 0) emit Beantwortet();
  Schliessen();
}

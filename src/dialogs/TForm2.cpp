#include "dialogs/TForm2.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/Fensterhilfen.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : TFrageDialog(QStringLiteral("Mietspiegel: Baualter"), 289, 253, 11) {
  // Created first so that OK comes before the frame in the tab order.
  Button1 = OkKnopf(200, 216);
  GroupBox1 =
      Rahmen(this, {16, 16, 257, 185}, QStringLiteral("wann wurde Ihre Wohnung bezugsfertig"), 11);
  RadioButton1 = Optionsknopf(GroupBox1, {24, 32, 145, 17}, QStringLiteral("bis 1948 bezugsfertig"),
                              11, false);
  RadioButton2 = Optionsknopf(GroupBox1, {24, 56, 185, 17},
                              QStringLiteral("von 1949 - 1960 bezugsfertig"), 11, false);
  RadioButton3 = Optionsknopf(GroupBox1, {24, 80, 185, 17},
                              QStringLiteral("von 1961 - 1971 bezugsfertig"), 11, false);
  RadioButton4 = Optionsknopf(GroupBox1, {24, 104, 177, 17},
                              QStringLiteral("von 1972 - 1982 bezugsfertig"), 11, false);
  RadioButton5 = Optionsknopf(GroupBox1, {24, 128, 177, 17},
                              QStringLiteral("von 1983 - 1996 bezugsfertig"), 11, false);
  RadioButton6 = Optionsknopf(GroupBox1, {24, 152, 185, 17},
                              QStringLiteral("von 1997 - 2007 bezugsfertig"), 11, false);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

std::array<QRadioButton*, 6> TForm2::Optionen() const {
  return {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
}

int TForm2::Baualter() const {
  const auto o = Optionen();
  return GewaehlteNummer({o[0], o[1], o[2], o[3], o[4], o[5]});
}

QRadioButton* TForm2::Option(int nummer) const {
  return Optionen().at(static_cast<size_t>(nummer - 1));
}

void TForm2::Zuruecksetzen() {
  for (QRadioButton* option : Optionen()) OptionAbwaehlen(option);
}

void TForm2::Button1Click(QObject*) {
  if (Baualter() != 0) emit Beantwortet();
  Schliessen();
}

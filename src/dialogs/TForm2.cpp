#include "dialogs/TForm2.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/Fensterhilfen.h"
#include "app/TForm1.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : TFrageDialog(QStringLiteral("Mietspiegel: Baualter"), 289, 253, 11) {
  // Created first so that OK comes before the frame in the tab order.
  Button1 = OkKnopf(200, 216);
  GroupBox1 =
      Rahmen(this, {16, 16, 257, 185}, QStringLiteral("wann wurde Ihre Wohnung bezugsfertig"), 11);
  RadioButton1 =
      Option(GroupBox1, {24, 32, 145, 17}, QStringLiteral("bis 1948 bezugsfertig"), 11, false);
  RadioButton2 = Option(GroupBox1, {24, 56, 185, 17},
                        QStringLiteral("von 1949 - 1960 bezugsfertig"), 11, false);
  RadioButton3 = Option(GroupBox1, {24, 80, 185, 17},
                        QStringLiteral("von 1961 - 1971 bezugsfertig"), 11, false);
  RadioButton4 = Option(GroupBox1, {24, 104, 177, 17},
                        QStringLiteral("von 1972 - 1982 bezugsfertig"), 11, false);
  RadioButton5 = Option(GroupBox1, {24, 128, 177, 17},
                        QStringLiteral("von 1983 - 1996 bezugsfertig"), 11, false);
  RadioButton6 = Option(GroupBox1, {24, 152, 185, 17},
                        QStringLiteral("von 1997 - 2007 bezugsfertig"), 11, false);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

void TForm2::Button1Click(QObject*) {
  for (QRadioButton* option :
       {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6}) {
    if (option->isChecked()) {
      Form1->FrageBeantwortet(Form1->SpeedButton1);
      break;
    }
  }
  Schliessen();
}

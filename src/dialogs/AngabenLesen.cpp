#include "dialogs/AngabenLesen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>

#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"

namespace {

// Number of the checked option counted from 1, 0 when none is checked.
int Gewaehlt(std::initializer_list<const QRadioButton*> optionen) {
  int nummer = 1;
  for (const QRadioButton* option : optionen) {
    if (option->isChecked()) return nummer;
    ++nummer;
  }
  return 0;
}

}  // namespace

TAngaben AngabenLesen() {
  TAngaben angaben;
  angaben.Baualter = Gewaehlt({Form2->RadioButton1, Form2->RadioButton2, Form2->RadioButton3,
                               Form2->RadioButton4, Form2->RadioButton5, Form2->RadioButton6});
  angaben.Wohnlage = Gewaehlt({Form3->RadioButton1, Form3->RadioButton2, Form3->RadioButton3});
  constexpr TModernisierung kGrade[] = {moOhneAngabe, moVoll, moTeil, moKeine};
  angaben.Modernisierung =
      kGrade[Gewaehlt({Form4->RadioButton1, Form4->RadioButton4, Form4->RadioButton5})];
  constexpr TBadModernisierung kBaeder[] = {bmOhneAngabe, bmVor1980, bmNach1990};
  angaben.Bad = kBaeder[Gewaehlt({Form4->RadioButton2, Form4->RadioButton3})];
  angaben.Ausstattung = Gewaehlt({Form8->RadioButton1, Form8->RadioButton2, Form8->RadioButton3});
  angaben.Isolierverglasung = Form8->CheckBox1->isChecked();
  angaben.Wohnflaeche = Form9->Edit1->text().toStdString();
  return angaben;
}

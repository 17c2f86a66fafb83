// Puts an answer sheet into the question dialogs' controls directly, without clicks.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "core/Angaben.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"

// Starts from the blank sheet; what the sheet leaves open stays unanswered.
inline void AngabenSetzen(const TAngaben& a) {
  for (TFrageDialog* dialog : {static_cast<TFrageDialog*>(Form2), static_cast<TFrageDialog*>(Form3),
                               static_cast<TFrageDialog*>(Form4), static_cast<TFrageDialog*>(Form8),
                               static_cast<TFrageDialog*>(Form9)})
    dialog->Zuruecksetzen();
  if (a.Baualter) Form2->Option(a.Baualter)->setChecked(true);
  if (a.Wohnlage) Form3->Option(a.Wohnlage)->setChecked(true);
  if (a.Modernisierung != moOhneAngabe)
    Form4->GradOption(a.Modernisierung == moVoll   ? 1
                      : a.Modernisierung == moTeil ? 2
                                                   : 3)
        ->setChecked(true);
  if (a.Bad != bmOhneAngabe) Form4->BadOption(a.Bad == bmVor1980 ? 1 : 2)->setChecked(true);
  if (a.Ausstattung) Form8->Option(a.Ausstattung)->setChecked(true);
  Form8->CheckBox1->setChecked(a.Isolierverglasung);
  Form9->Edit1->setText(QString::fromStdString(a.Wohnflaeche));
}

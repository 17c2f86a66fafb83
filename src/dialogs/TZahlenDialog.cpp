/*
 * Builds a number question from a TZahlenfrage: a frame, an optional description line, the field,
 * its unit label and OK. The answer is the raw text, written into the sheet member that antwort_
 * points to; the check judges it. Unlike the base class, every problem keeps the dialog open.
 */
#include "dialogs/TZahlenDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "widgets/Fensterhilfen.h"

TZahlenDialog::TZahlenDialog(QWidget* eltern, char dezimaltrennzeichen, const TZahlenfrage& frage)
    : TFrageDialog(eltern, frage.Frage, dezimaltrennzeichen, frage.Titel, frage.Groesse.width(),
                   frage.Groesse.height(), 11),
      antwort_(frage.Antwort),
      leerMeldung_(frage.LeerMeldung) {
  GroupBox1 = Rahmen(this, frage.Rahmen, frage.Rahmentext, 11);
  // An empty description creates no label, so Beschreibung stays null; the buddy step below tests
  // for that.
  if (!frage.Beschreibung.isEmpty())
    Beschreibung = Textlabel(GroupBox1, frage.BeschreibungsOrt.x(), frage.BeschreibungsOrt.y(),
                             frage.Beschreibung, 11);
  Edit1 = Zahlenfeld(GroupBox1, frage.Feld, frage.Feldname);
  Einheit = Textlabel(GroupBox1, frage.EinheitsOrt.x(), frage.EinheitsOrt.y(), frage.Einheit, 11);
  if (Beschreibung) Beschreibung->setBuddy(Edit1);
  OkKnopf(frage.Ok.x(), frage.Ok.y());
  // Enter in the field is OK; the dialog has no default button.
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { Button1Click(Edit1); });
}

QWidget* TZahlenDialog::Anfangsfokus() const { return Edit1; }

std::string TZahlenDialog::Text() const { return Edit1->text().toStdString(); }

bool TZahlenDialog::Angegeben() const {
  // A field holding only spaces, such as "   ", counts as no answer before the base check runs.
  return Text().find_first_not_of(' ') != std::string::npos && TFrageDialog::Angegeben();
}

// The member pointer writes only this question's field of the sheet.
void TZahlenDialog::AntwortEintragen(TAngaben& angaben) const { angaben.*antwort_ = Text(); }

void TZahlenDialog::AntwortZeigen(const TAngaben& angaben) {
  Edit1->setText(QString::fromStdString(angaben.*antwort_));
}

bool TZahlenDialog::ProblemZeigen(const TProblem& problem) {
  // The check tells a blank field apart from one that is no number; the
  // dialog says the same for both.
  FeldBeanstanden(Edit1, problem.Art == TProblemart::Fehlt
                             ? leerMeldung_
                             : QString::fromStdString(problem.Meldung));
  // The result is always true, so OK never closes this dialog on a problem, not even on a missing
  // answer.
  return true;
}

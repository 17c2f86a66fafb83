/*
 * Gives every question dialog the same frame: a modal window of fixed size with a title but no
 * title-bar buttons. Subclasses build their controls and call OkKnopf. On OK, Button1Click has
 * AntwortEintragen fill a blank sheet and sends it to FragePruefen. Only the first problem found
 * is passed to ProblemZeigen, and Beantwortet is sent only for an accepted answer.
 */
#include "dialogs/TFrageDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "widgets/Bedienung.h"
#include "widgets/Fensterhilfen.h"
#include "widgets/Meldung.h"

TFrageDialog::TFrageDialog(QWidget* eltern, TFrage frage, char dezimaltrennzeichen,
                           const QString& titel, int breite, int hoehe, int pixel)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      pixel_(pixel),
      dezimaltrennzeichen_(dezimaltrennzeichen),
      frage_(frage) {
  setWindowTitle(titel);
  setFont(Schrift(11));
  setFixedSize(breite, hoehe);
  setModal(true);
  // Placed by hand, so Qt does not centre it on its parent when shown.
  Zentrieren(this);
  NichtMinimierbar(this);
}

void TFrageDialog::reject() {}

// This uses accept because reject is disabled, so the result code is Accepted whether or not the
// question was answered.
void TFrageDialog::Schliessen() { accept(); }

void TFrageDialog::OkKnopf(int x, int y) {
  Button1 = Knopf(this, QRect(x, y, 75, 25), QStringLiteral("OK"), pixel_);
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

// A blank sheet filled by this dialog that still equals the blank sheet means nothing was entered,
// so it does not count even when the check passes.
bool TFrageDialog::Angegeben() const {
  TAngaben bogen;
  AntwortEintragen(bogen);
  return bogen != TAngaben{} && FragePruefen(bogen, frage_, dezimaltrennzeichen_).empty();
}

void TFrageDialog::Button1Click(QObject*) {
  TAngaben bogen;
  AntwortEintragen(bogen);
  const std::vector<TProblem> probleme = FragePruefen(bogen, frage_, dezimaltrennzeichen_);
  if (probleme.empty()) {
    emit Beantwortet();
    Schliessen();
  } else if (!ProblemZeigen(probleme.front())) {
    Schliessen();
  }
}

bool TFrageDialog::ProblemZeigen(const TProblem& problem) {
  if (problem.Art == TProblemart::Fehlt) return false;
  Meldung(QString::fromStdString(problem.Meldung), QStringLiteral("Mietspiegel"),
          TMeldungsart::OkAusrufezeichen);
  if (QWidget* stelle = Antwortstelle(problem)) stelle->setFocus(Qt::OtherFocusReason);
  return true;
}

void TFrageDialog::showEvent(QShowEvent* ereignis) {
  // The fitting and the arrow-key setup happen only on the first showing, because controls are
  // never added later.
  if (!eingepasst_) {
    for (QLabel* label : findChildren<QLabel*>()) Einpassen(label);
    PfeiltastenWaehlen(this);
    eingepasst_ = true;
  }
  QDialog::showEvent(ereignis);
  // Also when reopened: the focus would otherwise stay where OK left it.
  if (QWidget* fokus = Anfangsfokus()) fokus->setFocus(Qt::OtherFocusReason);
}

void TFrageDialog::keyPressEvent(QKeyEvent* ereignis) {
  switch (ereignis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter presses only a focused push button; with the focus elsewhere, this handler does
      // nothing with it.
      if (auto* knopf = qobject_cast<QPushButton*>(focusWidget())) knopf->click();
      return;
    // Escape is swallowed here, before QDialog's handling could reach reject.
    case Qt::Key_Escape: return;
    default: QDialog::keyPressEvent(ereignis);
  }
}

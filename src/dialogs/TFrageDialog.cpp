#include "dialogs/TFrageDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "widgets/Bedienung.h"
#include "widgets/Fensterhilfen.h"

TFrageDialog::TFrageDialog(const QString& titel, int breite, int hoehe, int pixel)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), pixel_(pixel) {
  setWindowTitle(titel);
  setFont(Schrift(11));
  setFixedSize(breite, hoehe);
  setModal(true);
  Zentrieren(this);
  NichtMinimierbar(this);
}

void TFrageDialog::reject() {}

void TFrageDialog::Schliessen() { accept(); }

QPushButton* TFrageDialog::OkKnopf(int x, int y) {
  QPushButton* ok = Knopf(this, QRect(x, y, 75, 25), QStringLiteral("OK"), pixel_);
  ok->setAutoDefault(false);
  return ok;
}

void TFrageDialog::showEvent(QShowEvent* ereignis) {
  if (!eingepasst_) {
    for (QLabel* label : findChildren<QLabel*>()) Einpassen(label);
    PfeiltastenWaehlen(this);
    eingepasst_ = true;
  }
  QDialog::showEvent(ereignis);
}

void TFrageDialog::keyPressEvent(QKeyEvent* ereignis) {
  switch (ereignis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* knopf = qobject_cast<QPushButton*>(focusWidget())) knopf->click();
      return;
    case Qt::Key_Escape: return;
    default: QDialog::keyPressEvent(ereignis);
  }
}

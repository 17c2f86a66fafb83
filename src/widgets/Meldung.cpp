#include "widgets/Meldung.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

TMeldungsfunktion& Ersatz() {
  static TMeldungsfunktion f;
  return f;
}

QMessageBox::Icon Symbol(TMeldungsart art) {
  switch (art) {
    case TMeldungsart::OkStop: return QMessageBox::Critical;
    case TMeldungsart::JaNeinFrage: return QMessageBox::Question;
    case TMeldungsart::OkAusrufezeichen: return QMessageBox::Warning;
  }
  return QMessageBox::NoIcon;
}

TMeldungsantwort Zeigen(const QString& text, const QString& caption, TMeldungsart art) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(caption);
  box.setText(text);
  box.setIcon(Symbol(art));
  if (art == TMeldungsart::JaNeinFrage) {
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja ? TMeldungsantwort::Ja : TMeldungsantwort::Nein;
  }
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
  return TMeldungsantwort::Ok;
}

}  // namespace

TMeldungsantwort Meldung(const QString& text, const QString& caption, TMeldungsart art) {
  if (Ersatz()) return Ersatz()(text, caption, art);
  return Zeigen(text, caption, art);
}

void MeldungErsetzen(TMeldungsfunktion funktion) { Ersatz() = std::move(funktion); }

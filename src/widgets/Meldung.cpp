/*
 * Sends every message either to a test replacement held in a function-local static or to a modal
 * QMessageBox built here. Meldung settles the default button first, so a replacement receives the
 * same button Enter would press. The real box gets German labels, a title-only title bar and
 * NichtMinimierbar.
 */
#include "widgets/Meldung.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "widgets/Bedienung.h"

namespace {

TMeldungsfunktion& Ersatz() {
  // Empty until MeldungErsetzen stores a function; an empty function means the real box.
  static TMeldungsfunktion f;
  return f;
}

QMessageBox::Icon Symbol(TMeldungsart art) {
  switch (art) {
    case TMeldungsart::OkStop: return QMessageBox::Critical;
    case TMeldungsart::JaNeinFrage: return QMessageBox::Question;
    case TMeldungsart::OkAusrufezeichen: return QMessageBox::Warning;
  }
  // Reached only for a value outside the three enumerators.
  return QMessageBox::NoIcon;
}

TMeldungsantwort Zeigen(const QString& text, const QString& caption, TMeldungsart art,
                        TMeldungsantwort standard) {
  // With no active window the box has no parent.
  QMessageBox box(QApplication::activeWindow());
  // A title and nothing else in the title bar, like the question dialogs.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  NichtMinimierbar(&box);
  box.setWindowTitle(caption);
  box.setText(text);
  // A screen reader announces the box with its message, not only the caption.
  box.setAccessibleDescription(text);
  box.setIcon(Symbol(art));
  if (art == TMeldungsart::JaNeinFrage) {
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    // Only Nein chooses Nein; any other standard, including Ok, makes Ja the default.
    box.setDefaultButton(standard == TMeldungsantwort::Nein ? nein : ja);
    box.setEscapeButton(nein);
    box.exec();
    // Escape and closing the box both count as Nein, since only a click on Ja gives Ja.
    return box.clickedButton() == ja ? TMeldungsantwort::Ja : TMeldungsantwort::Nein;
  }
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
  // The single-button kinds always answer Ok.
  return TMeldungsantwort::Ok;
}

}  // namespace

TMeldungsantwort Meldung(const QString& text, const QString& caption, TMeldungsart art,
                         std::optional<TMeldungsantwort> standard) {
  // Without a given button, a question defaults to Ja and every other kind to Ok.
  const TMeldungsantwort knopf = standard.value_or(
      art == TMeldungsart::JaNeinFrage ? TMeldungsantwort::Ja : TMeldungsantwort::Ok);
  if (Ersatz()) return Ersatz()(text, caption, art, knopf);
  return Zeigen(text, caption, art, knopf);
}

void MeldungErsetzen(TMeldungsfunktion funktion) { Ersatz() = std::move(funktion); }

/*
 * Returns the chosen save path, either from a test replacement or from Qt's save-file dialog.
 */
#include "widgets/Speicherdialog.h"

namespace {

TSpeicherfunktion& Ersatz() {
  static TSpeicherfunktion f;
  return f;
}

}  // namespace

QString SpeichernUnter(QWidget* eltern, const QString& titel, const QString& vorschlag,
                       const QString& filter, QFileDialog::Options optionen) {
  // A replacement gets title, suggestion and filter only; parent and options go to the real dialog
  // alone.
  if (Ersatz()) return Ersatz()(titel, vorschlag, filter);
  return QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter, nullptr, optionen);
}

void SpeichernUnterErsetzen(TSpeicherfunktion funktion) { Ersatz() = std::move(funktion); }

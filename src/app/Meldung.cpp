/*
 * Shows the program's modal message boxes with Qt, or hands each call to a replacement that tests
 * install through MeldungErsetzen. The flags follow the Windows message-box values: the high
 * nibble picks the icon, and the low nibble picks Yes/No or a single OK button.
 */
#include "app/Meldung.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A function-local static, so the replacement exists on first use. An empty function means the
// real box is shown.
TMeldungsfunktion& ersatz() {
  static TMeldungsfunktion f;
  return f;
}

int zeigen(const QString& text, const QString& caption, int flags) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(caption);
  box.setText(text);
  // MB_JANEIN_FRAGE, 36, is 0x24: the high nibble 0x20 gives the question icon and the low nibble
  // 4 gives the Yes and No buttons.
  if ((flags & 0xF0) == 0x10)
    box.setIcon(QMessageBox::Critical);
  else if ((flags & 0xF0) == 0x20)
    box.setIcon(QMessageBox::Question);
  else if ((flags & 0xF0) == 0x30)
    box.setIcon(QMessageBox::Warning);
  else if ((flags & 0xF0) == 0x40)
    box.setIcon(QMessageBox::Information);
  if ((flags & 0x0F) == 4) {  // Yes and No
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(nein);
    box.exec();
    // Escape clicks Nein, so every way out except Ja returns ID_NEIN.
    return box.clickedButton() == ja ? ID_JA : ID_NEIN;
  }
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
  return ID_OK;
}

}  // namespace

int Meldung(const QString& text, const QString& caption, int flags) {
  if (ersatz()) return ersatz()(text, caption, flags);
  return zeigen(text, caption, flags);
}

void MeldungErsetzen(TMeldungsfunktion funktion) { ersatz() = std::move(funktion); }

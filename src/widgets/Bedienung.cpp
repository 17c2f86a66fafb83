/*
 * Installs event filters that add keyboard and window-manager behaviour to windows. One turns
 * Return or Enter into a click on the focused push button. One moves the selection through radio
 * options with the arrow keys, wrapping at the ends. One keeps a modal window transient for the
 * window it came from, and brings it back when it is minimised. Each filter object is a child of
 * the window it serves, so it is destroyed with that window. Herkunft chooses the origin window
 * and refuses one whose transient chain already leads back to the window itself.
 */
#include "widgets/Bedienung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class TEingabetaste : public QObject {
public:
  using QObject::QObject;

protected:
  // Consumes only Return and Enter presses, and only when the window's focus widget is an enabled
  // push button. It returns false in every other case, so the key continues as usual, for example
  // Return in a line edit. After the click it returns true, which stops the same key from being
  // handled a second time.
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::KeyPress) return false;
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste != Qt::Key_Return && taste != Qt::Key_Enter) return false;
    auto* fenster = static_cast<QWidget*>(ziel);
    auto* knopf = qobject_cast<QPushButton*>(fenster->focusWidget());
    if (!knopf || !knopf->isEnabled()) return false;
    knopf->click();
    return true;
  }
};

// The options of the group `option` belongs to, in their order.
QList<QAbstractButton*> Gruppe(QAbstractButton* option) {
  // A button in a QButtonGroup uses the group's order. Otherwise the result is the auto-exclusive,
  // ungrouped radio buttons among the same parent's children, in child order. A button that is not
  // auto-exclusive is missing from that list, so the caller finds it at index -1.
  if (QButtonGroup* gruppe = option->group()) return gruppe->buttons();
  QList<QAbstractButton*> optionen;
  for (QObject* kind : option->parent()->children())
    if (auto* o = qobject_cast<QRadioButton*>(kind); o && o->autoExclusive() && !o->group())
      optionen.append(o);
  return optionen;
}

class TPfeiltasten : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::KeyPress) return false;
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    int schritt = 0;
    switch (taste->key()) {
      case Qt::Key_Down:
      case Qt::Key_Right: schritt = 1; break;
      case Qt::Key_Up:
      case Qt::Key_Left: schritt = -1; break;
      default: return false;
    }
    // Any modifier other than the keypad one passes the key on unchanged, so Shift+Down keeps its
    // usual meaning.
    if (taste->modifiers() & ~Qt::KeypadModifier) return false;
    auto* option = static_cast<QAbstractButton*>(ziel);
    const QList<QAbstractButton*> optionen = Gruppe(option);
    const auto anzahl = optionen.size();
    const auto hier = optionen.indexOf(option);
    // A lone option, or one outside its list, falls back to Qt's own arrow handling.
    if (hier < 0 || anzahl < 2) return false;
    for (qsizetype i = 1; i < anzahl; ++i) {
      // Adding anzahl*i keeps the sum non-negative before the modulo. For example, with anzahl 4,
      // hier 0 and schritt -1, i=1 gives (0-1+4)%4 = 3 and i=2 gives (0-2+8)%4 = 2. Because i
      // stops before anzahl, the loop never lands on the starting option again.
      QAbstractButton* naechste = optionen.at((hier + schritt * i + anzahl * i) % anzahl);
      if (!naechste->isEnabled() || naechste->isHidden()) continue;
      naechste->setFocus(schritt > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      // click() rather than setChecked, so clicked and toggled handlers run as they would for a
      // mouse click.
      naechste->click();
      return true;
    }
    // If every other option is disabled or hidden, the key is still swallowed, and focus stays
    // where it is.
    return true;
  }
};

// The window a modal window was opened from: its parent's, else the active
// one, else the program's visible main window; never one that itself stays
// with `fenster`, which would make a loop.
QWidget* Herkunft(QWidget* fenster) {
  QWidget* herkunft =
      fenster->parentWidget() ? fenster->parentWidget()->window() : QApplication::activeWindow();
  // The window itself, or a hidden one, cannot serve as origin. The fallback loop then takes the
  // first visible plain top-level window that is not fenster.
  if (herkunft && (herkunft == fenster || !herkunft->isVisible())) herkunft = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!herkunft && w != fenster && w->isVisible() && w->windowType() == Qt::Window) herkunft = w;
  if (!herkunft || !herkunft->windowHandle() || !fenster->windowHandle()) return nullptr;
  // Walks up the transient chain from the candidate, at most 64 steps. If fenster's window appears
  // in it, making fenster transient for the candidate would create a cycle.
  int tiefe = 0;
  for (const QWindow* w = herkunft->windowHandle(); w && tiefe < 64;
       w = w->transientParent(), ++tiefe)
    if (w == fenster->windowHandle()) return nullptr;
  return herkunft;
}

class TNichtMinimierbar : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    auto* fenster = static_cast<QWidget*>(ziel);
    if (ereignis->type() == QEvent::Show) {
      // Without a transient parent a window manager takes the window for
      // one of the whole program and minimises it alone.
      if (QWidget* herkunft = Herkunft(fenster))
        fenster->windowHandle()->setTransientParent(herkunft->windowHandle());
    } else if (ereignis->type() == QEvent::Hide && fenster->windowHandle()) {
      // The next opening may come from another window.
      fenster->windowHandle()->setTransientParent(nullptr);
    } else if (ereignis->type() == QEvent::WindowStateChange && fenster->isMinimized() &&
               fenster->isVisible()) {
      // After the window manager has finished minimising.
      QTimer::singleShot(0, fenster, [fenster] {
        // Runs one event-loop pass later, with fenster as context, so it is dropped if fenster is
        // destroyed first. It checks again, then clears only the minimised bit and keeps flags
        // such as maximised.
        if (!fenster->isMinimized()) return;
        fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
        fenster->raise();
        fenster->activateWindow();
      });
    }
    // The filter only reacts; it never swallows show, hide or state events.
    return false;
  }
};

}  // namespace

void EingabetasteDruecktKnopf(QWidget* fenster) {
  fenster->installEventFilter(new TEingabetaste(fenster));
}

// A single filter serves every radio button under fenster at call time. Buttons created later get
// no arrow handling.
void PfeiltastenWaehlen(QWidget* fenster) {
  auto* filter = new TPfeiltasten(fenster);
  for (QRadioButton* option : fenster->findChildren<QRadioButton*>())
    option->installEventFilter(filter);
}

void NichtMinimierbar(QWidget* fenster) {
  fenster->installEventFilter(new TNichtMinimierbar(fenster));
}

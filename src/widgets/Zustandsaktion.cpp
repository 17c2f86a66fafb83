/*
 * Gives TZustandsaktion menu items an accessible interface of their own, so a screen reader hears
 * the item's state as its description. The first TZustandsaktion that is constructed installs a
 * factory, once per process. Qt then asks that factory for interfaces, and it answers only for the
 * class name TZustandsaktion. The interface holds the action by a guarded pointer and takes its
 * window, parent, geometry and focus from the first menu among the action's associated objects.
 * ZustandSetzen sends a description-changed event, but only when the state really changes.
 */
#include "widgets/Zustandsaktion.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace {

// The text without its mnemonic marks ("&&" stays a single "&").
QString OhneKuerzel(const QString& text) {
  QString aus;
  // A '&' with a character after it is dropped and that character is kept, so "&Datei" gives
  // "Datei" and "A&&B" gives "A&B". A trailing '&' is kept.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    aus += text[i];
  }
  return aus;
}

// What Qt's menu items give, plus the description.
class TZustandsaktionZugang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  explicit TZustandsaktionZugang(TZustandsaktion* aktion) : aktion_(aktion) {}

  bool isValid() const override { return !aktion_.isNull(); }
  QObject* object() const override { return aktion_; }
  QWindow* window() const override {
    QMenu* menue = Menue();
    return menue ? menue->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(Menue());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text art) const override {
    if (!aktion_) return {};
    switch (art) {
      case QAccessible::Name: return OhneKuerzel(aktion_->text());
      case QAccessible::Description: return aktion_->Zustand();
      case QAccessible::Accelerator: {
        const QString text = aktion_->text();
        // Finds the first '&' whose next character is not another '&'; a "&&" pair is stepped over
        // as a whole. For "S&peichern" this gives the platform's native text for Alt followed by
        // "P"; without a mnemonic it gives an empty string.
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
          if (text[i] != u'&') continue;
          if (text[i + 1] != u'&')
            return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + text[i + 1].toUpper();
          ++i;
        }
        return {};
      }
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  // actionGeometry is in the menu's own coordinates, so it is shifted by the menu's screen origin
  // to give screen coordinates.
  QRect rect() const override {
    QMenu* menue = Menue();
    if (!menue) return {};
    return menue->actionGeometry(aktion_).translated(menue->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    QMenu* menue = Menue();
    // The item counts as invisible when the action is gone, it sits in no menu, its menu is hidden
    // or the action itself is hidden.
    if (!aktion_ || !menue || !menue->isVisible() || !aktion_->isVisible()) s.invisible = true;
    if (menue && menue->activeAction() == aktion_) s.focused = true;
    if (aktion_ && !aktion_->isEnabled()) s.disabled = true;
    return s;
  }
  // Only the action interface is offered, which is what lets a screen reader press the item.
  void* interface_cast(QAccessible::InterfaceType art) override {
    return art == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                               : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  // Only the press action of an enabled item triggers anything; any other name is ignored.
  void doAction(const QString& name) override {
    if (aktion_ && aktion_->isEnabled() && name == pressAction()) aktion_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
  // Gives the first QMenu among the action's associated objects, or null when the action sits in
  // no menu, for example only in a toolbar.
  QMenu* Menue() const {
    if (aktion_)
      for (QObject* o : aktion_->associatedObjects())
        if (auto* menue = qobject_cast<QMenu*>(o)) return menue;
    return nullptr;
  }

  QPointer<TZustandsaktion> aktion_;
};

// Returns null for every other class name, so Qt goes on looking for its own interfaces.
QAccessibleInterface* Zugang(const QString& klasse, QObject* objekt) {
  if (klasse != QLatin1String(TZustandsaktion::staticMetaObject.className())) return nullptr;
  auto* aktion = qobject_cast<TZustandsaktion*>(objekt);
  return aktion ? new TZustandsaktionZugang(aktion) : nullptr;
}

}  // namespace

TZustandsaktion::TZustandsaktion(const QString& text, QObject* eltern) : QAction(text, eltern) {
  // The static is initialised only on the first construction, so later items never install the
  // factory a second time.
  static const bool eingerichtet = (QAccessible::installFactory(&Zugang), true);
  (void)eingerichtet;
}

void TZustandsaktion::ZustandSetzen(const QString& zustand) {
  // An unchanged state sends no event, so setting the same text again does not make a screen
  // reader announce it again.
  if (zustand == zustand_) return;
  zustand_ = zustand;
  QAccessibleEvent ereignis(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&ereignis);
}

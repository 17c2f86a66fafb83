/*
 * Makes a page view readable by screen readers. A process-wide map, keyed by the view's QObject,
 * holds the name and content functions given by SeiteVorlesbarMachen. A factory, installed with
 * Qt's accessibility system on the first call, answers only for widgets in that map and gives each
 * a TSeitendokument. That document builds its text from the current parts and lists its children:
 * one TSeitenteilZugang per part, registered in Qt's accessibility cache and rebuilt whenever the
 * content differs from the last one seen, then the view's own controls. Page changes reach clients
 * as name-change and reorder events.
 */
#include "report/Seitenvorlesen.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

using TTeil = TSeitenlayout::TSeitenteil;

// The two functions given for one view; they are called anew each time a name or text is needed,
// never cached here.
struct TQuelle {
  TSeitenname Name;
  TSeiteninhalt Inhalt;
};

// Function-local static, so the map exists on first use from any caller. Entries come from
// SeiteVorlesbarMachen and leave when the view is destroyed or through SeiteNichtMehrVorlesen; the
// factory makes documents only for keys found here.
QHash<const QObject*, TQuelle>& Quellen() {
  static QHash<const QObject*, TQuelle> quellen;
  return quellen;
}

// Read-only text without caret movement or selection; its text is asked for
// each time, so that it always matches what the page shows.
class TLesetext : public QAccessibleTextInterface {
public:
  // The whole text; the character count and every range below are derived from it, so they follow
  // the content as it is at the moment of the call.
  virtual QString Volltext() const = 0;

  void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  int cursorPosition() const override { return cursor_; }
  // Only stored, never used for reading; clamped to the current length, e.g. 50 on a 20-character
  // text becomes 20.
  void setCursorPosition(int position) override {
    cursor_ = std::clamp(position, 0, characterCount());
  }
  // An end below zero or past the text means the end, and the start is clamped into 0..end. For
  // "Miete", text(2, -1) gives "ete"; text(7, 3) clamps the start to 3 and gives "".
  QString text(int startOffset, int endOffset) const override {
    const QString t = Volltext();
    if (endOffset < 0 || endOffset > t.size()) endOffset = static_cast<int>(t.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return t.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Volltext().size()); }
  QRect characterRect(int /*offset*/) const override { return {}; }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  // No attributes: an empty run at the asked offset.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = offset;
    *endOffset = offset;
    return {};
  }

private:
  int cursor_ = 0;
};

// One heading, paragraph or logo of the page; owned by the accessibility
// cache, registered and removed by its document.
class TSeitenteilZugang : public QAccessibleInterface, public TLesetext {
public:
  // The part keeps the document only as a plain pointer; the document deletes all its parts before
  // it goes (in KinderEntfernen, also from its destructor).
  TSeitenteilZugang(QAccessibleInterface* dokument, TTeil teil)
      : dokument_(dokument), teil_(std::move(teil)) {}
  using TLesetext::text;

  bool isValid() const override { return true; }
  // A part has no QObject of its own; its window, rectangle and parent all come through the
  // document.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return dokument_->window(); }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return dokument_; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*kind*/) const override { return -1; }
  QString text(QAccessible::Text art) const override {
    return art == QAccessible::Name ? teil_.Text : QString();
  }
  void setText(QAccessible::Text /*art*/, const QString& /*text*/) override {}
  // The page's rectangle: where on it each line stands is not worked out.
  QRect rect() const override { return dokument_->rect(); }
  // Paragraph is also the answer for any kind not listed.
  QAccessible::Role role() const override {
    switch (teil_.Art) {
      case TTeil::TArt::Bild: return QAccessible::Graphic;
      case TTeil::TArt::Ueberschrift: return QAccessible::Heading;
      case TTeil::TArt::Absatz: break;
    }
    return QAccessible::Paragraph;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    return s;
  }
  // Logos offer no text interface; headings and paragraphs give their text through TLesetext.
  void* interface_cast(QAccessible::InterfaceType art) override {
    if (art == QAccessible::TextInterface && teil_.Art != TTeil::TArt::Bild)
      return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
  }
  QString Volltext() const override { return teil_.Text; }

private:
  QAccessibleInterface* dokument_;
  TTeil teil_;
};

// The page view as a document: first the page's parts, then the view's own
// controls (its scroll bars), without the empty viewport.
class TSeitendokument : public QAccessibleWidget, public TLesetext {
public:
  explicit TSeitendokument(QWidget* ansicht) : QAccessibleWidget(ansicht, QAccessible::Document) {}
  // Deletes the registered parts, so the cache keeps no part whose parent pointer leads here.
  ~TSeitendokument() override { KinderEntfernen(); }
  TSeitendokument(const TSeitendokument&) = delete;
  TSeitendokument& operator=(const TSeitendokument&) = delete;
  using TLesetext::text;

  // The name comes from the registered function; once the view is no longer in the map it is
  // empty.
  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Name) {
      const TQuelle* q = Quelle();
      return q ? q->Name() : QString();
    }
    return QAccessibleWidget::text(art);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
  }
  // Refreshes first, so the count matches the content at this moment: the parts come first, then
  // the controls.
  int childCount() const override {
    Auffrischen();
    return static_cast<int>(kinder_.size()) + static_cast<int>(Steuerelemente().size());
  }
  // Indices below the part count look the part up in the cache by its Id; the rest index the
  // controls. With 3 parts and 2 scroll bars, index 4 gives the second scroll bar, and 5 or -1
  // give nullptr.
  QAccessibleInterface* child(int index) const override {
    Auffrischen();
    if (index < 0) return nullptr;
    const auto i = static_cast<size_t>(index);
    if (i < kinder_.size()) return QAccessible::accessibleInterface(kinder_[i]);
    const std::vector<QAccessibleInterface*> weitere = Steuerelemente();
    return i - kinder_.size() < weitere.size() ? weitere[i - kinder_.size()] : nullptr;
  }
  // A linear search; each call of childCount and child refreshes, which returns early while the
  // content is unchanged.
  int indexOfChild(const QAccessibleInterface* kind) const override {
    for (int i = 0; i < childCount(); ++i)
      if (child(i) == kind) return i;
    return -1;
  }
  void* interface_cast(QAccessible::InterfaceType art) override {
    if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(art);
  }
  // Every part's text joined by line breaks, the logos' text included.
  QString Volltext() const override {
    QStringList zeilen;
    for (const TTeil& t : Inhalt()) zeilen << t.Text;
    return zeilen.join(QLatin1Char('\n'));
  }

private:
  const TQuelle* Quelle() const {
    const auto it = Quellen().constFind(object());
    return it == Quellen().cend() ? nullptr : &*it;
  }
  std::vector<TTeil> Inhalt() const {
    const TQuelle* q = Quelle();
    return q ? q->Inhalt() : std::vector<TTeil>{};
  }
  // The base class's children, without the viewport when the widget is a scroll area; null entries
  // are dropped.
  std::vector<QAccessibleInterface*> Steuerelemente() const {
    std::vector<QAccessibleInterface*> liste;
    const auto* bereich = qobject_cast<const QAbstractScrollArea*>(widget());
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
      QAccessibleInterface* k = QAccessibleWidget::child(i);
      if (k && (!bereich || k->object() != bereich->viewport())) liste.push_back(k);
    }
    return liste;
  }
  // A page change replaces the children; unchanged parts keep theirs.
  void Auffrischen() const {
    std::vector<TTeil> jetzt = Inhalt();
    // Equal content keeps the Ids, so repeated child() calls return the same interfaces. Any
    // difference deletes every part and registers all anew in content order. An empty content
    // passes the test every time, but then nothing is registered.
    if (jetzt == stand_ && !kinder_.empty()) return;
    KinderEntfernen();
    stand_ = std::move(jetzt);
    // Parts keep a non-const parent pointer, while this runs inside const overrides.
    auto* selbst = const_cast<TSeitendokument*>(this);
    for (const TTeil& t : stand_)
      kinder_.push_back(QAccessible::registerAccessibleInterface(new TSeitenteilZugang(selbst, t)));
  }
  void KinderEntfernen() const {
    // Deleting by Id takes the interface out of the cache and destroys it.
    for (QAccessible::Id id : kinder_) QAccessible::deleteAccessibleInterface(id);
    kinder_.clear();
  }

  // Mutable because Qt's const queries (childCount, child) are what trigger the refresh.
  mutable std::vector<TTeil> stand_;
  mutable std::vector<QAccessible::Id> kinder_;
};

// Null for every other object, so Qt makes its usual interface for them.
QAccessibleInterface* Fabrik(const QString& /*klasse*/, QObject* objekt) {
  if (objekt && objekt->isWidgetType() && Quellen().contains(objekt))
    return new TSeitendokument(static_cast<QWidget*>(objekt));
  return nullptr;
}

}  // namespace

void SeiteVorlesbarMachen(QWidget* ansicht, TSeitenname name, TSeiteninhalt inhalt) {
  // A function-local static: the factory is installed once per process, on the first call.
  static const bool eingerichtet = (QAccessible::installFactory(&Fabrik), true);
  (void)eingerichtet;
  // A second call for the same view replaces its functions.
  Quellen().insert(ansicht, TQuelle{std::move(name), std::move(inhalt)});
  // The pointer serves only as the key to remove when the view is destroyed.
  QObject::connect(ansicht, &QObject::destroyed, [ansicht] { Quellen().remove(ansicht); });
  // An interface made before (a plain scroll area) would stay in the cache.
  QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(ansicht);
  // An interface Qt made before the factory knew this view is deleted, so the next query goes
  // through the factory; a TSeitendokument already made is kept.
  if (alt && dynamic_cast<TSeitendokument*>(alt) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

// The document stays, but it now returns an empty name, an empty text and no parts.
void SeiteNichtMehrVorlesen(QWidget* ansicht) { Quellen().remove(ansicht); }

void SeitenwechselMelden(QWidget* ansicht) {
  // Without an active accessibility client no events are sent.
  if (!QAccessible::isActive()) return;
  // The name is announced as changed because it may depend on the page; the reorder event makes
  // clients ask for the children again, which refreshes the parts.
  QAccessibleEvent name(ansicht, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
  QAccessibleEvent inhalt(ansicht, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&inhalt);
}

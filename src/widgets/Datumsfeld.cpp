/*
 * Builds a date field from a line edit and a narrow tool button, both placed by hand inside the
 * given geometry. A calendar popup is created on the first opening and reused after that. This
 * widget filters key presses of the edit (F4 or Alt+Down opens the calendar) and of the popup
 * (Escape closes it). Choosing a day writes it as dd.MM.yyyy into the edit and puts the focus back
 * there. The typed text is not checked here; it is parsed only to preselect the calendar's day.
 */
#include "widgets/Datumsfeld.h"

#include <QCalendarWidget>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

#include "widgets/Fensterhilfen.h"

namespace {

// The button's width. The edit gets what is left minus a 2-pixel gap: for a width of 100, the edit
// is 76 wide and the button starts at x 78.
constexpr int kKnopfbreite = 22;

// German dates as the check reads them; one-digit days and months are accepted.
QDate TagLesen(const QString& text) {
  // d.M.yyyy accepts both one- and two-digit days and months. ISO yyyy-MM-dd is tried next;
  // anything else gives an invalid QDate.
  const QString t = text.trimmed();
  QDate tag = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
  if (!tag.isValid()) tag = QDate::fromString(t, Qt::ISODate);
  return tag;
}

}  // namespace

TDatumsfeld::TDatumsfeld(QWidget* eltern, QRect geometrie, const QString& name) : QWidget(eltern) {
  setGeometry(geometrie);
  Edit = new QLineEdit(this);
  Edit->setFont(Schrift(11));
  Edit->setGeometry(0, 0, geometrie.width() - kKnopfbreite - 2, geometrie.height());
  // Lifts QLineEdit's default limit of 32767 characters.
  Edit->setMaxLength(std::numeric_limits<int>::max());
  Edit->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
  // Routes the edit's key presses through eventFilter below, which opens the calendar.
  Edit->installEventFilter(this);
  Kalenderknopf = new QToolButton(this);
  Kalenderknopf->setText(QStringLiteral("…"));
  Kalenderknopf->setFont(Schrift(11, true));
  Kalenderknopf->setGeometry(geometrie.width() - kKnopfbreite, 0, kKnopfbreite, geometrie.height());
  // The keyboard reaches the calendar from the field (Alt+Down, F4), as in
  // Qt's own date fields; one tab stop per date is enough.
  Kalenderknopf->setFocusPolicy(Qt::NoFocus);
  connect(Kalenderknopf, &QToolButton::clicked, this, [this] { KalenderOeffnen(); });
  // Focusing the field, by tab or by setFocus, focuses the edit.
  setFocusProxy(Edit);
  Benennen(name);
}

void TDatumsfeld::Benennen(const QString& name) {
  Edit->setAccessibleName(name);
  Edit->setAccessibleDescription(
      QStringLiteral("Datum als TT.MM.JJJJ; Alt+Pfeil nach unten öffnet den Kalender"));
  Kalenderknopf->setAccessibleName(QStringLiteral("Kalender: ") + name);
  Kalenderknopf->setToolTip(QStringLiteral("Kalender öffnen (Alt+Pfeil nach unten)"));
}

QString TDatumsfeld::Text() const { return Edit->text(); }

void TDatumsfeld::TextSetzen(const QString& text) { Edit->setText(text); }

QCalendarWidget* TDatumsfeld::Kalender() const {
  // nullptr before the first opening, and whenever the popup is hidden.
  return aufklapp_ && aufklapp_->isVisible() ? kalender_ : nullptr;
}

void TDatumsfeld::KalenderOeffnen() {
  // Created once, as a child of this field, so it is destroyed with it. Qt::Popup makes it close
  // on a click outside.
  if (!aufklapp_) {
    aufklapp_ = new QWidget(this, Qt::Popup);
    auto* anordnung = new QVBoxLayout(aufklapp_);
    anordnung->setContentsMargins(0, 0, 0, 0);
    kalender_ = new QCalendarWidget(aufklapp_);
    kalender_->setFont(Schrift(11));
    kalender_->setGridVisible(true);
    kalender_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    kalender_->setFirstDayOfWeek(Qt::Monday);
    kalender_->setLocale(QLocale(QLocale::German, QLocale::Germany));
    anordnung->addWidget(kalender_);
    // Enter or a double click chooses a day, a single click too.
    connect(kalender_, &QCalendarWidget::activated, this, &TDatumsfeld::Uebernehmen);
    connect(kalender_, &QCalendarWidget::clicked, this, &TDatumsfeld::Uebernehmen);
    aufklapp_->installEventFilter(this);
  }
  // Set on every opening, so a name changed by Benennen is read for the calendar too.
  kalender_->setAccessibleName(QStringLiteral("Kalender: ") + Edit->accessibleName());
  const QDate tag = TagLesen(Edit->text());
  // Text that does not parse selects today instead.
  kalender_->setSelectedDate(tag.isValid() ? tag : QDate::currentDate());
  aufklapp_->adjustSize();
  // adjustSize first, so the popup fits the calendar. It then opens just below the field's
  // bottom-left corner, in global coordinates.
  aufklapp_->move(mapToGlobal(QPoint(0, height())));
  aufklapp_->show();
  kalender_->setFocus();
}

// Reached through both clicked and activated; a double click may arrive through both and write the
// same text twice.
void TDatumsfeld::Uebernehmen(const QDate& tag) {
  Edit->setText(tag.toString(QStringLiteral("dd.MM.yyyy")));
  aufklapp_->hide();
  Edit->setFocus();
}

bool TDatumsfeld::eventFilter(QObject* ziel, QEvent* ereignis) {
  // Everything but key presses goes to the base handling untouched.
  if (ereignis->type() != QEvent::KeyPress) return QWidget::eventFilter(ziel, ereignis);
  const auto* taste = static_cast<QKeyEvent*>(ereignis);
  // F4 alone, or Down with Alt held, which other modifiers do not cancel.
  if (ziel == Edit && (taste->key() == Qt::Key_F4 ||
                       (taste->key() == Qt::Key_Down && (taste->modifiers() & Qt::AltModifier)))) {
    KalenderOeffnen();
    return true;
  }
  if (ziel == aufklapp_ && taste->key() == Qt::Key_Escape) {
    // Closes only the calendar: the dialog below stays as it was.
    aufklapp_->hide();
    Edit->setFocus();
    return true;
  }
  return QWidget::eventFilter(ziel, ereignis);
}

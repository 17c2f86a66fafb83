// A field for a date typed as TT.MM.JJJJ, with a calendar to pick it from; it may stay empty.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

class TDatumsfeld : public QWidget {
  Q_OBJECT
public:
  // `name` is what a screen reader reads for the field, e.g. "Mietbeginn".
  TDatumsfeld(QWidget* eltern, QRect geometrie, const QString& name);

  QLineEdit* Edit;  // the date as typed; the field's focus goes here
  QToolButton* Kalenderknopf;

  QString Text() const;
  void TextSetzen(const QString& text);
  // Renames the field, e.g. when a row's number changes.
  void Benennen(const QString& name);

  // Opens the calendar on the typed date (today when none reads): the button,
  // or Alt+Down or F4 in the field. A chosen day replaces the text.
  void KalenderOeffnen();
  // The calendar while it is open, else nullptr.
  QCalendarWidget* Kalender() const;

protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
  void Uebernehmen(const QDate& tag);

  QWidget* aufklapp_ = nullptr;  // the calendar's popup window
  QCalendarWidget* kalender_ = nullptr;
};

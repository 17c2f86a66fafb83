// A menu item that tells a screen reader its state, e.g. whether an optional
// answer has been given.
#pragma once

#include <QAction>

class TZustandsaktion : public QAction {
  Q_OBJECT
public:
  TZustandsaktion(const QString& text, QObject* eltern);

  // The state as a screen reader reads it: the item's accessible description.
  // Qt's own menu items give no description, so these items get an accessible
  // interface of their own.
  QString Zustand() const { return zustand_; }
  void ZustandSetzen(const QString& zustand);

private:
  QString zustand_;
};

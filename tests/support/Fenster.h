// The program's windows as a test reaches them: the main window, and every other window through it.
#pragma once

#include <QApplication>

#include "app/TForm1.h"

// The main window the test run made; nullptr before it exists.
inline TForm1* Hauptfenster() {
  for (QWidget* fenster : QApplication::topLevelWidgets())
    if (auto* hauptfenster = qobject_cast<TForm1*>(fenster)) return hauptfenster;
  return nullptr;
}

// The main window's own window of that class (a dialog, the report form).
template <typename TFenster>
TFenster* Fenster() {
  return Hauptfenster()->findChild<TFenster*>();
}

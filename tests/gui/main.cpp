// Test runner for the windows: one application and one set of windows, as the
// program creates them, shared by all tests.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "app/Start.h"
#include "app/TForm1.h"
#include "pages/Schriften.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // German number settings: the decimal separator is the comma.
  qputenv("LC_ALL", "de_DE.UTF-8");
  SchriftenEinrichten();
  QApplication app(argc, argv);
  AnwendungEinrichten();
  // Closing a preview must not end the application's event loops.
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  auto hauptfenster = std::make_unique<TForm1>();
  hauptfenster->show();
  const int ergebnis = RUN_ALL_TESTS();
  hauptfenster.reset();
  return ergebnis;
}

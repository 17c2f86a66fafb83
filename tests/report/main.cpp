// Test runner for the report pages and the preview: needs a QApplication.
#include <gtest/gtest.h>

#include <QApplication>

#include "pages/Schriften.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  SchriftenEinrichten();
  QApplication app(argc, argv);
  // Closing a test's last preview must not end the application's event loops.
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

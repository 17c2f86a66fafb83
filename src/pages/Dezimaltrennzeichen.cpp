#include "pages/Dezimaltrennzeichen.h"

#include <QLocale>

char SystemDezimaltrennzeichen() {
  // Only the comma and the point are known to the number grammar; any other
  // mark (rare locales) falls back to the German comma.
  const QString punkt = QLocale::system().decimalPoint();
  if (punkt == QLatin1String(".")) return '.';
  return ',';
}

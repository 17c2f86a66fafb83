#include "pages/Logos.h"

#include <QString>

// The logos are compiled into this static library; registering them here
// keeps the linker from dropping them. Q_INIT_RESOURCE must stand outside
// any namespace.
static void LogosRegistrieren() { Q_INIT_RESOURCE(logos); }

namespace {

QImage Laden(const char* name) {
  static const bool registriert = (LogosRegistrieren(), true);
  (void)registriert;
  return QImage(QStringLiteral(":/bilder/") + QLatin1String(name));
}

}  // namespace

// Decoded once; every page layout shares the pixels.
QImage LogoKopf() {
  static const QImage bild = Laden("logo_kopf.bmp");
  return bild;
}
QImage LogoFuss() {
  static const QImage bild = Laden("logo_fuss.bmp");
  return bild;
}

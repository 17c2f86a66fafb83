#include "pages/Logos.h"

#include <QImageReader>
#include <QString>

// The logos are compiled into this static library; registering them here
// keeps the linker from dropping them. Q_INIT_RESOURCE must stand outside
// any namespace.
static void LogosRegistrieren() { Q_INIT_RESOURCE(logos); }

namespace {

QImage Laden(const char* name) {
  static const bool registriert = (LogosRegistrieren(), true);
  (void)registriert;
  // A BMP by name: without probing, Qt's image reader would load every
  // image format plugin (and libjpeg) just to ask whether one reads it.
  QImageReader leser(QStringLiteral(":/bilder/") + QLatin1String(name), "bmp");
  leser.setAutoDetectImageFormat(false);
  return leser.read();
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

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

QImage LogoKopf() { return Laden("logo_kopf.bmp"); }
QImage LogoFuss() { return Laden("logo_fuss.bmp"); }

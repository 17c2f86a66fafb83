#include "pages/Schriften.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QResource>

#include <fontconfig/fontconfig.h>

// The fonts are compiled into this static library; registering them here
// keeps the linker from dropping them. Q_INIT_RESOURCE must stand outside
// any namespace.
static void SchriftdatenRegistrieren() { Q_INIT_RESOURCE(schriften); }

namespace {

// The rendering a Debian desktop sets up by default (antialiasing, slight
// hinting, the default LCD filter), each only where the desktop does not say
// otherwise. No font directories and no cache: the configuration is parsed
// from memory and holds nothing else.
constexpr char kKonfiguration[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

TSchriften geladen = TSchriften::FensterUndSeiten;

void SchriftenLaden() {
  SchriftdatenRegistrieren();
  struct TDatei {
    const char* Name;
    bool Seite;
  };
  for (const TDatei& d : {TDatei{":/schriften/HaldenfurtSans-Regular.ttf", false},
                          TDatei{":/schriften/HaldenfurtSans-Bold.ttf", false},
                          TDatei{":/schriften/HaldenfurtSansSeite-Regular.ttf", true},
                          TDatei{":/schriften/HaldenfurtSansSeite-Bold.ttf", true}}) {
    if (!d.Seite && geladen == TSchriften::NurSeiten) continue;
    const QResource datei(QString::fromLatin1(d.Name));
    // Stored uncompressed: Qt's font engine reads the data where rcc put it.
    const QByteArray daten =
        datei.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(datei.data()),
                                      static_cast<qsizetype>(datei.size()))
            : datei.uncompressedData();
    QFontDatabase::addApplicationFontFromData(daten);
  }
}

}  // namespace

void SchriftenEinrichten(TSchriften welche) {
  static bool eingerichtet = false;
  if (eingerichtet) return;
  eingerichtet = true;
  geladen = welche;
  // Qt's font database initialises fontconfig with whatever configuration is
  // current; making ours current first keeps the system's files, caches and
  // fonts out entirely, which also saves their start-up time.
  if (FcConfig* konfiguration = FcConfigCreate()) {
    if (FcConfigParseAndLoadFromMemory(konfiguration,
                                       reinterpret_cast<const FcChar8*>(kKonfiguration), FcTrue))
      FcConfigSetCurrent(konfiguration);  // takes its own reference
    FcConfigDestroy(konfiguration);
  }
  // The fonts can only be added once the application object has its platform
  // integration: Qt runs pre-routines at that point of its construction.
  qAddPreRoutine(SchriftenLaden);
}

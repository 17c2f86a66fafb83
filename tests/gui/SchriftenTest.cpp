// The windows use the program's own fonts whatever the system offers: in a
// process started under a font configuration with only DejaVu, or with no font
// at all, every window looks exactly as in a normal run; the font database
// holds nothing but the bundled families; text outside them typed into the
// floor-area field is kept.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include "Fenster.h"
#include "Prozess.h"
#include "app/TForm1.h"
#include "dialogs/TForm9.h"
#include "pages/Schriften.h"

namespace {

const char* const kFenster[] = {"Form1", "Form2", "Form3", "Form4", "Form7", "Form8", "Form9"};

// Starts the program, which saves each window as a PNG file into `bilder`
// and quits; fontconfigDatei empty: the system's configuration.
bool FensterbilderSpeichern(const QString& bilder, const QString& fontconfigDatei) {
  TProzessAufruf aufruf;
  aufruf.Argumente = {STARTMESSUNG_PATH};
  aufruf.Umgebung = {"QT_QPA_PLATFORM=offscreen", "MIETSPIEGEL_NACH_START=fensterbilder",
                     "MIETSPIEGEL_BILDER=" + bilder.toStdString()};
  if (!fontconfigDatei.isEmpty())
    aufruf.Umgebung.push_back("FONTCONFIG_FILE=" + fontconfigDatei.toStdString());
  aufruf.ZeitgrenzeMs = 30000;
  return ProzessAusfuehren(aufruf).Code == 0;
}

QString KonfigurationSchreiben(const QTemporaryDir& verzeichnis, const char* name,
                               const char* inhalt) {
  QString datei = verzeichnis.filePath(QString::fromLatin1(name) + QStringLiteral(".conf"));
  QFile f(datei);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n%1<cachedir>%2</cachedir>\n"
                         "</fontconfig>\n")
              .arg(QString::fromLatin1(inhalt), verzeichnis.filePath(QStringLiteral("cache")))
              .toUtf8());
  return datei;
}

QImage Bild(const QTemporaryDir& verzeichnis, const QString& lauf, const char* fenster) {
  return QImage(verzeichnis.filePath(lauf + QLatin1Char('/') + QString::fromLatin1(fenster) +
                                     QStringLiteral(".png")))
      .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(Schriften, FensterGleichMitNurDejaVuUndOhneSchriften) {
  QTemporaryDir verzeichnis;
  ASSERT_TRUE(verzeichnis.isValid());
  const struct {
    QString name;
    QString konfiguration;
  } laeufe[] = {
      {QStringLiteral("normal"), QString()},
      {QStringLiteral("nur-dejavu"),
       KonfigurationSchreiben(verzeichnis, "nur-dejavu",
                              "<dir>/usr/share/fonts/truetype/dejavu</dir>\n")},
      {QStringLiteral("ohne-schriften"), KonfigurationSchreiben(verzeichnis, "ohne-schriften", "")},
  };
  for (const auto& lauf : laeufe) {
    SCOPED_TRACE(lauf.name.toStdString());
    ASSERT_TRUE(QDir(verzeichnis.path()).mkdir(lauf.name));
    EXPECT_TRUE(FensterbilderSpeichern(verzeichnis.filePath(lauf.name), lauf.konfiguration));
  }
  for (const char* fenster : kFenster) {
    SCOPED_TRACE(fenster);
    const QImage normal = Bild(verzeichnis, QStringLiteral("normal"), fenster);
    EXPECT_FALSE(normal.isNull());
    EXPECT_TRUE(Bild(verzeichnis, QStringLiteral("nur-dejavu"), fenster) == normal);
    EXPECT_TRUE(Bild(verzeichnis, QStringLiteral("ohne-schriften"), fenster) == normal);
  }
}

TEST(Schriften, NurDieEigenenFamilien) {
  QStringList familien = QFontDatabase::families();
  // Qt lists its generic names as families of their own.
  for (const char* allgemein : {"Monospace", "Sans Serif", "Serif"})
    familien.removeAll(QString::fromLatin1(allgemein));
  familien.sort();
  EXPECT_EQ(familien.join(QStringLiteral(", ")).toStdString(),
            std::string(kSchriftfamilie) + ", " + kSeitenschriftfamilie);
  EXPECT_EQ(QFontInfo(Hauptfenster()->font()).family(), QString::fromLatin1(kSchriftfamilie));
  EXPECT_EQ(QFontInfo(Fenster<TForm9>()->Edit1->font()).family(),
            QString::fromLatin1(kSchriftfamilie));
}

TEST(Schriften, ZeichenAusserhalbDerSchriftenBleibenImFlaechenfeld) {
  const struct {
    const char* name;
    QString text;
  } faelle[] = {
      {"euro", QStringLiteral("75 €")},
      {"emoji", QString::fromUtf8("75 \xF0\x9F\x98\x80")},
      {"chinese", QString::fromUtf8("\xE4\xB8\x83\xE5\x8D\x81\xE4\xBA\x94")},
  };
  QLineEdit* feld = Fenster<TForm9>()->Edit1;
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    feld->clear();
    QInputMethodEvent eingabe;
    eingabe.setCommitString(fall.text);
    QCoreApplication::sendEvent(feld, &eingabe);
    EXPECT_EQ(feld->text(), fall.text);
    // Painting it draws what the fonts lack as missing glyphs and nothing else.
    EXPECT_FALSE(Fenster<TForm9>()->grab().isNull());
    EXPECT_EQ(feld->text(), fall.text);
  }
  feld->clear();
}

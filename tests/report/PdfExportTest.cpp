// Saving the pages as PDF: atomic replacement and failures that leave no file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Berichtshilfen.h"
#include "pages/PdfExport.h"

namespace {

// A non-PDF file already sits at the target path. A successful save must replace it and leave no
// other entry, hidden ones included, beside it.
TEST(PdfSpeichern, ErsetztVorhandeneDateiUndHinterlaesstNurSie) {
  QTemporaryDir verzeichnis;
  const QString pfad = verzeichnis.filePath(QStringLiteral("auswertung.pdf"));
  {
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alter Inhalt");
  }
  // fehler starts non-empty so the test can show that a successful save clears it.
  QString fehler = QStringLiteral("unverändert?");
  ASSERT_TRUE(PdfSpeichern(Auswertung(kKurzeAngaben), pfad, fehler));
  EXPECT_TRUE(fehler.isEmpty());
  QFile neu(pfad);
  ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
  // "%PDF-" opens every PDF file, and the old content "alter Inhalt" lacks it.
  EXPECT_TRUE(neu.read(5) == "%PDF-");
  EXPECT_EQ(QDir(verzeichnis.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("auswertung.pdf")});
}

struct Fehlerfall {
  const char* name;
  QString relativ;    // below a fresh temporary directory, or absolute
  const char* grund;  // part of the German reason
};

// Lets gtest print a failing parameter as its case name.
void PrintTo(const Fehlerfall& f, std::ostream* aus) { *aus << f.name; }

class PdfSpeichernFehler : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(PdfSpeichernFehler, MeldetDateiUndGrundUndLegtNichtsAn) {
  QTemporaryDir verzeichnis;
  // ordner.pdf is created in every case: NameIstVerzeichnis targets it, and the other cases see it
  // in the listing taken before the save.
  ASSERT_TRUE(QDir(verzeichnis.path()).mkdir(QStringLiteral("ordner.pdf")));
  const QString pfad = QDir::isAbsolutePath(GetParam().relativ)
                           ? GetParam().relativ
                           : verzeichnis.filePath(GetParam().relativ);
  // The listing taken before the save is compared afterwards, so a failed save may leave neither a
  // partial nor a temporary file.
  const QStringList vorher = QDir(verzeichnis.path()).entryList(QDir::AllEntries | QDir::Hidden);

  QString fehler;
  EXPECT_FALSE(PdfSpeichern(Auswertung(kLangeAngaben), pfad, fehler));
  EXPECT_TRUE(fehler.contains(QStringLiteral("konnte nicht als PDF-Datei")))
      << fehler.toStdString();
  // The message must name the path with the platform's separators.
  EXPECT_TRUE(fehler.contains(QDir::toNativeSeparators(pfad))) << fehler.toStdString();
  EXPECT_TRUE(fehler.contains(QString::fromUtf8(GetParam().grund))) << fehler.toStdString();
  EXPECT_EQ(QDir(verzeichnis.path()).entryList(QDir::AllEntries | QDir::Hidden), vorher);
  EXPECT_FALSE(QFileInfo(pfad).isFile());
}

// Each case's name becomes the test name's suffix, e.g.
// Pfade/PdfSpeichernFehler.MeldetDateiUndGrundUndLegtNichtsAn/NurLesbar.
INSTANTIATE_TEST_SUITE_P(
    Pfade, PdfSpeichernFehler,
    ::testing::Values(
        Fehlerfall{"VerzeichnisFehlt", QStringLiteral("gibt/es/nicht/a.pdf"), "gibt es nicht"},
        Fehlerfall{"NameIstVerzeichnis", QStringLiteral("ordner.pdf"), "Verzeichnis"},
        // Not writable even for root.
        Fehlerfall{"NurLesbar", QStringLiteral("/proc/mietspiegel-auswertung.pdf"), "Datei"}),
    [](const auto& fall) { return std::string(fall.param.name); });

}  // namespace

// What the PDF holds besides the text: the logos, exact and stored once, and
// the document's metadata.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "Berichtshilfen.h"
#include "pages/Logos.h"
#include "pages/PdfExport.h"
#include "pages/Seitenlayout.h"

namespace {

// One row of `pdfimages -list`.
struct TBildzeile {
  // Page number as pdfimages lists it, 1-based.
  int Seite;
  int Breite;
  int Hoehe;
  // The row's enc column, e.g. "image" for Flate-stored pixels or "jpeg" for DCT.
  QString Kodierung;
  // The PDF object number. Two rows share it when one stored image is drawn twice.
  int Objekt;
};

// Each test gets its own temporary directory holding the long evaluation as lang.pdf, written
// through PdfErzeugen from a layout built at 96 dpi.
class PdfBilder : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(verzeichnis_.isValid());
    pdf_ = verzeichnis_.filePath(QStringLiteral("lang.pdf"));
    // 96 dpi: the logos' 92 × 45 pixels at their natural size, the header's cut to 43 rows.
    const TSeitenlayout layout(Auswertung(kLangeAngaben), 96.0);
    // The tests below count on exactly two pages: four image rows, with page 1's images at indices
    // 0 and 1.
    ASSERT_EQ(layout.Seitenzahl(), 2);
    QFile datei(pdf_);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_TRUE(PdfErzeugen(layout, datei));
  }

  std::vector<TBildzeile> Bilder() const {
    std::vector<TBildzeile> zeilen;
    // Runs `pdfimages -list` on the written PDF and keeps one line per output row.
    const QStringList liste =
        Ausfuehren(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf_})
            .split('\n', Qt::SkipEmptyParts);
    // mid(2) skips the column header and the dashed rule under it.
    for (const QString& zeile : liste.mid(2)) {
      // simplified() folds the column padding into single blanks, so split(' ') gives one field
      // per column.
      const QStringList f = zeile.simplified().split(' ');
      if (f.size() < 11) continue;
      // Fields 0, 3, 4, 8 and 10 are the page, width, height, enc and object columns of the list.
      // Shorter rows are skipped above.
      zeilen.push_back(TBildzeile{f[0].toInt(), f[3].toInt(), f[4].toInt(), f[8], f[10].toInt()});
    }
    return zeilen;
  }

  QTemporaryDir verzeichnis_;
  QString pdf_;
};

TEST_F(PdfBilder, LogosVerlustfreiUndJedesNurEinmalGespeichert) {
  const std::vector<TBildzeile> bilder = Bilder();
  ASSERT_EQ(bilder.size(), 4u);  // header and footer logo on each of two pages
  std::set<int> objekte;
  for (const TBildzeile& b : bilder) {
    SCOPED_TRACE(b.Seite);
    EXPECT_EQ(b.Kodierung.toStdString(), "image");  // Flate; "jpeg" would be DCT
    objekte.insert(b.Objekt);
  }
  // Four rows but only two object numbers: each logo is stored once and referenced from both
  // pages.
  EXPECT_EQ(objekte.size(), 2u);
  // This assumes pdfimages lists each page's header logo before its footer logo.
  EXPECT_EQ(bilder[0].Objekt, bilder[2].Objekt);  // the header logo
  EXPECT_EQ(bilder[1].Objekt, bilder[3].Objekt);  // the footer logo
}

TEST_F(PdfBilder, LogopixelGleichenDerBitmap) {
  const QString praefix = verzeichnis_.filePath(QStringLiteral("bild"));
  // Extracts page 1's images as PNG files named prefix-000.png, prefix-001.png, in list order. The
  // expected names below rely on that order.
  Ausfuehren(QStringLiteral("pdfimages"),
             {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
              QStringLiteral("-l"), QStringLiteral("1"), pdf_, praefix});
  struct TLogo {
    const char* name;
    QImage bitmap;
    QString datei;
  };
  const TLogo logos[] = {
      {"Kopf", LogoKopf().copy(0, 0, 92, 43), praefix + QStringLiteral("-000.png")},
      {"Fuss", LogoFuss(), praefix + QStringLiteral("-001.png")},
  };
  for (const TLogo& logo : logos) {
    SCOPED_TRACE(logo.name);
    // Both sides go to RGB32, so pixel() compares plain colour values whatever format the bitmap
    // or PNG was stored in.
    const QImage erwartet = logo.bitmap.convertToFormat(QImage::Format_RGB32);
    const QImage gespeichert = QImage(logo.datei).convertToFormat(QImage::Format_RGB32);
    // Asserting the size first keeps the pixel loop from reading outside the saved image.
    ASSERT_EQ(gespeichert.size(), erwartet.size());
    int abweichend = 0;
    for (int y = 0; y < erwartet.height(); ++y)
      for (int x = 0; x < erwartet.width(); ++x)
        abweichend += gespeichert.pixel(x, y) != erwartet.pixel(x, y) ? 1 : 0;
    // Every differing pixel is counted, not just the first. Zero means the stored logo is
    // lossless.
    EXPECT_EQ(abweichend, 0);
  }
  // The thin red underline of the footer logo keeps its colour.
  const QImage fuss = QImage(logos[1].datei).convertToFormat(QImage::Format_RGB32);
  bool rot = false;
  for (int y = 0; y < fuss.height(); ++y)
    for (int x = 0; x < fuss.width(); ++x) rot = rot || fuss.pixel(x, y) == qRgb(180, 30, 30);
  EXPECT_TRUE(rot);
}

TEST_F(PdfBilder, TitelErstellerUndSprache) {
  // pdfinfo pads the field names, hence the fixed blanks before each value.
  const QString info = PdfInfo(pdf_);
  EXPECT_TRUE(info.contains(QStringLiteral("Title:           Mietspiegel-Auswertung\n")))
      << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("Creator:         Mietspiegelrechner Haldenfurt\n")))
      << info.toStdString();
  // With -meta, pdfinfo prints the XMP stream, where the language and the title's x-default entry
  // are checked.
  const QString xmp = Ausfuehren(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf_});
  EXPECT_TRUE(xmp.contains(QStringLiteral("<dc:language><rdf:Bag><rdf:li>de-DE</rdf:li>")))
      << xmp.toStdString();
  EXPECT_TRUE(xmp.contains(QStringLiteral("<rdf:li xml:lang=\"x-default\">Mietspiegel-Auswertung")))
      << xmp.toStdString();
  EXPECT_TRUE(xmp.contains(QStringLiteral("<xmp:CreatorTool>Mietspiegelrechner Haldenfurt<")))
      << xmp.toStdString();
}

}  // namespace

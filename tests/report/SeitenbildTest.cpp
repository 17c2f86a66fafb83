// Where things land on the paper: pages rendered at 10 pixels per millimetre.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <optional>

#include "Berichtshilfen.h"
#include "pages/Seitenlayout.h"

namespace {

using namespace Seitenmass;
// One pixel is 0.1 mm, so the tolerances below of 0.15 mm to 0.3 mm are 1.5 to 3 pixels.
constexpr double kPxProMm = 10.0;

// Renders one page (0-based) onto a white image sized from the paper's millimetres.
QImage Seitenbild(const TSeitenlayout& layout, int seite) {
  QImage bild(static_cast<int>(kPapierBreite * kPxProMm), static_cast<int>(kPapierHoehe * kPxProMm),
              QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter p(&bild);
  // One layout pixel at kDpi is 25.4 / kDpi mm and must become that many tenths of a millimetre
  // here, so the painter scales by kPxProMm · 25.4 / kDpi.
  p.scale(kPxProMm * 25.4 / TSeitenlayout::kDpi, kPxProMm * 25.4 / TSeitenlayout::kDpi);
  layout.SeiteZeichnen(p, seite);
  return bild;
}

// A gray value below 200 of 255 counts as ink, so faint anti-aliasing fringes do not widen the
// measured boxes.
bool Tinte(const QImage& bild, int x, int y) { return qGray(bild.pixel(x, y)) < 200; }
// Strong red only: high red with little green and blue. Red mixed with white at glyph edges fails
// it.
bool Rot(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }

// Rounds to the nearest pixel, e.g. 12.34 mm → 123.4 → 123.
int Px(double mm) { return static_cast<int>(std::lround(mm * kPxProMm)); }

// Bounding box (in mm) of the ink inside a region given in mm.
QRectF TinteIn(const QImage& bild, const QRectF& mm) {
  // The sentinels stay in place when no pixel in the region is ink.
  int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
  // The region is half-open: from Px(top) up to, but not including, Px(bottom).
  for (int y = Px(mm.top()); y < Px(mm.bottom()); ++y)
    for (int x = Px(mm.left()); x < Px(mm.right()); ++x)
      if (Tinte(bild, x, y)) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  // No ink gives a null QRectF, which callers test with isNull().
  if (x1 < 0) return {};
  // The bounds are inclusive pixels, hence the +1: a single ink pixel at x = 50 gives 5.0 mm to
  // 5.1 mm.
  return QRectF(x0 / kPxProMm, y0 / kPxProMm, (x1 + 1 - x0) / kPxProMm, (y1 + 1 - y0) / kPxProMm);
}

class LangeAuswertungAlsBild : public ::testing::Test {
protected:
  // The layout and both page images are built once and shared, read-only, by every test of the
  // suite. TearDownTestSuite deletes the layout.
  static void SetUpTestSuite() {
    layout_ = new TSeitenlayout(Auswertung(kLangeAngaben), 96.0);
    ASSERT_EQ(layout_->Seitenzahl(), 2);
    for (int s = 0; s < 2; ++s) bilder_[s] = Seitenbild(*layout_, s);
  }
  static void TearDownTestSuite() { delete layout_; }
  static inline TSeitenlayout* layout_ = nullptr;
  static inline QImage bilder_[2];
};

TEST_F(LangeAuswertungAlsBild, LinienLiegenInIhrenBaendernUndReichenUeberDieBandbreite) {
  struct Linie {
    const char* name;
    double obenMm;
  };
  // The header rule's top is kTitelOben − kLinie, so it ends where the title band starts.
  const Linie linien[] = {{"Kopf unten", kTitelOben - kLinie}, {"Fuss oben", kFussOben}};
  for (int s = 0; s < 2; ++s)
    for (const Linie& l : linien) {
      SCOPED_TRACE(std::string(l.name) + " Seite " + std::to_string(s + 1));
      const QImage& b = bilder_[s];
      // Tests along the rule's middle row.
      const int mitte = Px(l.obenMm + kLinie / 2);
      int luecke = -1;  // the first spot along the rule without ink
      // Every seventh pixel from just inside one end to just inside the other. The loop stops at
      // the first without ink.
      for (int x = Px(kRand) + 1; x < Px(kRand + kBandBreite) - 1 && luecke < 0; x += 7)
        if (!Tinte(b, x, mitte)) luecke = x;
      EXPECT_EQ(luecke, -1);
      // 3 pixels (0.3 mm) past either end must be blank, so the rule does not overshoot the band.
      EXPECT_FALSE(Tinte(b, Px(kRand) - 3, mitte));
      EXPECT_FALSE(Tinte(b, Px(kRand + kBandBreite) + 3, mitte));
      // The search region reaches 2 mm past each end and 1.5 mm above and below. Any ink of the
      // rule that strays is therefore caught, and its box must match the rule within 0.15 mm.
      const QRectF tinte =
          TinteIn(b, QRectF(kRand - 2, l.obenMm - 1.5, kBandBreite + 4, kLinie + 3));
      EXPECT_NEAR(tinte.top(), l.obenMm, 0.15);
      EXPECT_NEAR(tinte.bottom(), l.obenMm + kLinie, 0.15);
      EXPECT_NEAR(tinte.left(), kRand, 0.15);
      EXPECT_NEAR(tinte.right(), kRand + kBandBreite, 0.15);
    }
}

TEST_F(LangeAuswertungAlsBild, AlleTinteLiegtInDenKaestenDerEintraege) {
  // Region in mm (titles and numbers sized to their text), and pages that show it.
  struct Kasten {
    const char* name;
    QRectF mm;
    bool seite1, seite2;
  };
  const Kasten kaesten[] = {
      {"Logo Kopf", kLogoKopf, true, true},
      {"Titel", QRectF(kTitelPos, QSizeF(128.32, 6.09)), true, true},
      {"Linie Kopf", QRectF(kRand, kTitelOben - kLinie, kBandBreite, kLinie), true, true},
      {"Auswertungstitel", QRectF(kAuswertungstitelPos, QSizeF(51.06, 6.88)), true, false},
      {"Textfeld", kTextfeld, true, true},
      {"Linie Fuss", QRectF(kRand, kFussOben, kBandBreite, kLinie), true, true},
      {"Logo Fuss", kLogoFuss, true, true},
      {"Seitenzahl", QRectF(kSeitenzahlRechts - 57.68, kSeitenzahlOben, 57.68, 5.29), true, true},
  };
  const double toleranz = 0.3;
  for (int s = 0; s < 2; ++s) {
    const QImage& b = bilder_[s];
    for (const Kasten& k : kaesten) {
      SCOPED_TRACE(std::string(k.name) + " Seite " + std::to_string(s + 1));
      // A box must hold ink on exactly the pages its flags name. The evaluation title is the only
      // box flagged for page 1 alone.
      const bool erwartet = s == 0 ? k.seite1 : k.seite2;
      EXPECT_EQ(!TinteIn(b, k.mm).isNull(), erwartet);
    }
    // Nothing outside the boxes; the first stray ink is named.
    std::optional<QPointF> ausserhalb;
    // Every second pixel in both directions is checked against all boxes, each widened by 0.3 mm,
    // until the first one outside.
    for (int y = 0; y < b.height() && !ausserhalb; y += 2)
      for (int x = 0; x < b.width() && !ausserhalb; x += 2) {
        if (!Tinte(b, x, y)) continue;
        const QPointF mm(x / kPxProMm, y / kPxProMm);
        bool drin = false;
        for (const Kasten& k : kaesten)
          drin = drin || k.mm.adjusted(-toleranz, -toleranz, toleranz, toleranz).contains(mm);
        if (!drin) ausserhalb = mm;
      }
    // gtest evaluates the streamed message only on failure, so ausserhalb is dereferenced only
    // when it holds a point.
    EXPECT_FALSE(ausserhalb) << "Seite " << s + 1 << " Tinte bei " << ausserhalb->x() << ", "
                             << ausserhalb->y() << " mm";
  }
}

TEST_F(LangeAuswertungAlsBild, TextfeldUndSeitenzahlStehenAnIhrenKanten) {
  for (int s = 0; s < 2; ++s) {
    SCOPED_TRACE(s + 1);
    const QRectF text = TinteIn(bilder_[s], kTextfeld);
    EXPECT_NEAR(text.left(), kTextfeld.left(), 0.6);  // first glyph's side bearing
    EXPECT_NEAR(text.top(), kTextfeld.top(), 1.5);    // ascent above the capitals
    EXPECT_LE(text.right(), kTextfeld.right());
    // A region 60 mm wide, ending at kSeitenzahlRechts, takes in the whole label.
    const QRectF zahl =
        TinteIn(bilder_[s], QRectF(kSeitenzahlRechts - 60, kSeitenzahlOben, 60, 5.29));
    EXPECT_NEAR(zahl.right(), kSeitenzahlRechts, 0.5);  // right-aligned, including the digit
    // Logos unscaled: 92 px at 96 dpi are 24.34 mm; the header's is cut at its box.
    EXPECT_LE(TinteIn(bilder_[s], kLogoKopf.adjusted(0, 0, 5, 1.5)).bottom(),
              kLogoKopf.bottom() + 0.05);
  }
  // Only page 1 carries the evaluation title.
  const QRectF titel = TinteIn(bilder_[0], QRectF(kAuswertungstitelPos, QSizeF(60, 6.88)));
  EXPECT_NEAR(titel.left(), kAuswertungstitelPos.x(), 0.4);
}

// Every pixel of both pages is checked. Red in the logos is ignored, since the footer logo has a
// red underline.
TEST_F(LangeAuswertungAlsBild, RotStehtNurDerGesamtmietsatzImTextfeld) {
  int rotImFeld = 0, rotSonst = 0;
  for (int s = 0; s < 2; ++s)
    for (int y = 0; y < bilder_[s].height(); ++y)
      for (int x = 0; x < bilder_[s].width(); ++x)
        if (Rot(bilder_[s].pixel(x, y))) {
          // Pixel coordinates go to millimetres by dividing by 10 (e.g. x = 1234 → 123.4 mm).
          const bool imFeld = kTextfeld.contains(QPointF(x / kPxProMm, y / kPxProMm));
          const bool imLogo = kLogoKopf.contains(QPointF(x / kPxProMm, y / kPxProMm)) ||
                              kLogoFuss.contains(QPointF(x / kPxProMm, y / kPxProMm));
          if (imFeld)
            ++rotImFeld;
          else if (!imLogo)
            ++rotSonst;
        }
  // More than 1000 red pixels in the text field show that red text is actually drawn. Any red
  // elsewhere fails the test.
  EXPECT_GT(rotImFeld, 1000);
  EXPECT_EQ(rotSonst, 0);
}

}  // namespace

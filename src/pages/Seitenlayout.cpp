#include "pages/Seitenlayout.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>

#include <cmath>
#include <limits>

#include "pages/Logos.h"
#include "pages/Schriften.h"

namespace {

using namespace Seitenmass;

const QColor kSchwarz(0, 0, 0);
const QColor kRot(255, 0, 0);

// Fonts carry pixel sizes in reference dots: a point size would be resolved
// again against each target device and come out wrong under the scaled painter.
QFont Arial(double punktgroesse, bool fett) {
  QFont f(QString::fromLatin1(kSeitenschriftfamilie));
  f.setPixelSize(static_cast<int>(std::lround(punktgroesse / 72.0 * TSeitenlayout::kDpi)));
  f.setBold(fett);
  f.setItalic(false);
  f.setUnderline(false);
  f.setStrikeOut(false);
  f.setKerning(true);
  // At 1200 dpi hinting changes nothing visible, but running the fonts'
  // hinting programs costs the headless PDF export a noticeable share.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QRectF Dots(const QRectF& mm) {
  return QRectF(TSeitenlayout::Bildpunkte(mm.x()), TSeitenlayout::Bildpunkte(mm.y()),
                TSeitenlayout::Bildpunkte(mm.width()), TSeitenlayout::Bildpunkte(mm.height()));
}

QPointF Dots(const QPointF& mm) {
  return QPointF(TSeitenlayout::Bildpunkte(mm.x()), TSeitenlayout::Bildpunkte(mm.y()));
}

void LinieZeichnen(QPainter& p, double yMm) {
  p.fillRect(Dots(QRectF(kRand, yMm, kBandBreite, kLinie)), kSchwarz);
}

}  // namespace

double TSeitenlayout::BildschirmDpi() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
      const double dpi = schirm->logicalDotsPerInchY();
      if (dpi > 0) return dpi;
    }
  }
  return 96.0;
}

TSeitenlayout::TSeitenlayout(const TDokument& dok, double bildschirmDpi)
    : referenz_(&leer_), bildschirmDpi_(bildschirmDpi) {
  referenz_.setResolution(static_cast<int>(kDpi));
  referenz_.setPageSize(QPageSize(QPageSize::A4));
  referenz_.setPageMargins(QMarginsF(0, 0, 0, 0));

  text_.documentLayout()->setPaintDevice(&referenz_);
  text_.setUseDesignMetrics(true);
  text_.setDocumentMargin(0);
  text_.setTextWidth(Bildpunkte(kTextfeld.width()));
  textfeldHoehe_ = std::floor(Bildpunkte(kTextfeld.height()));

  // The body is 16 screen pixels high: 12 pt at 96 dpi.
  const double koerperPunktgroesse = 16.0 * 72.0 / bildschirmDpi_;
  QTextBlockFormat absatzformat;
  absatzformat.setAlignment(Qt::AlignLeft);
  absatzformat.setTopMargin(0);
  absatzformat.setBottomMargin(0);
  absatzformat.setLeftMargin(0);
  absatzformat.setRightMargin(0);
  absatzformat.setTextIndent(0);
  QTextCursor cursor(&text_);
  bool erster = true;
  for (const TAbsatz& absatz : dok.Absaetze()) {
    QTextCharFormat zeichen;
    zeichen.setFont(Arial(koerperPunktgroesse, absatz.Stil != asNormal));
    zeichen.setForeground(absatz.Stil == asFettRot ? kRot : kSchwarz);
    if (erster) {
      cursor.setBlockFormat(absatzformat);
      cursor.setBlockCharFormat(zeichen);
      erster = false;
    } else {
      cursor.insertBlock(absatzformat, zeichen);
    }
    cursor.insertText(QString::fromStdString(absatz.Text), zeichen);
  }

  // Own pagination: a page ends before the first line that would cross the
  // bottom of the text box; the next page starts with that line's top, so no
  // line is cut or shown twice.
  seitenAnfang_.push_back(0.0);
  for (QTextBlock b = text_.begin(); b.isValid(); b = b.next()) {
    const QTextLayout* l = b.layout();
    for (int i = 0; i < l->lineCount(); ++i) {
      const QTextLine zeile = l->lineAt(i);
      const double oben = l->position().y() + zeile.y();
      const double unten = oben + zeile.height();
      if (unten - seitenAnfang_.back() > textfeldHoehe_ && oben > seitenAnfang_.back())
        seitenAnfang_.push_back(oben);
    }
  }

  kopfzeile_ = ZeileSetzen(QString::fromUtf8(kKopfzeile), 13.0);
  auswertungstitel_ = ZeileSetzen(QString::fromUtf8(kAuswertungstitel), 11.0);
  logoKopf_ = LogoKopf();
  logoFuss_ = LogoFuss();
}

TSeitenlayout::~TSeitenlayout() = default;

std::unique_ptr<QTextLayout> TSeitenlayout::ZeileSetzen(const QString& text,
                                                        double punktgroesse) const {
  auto l = std::make_unique<QTextLayout>(text, Arial(punktgroesse, true), &referenz_);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setUseDesignMetrics(true);
  l->setTextOption(option);
  l->beginLayout();
  QTextLine zeile = l->createLine();
  zeile.setLineWidth(Bildpunkte(kPapierBreite));
  zeile.setPosition(QPointF(0, 0));
  l->endLayout();
  return l;
}

void TSeitenlayout::LogoZeichnen(QPainter& p, const QImage& bild, const QRectF& kasten) const {
  if (bild.isNull()) return;
  // Natural size as the screen shows it, cut to the box instead of scaled.
  const double dotsProPixel = kDpi / bildschirmDpi_;
  const QRectF ziel = Dots(kasten);
  const double breite = std::min(bild.width() * dotsProPixel, ziel.width());
  const double hoehe = std::min(bild.height() * dotsProPixel, ziel.height());
  p.drawImage(QRectF(ziel.topLeft(), QSizeF(breite, hoehe)), bild,
              QRectF(0, 0, breite / dotsProPixel, hoehe / dotsProPixel));
}

void TSeitenlayout::TextZeichnen(QPainter& p, int seite) const {
  const double anfang = seitenAnfang_[static_cast<size_t>(seite)];
  const double ende = seite + 1 < Seitenzahl() ? seitenAnfang_[static_cast<size_t>(seite) + 1]
                                               : std::numeric_limits<double>::infinity();
  const QPointF feld = Dots(kTextfeld).topLeft();
  // Line by line, not the layout's draw() with a clip: a clip hides the
  // neighbouring lines but would still write them into a PDF's text layer.
  for (QTextBlock b = text_.begin(); b.isValid(); b = b.next()) {
    const QTextLayout* l = b.layout();
    const QPointF ursprung = feld + l->position() - QPointF(0, anfang);
    for (int i = 0; i < l->lineCount(); ++i) {
      const QTextLine zeile = l->lineAt(i);
      const double oben = l->position().y() + zeile.y();
      if (oben >= anfang && oben < ende) zeile.draw(&p, ursprung);
    }
  }
}

void TSeitenlayout::SeiteZeichnen(QPainter& p, int seite) const {
  p.save();
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
  p.setPen(kSchwarz);

  // Header: logo, title, rule along its bottom edge.
  LogoZeichnen(p, logoKopf_, kLogoKopf);
  kopfzeile_->draw(&p, Dots(kTitelPos));
  LinieZeichnen(p, kTitelOben - kLinie);

  if (seite == 0) auswertungstitel_->draw(&p, Dots(kAuswertungstitelPos));
  TextZeichnen(p, seite);

  // Footer: rule along its top edge, logo, page number right-aligned.
  LinieZeichnen(p, kFussOben);
  LogoZeichnen(p, logoFuss_, kLogoFuss);
  const auto seitenzahl =
      ZeileSetzen(QString::fromUtf8(kSeitenzahlText) + QString::number(seite + 1), 12.0);
  const double breite = seitenzahl->lineAt(0).naturalTextWidth();
  p.setPen(kSchwarz);
  seitenzahl->draw(&p,
                   QPointF(Bildpunkte(kSeitenzahlRechts) - breite, Bildpunkte(kSeitenzahlOben)));
  p.restore();
}

bool TSeitenlayout::AlleSeitenZeichnen(QPainter& p, QPagedPaintDevice& geraet) const {
  for (int seite = 0; seite < Seitenzahl(); ++seite) {
    if (seite > 0 && !geraet.newPage()) return false;
    p.save();
    p.scale(geraet.logicalDpiX() / kDpi, geraet.logicalDpiY() / kDpi);
    SeiteZeichnen(p, seite);
    p.restore();
  }
  return true;
}

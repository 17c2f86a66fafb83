#include "pages/Seitenlayout.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>

#include <cmath>

#include "pages/Logos.h"
#include "pages/Schriften.h"

namespace {

using namespace Seitenmass;

const QColor kSchwarz(0, 0, 0);
const QColor kRot(255, 0, 0);

// Fonts carry pixel sizes in reference dots: a point size would be resolved
// again against each target device and come out wrong under the scaled painter.
QFont Seitenschrift(double punktgroesse, bool fett) {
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
  // One edit block: the document is laid out once at its end instead of
  // again after every inserted paragraph.
  cursor.beginEditBlock();
  bool erster = true;
  for (const TAbsatz& absatz : dok.Absaetze()) {
    QTextCharFormat zeichen;
    zeichen.setFont(Seitenschrift(koerperPunktgroesse, absatz.Stil != asNormal));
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
  cursor.endEditBlock();

  // An empty document still has one (empty) block; it draws nothing.
  int absatz = 0;
  for (QTextBlock b = text_.begin();
       b.isValid() && absatz < static_cast<int>(dok.Absaetze().size()); b = b.next(), ++absatz) {
    const QTextLayout* l = b.layout();
    const TAbsatz& a = dok.Absaetze()[static_cast<size_t>(absatz)];
    absaetze_.push_back(TAbsatzform{a.Stil, a.Text.empty(), zeilen_.size(), l->lineCount()});
    for (int i = 0; i < l->lineCount(); ++i) {
      const QTextLine zeile = l->lineAt(i);
      const double oben = l->position().y() + zeile.y();
      zeilen_.push_back(TSatzzeile{l, absatz, i, oben, oben + zeile.height()});
    }
  }
  Umbrechen();

  kopfzeile_ = ZeileSetzen(QString::fromUtf8(kKopfzeile), 13.0);
  auswertungstitel_ = ZeileSetzen(QString::fromUtf8(kAuswertungstitel), 11.0);
  logoKopf_ = Zugeschnitten(LogoKopf(), kLogoKopf);
  logoFuss_ = Zugeschnitten(LogoFuss(), kLogoFuss);
}

TSeitenlayout::~TSeitenlayout() = default;

// Pages are set like a careful letter. A page ends before the first line that
// would cross the bottom of the text box, unless that break is unsightly; then
// it moves up (see Umbruchstelle). The next page starts with the top of its
// first line, so no line is cut or shown twice.
void TSeitenlayout::Umbrechen() {
  size_t anfang = 0;
  while (true) {
    size_t ende = anfang;
    while (ende < zeilen_.size() &&
           (ende == anfang || zeilen_[ende].Unten - zeilen_[anfang].Oben <= textfeldHoehe_))
      ++ende;
    if (ende < zeilen_.size()) ende = Umbruchstelle(anfang, ende);
    seiten_.push_back(TSeite{anfang, ende});
    // A blank line would only push the continuation page's text down.
    anfang = ende;
    while (anfang < zeilen_.size() && Leer(anfang)) ++anfang;
    if (anfang >= zeilen_.size()) break;
  }
}

// Where to break when line `ende` no longer fits on the page that begins with
// line `anfang`. A group of lines (see Zeilengruppe) never leaves a single line
// alone on either side: two lines move over, or the whole group. The red total
// rent is never split, a heading keeps the first two lines it introduces, and
// the last page never holds a single line of text. Moving the break up can
// make a new bad break, so the rules run until none applies; a page that would
// be left empty takes the plain break.
size_t TSeitenlayout::Umbruchstelle(size_t anfang, size_t ende) const {
  size_t bruch = ende;
  bool verschoben = true;
  while (verschoben && bruch > anfang) {
    verschoben = false;
    const TSatzzeile& z = zeilen_[bruch];
    const auto [kopf, n] = Zeilengruppe(bruch);
    const size_t i = bruch - kopf;
    size_t neu = bruch;
    if (z.Zeile > 0 && absaetze_[static_cast<size_t>(z.Absatz)].Stil == asFettRot)
      neu = absaetze_[static_cast<size_t>(z.Absatz)].ErsteZeile;
    else if (i == 1)
      neu = kopf;
    else if (i > 0 && n - i < 2)
      neu = n >= 4 ? kopf + n - 2 : kopf;
    else if (TextzeilenAb(bruch) == 1)
      for (neu = bruch - 1; neu > anfang && Leer(neu);) --neu;
    else
      for (size_t davor = 1; davor <= 2 && davor <= bruch - anfang; ++davor) {
        const size_t zeile = bruch - davor;
        if (IstUeberschrift(zeilen_[zeile].Absatz) && davor - 1 < Folgezeilen(zeile)) {
          neu = zeile;
          break;
        }
      }
    verschoben = neu != bruch;
    bruch = neu;
  }
  return bruch > anfang ? bruch : ende;
}

bool TSeitenlayout::Leer(size_t zeile) const {
  return absaetze_[static_cast<size_t>(zeilen_[zeile].Absatz)].Leer;
}

// The lines that a break must not split badly: those of one paragraph; one-line
// paragraphs that follow each other without a blank line (an address, the
// closing block) count as one group. Returns its first line and its size.
std::pair<size_t, size_t> TSeitenlayout::Zeilengruppe(size_t zeile) const {
  const TAbsatzform& a = absaetze_[static_cast<size_t>(zeilen_[zeile].Absatz)];
  if (a.Zeilen != 1 || a.Leer) return {a.ErsteZeile, static_cast<size_t>(a.Zeilen)};
  const auto einzeilig = [this](size_t i) {
    const TAbsatzform& b = absaetze_[static_cast<size_t>(zeilen_[i].Absatz)];
    return b.Zeilen == 1 && !b.Leer;
  };
  size_t kopf = zeile, ende = zeile + 1;
  while (kopf > 0 && einzeilig(kopf - 1)) --kopf;
  while (ende < zeilen_.size() && einzeilig(ende)) ++ende;
  return {kopf, ende - kopf};
}

// Lines of text from `zeile` to the end, blank lines not counted; stops at 2.
size_t TSeitenlayout::TextzeilenAb(size_t zeile) const {
  size_t n = 0;
  for (size_t i = zeile; i < zeilen_.size() && n < 2; ++i)
    if (!Leer(i)) ++n;
  return n;
}

// A section heading: one bold line at the start of the document or after a
// blank line.
bool TSeitenlayout::IstUeberschrift(int absatz) const {
  const TAbsatzform& a = absaetze_[static_cast<size_t>(absatz)];
  return a.Stil == asFett && !a.Leer && a.Zeilen == 1 &&
         (absatz == 0 || absaetze_[static_cast<size_t>(absatz) - 1].Leer);
}

// How many lines after a heading must share its page: two, or fewer when its
// section ends sooner (at the next blank line or the end of the document).
size_t TSeitenlayout::Folgezeilen(size_t ueberschrift) const {
  size_t n = 0;
  for (size_t i = ueberschrift + 1; i < zeilen_.size() && n < 2 && !Leer(i); ++i) ++n;
  return n;
}

std::vector<TSeitenlayout::TZeilenstelle> TSeitenlayout::SeitenZeilen(int seite) const {
  std::vector<TZeilenstelle> stellen;
  const TSeite& s = seiten_[static_cast<size_t>(seite)];
  for (size_t i = s.Anfang; i < s.Ende; ++i) {
    const TSatzzeile& z = zeilen_[i];
    const double oben = zeilen_[s.Anfang].Oben;
    stellen.push_back(TZeilenstelle{z.Absatz, z.Zeile, z.Oben - oben, z.Unten - oben});
  }
  return stellen;
}

std::vector<TSeitenlayout::TSeitenteil> TSeitenlayout::SeitenInhalt(int seite) const {
  const QString logo = QString::fromUtf8(kLogoText);
  std::vector<TSeitenteil> teile{{TSeitenteil::TArt::Bild, logo},
                                 {TSeitenteil::TArt::Ueberschrift, QString::fromUtf8(kKopfzeile)}};
  if (seite == 0)
    teile.push_back({TSeitenteil::TArt::Ueberschrift, QString::fromUtf8(kAuswertungstitel)});
  const TSeite& s = seiten_[static_cast<size_t>(seite)];
  for (size_t i = s.Anfang; i < s.Ende;) {
    const int absatz = zeilen_[i].Absatz;
    size_t ende = i;
    while (ende < s.Ende && zeilen_[ende].Absatz == absatz) ++ende;
    if (!Leer(i)) {
      const QTextLayout* l = zeilen_[i].Layout;
      const int anfang = l->lineAt(zeilen_[i].Zeile).textStart();
      const QTextLine letzte = l->lineAt(zeilen_[ende - 1].Zeile);
      const QString text = text_.findBlockByNumber(absatz).text().mid(
          anfang, letzte.textStart() + letzte.textLength() - anfang);
      teile.push_back(
          {IstUeberschrift(absatz) ? TSeitenteil::TArt::Ueberschrift : TSeitenteil::TArt::Absatz,
           text.trimmed()});
    }
    i = ende;
  }
  teile.push_back({TSeitenteil::TArt::Bild, logo});
  teile.push_back(
      {TSeitenteil::TArt::Absatz, QString::fromUtf8(kSeitenzahlText) + QString::number(seite + 1)});
  return teile;
}

int TSeitenlayout::ZeilenImAbsatz(int absatz) const {
  return absaetze_[static_cast<size_t>(absatz)].Zeilen;
}

std::unique_ptr<QTextLayout> TSeitenlayout::ZeileSetzen(const QString& text,
                                                        double punktgroesse) const {
  auto l = std::make_unique<QTextLayout>(text, Seitenschrift(punktgroesse, true), &referenz_);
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

// A logo is shown at its natural size as the screen shows it, cut to its box
// instead of scaled. It is cut here, once, to the whole pixels that fit: drawn
// whole, the same image then goes into a PDF once, however many pages show it,
// while a part of it would be encoded anew on every page.
QImage TSeitenlayout::Zugeschnitten(const QImage& bild, const QRectF& kastenMm) const {
  const double pixelProMm = bildschirmDpi_ / 25.4;
  // A hair of tolerance, so that a box meant to hold n pixels is not one short.
  const int breite = std::min(bild.width(), static_cast<int>(kastenMm.width() * pixelProMm + 1e-6));
  const int hoehe =
      std::min(bild.height(), static_cast<int>(kastenMm.height() * pixelProMm + 1e-6));
  if (breite == bild.width() && hoehe == bild.height()) return bild;
  return bild.copy(0, 0, breite, hoehe);
}

void TSeitenlayout::LogoZeichnen(QPainter& p, const QImage& bild, const QRectF& kasten) const {
  if (bild.isNull()) return;
  const double dotsProPixel = kDpi / bildschirmDpi_;
  p.drawImage(QRectF(Dots(kasten).topLeft(), QSizeF(bild.size()) * dotsProPixel), bild);
}

void TSeitenlayout::TextZeichnen(QPainter& p, int seite) const {
  const TSeite& s = seiten_[static_cast<size_t>(seite)];
  if (s.Anfang >= s.Ende) return;
  // The page's first line stands at the top of the text box. Line by line,
  // not the layout's draw() with a clip: a clip hides the neighbouring lines
  // but would still write them into a PDF's text layer.
  const QPointF feld = Dots(kTextfeld).topLeft() - QPointF(0, zeilen_[s.Anfang].Oben);
  for (size_t i = s.Anfang; i < s.Ende; ++i) {
    const TSatzzeile& z = zeilen_[i];
    z.Layout->lineAt(z.Zeile).draw(&p, feld + z.Layout->position());
  }
}

void TSeitenlayout::SeiteZeichnen(QPainter& p, int seite) const {
  p.save();
  // Lossless: Qt's PDF engine would otherwise store the logos as JPEG and
  // blur their thin coloured lines.
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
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

// The A4 report pages: lays the evaluation document out once and paints its pages.
#pragma once

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QRectF>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <vector>

#include "core/Dokument.h"

class QPainter;
class QPagedPaintDevice;

// Positions and sizes on the paper in millimetres, from its top-left corner.
namespace Seitenmass {
inline constexpr double kPapierBreite = 210.0;
inline constexpr double kPapierHoehe = 297.0;
inline constexpr double kRand = 10.0;
inline constexpr double kBandBreite = 189.97;
inline constexpr double kLinie = 0.35;  // 1 pt frame line, inside its band

// QRBand1, the page header, from the top margin.
inline constexpr double kKopfOben = kRand;
inline constexpr double kKopfHoehe = 15.61;
// QRBand3, the page footer, ends at the bottom margin.
inline constexpr double kFussHoehe = 14.82;
inline constexpr double kFussOben = kPapierHoehe - kRand - kFussHoehe;  // 272.18
// QRBand2, the title band, directly below the header.
inline constexpr double kTitelOben = kKopfOben + kKopfHoehe;  // 25.61
inline constexpr double kTitelHoehe = 245.27;

// Items (band-relative positions already added).
inline const QRectF kLogoKopf{kRand + 1.59, kKopfOben + 1.59, 25.66, 11.38};       // QRImage1
inline const QRectF kLogoFuss{kRand + 1.59, kFussOben + 1.85, 26.19, 12.70};       // QRImage2
inline const QPointF kTitelPos{kRand + 33.87, kKopfOben + 6.35};                   // QRLabel1
inline const QPointF kAuswertungstitelPos{kRand + 1.59, kTitelOben + 55.03};       // QRLabel2
inline const QRectF kTextfeld{kRand + 57.15, kTitelOben + 10.58, 127.26, 227.54};  // QRRichText1
inline constexpr double kSeitenzahlRechts = kRand + 191.29;                        // QRSysData1
inline constexpr double kSeitenzahlOben = kFussOben + 7.14;
}  // namespace Seitenmass

// Texts printed on every page or on the first.
inline constexpr const char* kKopfzeile = "Mietspiegelrechner - Lindwerk, Quartierbund e. V.";
inline constexpr const char* kAuswertungstitel = "Auswertung Ihrer Angaben:";
inline constexpr const char* kSeitenzahlText = "Auswertung Seite ";
// The logos' alternative text: both show the association's house and name.
inline constexpr const char* kLogoText = "Logo Quartierbund e. V.";

// Lays the document out once at a fixed reference resolution, so that the
// preview, the printer and the PDF show the same lines on the same pages; each
// device only scales the painter.
class TSeitenlayout {
public:
  static constexpr double kDpi = 1200.0;

  // bildschirmDpi turns the body's 16 pixels (and the logos' pixels) into
  // lengths on the paper, as the screen would show them.
  explicit TSeitenlayout(const TDokument& dok, double bildschirmDpi = BildschirmDpi());
  ~TSeitenlayout();
  TSeitenlayout(const TSeitenlayout&) = delete;
  TSeitenlayout& operator=(const TSeitenlayout&) = delete;

  int Seitenzahl() const { return static_cast<int>(seiten_.size()); }

  // Where a line of the document stands: paragraph, line within it, and its
  // top and bottom in reference dots below the top of the page's text box.
  struct TZeilenstelle {
    int Absatz;
    int Zeile;
    double Oben;
    double Unten;
  };
  // What page `seite` (0-based) shows, in reading order, for a screen reader:
  // header logo, header line, the title on page 1, the text lines grouped by
  // paragraph (a paragraph split by the page break gives its lines on this
  // page; blank paragraphs are left out), footer logo, page number.
  struct TSeitenteil {
    enum class TArt { Bild, Ueberschrift, Absatz };
    TArt Art;
    QString Text;  // for a picture its alternative text

    bool operator==(const TSeitenteil&) const = default;
  };
  std::vector<TSeitenteil> SeitenInhalt(int seite) const;

  // The lines page `seite` (0-based) shows, top to bottom.
  std::vector<TZeilenstelle> SeitenZeilen(int seite) const;
  int ZeilenImAbsatz(int absatz) const;

  // Paints page `seite` (0-based); the painter's unit must be one reference
  // dot with the origin at the paper's top-left corner.
  void SeiteZeichnen(QPainter& p, int seite) const;

  // Paints every page onto a device whose painter is active, scaling to the
  // device's resolution and starting a new page between pages.
  bool AlleSeitenZeichnen(QPainter& p, QPagedPaintDevice& geraet) const;

  static double BildschirmDpi();  // primary screen's logical DPI, 96 without a screen
  // Millimetres on the paper in reference dots (kDpi), not typographic points.
  static double Bildpunkte(double mm) { return mm / 25.4 * kDpi; }

private:
  // One line of the laid-out document, with its top in document y.
  struct TSatzzeile {
    const QTextLayout* Layout;
    int Absatz;
    int Zeile;
    double Oben;
    double Unten;
  };
  struct TAbsatzform {
    TAbsatzstil Stil;
    bool Leer;
    size_t ErsteZeile;  // index into zeilen_
    int Zeilen;
  };
  // The lines [Anfang, Ende) of zeilen_ that one page shows.
  struct TSeite {
    size_t Anfang;
    size_t Ende;
  };

  void Umbrechen();
  size_t Umbruchstelle(size_t anfang, size_t ende) const;
  bool Leer(size_t zeile) const;
  std::pair<size_t, size_t> Zeilengruppe(size_t zeile) const;
  size_t TextzeilenAb(size_t zeile) const;
  bool IstUeberschrift(int absatz) const;
  size_t Folgezeilen(size_t ueberschrift) const;
  QImage Zugeschnitten(const QImage& bild, const QRectF& kastenMm) const;
  void LogoZeichnen(QPainter& p, const QImage& bild, const QRectF& kasten) const;
  void TextZeichnen(QPainter& p, int seite) const;
  std::unique_ptr<QTextLayout> ZeileSetzen(const QString& text, double punktgroesse) const;

  QBuffer leer_;
  QPdfWriter referenz_;  // paint device of the layout, never painted on
  QTextDocument text_;
  double bildschirmDpi_;
  double textfeldHoehe_;  // integer number of reference dots
  std::vector<TAbsatzform> absaetze_;
  std::vector<TSatzzeile> zeilen_;  // every line of the document, in order
  std::vector<TSeite> seiten_;
  std::unique_ptr<QTextLayout> kopfzeile_;
  std::unique_ptr<QTextLayout> auswertungstitel_;
  QImage logoKopf_;
  QImage logoFuss_;
};

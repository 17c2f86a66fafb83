/*
 * Turns a page layout into a PDF file. Each PdfSpeichern overload leads to the one taking the name
 * as bytes. That one checks the name, paints the whole document into memory with PdfErzeugen, and
 * only then passes the bytes to ZielSchreiben. PdfErzeugen sets up a QPdfWriter for A4 with no
 * margins, at the layout's own resolution and with title, creator and XMP metadata, then paints
 * every page through AlleSeitenZeichnen. Each failure leaves a German message built from the file
 * name and the reason.
 */
#include "pages/PdfExport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>

#include <new>

#include "pages/Seitenlayout.h"
#include "pages/Zieldatei.h"

namespace {

// %1 is the name as shown to the user, and %2 is the reason for the failure.
QString Meldungstext(const QString& anzeigename, const QString& grund) {
  return QStringLiteral(
             "Die Auswertung konnte nicht als PDF-Datei\n„%1“\ngespeichert werden.\n\n%2")
      .arg(anzeigename, grund);
}

const QString kPdfTitel = QStringLiteral("Mietspiegel-Auswertung");
const QString kPdfErsteller = QStringLiteral("Mietspiegelrechner Haldenfurt");

// Qt 6.4 writes no /Lang into the catalogue; the document's language can only
// be declared in its XMP metadata, which then must carry title and creator too.
QByteArray XmpMetadaten() {
  // Title and creator are escaped because they go into XML. The producer is the version of the Qt
  // library running at the time.
  return QStringLiteral(
             "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
             "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
             " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
             "  <rdf:Description rdf:about=\"\"\n"
             "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
             "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
             "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
             "   <dc:format>application/pdf</dc:format>\n"
             "   <dc:title><rdf:Alt><rdf:li "
             "xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
             "   <dc:language><rdf:Bag><rdf:li>de-DE</rdf:li></rdf:Bag></dc:language>\n"
             "   <xmp:CreatorTool>%2</xmp:CreatorTool>\n"
             "   <pdf:Producer>Qt %3</pdf:Producer>\n"
             "  </rdf:Description>\n"
             " </rdf:RDF>\n"
             "</x:xmpmeta>\n"
             "<?xpacket end=\"r\"?>")
      .arg(kPdfTitel.toHtmlEscaped(), kPdfErsteller.toHtmlEscaped(),
           QString::fromLatin1(qVersion()))
      .toUtf8();
}

}  // namespace

bool PdfErzeugen(const TSeitenlayout& layout, QIODevice& ziel) {
  QPdfWriter pdf(&ziel);
  // The writer's resolution matches the dots that the layout measures in, so positions from
  // TSeitenlayout need no conversion.
  pdf.setResolution(static_cast<int>(TSeitenlayout::kDpi));
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageOrientation(QPageLayout::Portrait);
  // No margins, because the layout places every element itself, measured from the paper's edge.
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(kPdfTitel);
  pdf.setCreator(kPdfErsteller);
  pdf.setDocumentXmpMetadata(XmpMetadaten());
  QPainter p;
  if (!p.begin(&pdf)) return false;
  const bool gezeichnet = layout.AlleSeitenZeichnen(p, pdf);
  // end runs even when painting failed, so the painter is always closed; the result needs both to
  // succeed.
  return p.end() && gezeichnet;
}

bool PdfSpeichern(const TSeitenlayout& layout, const QByteArray& datei, const QString& anzeigename,
                  QString& fehlermeldung, TFifoOeffnen fifo) {
  const auto fehler = [&](const QString& grund) {
    fehlermeldung = Meldungstext(anzeigename, grund);
    return false;
  };
  if (datei.isEmpty()) return fehler(QStringLiteral("Es wurde kein Dateiname angegeben."));
  // File-system calls take null-terminated names, so a name with an embedded null byte would be
  // cut short and name a different file.
  if (datei.contains('\0')) return fehler(QStringLiteral("Der Dateiname enthält ein Nullzeichen."));
  // The pages are made in memory first, so a failure there touches no file
  // and a stream gets them in one piece.
  QByteArray pdf;
  // A bad_alloc while the buffer grows is caught, so a document too large for memory becomes a
  // message instead of ending the program.
  try {
    QBuffer puffer(&pdf);
    if (!puffer.open(QIODevice::WriteOnly) || !PdfErzeugen(layout, puffer))
      return fehler(QStringLiteral("Die Seiten ließen sich nicht erzeugen."));
  } catch (const std::bad_alloc&) {
    // The partial data is freed before the message is built.
    pdf = QByteArray();
    return fehler(QStringLiteral("Für die Seiten ist nicht genug Arbeitsspeicher frei."));
  }
  QString grund;
  if (!ZielSchreiben(datei, pdf, anzeigename, fifo, grund)) return fehler(grund);
  // On success the message is cleared, so the caller does not see an earlier one.
  fehlermeldung.clear();
  return true;
}

bool PdfSpeichern(const TSeitenlayout& layout, const QString& pfad, QString& fehlermeldung) {
  // encodeName gives the bytes the file system uses for this name, and the user sees it with the
  // platform's separators.
  return PdfSpeichern(layout, QFile::encodeName(pfad), QDir::toNativeSeparators(pfad),
                      fehlermeldung, TFifoOeffnen::NichtWarten);
}

bool PdfSpeichern(const TDokument& dok, const QString& pfad, QString& fehlermeldung) {
  // Each call lays out the document anew.
  const TSeitenlayout layout(dok);
  return PdfSpeichern(layout, pfad, fehlermeldung);
}

#include "pages/PdfExport.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "pages/Seitenlayout.h"

namespace {

QString Meldungstext(const QString& pfad, const QString& grund) {
  return QStringLiteral(
             "Die Auswertung konnte nicht als PDF-Datei\n„%1“\ngespeichert werden.\n\n%2")
      .arg(QDir::toNativeSeparators(pfad), grund);
}

// Why a file cannot be created, in words a user understands; Qt's own
// error strings are English and name no directory.
QString GrundBeimOeffnen(const QString& pfad, const QString& qtFehler) {
  const QFileInfo datei(pfad);
  const QFileInfo verzeichnis(datei.absolutePath());
  if (datei.isDir()) return QStringLiteral("Unter diesem Namen gibt es bereits ein Verzeichnis.");
  if (!verzeichnis.exists())
    return QStringLiteral("Das Verzeichnis „%1“ gibt es nicht.")
        .arg(QDir::toNativeSeparators(verzeichnis.filePath()));
  if (!verzeichnis.isDir())
    return QStringLiteral("„%1“ ist kein Verzeichnis.")
        .arg(QDir::toNativeSeparators(verzeichnis.filePath()));
  if (datei.exists() && !datei.isWritable())
    return QStringLiteral("Die Datei ist schreibgeschützt.");
  if (!verzeichnis.isWritable())
    return QStringLiteral("Sie haben keine Schreibberechtigung für das Verzeichnis „%1“.")
        .arg(QDir::toNativeSeparators(verzeichnis.filePath()));
  return QStringLiteral("Die Datei lässt sich nicht anlegen (%1).").arg(qtFehler);
}

const QString kPdfTitel = QStringLiteral("Mietspiegel-Auswertung");
const QString kPdfErsteller = QStringLiteral("Mietspiegelrechner Haldenfurt");

// Qt 6.4 writes no /Lang into the catalogue; the document's language can only
// be declared in its XMP metadata, which then must carry title and creator too.
QByteArray XmpMetadaten() {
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
  pdf.setResolution(static_cast<int>(TSeitenlayout::kDpi));
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageOrientation(QPageLayout::Portrait);
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(kPdfTitel);
  pdf.setCreator(kPdfErsteller);
  pdf.setDocumentXmpMetadata(XmpMetadaten());
  QPainter p;
  if (!p.begin(&pdf)) return false;
  const bool gezeichnet = layout.AlleSeitenZeichnen(p, pdf);
  return p.end() && gezeichnet;
}

bool PdfSpeichern(const TSeitenlayout& layout, const QString& pfad, QString& fehlermeldung) {
  if (pfad.isEmpty()) {
    fehlermeldung = Meldungstext(pfad, QStringLiteral("Es wurde kein Dateiname angegeben."));
    return false;
  }
  // QSaveFile writes beside the target and renames only after everything
  // was written, so a failure never leaves a half-written file.
  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly)) {
    fehlermeldung = Meldungstext(pfad, GrundBeimOeffnen(pfad, datei.errorString()));
    return false;
  }
  if (!PdfErzeugen(layout, datei)) {
    const QString fehler = datei.errorString();
    datei.cancelWriting();
    fehlermeldung = Meldungstext(
        pfad, QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten, vielleicht ist der "
                             "Datenträger voll (%1).")
                  .arg(fehler));
    return false;
  }
  if (!datei.commit()) {
    fehlermeldung = Meldungstext(
        pfad, QStringLiteral("Die Datei ließ sich nicht fertig schreiben, vielleicht ist der "
                             "Datenträger voll (%1).")
                  .arg(datei.errorString()));
    return false;
  }
  fehlermeldung.clear();
  return true;
}

bool PdfSpeichern(const TDokument& dok, const QString& pfad, QString& fehlermeldung) {
  const TSeitenlayout layout(dok);
  return PdfSpeichern(layout, pfad, fehlermeldung);
}

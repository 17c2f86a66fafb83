/*
 * Builds the plain-text evaluation and saves it through ZielSchreiben, turning every refusal or
 * write failure into one German message that names the file.
 */
#include "pages/Textexport.h"

#include <QDir>
#include <QFile>

#include "pages/Seitenlayout.h"
#include "pages/Zieldatei.h"

QByteArray AuswertungAlsText(const TDokument& dok) {
  QByteArray text;
  // Gives four lines before the paragraphs: header, empty line, title, empty line.
  for (const char* zeile : {kKopfzeile, "", kAuswertungstitel, ""}) text.append(zeile).append('\n');
  for (const TAbsatz& absatz : dok.Absaetze())
    text.append(absatz.Text.data(), static_cast<qsizetype>(absatz.Text.size())).append('\n');
  return text;
}

bool TextSpeichern(const TDokument& dok, const QString& pfad, QString& fehlermeldung) {
  const QString anzeigename = QDir::toNativeSeparators(pfad);
  const QByteArray datei = QFile::encodeName(pfad);
  QString grund;
  // An empty or NUL-containing name is refused before any file access, since a C path would end at
  // the NUL.
  if (datei.isEmpty())
    grund = QStringLiteral("Es wurde kein Dateiname angegeben.");
  else if (datei.contains('\0'))
    grund = QStringLiteral("Der Dateiname enthält ein Nullzeichen.");
  else if (ZielSchreiben(datei, AuswertungAlsText(dok), anzeigename, TFifoOeffnen::NichtWarten,
                         grund)) {
    fehlermeldung.clear();
    return true;
  }
  // `grund` holds the reason from the checks above or from ZielSchreiben.
  fehlermeldung =
      QStringLiteral("Die Auswertung konnte nicht als Textdatei\n„%1“\ngespeichert werden.\n\n%2")
          .arg(anzeigename, grund);
  return false;
}

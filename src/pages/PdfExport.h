// Writes the report pages as a PDF file.
#pragma once

#include <QString>

#include "core/Dokument.h"
#include "pages/Zieldatei.h"

class QByteArray;
class QIODevice;
class TSeitenlayout;

// Writes the pages the preview shows to the file named by the bytes `datei`,
// exactly as given; `anzeigename` names it in the message. On failure the
// result is false and fehlermeldung holds a German message naming the file and
// the reason. Needs a QGuiApplication. How the file is written (replaced
// atomically, streamed, or refused) is ZielSchreiben's (pages/Zieldatei.h).
bool PdfSpeichern(const TSeitenlayout& layout, const QByteArray& datei, const QString& anzeigename,
                  QString& fehlermeldung, TFifoOeffnen fifo = TFifoOeffnen::AufLeserWarten);
// The same for a file name as the user sees it, for the program: a FIFO
// without a reader is refused instead of waited for.
bool PdfSpeichern(const TDokument& dok, const QString& pfad, QString& fehlermeldung);
bool PdfSpeichern(const TSeitenlayout& layout, const QString& pfad, QString& fehlermeldung);

// Writes the pages as PDF into an open device; false when painting failed.
bool PdfErzeugen(const TSeitenlayout& layout, QIODevice& ziel);

// Writes the report pages as a PDF file.
#pragma once

#include <QString>

#include "core/Dokument.h"

class QByteArray;
class QIODevice;
class TSeitenlayout;

// Writes the pages the preview shows to the file named by the bytes `datei`,
// exactly as given; `anzeigename` names it in the message. On failure the
// result is false and fehlermeldung holds a German message naming the file and
// the reason. Needs a QGuiApplication.
// - A new or existing regular file is written beside the target and renamed
//   over it: a failure leaves the target as it was (or absent). A replaced file
//   keeps its permission bits, and its owner where the process may set it; a
//   file nobody may write is refused, also for root. The temporary file is
//   hidden (".mietspiegel-…") and removed on SIGTERM, SIGINT and SIGHUP.
// - A FIFO or character device (a pipe, a terminal, /dev/null) is written into
//   as a stream, never replaced.
// - Directories, block devices, sockets and symlinks leading nowhere are refused.
bool PdfSpeichern(const TSeitenlayout& layout, const QByteArray& datei, const QString& anzeigename,
                  QString& fehlermeldung);
// The same for a file name as the user sees it.
bool PdfSpeichern(const TDokument& dok, const QString& pfad, QString& fehlermeldung);
bool PdfSpeichern(const TSeitenlayout& layout, const QString& pfad, QString& fehlermeldung);

// Writes the pages as PDF into an open device; false when painting failed.
bool PdfErzeugen(const TSeitenlayout& layout, QIODevice& ziel);

// Writes the report pages as a PDF file.
#pragma once

#include <QString>

#include "core/Dokument.h"

class QIODevice;
class TSeitenlayout;

// Writes the pages the preview shows to pfad, atomically: on failure the file
// is left as it was (or absent), the result is false and fehlermeldung holds a
// German message naming the file and the reason. Needs a QGuiApplication.
bool PdfSpeichern(const TDokument& dok, const QString& pfad, QString& fehlermeldung);
bool PdfSpeichern(const TSeitenlayout& layout, const QString& pfad, QString& fehlermeldung);

// Writes the pages as PDF into an open device; false when painting failed.
bool PdfErzeugen(const TSeitenlayout& layout, QIODevice& ziel);

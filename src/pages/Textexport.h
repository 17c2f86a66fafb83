// Writes the evaluation as plain UTF-8 text, for screen readers and braille displays.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/Dokument.h"

// The header line, the title and every paragraph in order, one line each
// (a blank paragraph gives an empty line), each ended by LF.
QByteArray AuswertungAlsText(const TDokument& dok);

// Writes AuswertungAlsText to the file `pfad`, as the PDF is written
// (pages/Zieldatei.h; a FIFO without a reader is refused). On failure the
// result is false and fehlermeldung holds a German message naming the file
// and the reason.
bool TextSpeichern(const TDokument& dok, const QString& pfad, QString& fehlermeldung);

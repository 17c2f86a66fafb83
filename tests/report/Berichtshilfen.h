// Shared helpers of the report tests: sample evaluations and poppler tools.
#pragma once

#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "Prozess.h"
#include "core/Auswertung.h"
#include "core/Dokument.h"

// One page: no values in the index, so no figures and no adjustments.
inline const TAngaben kKurzeAngaben{TBaualter::Bis1948,
                                    TWohnlage::Einfach,
                                    moVoll,
                                    bmVor1980,
                                    TAusstattung::OhneHeizungOhneBad,
                                    false,
                                    "40"};
// The longest evaluation: every section, every note.
inline const TAngaben kLangeAngaben{TBaualter::Bis1948,          TWohnlage::Gut, moVoll, bmNach1990,
                                    TAusstattung::HeizungUndBad, false,          "120"};

inline TDokument Auswertung(const TAngaben& angaben, char dezimaltrennzeichen = ',') {
  return AuswertungErstellen(angaben, Haldenfurt(), TZahlenformat{dezimaltrennzeichen});
}

inline QString Ausfuehren(const QString& programm, const QStringList& argumente) {
  std::vector<std::string> aufruf{programm.toStdString()};
  for (const QString& a : argumente) aufruf.push_back(a.toStdString());
  return QString::fromStdString(AusgabeVon(aufruf));
}

// Runs of whitespace (pdftotext's line breaks included) become one blank.
inline QString Verdichtet(const QString& text) {
  static const QRegularExpression leerraum(QStringLiteral("\\s+"));
  return QString(text).replace(leerraum, QStringLiteral(" ")).trimmed();
}

// Text of one page (1-based); with a crop rectangle in points, only what lies in it.
inline QString PdfText(const QString& pdf, int seite, const QRectF& ausschnittPt = {}) {
  QStringList arg{QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
                  QString::number(seite)};
  if (!ausschnittPt.isNull()) {
    arg << QStringLiteral("-x") << QString::number(qRound(ausschnittPt.x())) << QStringLiteral("-y")
        << QString::number(qRound(ausschnittPt.y())) << QStringLiteral("-W")
        << QString::number(qRound(ausschnittPt.width())) << QStringLiteral("-H")
        << QString::number(qRound(ausschnittPt.height()));
  }
  arg << pdf << QStringLiteral("-");
  return Verdichtet(Ausfuehren(QStringLiteral("pdftotext"), arg));
}

inline QString PdfInfo(const QString& pdf) {
  return Ausfuehren(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                QStringLiteral("-l"), QStringLiteral("99"), pdf});
}

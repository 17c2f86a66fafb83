// The PDF's text layer as another program reads it: pypdf, run as a process,
// gives for each page exactly the lines painted on that page, every blank a
// U+0020 (never a tab).
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <map>

#include "Berichtshilfen.h"
#include "Meldungsprotokoll.h"
#include "Prozess.h"
#include "pages/PdfExport.h"
#include "pages/Seitenlayout.h"
#include "report/Vorschaufenster.h"

namespace {

// A paint device that keeps the texts painted on it, one line per baseline in
// painting order; everything else is ignored.
class TTextaufzeichnung : public QPaintEngine {
public:
  TTextaufzeichnung() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawTextItem(const QPointF& p, const QTextItem& text) override {
    const double y = painter()->transform().map(p).y();
    auto [stelle, neu] = zeileZuY_.try_emplace(y, Zeilen.size());
    if (neu) Zeilen.append(QString());
    Zeilen[stelle->second] += text.text();
  }
  Type type() const override { return QPaintEngine::User; }
  QStringList Zeilen;

private:
  std::map<double, qsizetype> zeileZuY_;
};

class TAufzeichnungsgeraet : public QPaintDevice {
public:
  QPaintEngine* paintEngine() const override { return &Aufzeichnung; }
  mutable TTextaufzeichnung Aufzeichnung;

protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return static_cast<int>(TSeitenlayout::kDpi);
      case PdmWidth: return static_cast<int>(TSeitenlayout::Bildpunkte(Seitenmass::kPapierBreite));
      case PdmHeight: return static_cast<int>(TSeitenlayout::Bildpunkte(Seitenmass::kPapierHoehe));
      case PdmDepth: return 32;
      default: return 1;
    }
  }
};

// The lines painted on one page, trailing blanks dropped as every reader does.
QString GemalteZeilen(const TSeitenlayout& layout, int seite) {
  TAufzeichnungsgeraet geraet;
  QPainter p(&geraet);
  layout.SeiteZeichnen(p, seite);
  p.end();
  QStringList zeilen;
  for (const QString& z : geraet.Aufzeichnung.Zeilen) {
    QString ohne = z;
    while (ohne.endsWith(QLatin1Char(' '))) ohne.chop(1);
    if (!ohne.isEmpty()) zeilen.append(ohne);
  }
  return zeilen.join(QLatin1Char('\n'));
}

// Each page's text as pypdf extracts it.
QStringList PypdfSeiten(const QString& pdf) {
  static const char* const kSkript =
      "import json, sys, pypdf\n"
      "seiten = pypdf.PdfReader(sys.argv[1]).pages\n"
      "print(json.dumps([s.extract_text() for s in seiten]))\n";
  TProzessAufruf aufruf;
  aufruf.Argumente = {"/usr/bin/python3", "-c", kSkript, pdf.toStdString()};
  const TProzessErgebnis python = ProzessAusfuehren(aufruf);
  if (python.Code != 0) {
    ADD_FAILURE() << "pypdf (python3-pypdf) failed: " << python.Fehler;
    return {};
  }
  QStringList seiten;
  for (const auto& s : QJsonDocument::fromJson(QByteArray::fromStdString(python.Ausgabe)).array())
    seiten.append(s.toString());
  return seiten;
}

// Every page of pdf, as pypdf reads it, holds exactly the lines painted on
// that page of layout, every blank a U+0020.
void SeitenLesenSichAlsIhreZeilen(const TSeitenlayout& layout, const QString& pdf) {
  const QStringList gelesen = PypdfSeiten(pdf);
  ASSERT_EQ(gelesen.size(), layout.Seitenzahl());
  for (int seite = 0; seite < layout.Seitenzahl(); ++seite) {
    SCOPED_TRACE("page " + std::to_string(seite + 1));
    EXPECT_FALSE(gelesen[seite].contains(QLatin1Char('\t')));
    EXPECT_EQ(gelesen[seite].toStdString(), GemalteZeilen(layout, seite).toStdString());
  }
}

struct Fall {
  const char* name;
  TAngaben angaben;
  char dezimaltrennzeichen;
};

void PrintTo(const Fall& f, std::ostream* aus) { *aus << f.name; }

class Textschicht : public ::testing::TestWithParam<Fall> {};

TEST_P(Textschicht, JedeSeiteLiestSichAlsIhreZeilenMitLeerzeichen) {
  const TDokument dok = Auswertung(GetParam().angaben, GetParam().dezimaltrennzeichen);
  const TSeitenlayout layout(dok);
  QTemporaryDir verzeichnis;
  ASSERT_TRUE(verzeichnis.isValid());
  const QString pdf = verzeichnis.filePath(QStringLiteral("auswertung.pdf"));
  QString fehler;
  ASSERT_TRUE(PdfSpeichern(layout, pdf, fehler)) << fehler.toStdString();

  SeitenLesenSichAlsIhreZeilen(layout, pdf);
}

INSTANTIATE_TEST_SUITE_P(
    Auswertungen, Textschicht,
    ::testing::Values(Fall{"Kurz", kKurzeAngaben, ','}, Fall{"Lang", kLangeAngaben, ','},
                      Fall{"LangMitPunkt", kLangeAngaben, '.'},
                      Fall{"Mittel",
                           {TBaualter::Von1972, TWohnlage::Mittel, moKeine, bmOhneAngabe,
                            TAusstattung::HeizungUndBad, true, "75"},
                           ','}),
    [](const ::testing::TestParamInfo<Fall>& p) { return std::string(p.param.name); });

// The preview's two ways out, printing (here to a PDF printer, as CUPS's
// PDF queue does) and "Als PDF speichern", give the same text layer.
TEST(TextschichtDerVorschau, DruckenUndPdfSpeichernLesenSichAlsIhreZeilen) {
  TMeldungsprotokoll protokoll;
  QTemporaryDir verzeichnis;
  ASSERT_TRUE(verzeichnis.isValid());
  const TDokument dok = Auswertung(kLangeAngaben);
  auto* vorschau = new TVorschaufenster(dok);
  vorschau->setAttribute(Qt::WA_DeleteOnClose);

  QPrinter drucker(QPrinter::HighResolution);
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(verzeichnis.filePath(QStringLiteral("druck.pdf")));
  const QString gespeichert = verzeichnis.filePath(QStringLiteral("gespeichert.pdf"));
  EXPECT_TRUE(vorschau->DruckenAuf(drucker));
  EXPECT_TRUE(vorschau->PdfSpeichernNach(gespeichert));
  EXPECT_TRUE(protokoll.Meldungen.empty());
  vorschau->close();

  const TSeitenlayout layout(dok);
  for (const QString& pdf : {drucker.outputFileName(), gespeichert}) {
    SCOPED_TRACE(pdf.toStdString());
    SeitenLesenSichAlsIhreZeilen(layout, pdf);
  }
}

}  // namespace

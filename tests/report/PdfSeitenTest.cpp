// The PDF pages: page count, header/footer/label per page, every paragraph once, A4 portrait.
#include <gtest/gtest.h>

#include <QRectF>
#include <QTemporaryDir>

#include "Berichtshilfen.h"
#include "pages/PdfExport.h"
#include "pages/Seitenlayout.h"

namespace {

double Pt(double mm) { return mm / 25.4 * 72.0; }

struct Fall {
  const char* name;
  TAngaben angaben;
  int seiten;
};

// The longest evaluation with the rent comparison runs on to a third page.
TAngaben MitMiete(TAngaben angaben) {
  angaben.Miete = "1234,56";
  return angaben;
}

// Keeps test names readable: without it the parameter is listed as raw bytes.
void PrintTo(const Fall& f, std::ostream* aus) { *aus << f.name; }

class PdfSeiten : public ::testing::TestWithParam<Fall> {
protected:
  void SetUp() override {
    ASSERT_TRUE(verzeichnis_.isValid());
    dok_ = Auswertung(GetParam().angaben);
    pdf_ = verzeichnis_.filePath(QStringLiteral("auswertung.pdf"));
    QString fehler;
    ASSERT_TRUE(PdfSpeichern(dok_, pdf_, fehler)) << fehler.toStdString();
  }
  QTemporaryDir verzeichnis_;
  TDokument dok_;
  QString pdf_;
};

TEST_P(PdfSeiten, KopfFussUndAuswertungstitelJeSeite) {
  const QString info = PdfInfo(pdf_);
  ASSERT_TRUE(info.contains(QStringLiteral("Pages:           %1\n").arg(GetParam().seiten)))
      << info.toStdString();
  for (int seite = 1; seite <= GetParam().seiten; ++seite) {
    SCOPED_TRACE(seite);
    const QString text = PdfText(pdf_, seite);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(kKopfzeile))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Auswertung Seite %1").arg(seite)))
        << text.toStdString();
    EXPECT_EQ(text.contains(QString::fromUtf8(kAuswertungstitel)), seite == 1);
    // A4 portrait on every page.
    const QRegularExpression groesse(
        QStringLiteral("Page\\s+%1 size:\\s+([0-9.]+) x ([0-9.]+) pts \\(A4\\)").arg(seite));
    const auto treffer = groesse.match(info);
    EXPECT_TRUE(treffer.hasMatch()) << info.toStdString();
    if (!treffer.hasMatch()) continue;
    EXPECT_NEAR(treffer.captured(1).toDouble(), 595.3, 0.5);
    EXPECT_NEAR(treffer.captured(2).toDouble(), 841.9, 0.5);
  }
}

TEST_P(PdfSeiten, TextfelderHaltenJedenAbsatzGenauEinmalInReihenfolge) {
  QString erwartet;
  for (const TAbsatz& absatz : dok_.Absaetze())
    erwartet += QString::fromStdString(absatz.Text) + ' ';
  // Only what lies in the text box of each page, a little margin around it.
  const QRectF feld(Pt(Seitenmass::kTextfeld.x()) - 2, Pt(Seitenmass::kTextfeld.y()) - 2,
                    Pt(Seitenmass::kTextfeld.width()) + 4, Pt(Seitenmass::kTextfeld.height()) + 4);
  QString gedruckt;
  for (int seite = 1; seite <= GetParam().seiten; ++seite)
    gedruckt += PdfText(pdf_, seite, feld) + ' ';
  // Compared without any whitespace: pdftotext joins letter-spaced words
  // ("M I E T S P I E G E L") and breaks lines where it likes.
  const auto ohneLeerraum = [](const QString& s) {
    return Verdichtet(s).remove(' ').toStdString();
  };
  EXPECT_EQ(ohneLeerraum(gedruckt), ohneLeerraum(erwartet));
}

INSTANTIATE_TEST_SUITE_P(Auswertungen, PdfSeiten,
                         ::testing::Values(Fall{"kurz", kKurzeAngaben, 1},
                                           Fall{"lang", kLangeAngaben, 2},
                                           Fall{"langMitMiete", MitMiete(kLangeAngaben), 3}),
                         [](const auto& fall) { return std::string(fall.param.name); });

TEST(Seitenlayout, LeeresDokumentErgibtEineSeite) {
  EXPECT_EQ(TSeitenlayout(TDokument{}).Seitenzahl(), 1);
}

TEST(Seitenlayout, VieleSeitenVerlierenUndDoppelnKeineZeile) {
  TDokument dok;
  for (int i = 0; i < 200; ++i) dok.AbsatzNormal("Zeile " + std::to_string(i));
  const TSeitenlayout layout(dok, 96.0);
  ASSERT_GE(layout.Seitenzahl(), 4);

  QTemporaryDir verzeichnis;
  const QString pdf = verzeichnis.filePath(QStringLiteral("z.pdf"));
  QString fehler;
  ASSERT_TRUE(PdfSpeichern(dok, pdf, fehler));
  QString alles;
  std::vector<int> zeilenJeSeite;
  for (int s = 1; s <= layout.Seitenzahl(); ++s) {
    const QString text = PdfText(pdf, s);
    zeilenJeSeite.push_back(static_cast<int>(text.count(QStringLiteral("Zeile "))));
    alles += ' ' + text + ' ';
  }
  for (int i = 0; i < 200; ++i) EXPECT_EQ(alles.count(QStringLiteral(" Zeile %1 ").arg(i)), 1) << i;
  // Full pages all hold the same number of lines; the last holds the rest.
  for (size_t s = 1; s + 1 < zeilenJeSeite.size(); ++s)
    EXPECT_EQ(zeilenJeSeite[s], zeilenJeSeite[0]);
  EXPECT_LE(zeilenJeSeite.back(), zeilenJeSeite[0]);
}

}  // namespace

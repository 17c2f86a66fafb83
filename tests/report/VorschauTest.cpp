// The preview window and the report form's evaluation entry with its nested wait.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "Angabensetzen.h"
#include "Berichtshilfen.h"
#include "Meldungsprotokoll.h"
#include "Vorschauen.h"
#include "app/TForm1.h"
#include "pages/Dezimaltrennzeichen.h"
#include "report/TForm5.h"
#include "report/Vorschaufenster.h"
#include "widgets/Meldung.h"

namespace {

class Vorschau : public ::testing::Test {
protected:
  void TearDown() override {
    for (TVorschaufenster* v : OffeneVorschauen()) v->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  TVorschaufenster* Oeffnen(const TDokument& dok) {
    auto* v = new TVorschaufenster(dok);
    v->Zeigen();
    QCoreApplication::processEvents();
    return v;
  }
  TMeldungsprotokoll protokoll_;
  std::vector<TGezeigteMeldung>& meldungen_ = protokoll_.Meldungen;
};

TEST_F(Vorschau, EigenesFensterMitEigenerKopieSeitenbreiteUndBlaettern) {
  TDokument dok = Auswertung(kLangeAngaben);
  TVorschaufenster* v = Oeffnen(dok);
  dok.Leeren();
  dok.AbsatzNormal("später");

  ASSERT_EQ(OffeneVorschauen(), std::vector<TVorschaufenster*>{v});
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Vorschau"));
  EXPECT_TRUE(v->isWindow());
  EXPECT_EQ(v->windowModality(), Qt::NonModal);
  EXPECT_TRUE(v->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(v->Dokument().MitStilnamen(), Auswertung(kLangeAngaben).MitStilnamen());
  EXPECT_EQ(v->Seitenzahl(), 2);
  auto* widget = v->findChild<QPrintPreviewWidget*>();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->zoomMode(), QPrintPreviewWidget::FitToWidth);
  EXPECT_EQ(widget->pageCount(), 2);

  const struct {
    const char* aktion;
    int seite;
  } schritte[] = {{"aktionNaechsteSeite", 2},
                  {"aktionNaechsteSeite", 2},
                  {"aktionVorigeSeite", 1},
                  {"aktionLetzteSeite", 2},
                  {"aktionErsteSeite", 1}};
  for (const auto& s : schritte) {
    v->findChild<QAction*>(QString::fromLatin1(s.aktion))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(v->AktuelleSeite(), s.seite) << s.aktion;
    EXPECT_TRUE(v->findChild<QLabel*>()->text() == QStringLiteral("Seite %1 von 2").arg(s.seite))
        << s.aktion;
  }
  int geschlossen = 0;
  QObject::connect(v, &TVorschaufenster::Geschlossen, [&] { ++geschlossen; });
  v->findChild<QAction*>(QStringLiteral("aktionSchliessen"))->trigger();
  EXPECT_EQ(geschlossen, 1);
  EXPECT_TRUE(OffeneVorschauen().empty());
}

TEST_F(Vorschau, DruckenGibtAlleSeitenA4AusOderMeldetDenFehler) {
  TVorschaufenster* v = Oeffnen(Auswertung(kLangeAngaben));
  QTemporaryDir verzeichnis;
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setPageSize(QPageSize(QPageSize::Letter));  // the report insists on A4
  drucker.setOutputFileName(verzeichnis.filePath(QStringLiteral("druck.pdf")));
  ASSERT_TRUE(v->DruckenAuf(drucker));
  EXPECT_TRUE(meldungen_.empty());
  const QString info = PdfInfo(drucker.outputFileName());
  EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2\n"))) << info.toStdString();
  EXPECT_EQ(info.count(QStringLiteral("(A4)")), 2) << info.toStdString();
  EXPECT_EQ(PdfText(drucker.outputFileName(), 2).count(QStringLiteral("Auswertung Seite 2")), 1);

  drucker.setOutputFileName(verzeichnis.filePath(QStringLiteral("fehlt/druck.pdf")));
  EXPECT_FALSE(v->DruckenAuf(drucker));
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel");
  EXPECT_EQ(meldungen_[0].Art, TMeldungsart::OkStop);
  EXPECT_TRUE(
      QString::fromStdString(meldungen_[0].Text).contains(QStringLiteral("nicht gedruckt")));
  EXPECT_TRUE(v->isVisible());
}

TEST_F(Vorschau, OhneDruckerMeldenDruckenUndEinrichtungDasStattStillZuScheitern) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  TVorschaufenster* v = Oeffnen(Auswertung(kKurzeAngaben));
  for (const char* aktion : {"aktionDrucken", "aktionDruckereinrichtung"}) {
    SCOPED_TRACE(aktion);
    meldungen_.clear();
    v->findChild<QAction*>(QString::fromLatin1(aktion))->trigger();
    EXPECT_EQ(meldungen_.size(), 1u);
    if (meldungen_.size() != 1u) continue;
    EXPECT_TRUE(
        QString::fromStdString(meldungen_[0].Text).contains(QStringLiteral("kein Drucker")));
    EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel");
    EXPECT_EQ(meldungen_[0].Art, TMeldungsart::OkAusrufezeichen);
    EXPECT_TRUE(v->isVisible());
  }
}

TEST_F(Vorschau, PdfSpeichernSchreibtDieSeitenOderMeldetDenFehler) {
  TVorschaufenster* v = Oeffnen(Auswertung(kLangeAngaben));
  QTemporaryDir verzeichnis;
  const QString gut = verzeichnis.filePath(QStringLiteral("a.pdf"));
  ASSERT_TRUE(v->PdfSpeichernNach(gut));
  EXPECT_TRUE(meldungen_.empty());
  EXPECT_TRUE(PdfInfo(gut).contains(QStringLiteral("Pages:           2\n")));

  const QString schlecht = verzeichnis.filePath(QStringLiteral("fehlt/a.pdf"));
  EXPECT_FALSE(v->PdfSpeichernNach(schlecht));
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_TRUE(
      QString::fromStdString(meldungen_[0].Text).contains(QDir::toNativeSeparators(schlecht)));
  EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel");
  EXPECT_EQ(meldungen_[0].Art, TMeldungsart::OkAusrufezeichen);
  EXPECT_TRUE(v->isVisible());
}

// The evaluation entry with the real windows: answers set in the dialogs.
class Auswerten : public Vorschau {
protected:
  void SetUp() override {
    hauptfenster_ = std::make_unique<TForm1>();
    // Close anything a broken test leaves open, so that the waits end.
    wachhund_.setSingleShot(true);
    QObject::connect(&wachhund_, &QTimer::timeout, [] {
      for (TVorschaufenster* v : OffeneVorschauen()) v->close();
    });
    wachhund_.start(20000);
  }
  void TearDown() override {
    Vorschau::TearDown();
    hauptfenster_.reset();
  }
  std::unique_ptr<TForm1> hauptfenster_;
  QTimer wachhund_;
};

TEST_F(Auswerten, ZweiVorschauenGleichzeitigJedeMitIhrenSeiten) {
  std::vector<std::string> ablauf;
  auto schliessen = [&](TVorschaufenster* v, const char* name) {
    Fenster<TForm5>()->show();
    v->close();
    ablauf.push_back(std::string(name) +
                     (Fenster<TForm5>()->isHidden() ? " zu, Formular verborgen" : " zu"));
  };
  AngabenSetzen(kKurzeAngaben);
  QTimer::singleShot(0, [&] {
    const auto offen = OffeneVorschauen();
    ASSERT_EQ(offen.size(), 1u);
    TVorschaufenster* a = offen[0];
    EXPECT_EQ(a->Dokument().MitStilnamen(),
              Auswertung(kKurzeAngaben, SystemDezimaltrennzeichen()).MitStilnamen());
    EXPECT_EQ(a->Seitenzahl(), 1);
    AngabenSetzen(kLangeAngaben);
    QTimer::singleShot(0, [&, a] {
      const auto beide = OffeneVorschauen();
      ASSERT_EQ(beide.size(), 2u);
      TVorschaufenster* b = beide[0] == a ? beide[1] : beide[0];
      EXPECT_EQ(a->Dokument().MitStilnamen(),
                Auswertung(kKurzeAngaben,
                           SystemDezimaltrennzeichen())
                    .MitStilnamen());  // untouched by the second evaluation
      EXPECT_EQ(b->Dokument().MitStilnamen(),
                Auswertung(kLangeAngaben, SystemDezimaltrennzeichen()).MitStilnamen());
      EXPECT_EQ(Fenster<TForm5>()->RichEdit1.MitStilnamen(),
                Auswertung(kLangeAngaben, SystemDezimaltrennzeichen()).MitStilnamen());
      schliessen(a, "A");
      EXPECT_TRUE(b->isVisible());
      EXPECT_EQ(b->Seitenzahl(), 2);
      schliessen(b, "B");
    });
    Fenster<TForm5>()->SpeedButton1Click(nullptr);
    ablauf.push_back("B zurück");
  });
  Fenster<TForm5>()->SpeedButton1Click(nullptr);
  ablauf.push_back("A zurück");
  EXPECT_EQ(ablauf, (std::vector<std::string>{"A zu, Formular verborgen",
                                              "B zu, Formular verborgen", "B zurück", "A zurück"}));
  EXPECT_TRUE(OffeneVorschauen().empty());
}

}  // namespace

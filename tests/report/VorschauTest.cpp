// The preview window and the report form's evaluation entry with its nested wait.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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
    // Closes every preview a test leaves open, then carries out the deletions queued by closing,
    // since no event loop runs between tests.
    for (TVorschaufenster* v : OffeneVorschauen()) v->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  TVorschaufenster* Oeffnen(const TDokument& dok) {
    auto* v = new TVorschaufenster(dok);
    v->Zeigen();
    // Lets the freshly shown window handle its pending events before a test inspects page count or
    // state.
    QCoreApplication::processEvents();
    return v;
  }
  TMeldungsprotokoll protokoll_;
  // Shorthand for the protocol's list, so tests can index and clear the recorded messages
  // directly.
  std::vector<TGezeigteMeldung>& meldungen_ = protokoll_.Meldungen;
};

TEST_F(Vorschau, EigenesFensterMitEigenerKopieSeitenbreiteUndBlaettern) {
  TDokument dok = Auswertung(kLangeAngaben);
  TVorschaufenster* v = Oeffnen(dok);
  // The source document is emptied and changed after opening; the comparison below only passes if
  // the window kept a copy of its own.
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
  // Counts emissions, so the check below catches a window that signals its close twice.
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
  // Letter is set on purpose: the PDF info must still show two A4 pages.
  drucker.setPageSize(QPageSize(QPageSize::Letter));  // the report insists on A4
  drucker.setOutputFileName(verzeichnis.filePath(QStringLiteral("druck.pdf")));
  ASSERT_TRUE(v->DruckenAuf(drucker));
  EXPECT_TRUE(meldungen_.empty());
  const QString info = PdfInfo(drucker.outputFileName());
  EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2\n"))) << info.toStdString();
  EXPECT_EQ(info.count(QStringLiteral("(A4)")), 2) << info.toStdString();
  EXPECT_EQ(PdfText(drucker.outputFileName(), 2).count(QStringLiteral("Auswertung Seite 2")), 1);

  // A file in a folder that does not exist cannot be written; the error must come as one OkStop
  // message, and the window must stay visible.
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
  // With a printer installed, the actions would open real print dialogs, so the test only runs on
  // machines without one.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  TVorschaufenster* v = Oeffnen(Auswertung(kKurzeAngaben));
  for (const char* aktion : {"aktionDrucken", "aktionDruckereinrichtung"}) {
    SCOPED_TRACE(aktion);
    meldungen_.clear();
    v->findChild<QAction*>(QString::fromLatin1(aktion))->trigger();
    EXPECT_EQ(meldungen_.size(), 1u);
    // Skips the text checks when the count is wrong, so an empty list is never indexed.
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

  // The missing folder makes the write fail; the message must name the path in native separators.
  const QString schlecht = verzeichnis.filePath(QStringLiteral("fehlt/a.pdf"));
  EXPECT_FALSE(v->PdfSpeichernNach(schlecht));
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_TRUE(
      QString::fromStdString(meldungen_[0].Text).contains(QDir::toNativeSeparators(schlecht)));
  EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel");
  EXPECT_EQ(meldungen_[0].Art, TMeldungsart::OkAusrufezeichen);
  EXPECT_TRUE(v->isVisible());
}

// A FIFO nobody reads and a file size limit: the save is refused at once
// with a German message box, and the window stays. A watchdog reads the FIFO
// after a while, so that a save that waits for a reader ends anyway.
TEST_F(Vorschau, PdfSpeichernInFifoOhneLeserOderUeberDieDateigroesseMeldetStattZuHaengen) {
  TVorschaufenster* v = Oeffnen(Auswertung(kLangeAngaben));
  QTemporaryDir verzeichnis;
  const QString fifo = verzeichnis.filePath(QStringLiteral("fifo.pdf"));
  // A named pipe with no reader; a writer that opens it in blocking mode waits until a reader
  // appears.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  std::atomic<bool> fertig{false};
  // Polls up to 100 × 50 ms, which is 5 s. If the save is still running, it opens the pipe for
  // reading and drains it, so a blocked writer is released and join never hangs.
  std::thread wachhund([&] {
    for (int i = 0; i < 100 && !fertig; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (fertig) return;
    const int fd = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_CLOEXEC);
    char puffer[65536];
    while (fd >= 0 && read(fd, puffer, sizeof puffer) > 0) {
    }
    if (fd >= 0) close(fd);
  });
  const auto anfang = std::chrono::steady_clock::now();
  const bool gespeichert = v->PdfSpeichernNach(fifo);
  const auto dauer = std::chrono::steady_clock::now() - anfang;
  fertig = true;
  wachhund.join();
  EXPECT_FALSE(gespeichert);
  // Two seconds is well below the watchdog's five, so a save that only ended because the watchdog
  // read the pipe fails here.
  EXPECT_LT(dauer, std::chrono::seconds(2));
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_TRUE(QString::fromStdString(meldungen_[0].Text).contains(QStringLiteral("Leser")))
      << meldungen_[0].Text;
  EXPECT_TRUE(v->isVisible());

  // A file size limit without a handler for SIGXFSZ, as a shell's ulimit -f leaves it.
  meldungen_.clear();
  rlimit vorher{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
  // With SIGXFSZ at its default action, a write beyond the limit ends the whole process, so this
  // part passes only if the save reports the limit instead of running into it.
  const auto alterHandler = signal(SIGXFSZ, SIG_DFL);
  // Lowers only the soft limit, to 10240 bytes, and keeps the hard maximum so the old soft value
  // can be set back.
  const rlimit klein{10UL * 1024, vorher.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
  const QString gross = verzeichnis.filePath(QStringLiteral("gross.pdf"));
  const bool trotzGrenze = v->PdfSpeichernNach(gross);
  // Limit and handler are restored before any ASSERT, because a failing ASSERT returns at once and
  // would leave them in place for later tests.
  setrlimit(RLIMIT_FSIZE, &vorher);
  signal(SIGXFSZ, alterHandler);
  EXPECT_FALSE(trotzGrenze);
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_TRUE(QString::fromStdString(meldungen_[0].Text).contains(QStringLiteral("Dateigröße")))
      << meldungen_[0].Text;
  // Hidden and system entries are listed too. Only the pipe may remain: no gross.pdf and no
  // leftover temporary file from the refused save.
  EXPECT_EQ(QDir(verzeichnis.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("fifo.pdf")});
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
    // The base class closes the previews first; the main form is destroyed only after that.
    hauptfenster_.reset();
  }
  std::unique_ptr<TForm1> hauptfenster_;
  QTimer wachhund_;
};

// Evaluate, change an answer, evaluate again: the old preview closes, one
// "Vorschau" is left with the new figures, and both waits return, the inner
// one first.
TEST_F(Auswerten, NeueAuswertungSchliesstDieVorigeVorschau) {
  std::vector<std::string> ablauf;
  AngabenSetzen(kKurzeAngaben);
  // This zero timer fires inside the wait begun by the button click at the end of the test, while
  // preview A is open.
  QTimer::singleShot(0, [&] {
    const auto offen = OffeneVorschauen();
    ASSERT_EQ(offen.size(), 1u);
    // Kept as a QPointer because closing A may delete it before the inner timer looks at it again.
    QPointer<TVorschaufenster> a = offen[0];
    EXPECT_EQ(a->Seitenzahl(), 1);
    QObject::connect(a, &TVorschaufenster::Geschlossen, [&] { ablauf.push_back("A zu"); });
    AngabenSetzen(kLangeAngaben);
    // Fires inside the second, nested wait. By then the new evaluation must have closed A, so "A
    // zu" is logged before "B offen".
    QTimer::singleShot(0, [&, a] {
      const auto jetzt = OffeneVorschauen();
      ASSERT_EQ(jetzt.size(), 1u);
      TVorschaufenster* b = jetzt[0];
      EXPECT_NE(b, a.data());
      EXPECT_TRUE(a.isNull() || a->IstGeschlossen());
      EXPECT_EQ(b->windowTitle(), QStringLiteral("Vorschau"));
      EXPECT_EQ(b->Dokument().MitStilnamen(),
                Auswertung(kLangeAngaben, SystemDezimaltrennzeichen()).MitStilnamen());
      EXPECT_EQ(b->Seitenzahl(), 2);
      ablauf.push_back("B offen");
      // Closing B ends the inner wait and logs "B zurück". The outer wait then returns as well,
      // because A is already closed.
      b->close();
    });
    Fenster<TForm5>()->SpeedButton1Click(nullptr);
    ablauf.push_back("B zurück");
  });
  Fenster<TForm5>()->SpeedButton1Click(nullptr);
  ablauf.push_back("A zurück");
  // The fixed order shows that the inner wait returned before the outer one.
  EXPECT_EQ(ablauf, (std::vector<std::string>{"A zu", "B offen", "B zurück", "A zurück"}));
  EXPECT_TRUE(OffeneVorschauen().empty());
  EXPECT_TRUE(Fenster<TForm5>()->isHidden());
}

}  // namespace

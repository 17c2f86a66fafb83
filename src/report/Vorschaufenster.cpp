#include "report/Vorschaufenster.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

#include "pages/PdfExport.h"
#include "widgets/Meldung.h"
#include "widgets/Speicherdialog.h"

namespace {

const QString kCaption = QStringLiteral("Mietspiegel");

// The pages are A4 portrait and placed from the paper's corner, whatever the
// printer set-up says about paper and margins.
void SeiteEinrichten(QPrinter& drucker) {
  drucker.setFullPage(true);
  drucker.setPageSize(QPageSize(QPageSize::A4));
  drucker.setPageOrientation(QPageLayout::Portrait);
  drucker.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString DruckerName(const QPrinter& drucker) {
  if (drucker.outputFormat() == QPrinter::PdfFormat)
    return QDir::toNativeSeparators(drucker.outputFileName());
  return drucker.printerName();
}

}  // namespace

TVorschaufenster::TVorschaufenster(const TDokument& dok, QWidget* parent)
    : QMainWindow(parent),
      dokument_(dok),
      layout_(dokument_),
      vorschauDrucker_(QPrinter::ScreenResolution),
      drucker_(QPrinter::HighResolution) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Vorschau"));
  SeiteEinrichten(vorschauDrucker_);
  SeiteEinrichten(drucker_);
  drucker_.setCopyCount(1);
  drucker_.setDuplex(QPrinter::DuplexNone);
  drucker_.setDocName(QStringLiteral("Mietspiegel-Auswertung"));

  vorschau_ = new QPrintPreviewWidget(&vorschauDrucker_, this);
  vorschau_->setZoomMode(QPrintPreviewWidget::FitToWidth);
  connect(vorschau_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) {
    QPainter maler(p);
    maler.fillRect(QRectF(0, 0, p->width(), p->height()), Qt::white);
    layout_.AlleSeitenZeichnen(maler, *p);
  });
  connect(vorschau_, &QPrintPreviewWidget::previewChanged, this,
          &TVorschaufenster::SeitenanzeigeAktualisieren);
  setCentralWidget(vorschau_);
  SymbolleisteAnlegen();
  resize(900, 1000);
}

TVorschaufenster::~TVorschaufenster() { GeschlossenMelden(); }

void TVorschaufenster::SymbolleisteAnlegen() {
  QToolBar* leiste = addToolBar(QStringLiteral("Vorschau"));
  leiste->setMovable(false);
  leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto aktion = [&](const char* name, const QString& text, const QKeySequence& taste, auto&& slot) {
    QAction* a = leiste->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    if (!taste.isEmpty()) a->setShortcut(taste);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  aktion("aktionDrucken", QStringLiteral("Drucken…"), QKeySequence::Print,
         &TVorschaufenster::Drucken);
  aktion("aktionDruckereinrichtung", QStringLiteral("Druckereinrichtung…"), QKeySequence(),
         &TVorschaufenster::Druckereinrichtung);
  aktion("aktionPdf", QStringLiteral("Als PDF speichern …"), QKeySequence::Save,
         &TVorschaufenster::AlsPdfSpeichern);
  leiste->addSeparator();
  aktion("aktionSeitenbreite", QStringLiteral("Seitenbreite"), QKeySequence(),
         [this] { vorschau_->fitToWidth(); });
  aktion("aktionGanzeSeite", QStringLiteral("Ganze Seite"), QKeySequence(),
         [this] { vorschau_->fitInView(); });
  aktion("aktionVergroessern", QStringLiteral("Vergrößern"), QKeySequence::ZoomIn,
         [this] { vorschau_->zoomIn(1.25); });
  aktion("aktionVerkleinern", QStringLiteral("Verkleinern"), QKeySequence::ZoomOut,
         [this] { vorschau_->zoomOut(1.25); });
  leiste->addSeparator();
  // The keys of document viewers: Home and End go to the start and the end,
  // Page Up and Page Down scroll by a screen, Ctrl+Page Up and Ctrl+Page Down
  // by a page.
  auto tasten = [](QAction* a, std::initializer_list<QKeySequence> weitere) {
    QList<QKeySequence> alle = a->shortcuts();
    alle.append(weitere);
    a->setShortcuts(alle);
  };
  tasten(aktion("aktionErsteSeite", QStringLiteral("|<"), QKeySequence(Qt::CTRL | Qt::Key_Home),
                [this] { SeitenanfangZeigen(1); }),
         {QKeySequence(Qt::Key_Home)});
  aktion("aktionVorigeSeite", QStringLiteral("<"), QKeySequence(Qt::CTRL | Qt::Key_PageUp),
         [this] { SeitenanfangZeigen(std::max(1, vorschau_->currentPage() - 1)); });
  seitenanzeige_ = new QLabel(leiste);
  seitenanzeige_->setContentsMargins(8, 0, 8, 0);
  leiste->addWidget(seitenanzeige_);
  aktion("aktionNaechsteSeite", QStringLiteral(">"), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
         [this] { SeitenanfangZeigen(std::min(Seitenzahl(), vorschau_->currentPage() + 1)); });
  tasten(aktion("aktionLetzteSeite", QStringLiteral(">|"), QKeySequence(Qt::CTRL | Qt::Key_End),
                [this] { EndeZeigen(); }),
         {QKeySequence(Qt::Key_End)});
  for (const auto& [name, taste, richtung] :
       {std::tuple{"aktionBildAb", Qt::Key_PageDown, 1}, {"aktionBildAuf", Qt::Key_PageUp, -1}}) {
    auto* a = new QAction(this);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(QKeySequence(taste));
    connect(a, &QAction::triggered, this, [this, r = richtung] { Bildschirmweise(r); });
    addAction(a);
  }
  leiste->addSeparator();
  aktion("aktionSchliessen", QStringLiteral("Schließen"), QKeySequence(Qt::Key_Escape),
         [this] { close(); });
  // The preview widget signals no page change; follow its scroll bar instead
  // (its own handler, connected first, has updated the current page by then).
  sicht_ = vorschau_->findChild<QGraphicsView*>();
  QScrollBar* senkrecht = sicht_->verticalScrollBar();
  connect(senkrecht, &QScrollBar::valueChanged, this,
          &TVorschaufenster::SeitenanzeigeAktualisieren);
  // Each new size fits the page to the width again, keeping the view's
  // centre: the window manager's maximising would push the top of page 1 out
  // of sight. Once the fitting is done, go back to the top, until the user
  // has scrolled.
  connect(
      senkrecht, &QScrollBar::rangeChanged, this,
      [this] {
        if (obenHalten_) SeitenanfangZeigen(1);
      },
      Qt::QueuedConnection);
  connect(senkrecht, &QScrollBar::actionTriggered, this, [this] { obenHalten_ = false; });
  SeitenanzeigeAktualisieren();
}

void TVorschaufenster::SeitenanfangZeigen(int seite) {
  obenHalten_ = seite == 1;
  QScrollBar* senkrecht = sicht_->verticalScrollBar();
  sicht_->horizontalScrollBar()->setValue(sicht_->horizontalScrollBar()->minimum());
  if (seite <= 1) {
    senkrecht->setValue(senkrecht->minimum());
    return;
  }
  // The preview's own page change scrolls only when the page number changes.
  QList<QGraphicsItem*> seiten;
  for (QGraphicsItem* item : sicht_->scene()->items())
    if (!item->parentItem()) seiten.append(item);
  std::sort(seiten.begin(), seiten.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
    return a->sceneBoundingRect().top() < b->sceneBoundingRect().top();
  });
  if (seiten.isEmpty()) return;
  const QGraphicsItem* ziel = seiten.at(std::min<qsizetype>(seite, seiten.size()) - 1);
  const qreal oben = sicht_->transform().map(ziel->sceneBoundingRect().topLeft()).y();
  senkrecht->setValue(static_cast<int>(oben));
}

void TVorschaufenster::EndeZeigen() {
  obenHalten_ = false;
  sicht_->verticalScrollBar()->setValue(sicht_->verticalScrollBar()->maximum());
}

void TVorschaufenster::Bildschirmweise(int richtung) {
  obenHalten_ = false;
  sicht_->verticalScrollBar()->triggerAction(richtung > 0 ? QAbstractSlider::SliderPageStepAdd
                                                          : QAbstractSlider::SliderPageStepSub);
}

int TVorschaufenster::AktuelleSeite() const { return vorschau_->currentPage(); }

void TVorschaufenster::SeitenanzeigeAktualisieren() {
  seitenanzeige_->setText(QStringLiteral("Seite %1 von %2")
                              .arg(std::max(1, vorschau_->currentPage()))
                              .arg(Seitenzahl()));
}

void TVorschaufenster::Zeigen() {
  showMaximized();
  vorschau_->fitToWidth();
  SeitenanfangZeigen(1);
  raise();
  activateWindow();
}

bool TVorschaufenster::DruckerBereitSonstMelden() {
  if (!QPrinterInfo::availablePrinters().isEmpty()) return true;
  Meldung(QStringLiteral("Es ist kein Drucker eingerichtet, deshalb kann nicht gedruckt "
                         "werden.\n\nMit „Als PDF speichern …“ können Sie die Auswertung als "
                         "Datei sichern und später drucken."),
          kCaption, TMeldungsart::OkAusrufezeichen);
  return false;
}

void TVorschaufenster::Druckereinrichtung() {
  if (!DruckerBereitSonstMelden()) return;
  QPageSetupDialog dialog(&drucker_, this);
  dialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
  dialog.exec();
}

void TVorschaufenster::Drucken() {
  if (!DruckerBereitSonstMelden()) return;
  drucker_.setCopyCount(1);
  drucker_.setPrintRange(QPrinter::AllPages);
  QPrintDialog dialog(&drucker_, this);
  dialog.setWindowTitle(QStringLiteral("Drucken"));
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (dialog.exec() != QDialog::Accepted) return;
  DruckenAuf(drucker_);
}

bool TVorschaufenster::DruckenAuf(QPrinter& drucker) {
  SeiteEinrichten(drucker);
  drucker.setPrintRange(QPrinter::AllPages);
  QPainter maler;
  if (!maler.begin(&drucker)) {
    Meldung(QStringLiteral("Die Auswertung konnte nicht gedruckt werden: Der Drucker „%1“ "
                           "lässt sich nicht ansprechen.")
                .arg(DruckerName(drucker)),
            kCaption, TMeldungsart::OkStop);
    return false;
  }
  const bool gezeichnet = layout_.AlleSeitenZeichnen(maler, drucker);
  const bool beendet = maler.end();
  if (!gezeichnet || !beendet || drucker.printerState() == QPrinter::Error) {
    Meldung(QStringLiteral("Beim Drucken auf „%1“ ist ein Fehler aufgetreten. Die Auswertung "
                           "wurde vielleicht nicht vollständig gedruckt.")
                .arg(DruckerName(drucker)),
            kCaption, TMeldungsart::OkStop);
    return false;
  }
  statusBar()->showMessage(
      QStringLiteral("%1 Seite(n) an „%2“ gesendet.").arg(Seitenzahl()).arg(DruckerName(drucker)),
      8000);
  return true;
}

void TVorschaufenster::AlsPdfSpeichern() {
  QString pfad = letzterPdfPfad_.isEmpty()
                     ? QDir::home().filePath(QStringLiteral("Mietspiegel-Auswertung.pdf"))
                     : letzterPdfPfad_;
  for (;;) {
    // The dialog's own question would name the file before ".pdf" is added,
    // so the question about overwriting is asked here, about the file written.
    pfad = SpeichernUnter(this, QStringLiteral("Als PDF speichern"), pfad,
                          QStringLiteral("PDF-Dateien (*.pdf)"), QFileDialog::DontConfirmOverwrite);
    if (pfad.isEmpty()) return;
    if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".pdf");
    const QFileInfo ziel(pfad);
    if (!ziel.exists() && !ziel.isSymLink()) break;
    if (Meldung(QStringLiteral("Die Datei „%1“ gibt es bereits.\n\nWollen Sie sie ersetzen?")
                    .arg(QDir::toNativeSeparators(pfad)),
                kCaption, TMeldungsart::JaNeinFrage) == TMeldungsantwort::Ja)
      break;
  }
  PdfSpeichernNach(pfad);
}

bool TVorschaufenster::PdfSpeichernNach(const QString& pfad) {
  QString fehler;
  if (!PdfSpeichern(layout_, pfad, fehler)) {
    Meldung(fehler, kCaption, TMeldungsart::OkAusrufezeichen);
    return false;
  }
  letzterPdfPfad_ = pfad;
  statusBar()->showMessage(
      QStringLiteral("Gespeichert als „%1“.").arg(QDir::toNativeSeparators(pfad)), 8000);
  return true;
}

void TVorschaufenster::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (event->isAccepted()) GeschlossenMelden();
}

void TVorschaufenster::GeschlossenMelden() {
  if (geschlossen_) return;
  geschlossen_ = true;
  emit Geschlossen();
}

void AufSchliessenWarten(TVorschaufenster* fenster) {
  if (fenster == nullptr || fenster->IstGeschlossen()) return;
  QEventLoop schleife;
  QObject::connect(fenster, &TVorschaufenster::Geschlossen, &schleife, &QEventLoop::quit);
  QObject::connect(fenster, &QObject::destroyed, &schleife, &QEventLoop::quit);
  schleife.exec();
}

/*
 * Shows the evaluation document as a print preview in a main window and offers printing, page
 * setup, saving as PDF or text, zoom and page navigation from a toolbar. The same layout paints
 * the pages into a screen-resolution printer for the preview and into a high-resolution printer
 * for printing, both set to A4 portrait without margins. A page label follows the preview's
 * vertical scroll bar and is passed to screen readers through Seitenvorlesen. The window deletes
 * itself when closed; Geschlossen is emitted once, from closeEvent or the destructor, and
 * AufSchliessenWarten runs a nested event loop until then.
 */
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
#include "pages/Textexport.h"
#include "report/Seitenvorlesen.h"
#include "widgets/Meldung.h"
#include "widgets/Speicherdialog.h"

namespace {

// The title of every message box this window shows.
const QString kCaption = QStringLiteral("Mietspiegel");

// The pages are A4 portrait and placed from the paper's corner, whatever the
// printer set-up says about paper and margins.
void SeiteEinrichten(QPrinter& drucker) {
  // Full-page mode together with zero margins puts the origin at the paper's corner.
  drucker.setFullPage(true);
  drucker.setPageSize(QPageSize(QPageSize::A4));
  drucker.setPageOrientation(QPageLayout::Portrait);
  drucker.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// For PDF output the file path is shown instead of a printer name.
QString DruckerName(const QPrinter& drucker) {
  if (drucker.outputFormat() == QPrinter::PdfFormat)
    return QDir::toNativeSeparators(drucker.outputFileName());
  return drucker.printerName();
}

// A key as German keyboards label it, whatever translation Qt has loaded.
QString TasteAufDeutsch(QKeyCombination taste) {
  QString text;
  const Qt::KeyboardModifiers mod = taste.keyboardModifiers();
  if (mod & Qt::ControlModifier) text += QStringLiteral("Strg+");
  if (mod & Qt::AltModifier) text += QStringLiteral("Alt+");
  if (mod & Qt::ShiftModifier) text += QStringLiteral("Umschalt+");
  switch (taste.key()) {
    case Qt::Key_Home: return text + QStringLiteral("Pos1");
    case Qt::Key_End: return text + QStringLiteral("Ende");
    case Qt::Key_PageUp: return text + QStringLiteral("Bild auf");
    case Qt::Key_PageDown: return text + QStringLiteral("Bild ab");
    case Qt::Key_Escape: return text + QStringLiteral("Esc");
    case Qt::Key_Plus: return text + QStringLiteral("Plus");
    case Qt::Key_Minus: return text + QStringLiteral("Minus");
    default: return text + QKeySequence(taste.key()).toString(QKeySequence::PortableText);
  }
}

// "Name (Strg+P)", several keys joined by "oder".
QString MitTasten(const QString& name, const QList<QKeySequence>& tasten) {
  QStringList texte;
  for (const QKeySequence& folge : tasten) {
    QStringList teile;
    for (int i = 0; i < folge.count(); ++i) teile << TasteAufDeutsch(folge[static_cast<uint>(i)]);
    texte << teile.join(QStringLiteral(", "));
  }
  if (texte.isEmpty()) return name;
  return QStringLiteral("%1 (%2)").arg(name, texte.join(QStringLiteral(" oder ")));
}

}  // namespace

// layout_ is built from dokument_, so dokument_ must be declared before it for the initialisation
// order to hold.
TVorschaufenster::TVorschaufenster(const TDokument& dok, QWidget* parent)
    : QMainWindow(parent),
      dokument_(dok),
      layout_(dokument_),
      vorschauDrucker_(QPrinter::ScreenResolution),
      drucker_(QPrinter::HighResolution) {
  // The window deletes itself on closing, so holders of a pointer to it have to expect it to go.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Vorschau"));
  SeiteEinrichten(vorschauDrucker_);
  SeiteEinrichten(drucker_);
  // One copy and no duplex as the values the print dialog starts with.
  drucker_.setCopyCount(1);
  drucker_.setDuplex(QPrinter::DuplexNone);
  drucker_.setDocName(QStringLiteral("Mietspiegel-Auswertung"));

  vorschau_ = new QPrintPreviewWidget(&vorschauDrucker_, this);
  vorschau_->setZoomMode(QPrintPreviewWidget::FitToWidth);
  // The whole document is painted again each time the preview refreshes; the white fill is made
  // before the layout draws.
  connect(vorschau_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) {
    QPainter maler(p);
    maler.fillRect(QRectF(0, 0, p->width(), p->height()), Qt::white);
    layout_.AlleSeitenZeichnen(maler, *p);
  });
  // After a refresh the page count may differ, so the label is updated.
  connect(vorschau_, &QPrintPreviewWidget::previewChanged, this,
          &TVorschaufenster::SeitenanzeigeAktualisieren);
  setCentralWidget(vorschau_);
  // SymbolleisteAnlegen sets sicht_ and seitenanzeige_; the lines below use both, so it must come
  // first.
  SymbolleisteAnlegen();
  // The page view takes the focus first and reads as the shown page's text.
  sicht_->setObjectName(QStringLiteral("Seitenansicht"));
  sicht_->setFocusPolicy(Qt::StrongFocus);
  // The name is "Auswertung, " plus the label, e.g. "Auswertung, Seite 2 von 3". The content is
  // that of the current page, clamped from 1 upward (a current page of 0 reads page 1) and turned
  // into a zero-based index.
  SeiteVorlesbarMachen(
      sicht_, [this] { return QStringLiteral("Auswertung, ") + seitenanzeige_->text(); },
      [this] { return layout_.SeitenInhalt(std::clamp(AktuelleSeite(), 1, Seitenzahl()) - 1); });
  resize(900, 1000);
}

// Covers a window destroyed without a close event; the flag keeps the signal from being sent
// twice.
TVorschaufenster::~TVorschaufenster() {
  // The view outlives the layout by a moment: it goes with the base class.
  SeiteNichtMehrVorlesen(sicht_);
  GeschlossenMelden();
}

void TVorschaufenster::SymbolleisteAnlegen() {
  QToolBar* leiste = addToolBar(QStringLiteral("Vorschau"));
  leiste->setMovable(false);
  leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // `name` is what a screen reader says (and the tooltip shows with the keys)
  // where the caption is a symbol or ends in an ellipsis.
  auto aktion = [&](const char* objekt, const QString& text, const QString& name,
                    std::initializer_list<QKeySequence> tasten, auto&& slot) {
    QAction* a = leiste->addAction(text);
    a->setObjectName(QString::fromLatin1(objekt));
    a->setShortcuts(QList<QKeySequence>(tasten));
    // The tooltip shows the spoken name with the German key names, not the caption.
    a->setToolTip(MitTasten(name, a->shortcuts()));
    connect(a, &QAction::triggered, this, slot);
    QWidget* knopf = leiste->widgetForAction(a);
    knopf->setAccessibleName(name);
    // Qt leaves tool bar buttons out of the Tab chain.
    knopf->setFocusPolicy(Qt::TabFocus);
    return a;
  };
  aktion("aktionDrucken", QStringLiteral("Drucken…"), QStringLiteral("Drucken"),
         {QKeySequence::Print}, &TVorschaufenster::Drucken);
  aktion("aktionDruckereinrichtung", QStringLiteral("Druckereinrichtung…"),
         QStringLiteral("Druckereinrichtung"), {}, &TVorschaufenster::Druckereinrichtung);
  aktion("aktionPdf", QStringLiteral("Als PDF speichern …"), QStringLiteral("Als PDF speichern"),
         {QKeySequence::Save}, &TVorschaufenster::AlsPdfSpeichern);
  aktion("aktionText", QStringLiteral("Als Text speichern …"), QStringLiteral("Als Text speichern"),
         {QKeySequence(Qt::CTRL | Qt::Key_T)}, &TVorschaufenster::AlsTextSpeichern);
  leiste->addSeparator();
  aktion("aktionSeitenbreite", QStringLiteral("Seitenbreite"), QStringLiteral("Seitenbreite"), {},
         [this] { vorschau_->fitToWidth(); });
  aktion("aktionGanzeSeite", QStringLiteral("Ganze Seite"), QStringLiteral("Ganze Seite"), {},
         [this] { vorschau_->fitInView(); });
  aktion("aktionVergroessern", QStringLiteral("Vergrößern"), QStringLiteral("Vergrößern"),
         {QKeySequence::ZoomIn}, [this] { vorschau_->zoomIn(1.25); });
  aktion("aktionVerkleinern", QStringLiteral("Verkleinern"), QStringLiteral("Verkleinern"),
         {QKeySequence::ZoomOut}, [this] { vorschau_->zoomOut(1.25); });
  leiste->addSeparator();
  // The keys of document viewers: Home and End go to the start and the end,
  // Page Up and Page Down scroll by a screen, Ctrl+Page Up and Ctrl+Page Down
  // by a page.
  aktion("aktionErsteSeite", QStringLiteral("|<"), QStringLiteral("Erste Seite"),
         {QKeySequence(Qt::CTRL | Qt::Key_Home), QKeySequence(Qt::Key_Home)},
         [this] { SeitenanfangZeigen(1); });
  aktion("aktionVorigeSeite", QStringLiteral("<"), QStringLiteral("Vorige Seite"),
         {QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         [this] { SeitenanfangZeigen(std::max(1, vorschau_->currentPage() - 1)); });
  seitenanzeige_ = new QLabel(leiste);
  seitenanzeige_->setContentsMargins(8, 0, 8, 0);
  leiste->addWidget(seitenanzeige_);
  aktion("aktionNaechsteSeite", QStringLiteral(">"), QStringLiteral("Nächste Seite"),
         {QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
         [this] { SeitenanfangZeigen(std::min(Seitenzahl(), vorschau_->currentPage() + 1)); });
  aktion("aktionLetzteSeite", QStringLiteral(">|"), QStringLiteral("Letzte Seite"),
         {QKeySequence(Qt::CTRL | Qt::Key_End), QKeySequence(Qt::Key_End)},
         [this] { EndeZeigen(); });
  // Page Down and Page Up get no button: they are actions on the window itself and scroll by one
  // screen.
  for (const auto& [name, taste, richtung] :
       {std::tuple{"aktionBildAb", Qt::Key_PageDown, 1}, {"aktionBildAuf", Qt::Key_PageUp, -1}}) {
    auto* a = new QAction(this);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(QKeySequence(taste));
    // The direction is copied into the lambda instead of referring to the loop's binding.
    connect(a, &QAction::triggered, this, [this, r = richtung] { Bildschirmweise(r); });
    addAction(a);
  }
  leiste->addSeparator();
  aktion("aktionSchliessen", QStringLiteral("Schließen"), QStringLiteral("Schließen"),
         {QKeySequence(Qt::Key_Escape)}, [this] { close(); });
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
        // Queued, so the jump to the top comes after the range change has been handled.
        if (obenHalten_) SeitenanfangZeigen(1);
      },
      Qt::QueuedConnection);
  // Any scroll bar action, including those from Bildschirmweise, stops holding the top.
  connect(senkrecht, &QScrollBar::actionTriggered, this, [this] { obenHalten_ = false; });
  SeitenanzeigeAktualisieren();
}

void TVorschaufenster::SeitenanfangZeigen(int seite) {
  // Only a jump to page 1 keeps the view at the top through later size changes.
  obenHalten_ = seite == 1;
  QScrollBar* senkrecht = sicht_->verticalScrollBar();
  sicht_->horizontalScrollBar()->setValue(sicht_->horizontalScrollBar()->minimum());
  if (seite <= 1) {
    senkrecht->setValue(senkrecht->minimum());
    return;
  }
  // The preview's own page change scrolls only when the page number changes.
  QList<QGraphicsItem*> seiten;
  // The scene's top-level items, sorted by their top edge, are taken as the pages in order.
  for (QGraphicsItem* item : sicht_->scene()->items())
    if (!item->parentItem()) seiten.append(item);
  std::sort(seiten.begin(), seiten.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
    return a->sceneBoundingRect().top() < b->sceneBoundingRect().top();
  });
  if (seiten.isEmpty()) return;
  // A page number past the end goes to the last item: page 5 of 3 gives index 2.
  const QGraphicsItem* ziel = seiten.at(std::min<qsizetype>(seite, seiten.size()) - 1);
  // The page's top is mapped through the view's zoom, e.g. scene y 1200 at scale 0.5 gives 600,
  // and used as the scroll value.
  const qreal oben = sicht_->transform().map(ziel->sceneBoundingRect().topLeft()).y();
  senkrecht->setValue(static_cast<int>(oben));
}

void TVorschaufenster::EndeZeigen() {
  obenHalten_ = false;
  sicht_->verticalScrollBar()->setValue(sicht_->verticalScrollBar()->maximum());
}

void TVorschaufenster::Bildschirmweise(int richtung) {
  obenHalten_ = false;
  // triggerAction also emits actionTriggered, which clears obenHalten_ as well.
  sicht_->verticalScrollBar()->triggerAction(richtung > 0 ? QAbstractSlider::SliderPageStepAdd
                                                          : QAbstractSlider::SliderPageStepSub);
}

int TVorschaufenster::AktuelleSeite() const { return vorschau_->currentPage(); }

void TVorschaufenster::SeitenanzeigeAktualisieren() {
  // The page is at least 1, because the preview can report 0 before it has pages.
  const QString text = QStringLiteral("Seite %1 von %2")
                           .arg(std::max(1, vorschau_->currentPage()))
                           .arg(Seitenzahl());
  // Scrolling within one page leaves the text unchanged and so announces nothing.
  if (text == seitenanzeige_->text()) return;
  seitenanzeige_->setText(text);
  if (sicht_ != nullptr) SeitenwechselMelden(sicht_);
}

void TVorschaufenster::Zeigen() {
  // Maximised first, then fitted and set to the top, so the fitting uses the final size; the focus
  // goes to the page view.
  showMaximized();
  vorschau_->fitToWidth();
  SeitenanfangZeigen(1);
  raise();
  activateWindow();
  sicht_->setFocus(Qt::ActiveWindowFocusReason);
}

bool TVorschaufenster::DruckerBereitSonstMelden() {
  // Without any installed printer, the message points to saving as PDF instead.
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
  // Each print starts with one copy of all pages; selection, page range and current page are
  // hidden in the dialog, so only all pages can be printed.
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
  // The page set-up is applied again, since the dialogs may have changed paper or margins.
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
  // A failed drawing, a failed end or an error state of the printer each show the same message;
  // only full success is reported in the status bar for 8 seconds.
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

QString TVorschaufenster::ZielErfragen(const QString& titel, const QString& filter,
                                       const QString& endung, const QString& vorschlag) {
  // Repeats until the user cancels (empty path), picks a file that does not exist, or agrees to
  // replace it. Declining reopens the dialog at the last path. A name without a suffix gets the
  // ending ("Bericht" becomes "Bericht.pdf"), while "Bericht.v2" keeps its suffix.
  QString pfad = vorschlag;
  for (;;) {
    // The dialog's own question would name the file before the ending is
    // added, so the question about overwriting is asked here, about the file
    // written.
    pfad = SpeichernUnter(this, titel, pfad, filter, QFileDialog::DontConfirmOverwrite);
    if (pfad.isEmpty()) return {};
    if (QFileInfo(pfad).suffix().isEmpty()) pfad += endung;
    const QFileInfo ziel(pfad);
    // A dangling symlink also counts as existing and leads to the question.
    if (!ziel.exists() && !ziel.isSymLink()) return pfad;
    if (Meldung(QStringLiteral("Die Datei „%1“ gibt es bereits.\n\nWollen Sie sie ersetzen?")
                    .arg(QDir::toNativeSeparators(pfad)),
                kCaption, TMeldungsart::JaNeinFrage) == TMeldungsantwort::Ja)
      return pfad;
  }
}

void TVorschaufenster::AlsPdfSpeichern() {
  // The proposal is the last path saved to, or else a fixed name in the home directory.
  const QString pfad =
      ZielErfragen(QStringLiteral("Als PDF speichern"), QStringLiteral("PDF-Dateien (*.pdf)"),
                   QStringLiteral(".pdf"),
                   letzterPdfPfad_.isEmpty()
                       ? QDir::home().filePath(QStringLiteral("Mietspiegel-Auswertung.pdf"))
                       : letzterPdfPfad_);
  if (!pfad.isEmpty()) PdfSpeichernNach(pfad);
}

void TVorschaufenster::AlsTextSpeichern() {
  const QString pfad =
      ZielErfragen(QStringLiteral("Als Text speichern"), QStringLiteral("Textdateien (*.txt)"),
                   QStringLiteral(".txt"),
                   letzterTextPfad_.isEmpty()
                       ? QDir::home().filePath(QStringLiteral("Mietspiegel-Auswertung.txt"))
                       : letzterTextPfad_);
  if (!pfad.isEmpty()) TextSpeichernNach(pfad);
}

// The remembered path changes only after a successful save.
bool TVorschaufenster::TextSpeichernNach(const QString& pfad) {
  QString fehler;
  if (!TextSpeichern(dokument_, pfad, fehler)) {
    Meldung(fehler, kCaption, TMeldungsart::OkAusrufezeichen);
    return false;
  }
  letzterTextPfad_ = pfad;
  statusBar()->showMessage(
      QStringLiteral("Gespeichert als „%1“.").arg(QDir::toNativeSeparators(pfad)), 8000);
  return true;
}

// The PDF is written from the layout, the text file from the document.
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
  // The base class accepts the event unless changed; only an accepted close is reported.
  QMainWindow::closeEvent(event);
  if (event->isAccepted()) GeschlossenMelden();
}

void TVorschaufenster::GeschlossenMelden() {
  // Both closeEvent and the destructor call this, so the flag lets the signal go out once.
  if (geschlossen_) return;
  geschlossen_ = true;
  emit Geschlossen();
}

void AufSchliessenWarten(TVorschaufenster* fenster) {
  // Returns at once for null or an already closed window. Otherwise a nested loop handles events
  // until the window reports closing or is destroyed, whichever comes first.
  if (fenster == nullptr || fenster->IstGeschlossen()) return;
  QEventLoop schleife;
  QObject::connect(fenster, &TVorschaufenster::Geschlossen, &schleife, &QEventLoop::quit);
  QObject::connect(fenster, &QObject::destroyed, &schleife, &QEventLoop::quit);
  schleife.exec();
}

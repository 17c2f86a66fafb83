// The preview window "Vorschau": shows one evaluation's pages, prints them or saves them as PDF or
// text.
#pragma once

#include <QMainWindow>
#include <QPrinter>

#include "core/Dokument.h"
#include "pages/Seitenlayout.h"

class QGraphicsView;
class QLabel;
class QPrintPreviewWidget;

class TVorschaufenster : public QMainWindow {
  Q_OBJECT
public:
  // Keeps its own copy of the document, so later evaluations do not touch it.
  explicit TVorschaufenster(const TDokument& dok, QWidget* parent = nullptr);
  ~TVorschaufenster() override;

  const TDokument& Dokument() const { return dokument_; }
  int Seitenzahl() const { return layout_.Seitenzahl(); }
  int AktuelleSeite() const;  // 1-based
  bool IstGeschlossen() const { return geschlossen_; }

  // Opens maximised, the page fitted to the window's width, at the top of
  // page 1; it stays there while the window manager sizes the window.
  void Zeigen();

  // Scrolls so that the top of page `seite` (1-based) is at the top of the view.
  void SeitenanfangZeigen(int seite);
  // Scrolls to the end of the last page.
  void EndeZeigen();
  // Scrolls by one screen down (1) or up (-1).
  void Bildschirmweise(int richtung);

  // Print every page on the given printer (forced to A4 portrait, full page);
  // reports a failure with Meldung and returns false.
  bool DruckenAuf(QPrinter& drucker);
  // Save as PDF to pfad; reports a failure with Meldung and returns false.
  bool PdfSpeichernNach(const QString& pfad);
  // Save the evaluation as UTF-8 text to pfad (pages/Textexport.h); reports a
  // failure with Meldung and returns false.
  bool TextSpeichernNach(const QString& pfad);

public slots:
  void Drucken();             // "Drucken…"
  void Druckereinrichtung();  // "Druckereinrichtung…"
  void AlsPdfSpeichern();     // "Als PDF speichern …"
  void AlsTextSpeichern();    // "Als Text speichern …"

signals:
  // Raised once, when the window closes (or is destroyed without closing).
  void Geschlossen();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void SymbolleisteAnlegen();
  void SeitenanzeigeAktualisieren();
  bool DruckerBereitSonstMelden();
  // Asks for the file to write until one is chosen that is new or may be
  // replaced; adds `endung` to a name without one; empty when cancelled.
  QString ZielErfragen(const QString& titel, const QString& filter, const QString& endung,
                       const QString& vorschlag);
  void GeschlossenMelden();

  TDokument dokument_;
  TSeitenlayout layout_;
  QPrinter vorschauDrucker_;
  QPrinter drucker_;
  QPrintPreviewWidget* vorschau_ = nullptr;
  QGraphicsView* sicht_ = nullptr;  // the preview widget's own view of the pages
  bool obenHalten_ = true;          // until the user scrolls
  QLabel* seitenanzeige_ = nullptr;
  QString letzterPdfPfad_;
  QString letzterTextPfad_;
  bool geschlossen_ = false;
};

// Waits in a nested event loop until the window has closed; the rest of the
// program keeps handling events meanwhile.
void AufSchliessenWarten(TVorschaufenster* fenster);

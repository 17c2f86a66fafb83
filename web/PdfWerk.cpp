/*
 * Runs a fixed pool of threads that take queued documents in arrival order. Each thread lays its
 * document out at the screen DPI fixed at construction and hands the PDF bytes to the job's
 * callback in that worker thread. On failure the callback gets an empty string.
 */
#include "web/PdfWerk.h"

#include <QBuffer>
#include <QByteArray>

#include "pages/PdfExport.h"
#include "pages/Seitenlayout.h"

TPdfWerk::TPdfWerk(int faeden, double bildschirmDpi) : bildschirmDpi_(bildschirmDpi) {
  for (int i = 0; i < faeden; ++i) faeden_.emplace_back([this] { Arbeiten(); });
}

TPdfWerk::~TPdfWerk() { Beenden(); }

void TPdfWerk::Auftrag(TDokument dok, std::function<void(std::string)> fertig) {
  {
    const std::lock_guard<std::mutex> schloss(sperre_);
    auftraege_.push_back(TAuftrag{std::move(dok), std::move(fertig)});
  }
  wecker_.notify_one();
}

void TPdfWerk::Beenden() {
  {
    const std::lock_guard<std::mutex> schloss(sperre_);
    ende_ = true;
  }
  wecker_.notify_all();
  for (std::thread& faden : faeden_)
    if (faden.joinable()) faden.join();
}

void TPdfWerk::Arbeiten() {
  for (;;) {
    TAuftrag auftrag;
    {
      std::unique_lock<std::mutex> schloss(sperre_);
      wecker_.wait(schloss, [this] { return ende_ || !auftraege_.empty(); });
      // The wait ends only on ende_ or a non-empty queue, so an empty queue here means shutdown.
      // Returning only when nothing is left means jobs queued before Beenden are still finished.
      if (auftraege_.empty()) return;
      auftrag = std::move(auftraege_.front());
      auftraege_.pop_front();
    }
    QByteArray daten;
    {
      QBuffer puffer(&daten);
      const TSeitenlayout layout(auftrag.Dok, bildschirmDpi_);
      if (!puffer.open(QIODevice::WriteOnly) || !PdfErzeugen(layout, puffer)) daten.clear();
    }
    auftrag.Fertig(daten.toStdString());
  }
}

// Worker threads that lay out evaluation documents and write them as PDF.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Dokument.h"

// Qt's PDF writer runs in these threads, never in the request threads, so
// that a burst of downloads does not hold up pages. Needs a QGuiApplication
// created beforehand on the main thread.
class TPdfWerk {
public:
  // `bildschirmDpi` is read once on the main thread: the screen is the main thread's.
  TPdfWerk(int faeden, double bildschirmDpi);
  ~TPdfWerk();
  TPdfWerk(const TPdfWerk&) = delete;
  TPdfWerk& operator=(const TPdfWerk&) = delete;

  // `fertig` gets the PDF's bytes (empty on failure) in a worker thread.
  void Auftrag(TDokument dok, std::function<void(std::string)> fertig);

  // Finishes the jobs taken and stops the threads.
  void Beenden();

private:
  struct TAuftrag {
    TDokument Dok;
    std::function<void(std::string)> Fertig;
  };
  void Arbeiten();

  double bildschirmDpi_;
  std::mutex sperre_;
  std::condition_variable wecker_;
  std::deque<TAuftrag> auftraege_;
  bool ende_ = false;
  std::vector<std::thread> faeden_;
};

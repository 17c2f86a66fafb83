// Start-up hook of mietspiegel-startmessung, the build of the program for the
// start-up benchmark and the process tests: with the environment variable
// MIETSPIEGEL_NACH_START set, the program acts once its main window has been
// exposed and painted. "messen" prints the CLOCK_MONOTONIC time in nanoseconds
// and the resident set size in kB ("<ns> <kB>") and quits; any other value runs
// the action Startszenarien.cpp gives. Header-only so that the bare comparison
// program in bench/ can use it without linking the program's libraries.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>

namespace startmessung {

inline long RssKilobytes() {
  long kb = -1;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char zeile[256];
    while (std::fgets(zeile, sizeof zeile, status))
      if (std::strncmp(zeile, "VmRSS:", 6) == 0) kb = std::strtol(zeile + 6, nullptr, 10);
    std::fclose(status);
  }
  return kb;
}

inline void Ausgeben() {
  timespec jetzt{};
  clock_gettime(CLOCK_MONOTONIC, &jetzt);
  std::printf("%lld %ld\n", static_cast<long long>(jetzt.tv_sec) * 1000000000LL + jetzt.tv_nsec,
              RssKilobytes());
  std::fflush(stdout);
}

// Waits for the first expose of the window, then lets its paint finish.
class Beobachter : public QObject {
public:
  explicit Beobachter(std::function<void()> aktion) : aktion_(std::move(aktion)) {}
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::Expose && static_cast<QWindow*>(objekt)->isExposed())
      Ausloesen();
    return false;
  }
  void Ausloesen() {
    if (ausgeloest_) return;
    ausgeloest_ = true;
    QTimer::singleShot(0, aktion_);
  }

private:
  std::function<void()> aktion_;
  bool ausgeloest_ = false;
};

}  // namespace startmessung

// Call right after showing the main window. Does nothing without the variable.
inline void StartmessungEinrichten(QWidget* hauptfenster, std::function<void()> sonstAktion) {
  const char* wert = std::getenv("MIETSPIEGEL_NACH_START");
  if (!wert || !*wert) return;
  std::function<void()> aktion;
  if (std::strcmp(wert, "messen") == 0)
    aktion = [] {
      startmessung::Ausgeben();
      QCoreApplication::quit();
    };
  else
    aktion = std::move(sonstAktion);
  QWindow* fenster = hauptfenster->windowHandle();
  auto* beobachter = new startmessung::Beobachter(std::move(aktion));
  beobachter->setParent(fenster);
  if (fenster->isExposed())
    beobachter->Ausloesen();
  else
    fenster->installEventFilter(beobachter);
}

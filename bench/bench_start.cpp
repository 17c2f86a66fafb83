// Start-up of the program, from process start until its main window has been
// exposed and painted, and as a whole process until it has quit, against a
// bare Qt Widgets program with one empty window of the same size
// (leeres_fenster). Each run starts a program with MIETSPIEGEL_NACH_START=messen;
// it prints its CLOCK_MONOTONIC time and its resident memory once the window is
// shown, and quits. The two programs are started alternately; medians.
//
//   xvfb-run -a build/bench/bench_start [runs [program]]     (X11, as on a desktop)
//   QT_QPA_PLATFORM=offscreen build/bench/bench_start [runs [program]]
// program: another build of mietspiegel-startmessung, e.g. an older one.
#include <cstdlib>

#include "Prozessvergleich.h"

int main(int argc, char** argv) {
  setenv("MIETSPIEGEL_NACH_START", "messen", 1);
  const int runden = argc > 1 ? std::atoi(argv[1]) : 40;
  const bool ok =
      prozessvergleich::Vergleichen({"leeres_fenster", {LEERES_FENSTER}},
                                    {"mietspiegel", {MIETSPIEGEL_STARTMESSUNG_PATH}}, runden, true);
  return ok ? 0 : 1;
}

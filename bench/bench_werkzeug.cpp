// The tool's PDF of the longest evaluation as a whole process, against a bare
// QGuiApplication start and exit (leere_anwendung), both on the offscreen
// platform. The two programs are started alternately; medians.
//
//   build/bench/bench_werkzeug [runs [tool]]
// tool: another build of mietspiegel-auswertung, e.g. an older one.
#include <cstdlib>
#include <string>

#include "Prozessvergleich.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const int runden = argc > 1 ? std::atoi(argv[1]) : 40;
  char vorlage[] = "/tmp/bench_werkzeug_XXXXXX";
  if (!mkdtemp(vorlage)) return 1;
  const std::string pdf = std::string(vorlage) + "/auswertung.pdf";
  const bool ok = prozessvergleich::Vergleichen(
      {"QGuiApplication", {LEERE_ANWENDUNG}},
      {"tool --pdf",
       {argc > 2 ? argv[2] : WERKZEUG, "--baualter", "1", "--wohnlage", "3", "--modernisierung",
        "voll", "--bad", "nach1990", "--ausstattung", "3", "--wohnflaeche", "120", "--pdf", pdf}},
      runden, false);
  std::remove(pdf.c_str());
  rmdir(vorlage);
  return ok ? 0 : 1;
}

// Composing the longest evaluation into a fresh document.
#include <benchmark/benchmark.h>

#include "core/Auswertung.h"

static void LaengsteAuswertung(benchmark::State& state) {
  TAngaben a;
  a.Baualter = 1;
  a.Wohnlage = 3;
  a.Modernisierung = moVoll;
  a.Bad = bmNach1990;
  a.Ausstattung = 3;
  a.Wohnflaeche = "120";
  for (auto _ : state) {
    TDokument dok;
    AuswertungErstellen(dok, a, ',');
    benchmark::DoNotOptimize(dok.Absaetze().data());
  }
}
BENCHMARK(LaengsteAuswertung)->Repetitions(10)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();

// Composing the longest evaluation into a fresh document.
#include <benchmark/benchmark.h>

#include "core/Auswertung.h"

// Builds the answers once outside the timed loop, so each iteration times only composing the
// document. The living area is given as text.
static void LaengsteAuswertung(benchmark::State& state) {
  TAngaben a;
  a.Baualter = TBaualter::Bis1948;
  a.Wohnlage = TWohnlage::Gut;
  a.Modernisierung = moVoll;
  a.Bad = bmNach1990;
  a.Ausstattung = TAusstattung::HeizungUndBad;
  a.Wohnflaeche = "120";
  for (auto _ : state) {
    const TDokument dok = AuswertungErstellen(a, Haldenfurt(), TZahlenformat{','});
    // Handing over the paragraph storage keeps the optimiser from discarding the otherwise unused
    // document.
    benchmark::DoNotOptimize(dok.Absaetze().data());
  }
}
BENCHMARK(LaengsteAuswertung)->Repetitions(10)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();

// Laying out and painting the longest evaluation into a PDF held in memory.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>

#include "core/Auswertung.h"
#include "pages/PdfExport.h"
#include "pages/Schriften.h"
#include "pages/Seitenlayout.h"

// The document is composed once outside the loop. Each iteration lays it out afresh and writes the
// PDF into a new in-memory buffer.
static void BM_LangeAuswertungAlsPdf(benchmark::State& state) {
  const TDokument dok =
      AuswertungErstellen(TAngaben{TBaualter::Bis1948, TWohnlage::Gut, moVoll, bmNach1990,
                                   TAusstattung::HeizungUndBad, false, "120"},
                          Haldenfurt(), TZahlenformat{','});
  for (auto _ : state) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    const TSeitenlayout layout(dok);
    // The evaluation is expected to fill exactly two pages, so a different page count or a failed
    // PDF reports the benchmark as an error rather than a timing.
    if (layout.Seitenzahl() != 2 || !PdfErzeugen(layout, puffer)) state.SkipWithError("PDF failed");
    benchmark::DoNotOptimize(puffer.data().size());
  }
}
BENCHMARK(BM_LangeAuswertungAlsPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
  // Uses the offscreen platform unless one is set. Fonts are set up before the application object
  // is made.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  SchriftenEinrichten();
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Whether Qt's PDF writer may run in several threads at once, and how it
// scales: each round makes the same PDFs with 1, 2 and N worker threads
// (interleaved), checks every PDF against one made alone, and prints medians.
#include <QBuffer>
#include <QGuiApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "core/Auswertung.h"
#include "pages/PdfExport.h"
#include "pages/Schriften.h"
#include "pages/Seitenlayout.h"

namespace {

// The creation date is the only part that differs between two runs.
QByteArray OhneDatum(QByteArray pdf) {
  // Overwrites 34 bytes from the start of the key with 'x', whatever they hold, so the length
  // stays the same and two otherwise equal PDFs compare equal byte for byte. Without the key the
  // PDF is returned unchanged.
  const qsizetype stelle = pdf.indexOf("/CreationDate (");
  if (stelle >= 0) pdf.replace(stelle, 34, QByteArray(34, 'x'));
  return pdf;
}

// Returns an empty array when PDF writing fails, which then differs from any non-empty reference
// and is counted as deviating.
QByteArray Pdf(const TDokument& dok, double dpi) {
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  const TSeitenlayout layout(dok, dpi);
  if (!PdfErzeugen(layout, puffer)) return {};
  return OhneDatum(daten);
}

// Takes the upper middle element for an even count: four values give the third smallest. Needs at
// least one value.
double Median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  return werte[werte.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // Uses the offscreen platform unless the caller set one, so no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  SchriftenEinrichten(TSchriften::NurSeiten);
  QGuiApplication app(argc, argv);
  // Arguments are rounds (default 5) and PDFs per thread (default 20).
  const int runden = argc > 1 ? std::atoi(argv[1]) : 5;
  const int jeFaden = argc > 2 ? std::atoi(argv[2]) : 20;
  const double dpi = TSeitenlayout::BildschirmDpi();
  const TDokument dok =
      AuswertungErstellen(TAngaben{TBaualter::Bis1948, TWohnlage::Gut, moVoll, bmNach1990,
                                   TAusstattung::HeizungUndBad, false, "120", "980,50"},
                          Haldenfurt(), TZahlenformat{','});
  // The reference is made alone, before any thread starts, so every threaded PDF is checked
  // against a single-threaded result.
  const QByteArray referenz = Pdf(dok, dpi);
  // At least 2 even when hardware_concurrency reports 0. A third count is added only above two
  // cores: 8 cores give the counts 1, 2 and 8.
  const int kerne = static_cast<int>(std::max(2U, std::thread::hardware_concurrency()));
  std::vector<int> faedenzahlen{1, 2};
  if (kerne > 2) faedenzahlen.push_back(kerne);
  std::vector<std::vector<double>> jeSekunde(faedenzahlen.size());
  std::atomic<int> abweichend{0};
  std::atomic<int> gemacht{0};
  // Within each round the thread counts run one after another, so slow phases of the machine
  // affect all counts alike.
  for (int r = 0; r < runden; ++r) {
    for (size_t i = 0; i < faedenzahlen.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      std::vector<std::thread> faeden;
      faeden.reserve(static_cast<size_t>(faedenzahlen[i]));
      for (int f = 0; f < faedenzahlen[i]; ++f)
        faeden.emplace_back([&] {
          // All threads share dok, dpi and referenz by reference. The two counters are atomic
          // because every thread increments them at once.
          for (int n = 0; n < jeFaden; ++n)
            if (++gemacht, Pdf(dok, dpi) != referenz) ++abweichend;
        });
      for (std::thread& f : faeden) f.join();
      const double sekunden =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      // Throughput of the whole batch, including thread start and join: 2 threads × 20 PDFs in 0.5
      // s give 80 PDF/s.
      jeSekunde[i].push_back(faedenzahlen[i] * jeFaden / sekunden);
    }
  }
  const double einzeln = Median(jeSekunde[0]);
  for (size_t i = 0; i < faedenzahlen.size(); ++i)
    std::printf("%2d Fäden: %7.1f PDF/s (Median aus %d Runden), %.2f× gegen einen Faden\n",
                faedenzahlen[i], Median(jeSekunde[i]), runden, Median(jeSekunde[i]) / einzeln);
  std::printf("abweichende PDFs: %d von %d\n", abweichend.load(), gemacht.load());
  // Exit code 1 when any PDF differed from the reference, so a script can tell that parallel
  // writing produced different output.
  return abweichend.load() == 0 ? 0 : 1;
}

// Start-up of the program, from process start until its main window has been
// exposed and painted, against a bare Qt Widgets program with one empty
// window of the same size (leeres_fenster). Each run starts the program with
// MIETSPIEGEL_NACH_START=messen; it prints its CLOCK_MONOTONIC time and its
// resident memory once the window is shown, and quits.
//
//   xvfb-run -a build/bench/bench_start      (X11, as on a desktop)
//   QT_QPA_PLATFORM=offscreen build/bench/bench_start
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

long long Jetzt() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// One start: nanoseconds until the window was shown, and the kB resident then.
bool EinmalStarten(const std::string& programm, long long& dauer, long& rss) {
  int rohr[2];
  if (pipe(rohr) != 0) return false;
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
  char* argumente[] = {const_cast<char*>(programm.c_str()), nullptr};
  pid_t pid = 0;
  const long long start = Jetzt();
  const int fehler = posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argumente, environ);
  posix_spawn_file_actions_destroy(&aktionen);
  close(rohr[1]);
  if (fehler != 0) {
    close(rohr[0]);
    return false;
  }
  long long gezeigt = 0;
  FILE* ausgabe = fdopen(rohr[0], "r");
  const bool gelesen = std::fscanf(ausgabe, "%lld %ld", &gezeigt, &rss) == 2;
  std::fclose(ausgabe);
  int status = 0;
  waitpid(pid, &status, 0);
  dauer = gezeigt - start;
  return gelesen && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Start(benchmark::State& state, const char* pfad) {
  const std::string programm = pfad;
  long long rssSumme = 0;
  for (auto _ : state) {
    long long dauer = 0;
    long rss = 0;
    if (!EinmalStarten(programm, dauer, rss)) {
      state.SkipWithError(("start failed: " + programm).c_str());
      return;
    }
    state.SetIterationTime(static_cast<double>(dauer) / 1e9);
    rssSumme += rss;
  }
  state.counters["rss_kB"] =
      benchmark::Counter(static_cast<double>(rssSumme) / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK_CAPTURE(Start, leeres_fenster, LEERES_FENSTER)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK_CAPTURE(Start, mietspiegel, MIETSPIEGEL_STARTMESSUNG_PATH)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

int main(int argc, char** argv) {
  setenv("MIETSPIEGEL_NACH_START", "messen", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

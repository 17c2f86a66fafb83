// Compares two programs by starting them alternately (A B A B ...), so that
// both see the same machine load, and reports medians and their ratio.
#pragma once

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace prozessvergleich {

inline long long Jetzt() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// One run. gesamt: nanoseconds from spawn to exit. When the program prints
// "<CLOCK_MONOTONIC ns> <kB>" (the start-up hook of the window programs),
// gezeigt and rss take them; otherwise rss is the child's peak resident set.
struct TLauf {
  double gesamt = 0;
  double gezeigt = 0;
  double rss = 0;
  double cpu = 0;  // user and system time, less disturbed by a busy machine
};

inline bool Starten(const std::vector<std::string>& aufruf, TLauf& lauf) {
  int rohr[2];
  if (pipe(rohr) != 0) return false;
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
  // Qt's notes on stderr are not part of the measurement.
  posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argumente;
  for (const std::string& a : aufruf) argumente.push_back(const_cast<char*>(a.c_str()));
  argumente.push_back(nullptr);
  pid_t pid = 0;
  const long long start = Jetzt();
  const int fehler =
      posix_spawn(&pid, aufruf[0].c_str(), &aktionen, nullptr, argumente.data(), environ);
  posix_spawn_file_actions_destroy(&aktionen);
  close(rohr[1]);
  if (fehler != 0) {
    close(rohr[0]);
    return false;
  }
  long long gezeigt = 0;
  long rss = 0;
  FILE* ausgabe = fdopen(rohr[0], "r");
  const bool gemeldet = std::fscanf(ausgabe, "%lld %ld", &gezeigt, &rss) == 2;
  while (std::fgetc(ausgabe) != EOF) {
  }
  std::fclose(ausgabe);
  int status = 0;
  rusage verbrauch{};
  wait4(pid, &status, 0, &verbrauch);
  const long long ende = Jetzt();
  lauf.gesamt = static_cast<double>(ende - start) / 1e6;
  lauf.gezeigt = gemeldet ? static_cast<double>(gezeigt - start) / 1e6 : 0;
  lauf.rss = static_cast<double>(gemeldet ? rss : verbrauch.ru_maxrss);
  lauf.cpu = static_cast<double>(verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) * 1e3 +
             static_cast<double>(verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec) / 1e3;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline double Median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  const size_t n = werte.size();
  return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

struct TProgramm {
  std::string name;
  std::vector<std::string> aufruf;
};

// Runs both `runden` times, alternating, after one unmeasured warm-up run of
// each; prints per-measure medians and the ratio B / A. False on a failed run.
inline bool Vergleichen(const TProgramm& a, const TProgramm& b, int runden, bool mitGezeigt) {
  TLauf lauf;
  if (!Starten(a.aufruf, lauf) || !Starten(b.aufruf, lauf)) {
    std::fprintf(stderr, "start failed\n");
    return false;
  }
  std::vector<double> werte[2][4];
  for (int r = 0; r < runden; ++r) {
    for (int i = 0; i < 2; ++i) {
      if (!Starten(i == 0 ? a.aufruf : b.aufruf, lauf)) {
        std::fprintf(stderr, "start failed: %s\n", (i == 0 ? a : b).name.c_str());
        return false;
      }
      werte[i][0].push_back(lauf.gezeigt);
      werte[i][1].push_back(lauf.gesamt);
      werte[i][2].push_back(lauf.rss);
      werte[i][3].push_back(lauf.cpu);
    }
  }
  const char* messgroessen[4] = {"shown and painted [ms]", "whole process [ms]",
                                 mitGezeigt ? "resident when shown [kB]" : "peak resident [kB]",
                                 "CPU time, whole process [ms]"};
  std::printf("%d interleaved runs each, medians\n", runden);
  std::printf("%-28s %14s %14s %8s\n", "", a.name.c_str(), b.name.c_str(), "ratio");
  for (int m = mitGezeigt ? 0 : 1; m < 4; ++m) {
    const double ma = Median(werte[0][m]);
    const double mb = Median(werte[1][m]);
    std::printf("%-28s %14.2f %14.2f %7.2fx\n", messgroessen[m], ma, mb, mb / ma);
  }
  return true;
}

}  // namespace prozessvergleich

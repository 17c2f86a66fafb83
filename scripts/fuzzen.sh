#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (FUZZ_SEKUNDEN, default 30). Any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${FUZZ_SEKUNDEN:-30}"
cmake -S tests/fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/fuzz -j"$(nproc)"
for ziel in build/fuzz/fuzz_*; do
  # Only the programs, not the logs and findings of an earlier run.
  [ -f "$ziel" ] && [ -x "$ziel" ] || continue
  name=$(basename "$ziel")
  korpus="tests/fuzz/korpus/${name#fuzz_}"
  arbeit=$(mktemp -d)
  echo "== $name ($sekunden s)"
  # New inputs go to a scratch directory; the seed corpus in the repository stays as it is.
  if ! "$ziel" -max_total_time="$sekunden" -print_final_stats=1 -artifact_prefix="build/fuzz/$name-" \
      "$arbeit" "$korpus" 2>"build/fuzz/$name.log"; then
    tail -40 "build/fuzz/$name.log"
    echo "FEHLER: $name hat einen Befund (build/fuzz/$name-*)"
    exit 1
  fi
  grep -E 'stat::(number_of_executed_units|average_exec_per_sec)' "build/fuzz/$name.log"
  rm -rf "$arbeit"
done

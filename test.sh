#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the suite with
# warnings as errors, the Debian package, the formatting check, the include rule, clang-tidy,
# the suite again under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, and the
# fuzzers for a bounded time each.
set -euo pipefail
cd "$(dirname "$0")"
scripts/pakete.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

echo "== Tests"
scripts/bauen.sh -DMIETSPIEGEL_WERROR=ON
(cd build && ctest --output-on-failure -j"$jobs" --timeout 900)

echo "== Debian-Paket"
scripts/paket_pruefen.sh

echo "== Formatierung, Schichtenregel, clang-tidy"
scripts/format_pruefen.sh
scripts/schichten_pruefen.sh
scripts/tidy.sh

echo "== Tests unter Sanitizern"
cmake -S . -B build/sanitizer -DCMAKE_BUILD_TYPE=Debug -DMIETSPIEGEL_SANITIZE=ON \
  -DMIETSPIEGEL_WERROR=ON >/dev/null
cmake --build build/sanitizer -j"$jobs"
(cd build/sanitizer &&
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j"$jobs" --timeout 1800)

echo "== Fuzzing"
scripts/fuzzen.sh

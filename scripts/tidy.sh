#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over our own sources in src, tools, web and tests;
# any finding fails the run. Uses the compile commands of build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build build -j"$(nproc)" >/dev/null  # generated moc and resource files
bericht=build/clang-tidy.log
if ! find src tools web tests -name '*.cpp' -not -path 'tests/fuzz/*' -print0 |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build --quiet --warnings-as-errors='*' \
      >"$bericht" 2>&1; then
  grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$bericht"
  echo "clang-tidy hat Befunde."
  exit 1
fi
echo "clang-tidy ohne Befund."

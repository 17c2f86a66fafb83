#!/usr/bin/env bash
# Installs what is missing, builds the program and nothing else (no tests,
# fuzzers or benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/pakete.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target mietspiegel
exec build/src/app/mietspiegel

#!/usr/bin/env bash
# Installs what is missing, builds the program and nothing else (no tests,
# fuzzers or benchmarks) and starts it; `./run.sh web` builds and starts the
# web server on 127.0.0.1:8080 instead.
set -euo pipefail
cd "$(dirname "$0")"
scripts/pakete.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ "${1:-}" = web ]; then
  cmake --build build -j"$(nproc)" --target mietspiegel-web
  exec build/web/mietspiegel-web --adresse 127.0.0.1 --port 8080
fi
cmake --build build -j"$(nproc)" --target mietspiegel
exec build/src/app/mietspiegel

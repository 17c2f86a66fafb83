#!/usr/bin/env bash
# Installs what is missing, builds and starts the program; `./run.sh web`
# builds and starts the web server on 127.0.0.1:8080 instead.
set -euo pipefail
cd "$(dirname "$0")"
scripts/pakete.sh
if [ "${1:-}" = web ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$(nproc)" --target mietspiegel-web
  exec build/web/mietspiegel-web --adresse 127.0.0.1 --port 8080
fi
scripts/bauen.sh
exec build/src/app/mietspiegel

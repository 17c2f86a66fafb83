#!/usr/bin/env bash
# Runs clang-tidy over the program's own sources (needs a configured build/).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build build -j"$(nproc)" >/dev/null  # generated moc and resource files
find src tools -name '*.cpp' -print0 | xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build --quiet

#!/usr/bin/env bash
# Fails when a source file differs from .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tools web tests bench -name '*.cpp' -o -name '*.h' | sort |
  xargs clang-format --dry-run --Werror
echo "Formatierung in Ordnung."

#!/usr/bin/env bash
# The web pages in Debian's Chromium, driven by keyboard through its WebDriver:
# installs axe-core from package-lock.json into the build folder, then runs
# browser_test.py. Arguments: the server program, the screenshot folder.
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
server=$1
bilder=$2
npm_ordner=$(dirname "$bilder")/web-npm
mkdir -p "$npm_ordner" "$bilder"
cp "$hier/package.json" "$hier/package-lock.json" "$npm_ordner/"
if ! cmp -s "$npm_ordner/package-lock.json" "$npm_ordner/node_modules/.package-lock.json" 2>/dev/null ||
    [ ! -f "$npm_ordner/node_modules/axe-core/axe.min.js" ]; then
  (cd "$npm_ordner" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi
exec /usr/bin/python3 "$hier/browser_test.py" "$server" "$bilder" "$npm_ordner/node_modules/axe-core/axe.min.js"

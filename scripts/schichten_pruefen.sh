#!/usr/bin/env bash
# The include rule: a folder includes only itself and the layers below it
# (README.md, "Layout"); the core includes no Qt at all. Fails on the first
# breach and names every one.
set -euo pipefail
cd "$(dirname "$0")/.."

# Rank of each layer, lowest first; tools/ and web/ sit on core and pages only.
declare -A rang=([core]=1 [pages]=2 [widgets]=3 [dialogs]=4 [report]=5 [app]=6)
fehler=0
while IFS=: read -r datei zeile text; do
  von=${datei#src/}
  von=${von%%/*}
  if [[ $datei == tools/* ]]; then
    von=tools von_rang=2
  elif [[ $datei == web/* ]]; then
    von=web von_rang=2
  else
    von_rang=${rang[$von]:-}
  fi
  [ -n "$von_rang" ] || continue
  ziel=$(sed -E 's/^#include[[:space:]]*"([^/"]+)\/.*/\1/;t;d' <<<"$text")
  [ -n "$ziel" ] || continue
  [ "$ziel" = "$von" ] && continue
  ziel_rang=${rang[$ziel]:-}
  if [ -z "$ziel_rang" ] || [ "$ziel_rang" -gt "$von_rang" ]; then
    echo "$datei:$zeile: $ziel liegt über ${von}: $text"
    fehler=1
  fi
done < <(grep -rnE '^#include[[:space:]]*"' src tools web)

while IFS= read -r treffer; do
  echo "$treffer: der Kern bindet kein Qt ein"
  fehler=1
done < <(grep -rnE '^#include[[:space:]]*<Q' src/core || true)

# The web server's pages and form reading build with the core alone (the
# fuzzer links them without Qt).
while IFS= read -r treffer; do
  echo "$treffer: Formular, Seiten und Antworten binden kein Qt ein"
  fehler=1
done < <(grep -nE '^#include[[:space:]]*(<Q|"pages/)' web/Formular.* web/Seiten.* web/Antworten.* || true)

if [ "$fehler" -ne 0 ]; then
  echo "Die Schichtenregel ist verletzt."
  exit 1
fi
echo "Schichtenregel eingehalten."

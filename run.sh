#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/pakete.sh
scripts/bauen.sh
if [ -x build/src/app/mietspiegel ]; then
  exec build/src/app/mietspiegel
fi
# Until the main window exists: evaluate a sample flat with the headless tool.
exec build/tools/mietspiegel-auswertung --baualter 4 --wohnlage 2 --modernisierung keine \
  --ausstattung 3 --wohnflaeche 75 --dezimaltrennzeichen ,

#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail
pakete=(g++ cmake make nlohmann-json3-dev qt6-base-dev libgl-dev libfontconfig-dev libfreetype-dev fonts-liberation2 libgtest-dev
        libbenchmark-dev poppler-utils clang libclang-rt-14-dev clang-format clang-tidy
        python3-pypdf fonts-dejavu-core dpkg-dev desktop-file-utils appstream groff-base lintian
        qt6-translations-l10n
        xvfb openbox xdotool dbus-x11 dbus at-spi2-core python3-pyatspi x11-utils imagemagick)
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installiere: ${fehlend[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${fehlend[@]}"
fi

#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail
pakete=(g++ cmake make nlohmann-json3-dev qt6-base-dev libgl-dev libfontconfig-dev libfreetype-dev fonts-liberation2 libgtest-dev
        libbenchmark-dev poppler-utils clang libclang-rt-14-dev clang-format clang-tidy
        python3-pypdf fonts-dejavu-core dpkg-dev desktop-file-utils appstream groff-base lintian
        qt6-translations-l10n
        xvfb openbox xdotool dbus-x11 dbus at-spi2-core python3-pyatspi x11-utils imagemagick
        pkg-config libmicrohttpd-dev libcurl4-openssl-dev curl chromium chromium-driver
        python3-selenium nodejs wrk systemd)
fehlend=()
# axe-core comes from npm (tests/web/browser/package-lock.json). Debian's npm is
# its own package; a nodejs that ships npm itself conflicts with it.
command -v npm >/dev/null || pakete+=(npm)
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

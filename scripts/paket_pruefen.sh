#!/usr/bin/env bash
# Builds the Debian package as packagers do (a release build without the tests,
# in build/paket unless another directory is given), unpacks it into a scratch
# root and checks it: its files, its Depends, the desktop file, the AppStream
# metainfo, the man pages, one version everywhere, lintian, the unpacked tool
# writing a PDF, the web server's systemd units (systemd-analyze verify) and the
# unpacked server answering and stopping on SIGTERM.
set -euo pipefail
cd "$(dirname "$0")/.."
bau=$(realpath -m "${1:-build/paket}")
if ! ausgabe=$(cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DMIETSPIEGEL_WERROR=ON 2>&1 && cmake --build "$bau" -j"$(nproc)" 2>&1 &&
    cd "$bau" && rm -f mietspiegel_*.deb && cpack -G DEB 2>&1); then
  echo "$ausgabe"
  exit 1
fi
paket=$(ls -t "$bau"/mietspiegel_*.deb | head -n 1)
wurzel=$(mktemp -d)
trap 'rm -rf "$wurzel"' EXIT
dpkg-deb -x "$paket" "$wurzel"

fehler=0
pruefen() { # Beschreibung, Befehl...
  local was=$1
  shift
  if ! "$@"; then
    echo "FEHLER: $was"
    fehler=1
  fi
}
for datei in usr/bin/mietspiegel usr/bin/mietspiegel-auswertung usr/bin/mietspiegel-web \
  usr/lib/systemd/system/mietspiegel-web.service usr/lib/systemd/system/mietspiegel-web.socket \
  usr/share/doc/mietspiegel/README.md \
  usr/share/applications/mietspiegel.desktop \
  usr/share/metainfo/de.quartierbund.mietspiegel.metainfo.xml \
  usr/share/man/man1/mietspiegel.1.gz usr/share/man/man1/mietspiegel-auswertung.1.gz \
  usr/share/man/man1/mietspiegel-web.1.gz \
  usr/share/icons/hicolor/scalable/apps/mietspiegel.svg \
  usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/mietspiegel.png \
  usr/share/doc/mietspiegel/OFL-Schriften.txt usr/share/doc/mietspiegel/copyright \
  usr/share/doc/mietspiegel/changelog.Debian.gz; do
  pruefen "$datei fehlt im Paket" test -s "$wurzel/$datei"
done
# The fonts travel inside the programs.
for programm in mietspiegel mietspiegel-auswertung mietspiegel-web; do
  pruefen "$programm enthält die Schriften nicht" grep -q HaldenfurtSansSeite-Regular "$wurzel/usr/bin/$programm"
done

depends=$(dpkg-deb -f "$paket" Depends)
pruefen "Depends nennt Qts Übersetzungen nicht: $depends" grep -q "qt6-translations-l10n" <<<"$depends"
for bibliothek in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libfontconfig1 \
  libmicrohttpd12; do
  pruefen "Depends nennt $bibliothek nicht: $depends" grep -q "\b$bibliothek\b" <<<"$depends"
done
pruefen "Depends nennt Pakete für Entwickler: $depends" \
  bash -c "! grep -qE -- '-dev\b|fonts-' <<<'$depends'"

pruefen "desktop-file-validate" desktop-file-validate "$wurzel/usr/share/applications/mietspiegel.desktop"
pruefen "appstreamcli validate" appstreamcli validate --no-net --pedantic \
  "$wurzel/usr/share/metainfo/de.quartierbund.mietspiegel.metainfo.xml" >/dev/null
for seite in mietspiegel mietspiegel-auswertung mietspiegel-web; do
  pruefen "Man-Seite $seite" bash -c "zcat '$wurzel/usr/share/man/man1/$seite.1.gz' |
    LC_ALL=C.UTF-8 groff -man -Tutf8 -K utf8 -ww -z 2>&1 | (! grep .)"
done

# One version: the package's (without its Debian revision) is the tool's, the
# man pages' and that of the changelog's newest entry.
version=$(dpkg-deb -f "$paket" Version)
pruefen "--version nennt nicht $version" bash -c \
  "'$wurzel/usr/bin/mietspiegel-auswertung' --version | grep -qxF 'mietspiegel-auswertung ${version%-*}'"
for seite in mietspiegel mietspiegel-auswertung mietspiegel-web; do
  pruefen "die Man-Seite $seite nennt nicht ${version%-*}" bash -c \
    "zcat '$wurzel/usr/share/man/man1/$seite.1.gz' | grep -q '^\.TH .*Haldenfurt ${version%-*}\"'"
done
zcat "$wurzel/usr/share/doc/mietspiegel/changelog.Debian.gz" >"$wurzel/changelog"
chronik=$(dpkg-parsechangelog -l "$wurzel/changelog" -S Version)
pruefen "der neueste Eintrag im changelog ist $chronik, das Paket $version" test "$chronik" = "$version"

# lintian with no error, warning or note left; resources/lintian-overrides
# names the tags that cannot apply to a package CPack builds, and why.
if ! befund=$(lintian --fail-on error,warning,info --display-info --pedantic "$paket" 2>&1); then
  echo "$befund"
  echo "FEHLER: lintian"
  fehler=1
fi

# The unpacked tool writes the longest evaluation as a two-page PDF.
pdf="$wurzel/auswertung.pdf"
pruefen "das entpackte Werkzeug schreibt kein PDF" env QT_QPA_PLATFORM=offscreen \
  "$wurzel/usr/bin/mietspiegel-auswertung" --baualter 1 --wohnlage 3 --modernisierung voll \
  --bad nach1990 --ausstattung 3 --wohnflaeche 120 --pdf "$pdf"
pruefen "das PDF hat nicht zwei Seiten" bash -c "pdfinfo '$pdf' | grep -qE '^Pages: +2$'"
pruefen "das PDF bettet die eigenen Schriften nicht ein" bash -c "pdffonts '$pdf' | grep -q HaldenfurtSansSeite-Regular"

# The units as systemd reads them, with the unpacked server in ExecStart;
# systemd-analyze only warns about unknown keys, so any output fails.
einheiten="$wurzel/einheiten"
mkdir -p "$einheiten"
sed "s|ExecStart=/usr/bin/|ExecStart=$wurzel/usr/bin/|" \
  "$wurzel/usr/lib/systemd/system/mietspiegel-web.service" >"$einheiten/mietspiegel-web.service"
cp "$wurzel/usr/lib/systemd/system/mietspiegel-web.socket" "$einheiten/"
pruefen "systemd-analyze verify" bash -c "! systemd-analyze verify \
  '$einheiten/mietspiegel-web.service' '$einheiten/mietspiegel-web.socket' 2>&1 | grep ."
einheit="$wurzel/usr/lib/systemd/system/mietspiegel-web.service"
for zeile in DynamicUser=yes ProtectSystem=strict NoNewPrivileges=yes PrivateTmp=yes \
  'RestrictAddressFamilies=AF_INET AF_INET6 AF_UNIX' 'MemoryMax='; do
  pruefen "die Unit setzt $zeile nicht" grep -q "^$zeile" "$einheit"
done
pruefen "das Paket aktiviert den Dienst" bash -c "! dpkg-deb -e '$paket' '$wurzel/DEBIAN' ||
  ! grep -rqs 'systemctl\|deb-systemd' '$wurzel/DEBIAN'"

# The unpacked server answers /gesund and ends with 0 on SIGTERM.
protokoll="$wurzel/web.log"
"$wurzel/usr/bin/mietspiegel-web" --port 0 2>"$protokoll" &
server=$!
for _ in $(seq 100); do grep -q 'bereit auf Port [0-9]* mit' "$protokoll" && break; sleep 0.1; done
port=$(sed -nE 's/.*bereit auf Port ([0-9]+).*/\1/p' "$protokoll")
pruefen "der entpackte Server antwortet nicht" \
  curl -sf --noproxy '*' -o /dev/null "http://127.0.0.1:${port:-1}/gesund"
kill -TERM "$server"
pruefen "der entpackte Server endet auf SIGTERM nicht mit 0" wait "$server"

if [ "$fehler" -ne 0 ]; then
  echo "Das Paket $paket ist nicht in Ordnung."
  exit 1
fi
echo "Paket $(basename "$paket") in Ordnung."

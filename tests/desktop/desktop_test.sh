#!/usr/bin/env bash
# The real program on a desktop as a tenant meets it: an X server (Xvfb), the
# Openbox window manager, a session bus with the accessibility bus, keys typed
# through XTEST (xdotool) and the program read through AT-SPI, as Orca reads
# it. Every wait polls with a time-out; screenshots go to the folder given.
#
#   desktop_test.sh PROGRAM SCREENSHOT_FOLDER
set -euo pipefail

programm="$(realpath "${1:?path to the program}")"
bilder="${2:?folder for the screenshots}"
hier="$(cd "$(dirname "$0")" && pwd)"
lesen="$hier/barrierefreiheit.py"
anwendung="Mietspiegel Haldenfurt"

mkdir -p "$bilder"
rm -f "$bilder"/*.png
arbeit="$(mktemp -d)"
pids=()
aufraeumen() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
  done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

fehler=0
ok() { echo "ok: $*"; }
falsch() {
  echo "FEHLER: $*" >&2
  fehler=1
}
schritt=0
bild() {
  schritt=$((schritt + 1))
  import -window root "$(printf '%s/%02d-%s.png' "$bilder" "$schritt" "$1")"
}
# warten SEKUNDEN BESCHREIBUNG BEFEHL...: polls until BEFEHL succeeds.
warten() {
  local frist=$(($(date +%s%N) + $1 * 1000000000)) was="$2"
  shift 2
  until "$@" >/dev/null 2>&1; do
    if (($(date +%s%N) > frist)); then
      echo "time-out: $was" >&2
      return 1
    fi
    sleep 0.05
  done
}
abbrechen() {
  falsch "$*"
  bild abbruch || true
  cp "$arbeit"/*.log "$bilder"/ 2>/dev/null || true
  exit 1
}

# --- The desktop -----------------------------------------------------------
exec 3>"$arbeit/display"
# -noreset: by default Xvfb resets whenever its last client leaves (the polls
# below are such clients), and a client connecting during the reset fails.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$arbeit/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
warten 60 "X server" test -s "$arbeit/display" || abbrechen "Xvfb did not start"
export DISPLAY=":$(head -n1 "$arbeit/display")"
warten 20 "X server answers" xprop -root _NET_NONE || abbrechen "X server does not answer"

exec 4>"$arbeit/bus"
dbus-daemon --session --nofork --print-address=4 >"$arbeit/dbus.log" 2>&1 &
pids+=($!)
exec 4>&-
warten 60 "session bus" test -s "$arbeit/bus" || abbrechen "no session bus"
DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$arbeit/bus")"
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$arbeit/atspi.log" 2>&1 &
pids+=($!)
warten 60 "accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
  /org/a11y/bus org.a11y.Bus.GetAddress || abbrechen "no accessibility bus"

openbox --sm-disable >"$arbeit/openbox.log" 2>&1 &
pids+=($!)
warten 60 "window manager" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
  abbrechen "Openbox did not start"

# --- The program, in an English environment: it is German all the same -----
export HOME="$arbeit"
env -u LC_ALL -u LANGUAGE LANG=en_US.UTF-8 QT_QPA_PLATFORM=xcb \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$programm" >"$arbeit/programm.log" 2>&1 &
programm_pid=$!
pids+=("$programm_pid")

fenster() { xdotool search --all --onlyvisible --pid "$programm_pid" --name "$1" 2>/dev/null | head -n1; }
sichtbar() { [ -n "$(fenster "$1")" ]; }
baum() { /usr/bin/python3 "$lesen" "$anwendung" >"$arbeit/baum.txt" 2>/dev/null; }
# aktiv TITLE: the window manager and the program both take the window as the
# active one, so that keys typed now reach it.
# TITLE is an extended regular expression anchored at both ends.
aktiv() {
  local w titel="${1#^}"
  titel="${titel%$}"
  w="$(fenster "$1")"
  [ -n "$w" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] && baum &&
    grep -Eq "^1\|(frame|dialog)\|$titel\|[^|]*\|([^|]*,)?active," "$arbeit/baum.txt"
}
# im_baum MUSTER: the accessibility tree has a line matching MUSTER (ERE).
im_baum() { baum && grep -Eq "$1" "$arbeit/baum.txt"; }
# fokus ROLE NAME: the control (NAME an ERE) has the keyboard focus.
fokus() { im_baum "\|$1\|$2\|[^|]*\|([^|]*,)?focused[,|]"; }
taste() { xdotool key --clearmodifiers "$@"; }

warten 30 "main window" aktiv '^Quartierbund e\. V\. - Mietspiegel$' ||
  abbrechen "the main window did not come up"
haupt="$(fenster '^Quartierbund e\. V\. - Mietspiegel$')"
warten 30 "program on the accessibility bus" im_baum '\|frame\|Quartierbund' ||
  abbrechen "the program is not on the accessibility bus"
bild start
cp "$arbeit/baum.txt" "$bilder/barrierefreiheit-start.txt"

# The fixed-size main window offers no maximising.
if xprop -id "$haupt" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE; then
  falsch "the main window can be maximised"
else
  ok "main window: no maximising"
fi

# Question buttons: their caption as name, the answer state as description.
fragen=(Baualter Wohnlage Modernisierungsgrad Ausstattung "Wohnungsgröße")
fragen_zeigen() { # fragen_zeigen DESCRIPTION
  local f
  baum || return 1
  for f in "${fragen[@]}"; do
    grep -Eq "\|push button\|$f\|$1\|" "$arbeit/baum.txt" || return 1
  done
}
if fragen_zeigen "noch nicht beantwortet"; then
  ok "question buttons: names without blanks, unanswered"
else
  falsch "question buttons as a screen reader reads them:"
  grep 'push button' "$arbeit/baum.txt" >&2 || true
fi
if grep -Eq '\|push button\|\|' "$arbeit/baum.txt"; then
  falsch "an unnamed push button (picture carrier?) is in the accessibility tree"
fi

# --- The keyboard path: Tab from the first question to the last, then the actions
if warten 10 "first question focused" fokus "push button" Baualter; then
  ok "start: the focus on the first question"
else
  falsch "start: the focus is not on Baualter: $(grep focused "$arbeit/baum.txt" | tr '\n' ' ')"
fi
for ziel in Wohnlage Modernisierungsgrad Ausstattung "Wohnungsgröße" Auswerten \
  "Werte zurücksetzen" Baualter; do
  taste Tab
  warten 10 "Tab to $ziel" fokus "push button" "$ziel" ||
    falsch "Tab did not reach $ziel: $(grep focused "$arbeit/baum.txt" | tr '\n' ' ')"
done
ok "Tab: the questions in reading order, Auswerten, Werte zurücksetzen, back to the first"

# dialog_oeffnen KEY TITLE: opens a question dialog by its accelerator. The
# title is matched loosely where it has umlauts: xdotool matches the legacy
# WM_NAME, and its regular expressions do not read UTF-8.
dialog_oeffnen() {
  xdotool windowactivate --sync "$haupt" >/dev/null 2>&1 || true
  warten 10 "main window active" aktiv '^Quartierbund e\. V\. - Mietspiegel$' ||
    abbrechen "main window not active before $2"
  taste "$1"
  warten 10 "$2" aktiv "^$2\$" || abbrechen "$2 did not open"
}
dialog_zu() { warten 10 "$1 closed" sh -c "! xdotool search --all --onlyvisible --pid $programm_pid --name '^$1\$'" ||
  abbrechen "$1 did not close"; }

# --- Construction period: Enter on its button, arrows select, Enter on OK ----
dialog_oeffnen Return "Mietspiegel: Baualter"
warten 10 "first option focused" fokus "radio button" "[^|]*1948[^|]*" ||
  falsch "Baualter opens without the focus on its first option"
dialog="$(fenster '^Mietspiegel: Baualter$')"
bild baualter-offen
# A modal question dialog offers no title-bar functions of its own...
hinweise="$(xprop -id "$dialog" _MOTIF_WM_HINTS | sed 's/.*= //')"
IFS=', ' read -r mflags mfunktionen _ <<<"$hinweise"
if ((mflags & 1)) && ! ((mfunktionen & (8 | 16 | 32))); then
  ok "question dialog: Motif hints without minimise, maximise, close ($hinweise)"
else
  falsch "question dialog Motif hints: $hinweise"
fi
echo "note: Openbox's allowed actions for the dialog: $(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS)"
# ...and minimised all the same by the window manager, it comes straight back.
xdotool windowminimize "$dialog"
zurueck() {
  xprop -id "$dialog" WM_STATE | grep -q 'window state: Normal' &&
    xwininfo -id "$dialog" | grep -q IsViewable &&
    xprop -id "$haupt" WM_STATE | grep -q 'window state: Normal'
}
if warten 10 "dialog back after minimising" zurueck; then
  ok "question dialog: minimised, it comes back with the main window"
else
  falsch "question dialog stays minimised: $(xprop -id "$dialog" WM_STATE _NET_WM_STATE | tr '\n' ' ')"
fi
bild baualter-nach-minimieren
warten 10 "dialog active again" aktiv '^Mietspiegel: Baualter$' || abbrechen "dialog not active"
taste Down Down Down
warten 10 "1972-1982 selected" im_baum '\|radio button\|von 1972 - 1982 bezugsfertig\|.*checked' ||
  falsch "the arrow keys did not select an option"
bild baualter-gewaehlt
taste Tab Return
dialog_zu "Mietspiegel: Baualter"
warten 10 "focus back on Baualter" fokus "push button" Baualter ||
  falsch "after its dialog the focus is not on Baualter: $(grep focused "$arbeit/baum.txt" | tr '\n' ' ')"

# --- Location ----------------------------------------------------------------
dialog_oeffnen alt+w "Mietspiegel: Wohnlage"
taste Down
warten 10 "medium location" im_baum '\|radio button\|Mittlere Wohnlage\|.*checked' ||
  falsch "Wohnlage: the arrow key did not select"
taste Tab Return
dialog_zu "Mietspiegel: Wohnlage"

# --- Modernisation: full, bath after 1990; Tab follows the reading order ------
dialog_oeffnen alt+m "Mietspiegel: Modernisierung"
bild modernisierung
# The explanation is read with its option, not as lines of its own.
if warten 10 "explanation as description" \
  im_baum '\|radio button\|Vollmodernisierung\|Eine Vollmodernisierung liegt vor, wenn[^|]*Schnellheizer' &&
  ! grep -Eq '\|label\|[^|]*(Schnellheizer|Voraussetzungen)' "$arbeit/baum.txt"; then
  ok "Modernisierung: explanations read as the options' descriptions"
else
  falsch "Modernisierung as read: $(grep -E 'radio button|label' "$arbeit/baum.txt" | tr '\n' ' ')"
fi
taste space Tab Down
warten 10 "full modernisation, bath after 1990" \
  sh -c "/usr/bin/python3 '$lesen' '$anwendung' | grep -q '|radio button|nach 1990 modernisiert|.*checked' &&
         /usr/bin/python3 '$lesen' '$anwendung' | grep -q '|radio button|Vollmodernisierung|.*checked'" ||
  falsch "Modernisierung: keys did not select full modernisation with the bath"
taste Tab Return
dialog_zu "Mietspiegel: Modernisierung"

# --- Equipment with glazing -------------------------------------------------
dialog_oeffnen alt+a "Mietspiegel: Ausstattung"
warten 10 "first equipment option focused" fokus "radio button" "Wohnung ohne Heizung, ohne Bad[^|]*" ||
  falsch "Ausstattung opens without the focus on its first option"
taste Down Down Tab space
warten 10 "equipment and glazing" \
  sh -c "/usr/bin/python3 '$lesen' '$anwendung' | grep -q '|check box|Isolierverglasung vorhanden|.*checked' &&
         /usr/bin/python3 '$lesen' '$anwendung' | grep -q '|radio button|Wohnung mit Heizung und Bad/WC|.*checked'" ||
  falsch "Ausstattung: keys did not select"
taste Tab Return
dialog_zu "Mietspiegel: Ausstattung"

# --- Floor area, and the field's context menu in German ---------------------
dialog_oeffnen alt+g "Mietspiegel: Wohnungsgr.+e"
# The legacy WM_NAME, for window managers that read nothing else, holds the
# title in Latin-1, also when the environment names a locale that is not
# installed (as en_US.UTF-8 is not here).
wm_name="$(LC_ALL=C.UTF-8 xprop -id "$(fenster '^Mietspiegel: Wohnungsgr.+e$')" WM_NAME)"
[ "$wm_name" = 'WM_NAME(STRING) = "Mietspiegel: Wohnungsgröße"' ] ||
  abbrechen "legacy title wrong: $wm_name"
ok "legacy WM_NAME: $wm_name"
xdotool type --delay 20 "75"
# Qt's popup menus are not in the accessibility tree; the screenshot shows
# this one, the file dialog below is read through AT-SPI.
fenster_zahl() { xdotool search --all --onlyvisible --pid "$programm_pid" --class '.' 2>/dev/null | wc -l; }
vorher="$(fenster_zahl)"
taste Menu
if warten 10 "context menu" test "$(fenster_zahl)" -gt "$vorher"; then
  bild kontextmenue
else
  falsch "the floor-area field opened no context menu"
fi
taste Escape
warten 10 "context menu closed" test "$(fenster_zahl)" -le "$vorher" || falsch "context menu stays open"
warten 10 "floor-area dialog active" aktiv '^Mietspiegel: Wohnungsgr.+e$' ||
  abbrechen "floor area dialog lost"
# Enter in the field is OK.
taste Return
dialog_zu "Mietspiegel: Wohnungsgr.+e"
ok "Enter in the floor-area field closed the dialog"

if warten 10 "all five answered" fragen_zeigen "beantwortet"; then
  ok "question buttons: described as answered"
else
  falsch "question buttons after answering: $(grep 'push button' "$arbeit/baum.txt" | tr '\n' ' ')"
fi
bild alle-beantwortet

# --- Evaluate: from the last question Tab to "Auswerten", Enter ------------
xdotool windowactivate --sync "$haupt" >/dev/null 2>&1 || true
warten 10 "focus back on the floor-area question" fokus "push button" "Wohnungsgröße" ||
  falsch "after its dialog the focus is not on Wohnungsgröße: $(grep focused "$arbeit/baum.txt" | tr '\n' ' ')"
taste Tab
warten 10 "Auswerten focused" fokus "push button" Auswerten ||
  falsch "Auswerten does not have the focus"
taste Return
warten 30 "preview" sichtbar '^Vorschau$' || abbrechen "no preview after Enter on Auswerten"
vorschau="$(fenster '^Vorschau$')"
warten 10 "preview maximised" sh -c "xprop -id $vorschau _NET_WM_STATE | grep -q MAXIMIZED_VERT" ||
  falsch "preview not maximised"
# The top of page 1: the page scroll bar at its minimum and page 1 shown.
oben() {
  baum || return 1
  grep -Eq '\|label\|Seite 1 von 2\|' "$arbeit/baum.txt" &&
    grep -E '\|scroll bar\|' "$arbeit/baum.txt" | grep -Eq 'value=([0-9.e+-]+)/\1/'
}
if warten 15 "preview at the top of page 1" oben; then
  ok "preview opens at the top of page 1"
else
  falsch "preview position: $(grep -E 'scroll bar|Seite' "$arbeit/baum.txt" | tr '\n' ' ')"
fi
bild vorschau

# --- What a screen reader reads on page 1: the focused page as a document ----
seite="$arbeit/vorlesen.txt"
vorlesen() { /usr/bin/python3 "$lesen" "$anwendung" --dokument >"$seite" 2>/dev/null; }
seite_eins() {
  vorlesen &&
    grep -Eq '^document[^|]*\|Auswertung, Seite 1 von 2\|([^|]*,)?focused' "$seite" &&
    grep -Fxq 'image|Logo Quartierbund e. V.|' "$seite" &&
    grep -Fxq 'heading|Auswertung Ihrer Angaben:|Auswertung Ihrer Angaben:' "$seite" &&
    grep -Fxq 'heading|I. Wohngruppe:|I. Wohngruppe:' "$seite" &&
    grep -Fxq 'paragraph|Auswertung Seite 1|Auswertung Seite 1' "$seite"
}
if warten 15 "page 1 read as a document" seite_eins; then
  ok "page 1 as a screen reader reads it:"
  sed 's/^/    /' "$seite"
else
  falsch "page 1 through AT-SPI: $(tr '\n' ' ' <"$seite")"
fi
cp "$seite" "$bilder/vorlesen-seite1.txt"
# The toolbar's buttons by their German names, the tooltip with the keys.
if im_baum '\|push button\|Erste Seite\|Erste Seite \(Strg\+Pos1 oder Pos1\)\|' &&
  im_baum '\|push button\|Letzte Seite\|' && ! grep -Eq '\|push button\|(\||<|>)' "$arbeit/baum.txt"; then
  ok "preview buttons: German names, keys in the description"
else
  falsch "preview buttons: $(grep 'push button' "$arbeit/baum.txt" | tr '\n' ' ')"
fi
# Tab leaves the page for the first button of the toolbar.
taste Tab
warten 10 "Tab to the toolbar" im_baum '\|push button\|Drucken\|[^|]*\|([^|]*,)?focused' ||
  falsch "Tab does not reach the preview's toolbar"
taste shift+Tab
warten 10 "back on the page" sh -c "/usr/bin/python3 '$lesen' '$anwendung' --dokument | grep -Eq '^document[^|]*\|[^|]*\|([^|]*,)?focused'" ||
  falsch "Shift+Tab does not return to the page"
taste ctrl+End
warten 10 "end of the evaluation" im_baum '\|label\|Seite 2 von 2\|' || falsch "Ctrl+End did not go to page 2"
bild vorschau-ende
taste ctrl+Home
if warten 10 "back at the top" oben; then ok "Ctrl+Home: top of page 1"; else falsch "Ctrl+Home"; fi

# --- Save as PDF through Qt's file dialog, in German -------------------------
taste ctrl+s
warten 15 "save dialog" aktiv '^Als PDF speichern$' || abbrechen "no save dialog"
warten 10 "save dialog readable" im_baum '\|(push button|label)\|(Speichern|&Speichern)\|' || true
bild pdf-dialog
deutsch=1
for text in "Suchen in:" "Abbrechen"; do
  grep -Fq "|$text|" "$arbeit/baum.txt" || deutsch=0
done
grep -Eq '\|(Look in:|Cancel|File &?name:)\|' "$arbeit/baum.txt" && deutsch=0
if ((deutsch)); then
  ok "file dialog is German"
else
  falsch "file dialog texts: $(cut -d'|' -f2,3 "$arbeit/baum.txt" | grep -E 'label|button' | tr '\n' ' ')"
fi
pdf="$arbeit/auswertung.pdf"
taste ctrl+a
xdotool type --delay 10 "$pdf"
taste Return
if warten 20 "PDF written" sh -c "pdfinfo '$pdf' | grep -Eq '^Pages: +2$'"; then
  ok "PDF saved from the preview: $(pdftotext "$pdf" - | grep -c 'Auswertung Seite') footers"
else
  falsch "no two-page PDF at $pdf"
fi
bild gespeichert

# --- A new evaluation closes the previous preview ---------------------------
vorschauen() { xdotool search --all --onlyvisible --pid "$programm_pid" --name '^Vorschau$' 2>/dev/null; }
dialog_oeffnen alt+g "Mietspiegel: Wohnungsgr.+e"
taste ctrl+a
xdotool type --delay 20 "80"
taste Tab Return
dialog_zu "Mietspiegel: Wohnungsgr.+e"
xdotool windowactivate --sync "$haupt" >/dev/null 2>&1 || true
warten 10 "main window active" aktiv '^Quartierbund e\. V\. - Mietspiegel$' ||
  abbrechen "main window not active for the second evaluation"
taste alt+u
neue_vorschau() { [ "$(vorschauen | wc -l)" = 1 ] && [ "$(vorschauen)" != "$vorschau" ]; }
if warten 30 "one new preview" neue_vorschau; then
  ok "second evaluation: the old preview closed, one preview open"
else
  falsch "previews after the second evaluation: $(vorschauen | tr '\n' ' ')"
fi
vorschau="$(vorschauen | head -n1)"
warten 10 "new preview active" aktiv '^Vorschau$' || xdotool windowactivate --sync "$vorschau" || true
# Both pages of the new preview, as a screen reader reads them.
seite_n() { vorlesen && grep -Eq "^document[^|]*\|Auswertung, Seite $1 von" "$seite"; }
warten 15 "new preview, page 1" seite_n 1 && cp "$seite" "$arbeit/neu.txt"
taste ctrl+End
warten 10 "new preview, last page" seite_n '[2-9]' && cat "$seite" >>"$arbeit/neu.txt"
if grep -Fq 'Wohnfläche von 80' "$arbeit/neu.txt" && ! grep -Fq 'Wohnfläche von 75' "$arbeit/neu.txt"; then
  ok "the preview shows the new floor area"
else
  falsch "the new preview reads: $(tr '\n' ' ' <"$arbeit/neu.txt")"
fi
bild zweite-auswertung

# --- Close the preview ------------------------------------------------------
warten 10 "preview active" aktiv '^Vorschau$' || xdotool windowactivate --sync "$vorschau" || true
taste Escape
warten 10 "preview closed" sh -c "! xdotool search --all --onlyvisible --pid $programm_pid --name '^Vorschau\$'" ||
  falsch "the preview did not close"
# --- Two Enters on "Werte zurücksetzen": the question, answered Nein ---------
xdotool windowactivate --sync "$haupt" >/dev/null 2>&1 || true
warten 10 "main window active" aktiv '^Quartierbund e\. V\. - Mietspiegel$' ||
  abbrechen "main window not active after the preview"
# Wherever the focus stands in the main window, Tab reaches the button within
# one round of its seven buttons.
for _ in 1 2 3 4 5 6 7; do
  warten 2 "Werte zurücksetzen focused" fokus "push button" "Werte zurücksetzen" && break
  taste Tab
done
warten 10 "Werte zurücksetzen focused" fokus "push button" "Werte zurücksetzen" ||
  falsch "Tab did not reach Werte zurücksetzen within one round"
taste Return
warten 10 "reset question" sichtbar '^Mietspiegel$' || abbrechen "no reset question"
if warten 10 "Nein focused" fokus "push button" Nein; then
  ok "reset question: Nein has the focus"
else
  falsch "reset question: $(grep -E 'push button\|(Ja|Nein)' "$arbeit/baum.txt" | tr '\n' ' ')"
fi
bild zuruecksetzen-frage
taste Return
warten 10 "reset question closed" sh -c "! xdotool search --all --onlyvisible --pid $programm_pid --name '^Mietspiegel\$'" ||
  abbrechen "Enter left the reset question open"
if warten 10 "answers kept" fragen_zeigen "beantwortet"; then
  ok "Enter, Enter on Werte zurücksetzen keeps every answer"
else
  falsch "the second Enter cleared the answers: $(grep 'push button' "$arbeit/baum.txt" | tr '\n' ' ')"
fi

# --- The rent-increase check by keys alone, then its section in the PDF -------
pruefung='^Mietspiegel: Mieterh.+hung pr.+fen$'
xdotool windowactivate --sync "$haupt" >/dev/null 2>&1 || true
warten 10 "main window active" aktiv '^Quartierbund e\. V\. - Mietspiegel$' ||
  abbrechen "main window not active before the check"
taste alt+e p
warten 10 "check dialog" aktiv "$pruefung" || abbrechen "Alt+E, P opened no check dialog"
bild mieterhoehung-offen
for name in "Mietbeginn" "Miete bei Mietbeginn in Euro im Monat" \
  "Zugang des Erhöhungsverlangens" "Verlangte Miete in Euro im Monat" \
  "Verlangt ab, falls im Schreiben genannt" "Kappungsgrenze 20 %"; do
  grep -Fq "|$name|" "$arbeit/baum.txt" || falsch "check dialog: no control named \"$name\""
done
xdotool type --delay 20 "01.09.2022"
taste Tab
# Whole euros: the English environment's decimal separator is the point.
xdotool type --delay 20 "480"
# A button's mnemonic clicks it a moment later; the new row takes the focus.
zeile() { im_baum "\|text\|Datum der Änderung $1\|[^|]*\|([^|]*,)?focused"; }
taste alt+h
warten 10 "row 1" zeile 1 || abbrechen "Alt+H added no row"
xdotool type --delay 20 "01.03.2024"
taste Tab
xdotool type --delay 20 "528"
taste alt+h
warten 10 "row 2" zeile 2 || abbrechen "Alt+H added no second row"
xdotool type --delay 20 "01.01.2025"
taste Tab
xdotool type --delay 20 "558"
taste Tab Down
taste alt+z
xdotool type --delay 20 "10.06.2025"
taste Tab
xdotool type --delay 20 "600"
taste Tab Tab Right
warten 10 "cap 15 %" im_baum '\|radio button\|Kappungsgrenze 15 %[^|]*\|.*checked' ||
  falsch "the arrow key did not choose the 15 % cap"
bild mieterhoehung-ausgefuellt
taste Return
dialog_zu "${pruefung:1:-1}"
ok "check dialog filled in and closed by keys alone"

xdotool windowactivate --sync "$haupt" >/dev/null 2>&1 || true
warten 10 "main window active" aktiv '^Quartierbund e\. V\. - Mietspiegel$' ||
  abbrechen "main window not active before evaluating again"
taste alt+u
warten 30 "preview with the check" sichtbar '^Vorschau$' || abbrechen "no preview after Alt+U"
vorschau="$(fenster '^Vorschau$')"
warten 10 "preview active" aktiv '^Vorschau$' || xdotool windowactivate --sync "$vorschau" || true
taste ctrl+s
warten 15 "save dialog" aktiv '^Als PDF speichern$' || abbrechen "no save dialog for the check"
pdf2="$arbeit/mit-pruefung.pdf"
taste ctrl+a
xdotool type --delay 10 "$pdf2"
taste Return
if warten 20 "PDF with the check" sh -c "pdftotext '$pdf2' - | grep -q 'Prüfung der Mieterhöhung'"; then
  text="$(pdftotext "$pdf2" - | tr '\n' ' ')"
  # The cap rent does not depend on the flat's range; amounts with the point here.
  if grep -q "liegt damit bei 582\.00 Euro" <<<"$text" && grep -q "ab dem 01\.09\.2025" <<<"$text"; then
    ok "evaluation with the check: section with the cap rent 582.00 and 01.09.2025"
  else
    falsch "the check's section lacks the worked example's figures: $text"
  fi
else
  falsch "no section \"Prüfung der Mieterhöhung\" in $pdf2"
fi
bild mieterhoehung-vorschau
warten 10 "preview active" aktiv '^Vorschau$' || xdotool windowactivate --sync "$vorschau" || true
taste Escape
warten 10 "preview closed" sh -c "! xdotool search --all --onlyvisible --pid $programm_pid --name '^Vorschau\$'" ||
  falsch "the preview with the check did not close"

# --- End the program from its menu ------------------------------------------
xdotool windowactivate --sync "$haupt" >/dev/null 2>&1 || true
taste alt+d
taste b
warten 15 "program ended" sh -c "! kill -0 $programm_pid" || falsch "the program did not end"
bild ende

if ((fehler)); then
  cp "$arbeit"/*.log "$bilder"/ 2>/dev/null || true
  echo "desktop test failed; screenshots in $bilder" >&2
  exit 1
fi
echo "desktop test passed; screenshots in $bilder"

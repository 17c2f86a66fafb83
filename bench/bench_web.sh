#!/usr/bin/env bash
# mietspiegel-web under load on loopback with wrk: evaluations per second and
# p50/p99 latency for the HTML result and for the PDF with 64 concurrent
# clients, against the same server's /gesund as the floor. The three are run
# in turn (gesund, html, pdf, gesund, ...) so that all see the same machine
# load; medians over the rounds and ratios to /gesund are printed. Then a
# bounded load run of mixed requests checks for errors and memory growth.
#
#   bench/bench_web.sh [server] [rounds] [seconds per run] [seconds of the load run]
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
server=${1:-$hier/../build/web/mietspiegel-web}
runden=${2:-5}
sekunden=${3:-5}
dauerlast=${4:-40}
[ "$dauerlast" -le 60 ] || { echo "Der Lastlauf dauert höchstens 60 s."; exit 2; }
verbindungen=64
export KOERPER="baualter=1&wohnlage=3&modernisierung=voll&bad=nach1990&ausstattung=3&wohnflaeche=72%2C5&miete=450%2C50"

arbeit=$(mktemp -d)
protokoll="$arbeit/server.log"
"$server" --port 0 2>"$protokoll" &
pid=$!
trap 'kill -TERM $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$arbeit"' EXIT
for _ in $(seq 100); do grep -q 'bereit auf Port [0-9]* mit' "$protokoll" && break; sleep 0.1; done
port=$(sed -nE 's/.*bereit auf Port ([0-9]+).*/\1/p' "$protokoll")
basis="http://127.0.0.1:$port"
echo "Server: $(sed -n 's/^mietspiegel-web: //p' "$protokoll" | head -1); $(nproc) Kerne, Last $(cut -d' ' -f1-3 /proc/loadavg)"

# Milliseconds from wrk's "1.23ms", "456.00us" or "1.10s".
ms() { awk -v w="$1" 'BEGIN { if (w ~ /us$/) print w / 1000; else if (w ~ /ms$/) print w + 0;
  else if (w ~ /s$/) print w * 1000; else print w }'; }

lauf() { # Name, URL, [Lua-Skript]; appends "requests/s p50 p99 errors" to $arbeit/Name
  local skript=()
  [ -n "${3:-}" ] && skript=(-s "$3")
  local aus
  aus=$(wrk -t2 -c"$verbindungen" -d"${sekunden}s" --latency "${skript[@]}" "$2")
  local rps p50 p99 fehler
  rps=$(awk '/^Requests\/sec/ {print $2}' <<<"$aus")
  p50=$(ms "$(awk '$1 == "50%" {print $2}' <<<"$aus")")
  p99=$(ms "$(awk '$1 == "99%" {print $2}' <<<"$aus")")
  fehler=$(awk '/Non-2xx|Socket errors/ {n++} END {print n + 0}' <<<"$aus")
  echo "$rps $p50 $p99 $fehler" >>"$arbeit/$1"
}

median() { sort -g | awk '{ w[NR] = $1 } END { print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'; }

for r in $(seq "$runden"); do
  lauf gesund "$basis/gesund"
  lauf html "$basis/auswertung" "$hier/web_post.lua"
  lauf pdf "$basis/auswertung.pdf" "$hier/web_post.lua"
  echo "Runde $r von $runden fertig"
done

g_rps=$(cut -d' ' -f1 "$arbeit/gesund" | median)
g_p50=$(cut -d' ' -f2 "$arbeit/gesund" | median)
g_p99=$(cut -d' ' -f3 "$arbeit/gesund" | median)
printf '\n%-9s %12s %10s %10s %10s %10s %10s %7s\n' "" "Anfragen/s" "p50 ms" "p99 ms" \
  "Durchsatz" "p50" "p99" "Fehler"
printf '%-9s %12s %10s %10s %10s %10s %10s %7s\n' "" "(Median)" "(Median)" "(Median)" \
  "÷gesund" "÷gesund" "÷gesund" "(Läufe)"
for name in gesund html pdf; do
  rps=$(cut -d' ' -f1 "$arbeit/$name" | median)
  p50=$(cut -d' ' -f2 "$arbeit/$name" | median)
  p99=$(cut -d' ' -f3 "$arbeit/$name" | median)
  fehler=$(awk '$4 > 0 {n++} END {print n + 0}' "$arbeit/$name")
  awk -v n="$name" -v r="$rps" -v a="$p50" -v b="$p99" -v gr="$g_rps" -v ga="$g_p50" \
    -v gb="$g_p99" -v f="$fehler" \
    'BEGIN { printf "%-9s %12.0f %10.2f %10.2f %10.3f %10.1f %10.1f %7d\n", n, r, a, b, r / gr, a / ga, b / gb, f }'
done

# The bounded load run: HTML and PDF at once; resident memory after a warm-up
# and at the end.
rss() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }
warm=$((dauerlast / 4))
# A bare `wait` would also wait for the server.
wrk -t1 -c32 -d"${warm}s" -s "$hier/web_post.lua" "$basis/auswertung.pdf" >/dev/null &
neben=$!
wrk -t1 -c32 -d"${warm}s" -s "$hier/web_post.lua" "$basis/auswertung" >/dev/null
wait "$neben"
vorher=$(rss)
rest=$((dauerlast - warm))
wrk -t1 -c32 -d"${rest}s" -s "$hier/web_post.lua" "$basis/auswertung.pdf" >"$arbeit/last_pdf" &
neben=$!
wrk -t1 -c32 -d"${rest}s" -s "$hier/web_post.lua" "$basis/auswertung" >"$arbeit/last_html"
wait "$neben"
nachher=$(rss)
fehler=$(cat "$arbeit/last_pdf" "$arbeit/last_html" | grep -cE 'Non-2xx|Socket errors' || true)
anfragen=$(cat "$arbeit/last_pdf" "$arbeit/last_html" | awk '/requests in/ {n += $1} END {print n}')
echo
echo "Lastlauf ${dauerlast} s (HTML und PDF, je 32 Verbindungen): $anfragen Anfragen, Fehler: $fehler," \
  "RSS nach dem Aufwärmen $vorher kB, am Ende $nachher kB"
# Memory may settle a little (allocator pools); growth beyond 10 % counts as a leak.
if [ "$fehler" -ne 0 ] || [ "$nachher" -gt $((vorher + vorher / 10)) ]; then
  echo "Der Lastlauf hält nicht."
  exit 1
fi
echo "Der Lastlauf hält."

#!/usr/bin/env bash
# The processor time of a drag step in ORVA beside Kig, another geometry
# program, on the same 1,333-element figure (orva_figura_comparada), each in
# a real window under Xvfb at 1920x1080 with openbox, both pinned to one
# processor. The same drag is played into each: the free point pressed, 126
# moves twice round a circle of 40 pixels at 30 a second, released where it
# was pressed, so that each run finds the point where the last one left it.
# Each program's processor time over the drag (and the X server's) is
# divided by the moves; the medians of the runs and their ratio are printed.
#   scripts/compara_arrastre.sh [runs [processor]]      (default 5 runs, processor 2)
# Kig's figure is fitted to its window, then zoomed in once, with the
# buttons of Kig 22.12's toolbar under openbox at that screen size; the
# figure is written at the size that makes the two as wide on the screen,
# and both widths are printed. A point that cannot be found on the screen
# stops the script.
# ORVA_CAPTURAS=folder keeps each program's screen as the drags began.
set -euo pipefail
cd "$(dirname "$0")/.."
corridas=${1:-5}
nucleo=${2:-2}
export ORVA_CON_COMPARACION=1
source scripts/instala.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target orva orva_figura_comparada | grep -v '^\[' || true

dir=$(mktemp -d)
pids=()
termina() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$dir"
}
trap termina EXIT
build/orva_figura_comparada "$dir" 2>/dev/null
mkdir -p "$dir/config" "$dir/runtime" && chmod 700 "$dir/runtime"
export XDG_CONFIG_HOME=$dir/config XDG_RUNTIME_DIR=$dir/runtime
# The server takes a display number that is free and writes it once it
# accepts clients.
Xvfb -displayfd 3 -screen 0 1920x1080x24 3>"$dir/pantalla" >/dev/null 2>&1 &
pids+=($!)
pantalla=
for ((i = 0; i < 100; i++)); do
  { read -r pantalla <"$dir/pantalla"; } 2>/dev/null && break  # a whole line: the number
  kill -0 "${pids[0]}" 2>/dev/null || break
  sleep 0.1
done
[[ $pantalla =~ ^[0-9]+$ ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$pantalla
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
xvfb=${pids[0]}
hz=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# The centre of the green pixels away from the toolbars: the free point.
# The screen is kept as a picture and as text, which ancho_figura reads too.
busca_punto() {
  import -window root "$dir/pantalla.png"
  convert "$dir/pantalla.png" txt:"$dir/pantalla.txt"
  awk -F'[ ,:()]+' 'NR > 1 && $1 > 150 && $2 > 100 && $4 > 200 && $3 < 90 && $5 < 90 {x += $1; y += $2; n++}
                      END {if (n >= 4) printf "%d %d\n", x / n + 0.5, y / n + 0.5}' "$dir/pantalla.txt"
}

# The width on the screen of the figure's blue ink, away from the toolbars,
# on the screen busca_punto took last.
ancho_figura() {
  awk -F'[ ,:()]+' 'NR > 1 && $1 > 150 && $2 > 100 && $5 > 200 && $3 < 100 && $4 < 100 {
                        if (n++ == 0 || $1 < a) a = $1; if ($1 > z) z = $1}
                      END {print z - a + 1}' "$dir/pantalla.txt"
}

# Plays the drag into the program pid from (x, y); prints its processor
# milliseconds per move and the X server's.
arrastra() {
  local pid=$1 x=$2 y=$3 n=126 orden=() p c0 c1 x0 x1
  orden=(mousemove "$x" "$y" sleep 0.3 mousedown 1 sleep 0.3)
  while read -r p; do orden+=(mousemove $p sleep 0.033); done < <(awk -v x="$x" -v y="$y" -v n="$n" \
    'BEGIN {for (i = 1; i <= n; i++) {a = i * 4 * 3.14159265358979 / n; printf "%d %d\n", x + 40 * sin(a) + 0.5, y - 40 + 40 * cos(a) + 0.5}}')
  orden+=(sleep 0.3 mouseup 1)
  c0=$(cpu "$pid"); x0=$(cpu "$xvfb")
  xdotool "${orden[@]}"
  sleep 2
  c1=$(cpu "$pid"); x1=$(cpu "$xvfb")
  awk -v c=$((c1 - c0)) -v s=$((x1 - x0)) -v hz="$hz" -v n="$n" 'BEGIN {printf "%.2f %.2f\n", c * 1000 / hz / n, s * 1000 / hz / n}'
}

# xdotool search with the arguments given, its ids printed. A window that
# goes away while the search looks at it (a splash, a passing dialog) ends
# the search with X's BadWindow: it is searched again. Fails when nothing
# bears the name (without --sync) or the search keeps failing.
busca_ventana() {
  local ids i
  for ((i = 0; i < 20; i++)); do
    if ids=$(xdotool search "$@" 2>"$dir/xdotool.err"); then
      printf '%s\n' "$ids"
      return 0
    fi
    grep -q 'X Error' "$dir/xdotool.err" || return 1
    sleep 0.2
  done
  echo "xdotool search $*: $(tail -1 "$dir/xdotool.err")" >&2
  return 1
}

mediana() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# Runs the drags into a program whose window is ready; prints the medians.
mide() {
  local nombre=$1 pid=$2 punto r
  punto=$(busca_punto)
  [[ -n ${ORVA_CAPTURAS:-} ]] && mkdir -p "$ORVA_CAPTURAS" && cp "$dir/pantalla.png" "$ORVA_CAPTURAS/$nombre.png"
  [[ -n $punto ]] || { echo "$nombre: the free point is not on the screen" >&2; exit 1; }
  echo "$nombre: the figure is $(ancho_figura) pixels wide on the screen" >&2
  : >"$dir/$nombre.txt"
  for ((r = 0; r < corridas; r++)); do arrastra "$pid" $punto >>"$dir/$nombre.txt"; done
  echo "$nombre: $(cut -d' ' -f1 "$dir/$nombre.txt" | tr '\n' ' ')ms a move (X server $(cut -d' ' -f2 "$dir/$nombre.txt" | mediana) ms)" >&2
  cut -d' ' -f1 "$dir/$nombre.txt" | mediana
}

XDG_DATA_HOME=$dir/datos taskset -c "$nucleo" build/orva "$dir/FIGURA.ORV" >/dev/null 2>&1 &
pids+=($!)
orva=$!
busca_ventana --sync --name "ORVA - FIGURA" >/dev/null
sleep 3
t_orva=$(mide ORVA "$orva")
kill "$orva"

taskset -c "$nucleo" kig "$dir/figura.kig" >/dev/null 2>&1 &
pids+=($!)
kig=$!
busca_ventana --sync --name "figura.kig" >/dev/null
sleep 3
for w in $(busca_ventana --name "Tip of the Day" || true); do xdotool windowclose "$w" || true; done
sleep 0.5
ventana=$(busca_ventana --name "figura.kig" | tail -1)
xdotool windowactivate "$ventana" windowsize "$ventana" 1920 1050 windowmove "$ventana" 0 0
sleep 1.5
xdotool mousemove 1046 40 click 1 sleep 1.5 mousemove 787 40 click 1 sleep 1.5 mousemove 1900 700 sleep 0.5
t_kig=$(mide Kig "$kig")
kill "$kig"

awk -v a="$t_orva" -v b="$t_kig" 'BEGIN {printf "median processor time a move: ORVA %.2f ms, Kig %.2f ms, ratio %.3f\n", a, b, a / b}'

#!/usr/bin/env bash
# The random user with the comparison on (orva_azar --compara) over many
# seeds: after each action, the pointer on an empty place, what the window
# shows of the drawing area must equal the program's full redraw of the same
# state. Builds orva_azar in the folder if it can, then runs one process per
# seed, a few at a time (each makes its own settings and XDG folders).
#   scripts/compara_azar.sh [folder [seeds [actions [first seed [at once]]]]]
#                                     (default build, 200 seeds of 30 actions from 1, 3 at once)
# The actions may be a duration instead, in seconds (480s): each seed then
# runs as long as that, however many actions it gets through.
# Prints how many seeds held and, for each that did not, its first differing
# action (or what else stopped it); the logs and the pictures of each
# difference stay in <folder>/compara_azar/. Exits non-zero if any seed
# failed. One seed again, or its log cut down by hand:
#   build/orva_azar --compara --semilla S --acciones 30 --registro s.log
#   build/orva_azar --compara --repite s.log
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
semillas=${2:-200}
acciones=${3:-30}
primera=${4:-1}
a_la_vez=${5:-3}
if [[ $acciones == *s ]]; then
  medida=(--segundos "${acciones%s}")
  limite=$((${acciones%s} + 600))
else
  medida=(--acciones "$acciones")
  limite=600
fi
if [[ -f $dir/CMakeCache.txt ]]; then
  cmake --build "$dir" --target orva_azar | grep -v '^\[' || true
fi
[[ -x $dir/orva_azar ]] || { echo "No orva_azar in $dir (build first: cmake --build $dir --target orva_azar)"; exit 1; }
[[ $dir == /* ]] || dir=$PWD/$dir
raiz=$dir/compara_azar
rm -rf "$raiz"
mkdir -p "$raiz"

corre() {
  local s=$1 rc=0
  env QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      timeout "$limite" "$dir/orva_azar" --compara --semilla "$s" "${medida[@]}" \
      --registro "$raiz/semilla.$s.log" >"$raiz/semilla.$s.out" 2>&1 || rc=$?
  echo "$rc" >"$raiz/semilla.$s.rc"
}
for ((i = 0; i < semillas; i++)); do
  while (($(jobs -rp | wc -l) >= a_la_vez)); do wait -n || true; done
  corre $((primera + i)) &
done
wait

bien=0
malas=()
for ((i = 0; i < semillas; i++)); do
  s=$((primera + i))
  rc=$(cat "$raiz/semilla.$s.rc" 2>/dev/null || echo 1)
  if ((rc == 0)); then
    bien=$((bien + 1))
    continue
  fi
  salida=$raiz/semilla.$s.out
  linea=$(sed -nE 's/^orva_azar: the window differs from a full redraw after action ([0-9]+) \((.*)\), the pointer at an empty place \(([0-9]+, [0-9]+)\): ([0-9]+) pixels in ([0-9]+ x [0-9]+) at \(([0-9]+, [0-9]+)\).*$/action \1 (\2): \5 at (\6), \4 pixels, the pointer at (\3)/p' "$salida" | head -1)
  if [[ -z $linea ]]; then
    linea=$(grep -m1 -E '^orva_azar: (invariant|action)|ERROR: |runtime error' "$salida" || true)
    linea="exit $rc: ${linea:-stopped before its end}"
  fi
  malas+=("seed $s: $linea")
done
if [[ $acciones == *s ]]; then cuanto="${acciones%s} s"; else cuanto="$acciones actions"; fi
echo "orva_azar --compara: $bien of $semillas seeds of $cuanto held"
for m in "${malas[@]}"; do echo "  $m"; done
echo "logs and pictures in $raiz"
((bien == semillas))

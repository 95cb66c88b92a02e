#!/usr/bin/env bash
# Installs what is missing, builds ORVA and runs every test.
#   ./test.sh          optimised build in build/
#   ./test.sh --asan   AddressSanitizer + UBSan build in build-asan/
#   ./test.sh --fuzz [seconds [target]]   clang libFuzzer runs, each target
#                                for the given time (build-fuzz/, corpora in
#                                build-fuzz/corpus/<target>)
set -euo pipefail
cd "$(dirname "$0")"
[[ ${1:-} == --fuzz ]] && export ORVA_CON_FUZZ=1
source scripts/instala.sh
if [[ ${1:-} == --fuzz ]]; then
  segundos=${2:-60}
  objetivos=(lector documento opciones idioma expresion numero)
  [[ -n ${3:-} ]] && objetivos=("$3")
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORVA_FUZZ=ON >/dev/null
  estado=0
  cmake --build build-fuzz -j"$(nproc)" --target "${objetivos[@]/#/orva_fuzz_}" | grep -Ev '^\[[0-9]+/[0-9]+\] ' ||
    estado=${PIPESTATUS[0]}
  if [[ $estado -ne 0 ]]; then
    echo "The build failed."; exit 1
  fi
  export QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  mkdir -p build-fuzz/fallos
  for t in "${objetivos[@]}"; do
    corpus=build-fuzz/corpus/$t
    mkdir -p "$corpus"
    # The kept inputs (the document targets share theirs), then the ones the
    # target writes itself on its first start (ORVA_SEMILLAS).
    semillas=fuzz/semillas/$t
    [[ $t == documento ]] && semillas=fuzz/semillas/lector
    cp -n "$semillas"/* "$corpus"/ 2>/dev/null || true
    extra=()
    [[ $t == documento ]] && extra+=(-dict=fuzz/documento.dict)
    echo "== fuzzing $t for ${segundos}s"
    rc=0
    ORVA_SEMILLAS=$corpus build-fuzz/orva_fuzz_$t "$corpus" "${extra[@]}" -max_total_time="$segundos" \
      -rss_limit_mb=4096 -timeout=30 -print_final_stats=1 -artifact_prefix="build-fuzz/fallos/$t-" \
      >"build-fuzz/$t.log" 2>&1 || rc=$?
    grep -E '^#[0-9]+ +DONE|^stat::number_of_executed_units' "build-fuzz/$t.log" || true
    if ((rc != 0)); then
      tail -60 "build-fuzz/$t.log"
      exit "$rc"
    fi
  done
  exit 0
fi
dir=build
opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVA_SANITIZE=OFF)
if [[ ${1:-} == --asan ]]; then
  dir=build-asan
  opts=(-DCMAKE_BUILD_TYPE=Debug -DORVA_SANITIZE=ON)
  shift
fi
cmake -S . -B "$dir" -G Ninja "${opts[@]}" >/dev/null
# grep finds nothing on a quiet build; only the build's own status counts.
estado=0
cmake --build "$dir" "$@" | grep -Ev '^\[[0-9]+/[0-9]+\] ' || estado=${PIPESTATUS[0]}
if [[ $estado -ne 0 ]]; then
  echo "The build failed."; exit 1
fi
# Two definitions of one function in different static libraries link
# silently (the first one found wins): refuse them.
dobles=$(for a in "$dir"/liborva_*.a; do nm --defined-only "$a" 2>/dev/null | awk '$2=="T"{print $3}'; done |
         sort | uniq -d | c++filt)
if [[ -n $dobles ]]; then
  echo "Functions defined twice:"; echo "$dobles"; exit 1
fi
# The layers call one way only. No kernel or drawing source includes a
# window header (nor Qt's widgets), no kernel source includes a drawing one,
# and no symbol a lower library needs is defined by a higher one.
arriba='#include *[<"](mainwindow|documents|dialogs|platform/ui)/|#include *<(QtWidgets|QWidget|QApplication|QDialog|QMainWindow|QMessageBox)'
capas=$(grep -EHn "$arriba" kernel/* drawing/* || true
        grep -EHn '#include *"drawing/' kernel/* || true)
definidos() { nm --defined-only "$dir/liborva_$1.a" 2>/dev/null | awk '$2 ~ /^[TDBRVW]$/ {print $3}' | sort -u; }
pendientes() { nm -A "$dir/liborva_$1.a" 2>/dev/null | awk '$2 == "U" {n = split($1, p, ":"); print p[n - 1], $3}' | sort -u; }
for par in "nucleo dibujo" "nucleo ui" "dibujo ui" "plataforma nucleo" "plataforma dibujo" "plataforma ui"; do
  read -r abajo encima <<< "$par"
  capas+=$(pendientes "$abajo" | awk 'NR == FNR {d[$1] = 1; next} ($2 in d) {print}' <(definidos "$encima") - |
           while read -r obj sim; do echo; echo "$abajo/$obj calls $(c++filt "$sim") in $encima"; done)
done
if [[ -n $capas ]]; then
  echo "Calls against the layers:"; echo "$capas"; exit 1
fi
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300
# ctest runs every case in a process of its own; each test executable must
# also pass as one process, its cases in a random order. One shuffled pass
# each, side by side; the seed is printed (ORVA_SEMILLA=n repeats it).
semilla=${ORVA_SEMILLA:-$((RANDOM % 99999 + 1))}
echo "In-process shuffled pass, seed $semilla"
pasadas=()
for p in pruebas_plataforma pruebas_nucleo pruebas_dibujo pruebas_ui; do
  [[ -x $dir/$p ]] || continue
  env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$PWD/$dir/test-config" XDG_DATA_HOME="$PWD/$dir/test-data" \
      XDG_RUNTIME_DIR="$PWD/$dir/test-runtime" LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      timeout 1200 "$dir/$p" --gtest_shuffle --gtest_random_seed="$semilla" --gtest_brief=1 >"$dir/$p.en_proceso.log" 2>&1 &
  pasadas+=("$p:$!")
done
fallo=0
for e in "${pasadas[@]}"; do
  p=${e%%:*}
  if ! wait "${e##*:}"; then
    grep -E '^\[  FAILED  \]|ERROR: |runtime error' "$dir/$p.en_proceso.log" | head -20 || true
    tail -20 "$dir/$p.en_proceso.log"
    echo "$p failed in one process with --gtest_shuffle --gtest_random_seed=$semilla"
    fallo=1
  fi
done
exit "$fallo"

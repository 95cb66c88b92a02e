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
  cmake --build build-fuzz -j"$(nproc)" --target "${objetivos[@]/#/orva_fuzz_}" || {
    echo "The build failed."; exit 1
  }
  export QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  mkdir -p build-fuzz/fallos
  # The targets share nothing (each has its own corpus and temporary
  # folders), so they run side by side, as many at once as there are cores.
  a_la_vez=$(nproc)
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
    while (($(jobs -rp | wc -l) >= a_la_vez)); do wait -n || true; done
    echo "== fuzzing $t for ${segundos}s"
    rm -f "build-fuzz/$t.rc"
    (
      rc=0
      ORVA_SEMILLAS=$corpus build-fuzz/orva_fuzz_$t "$corpus" "${extra[@]}" -max_total_time="$segundos" \
        -rss_limit_mb=4096 -timeout=30 -print_final_stats=1 -artifact_prefix="build-fuzz/fallos/$t-" \
        >"build-fuzz/$t.log" 2>&1 || rc=$?
      echo "$rc" >"build-fuzz/$t.rc"
    ) &
  done
  wait
  fallo=0
  for t in "${objetivos[@]}"; do
    rc=$(cat "build-fuzz/$t.rc" 2>/dev/null || echo 1)
    echo "== $t"
    grep -E '^#[0-9]+ +DONE|^stat::number_of_executed_units' "build-fuzz/$t.log" || true
    if ((rc != 0)); then
      tail -60 "build-fuzz/$t.log"
      echo "fuzzing $t failed (exit $rc)"
      fallo=$rc
    fi
  done
  exit "$fallo"
fi
dir=build
opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVA_SANITIZE=OFF)
if [[ ${1:-} == --asan ]]; then
  dir=build-asan
  opts=(-DCMAKE_BUILD_TYPE=Debug -DORVA_SANITIZE=ON)
  shift
fi
cmake -S . -B "$dir" -G Ninja "${opts[@]}" >/dev/null
# The build shows its progress as it goes (ninja's [n/m] lines); the source
# checks (duplicate definitions, the layers) are ctest cases of their own.
cmake --build "$dir" "$@" || {
  echo "The build failed."; exit 1
}
# Each pass ends with its count alone on a line, "N passed, N failed", with
# ", N skipped" after it when cases did not run (skipped by the case itself,
# or disabled), after what failed, so that a reader and CI take the result in
# at a glance and the two passes count alike.
# Names of what failed, at most 20, on one line.
lista_corta() {
  local resto=""
  (($# > 20)) && resto=" and $(($# - 20)) more"
  local IFS=' '
  echo "${*:1:20}$resto"
}
ctest_log=$dir/ctest.log
rc_ctest=0
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300 | tee "$ctest_log" || rc_ctest=$?
# The count's ", N skipped", when there are any.
saltados() { (($1)) && echo ", $1 skipped"; true; }
# ctest's closing lines stay as they are; its count again, in the plain form.
# ctest counts a skipped case among the passed and leaves a disabled one out
# of its total; both are listed under "did not run".
cuenta=$(sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+).*/\1 \2/p' "$ctest_log" | tail -1)
if [[ -n $cuenta ]]; then
  read -r mal_ctest total_ctest <<< "$cuenta"
  mapfile -t fallos_ctest < <(sed -nE '/^The following tests FAILED:/,$ s/^[[:space:]]*[0-9]+ - ([^ ]+) \(.*\)$/\1/p' "$ctest_log")
  no_corridos=$(sed -nE '/^The following tests did not run:/,/^$/ s/^[[:space:]]*[0-9]+ - .* \(([^)]*)\)$/\1/p' "$ctest_log")
  saltados_ctest=$(grep -c '^Skipped$' <<< "$no_corridos" || true)
  desactivados_ctest=$(grep -c '^Disabled$' <<< "$no_corridos" || true)
  ((mal_ctest)) && echo "Failed in ctest: $(lista_corta "${fallos_ctest[@]}")"
  echo "$((total_ctest - mal_ctest - saltados_ctest)) passed, $mal_ctest failed$(saltados $((saltados_ctest + desactivados_ctest)))"
else
  echo "ctest did not finish (exit $rc_ctest)"
  echo "0 passed, 1 failed"
  ((rc_ctest)) || rc_ctest=1
fi
((rc_ctest == 0)) || exit "$rc_ctest"
# ctest runs every case in a process of its own; each test executable must
# also pass as one process, its cases in a random order. One shuffled pass
# each, side by side; the seed is printed (ORVA_SEMILLA=n repeats it).
# ORVA_TROZOS_UI=n splits the window tests, by far the longest, into n
# processes of a share each (gtest's sharding), run side by side, each still
# shuffled in one process; CI takes 3, a whole single process is the default.
semilla=${ORVA_SEMILLA:-$((RANDOM % 99999 + 1))}
trozos_ui=${ORVA_TROZOS_UI:-1}
echo "In-process shuffled pass, seed $semilla"
pasadas=()
lanza() {  # executable, name shown, log, then the environment's additions
  local programa=$1 nombre=$2 log=$3
  shift 3
  env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$PWD/$dir/test-config" XDG_DATA_HOME="$PWD/$dir/test-data" \
      XDG_RUNTIME_DIR="$PWD/$dir/test-runtime" LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$@" \
      timeout 1200 "$dir/$programa" --gtest_shuffle --gtest_random_seed="$semilla" --gtest_brief=1 >"$log" 2>&1 &
  pasadas+=("$nombre|$log|$!")
}
for p in pruebas_plataforma pruebas_nucleo pruebas_dibujo pruebas_documentos pruebas_control pruebas_ui; do
  [[ -x $dir/$p ]] || continue
  if [[ $p == pruebas_ui ]] && ((trozos_ui > 1)); then
    for ((i = 0; i < trozos_ui; ++i)); do
      lanza "$p" "$p[$((i + 1))/$trozos_ui]" "$dir/$p.en_proceso.$i.log" GTEST_TOTAL_SHARDS="$trozos_ui" GTEST_SHARD_INDEX="$i"
    done
  else
    lanza "$p" "$p" "$dir/$p.en_proceso.log"
  fi
done
fallo=0
bien_total=0
mal_total=0
salto_total=0
fallos_total=()
for e in "${pasadas[@]}"; do
  p=${e%%|*}
  log=${e#*|}
  log=${log%|*}
  rc=0
  wait "${e##*|}" || rc=$?
  bien=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\.$/\1/p' "$log" | tail -1)
  mal=$(sed -nE 's/^\[  FAILED  \] ([0-9]+) tests?, listed below:$/\1/p' "$log" | tail -1)
  # "[  SKIPPED ] N tests." in the brief summary (", listed below:" in the
  # full one); the disabled cases, which ctest lists as not run, only in
  # the closing note, which each share of a split run gives for the whole
  # executable: counted from its first share alone.
  salto=$(sed -nE 's/^\[  SKIPPED \] ([0-9]+) tests?(\.|, listed below:)$/\1/p' "$log" | tail -1)
  desactivados=
  [[ $p == *\[* && $p != *\[1/* ]] ||
    desactivados=$(sed -nE 's/^  YOU HAVE ([0-9]+) DISABLED TESTS?$/\1/p' "$log" | tail -1)
  bien=${bien:-0}
  mal=${mal:-0}
  salto=$((${salto:-0} + ${desactivados:-0}))
  mapfile -t fallos < <(sed -nE '/listed below:$/,$ s/^\[  FAILED  \] ([^ ,0-9][^ ,]*).*$/\1/p' "$log")
  if ((rc != 0)); then
    grep -E '^\[  FAILED  \]|ERROR: |runtime error' "$log" | head -20 || true
    tail -20 "$log"
    echo "$p failed in one process with --gtest_shuffle --gtest_random_seed=$semilla (ORVA_SEMILLA=$semilla ORVA_TROZOS_UI=$trozos_ui repeats it)"
    fallo=1
    # A process that stopped before its summary (a crash, the time limit)
    # counts as one failure of its own.
    if ((mal == 0)); then
      mal=1
      fallos=("$p (stopped with exit code $rc before its end)")
    fi
  fi
  bien_total=$((bien_total + bien))
  mal_total=$((mal_total + mal))
  salto_total=$((salto_total + salto))
  fallos_total+=("${fallos[@]}")
  echo "$p: $bien passed, $mal failed$(saltados "$salto")"
done
((mal_total)) && echo "Failed in the shuffled pass: $(lista_corta "${fallos_total[@]}")"
echo "$bien_total passed, $mal_total failed$(saltados "$salto_total")"
exit "$fallo"

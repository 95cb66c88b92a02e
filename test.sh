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
# The build shows its progress as it goes (ninja's [n/m] lines); the source
# checks (duplicate definitions, the layers) are ctest cases of their own.
cmake --build "$dir" "$@" || {
  echo "The build failed."; exit 1
}
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300

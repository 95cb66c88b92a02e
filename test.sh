#!/usr/bin/env bash
# Installs what is missing, builds ORVA and runs every test.
#   ./test.sh          optimised build in build/
#   ./test.sh --asan   AddressSanitizer + UBSan build in build-asan/
#   ./test.sh --fuzz [seconds]   clang libFuzzer run over the file reader
#                                (build-fuzz/, corpus in build-fuzz/corpus)
set -euo pipefail
cd "$(dirname "$0")"
[[ ${1:-} == --fuzz ]] && export ORVA_CON_FUZZ=1
source scripts/instala.sh
if [[ ${1:-} == --fuzz ]]; then
  segundos=${2:-60}
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORVA_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j4 --target orva_fuzz_lector | grep -Ev '^\[[0-9]+/[0-9]+\] ' || true
  test "${PIPESTATUS[0]}" -eq 0
  mkdir -p build-fuzz/corpus
  export QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  ORVA_SEMILLAS=build-fuzz/corpus exec build-fuzz/orva_fuzz_lector build-fuzz/corpus \
    -max_total_time="$segundos" -rss_limit_mb=4096 -print_final_stats=1
fi
dir=build
opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVA_SANITIZE=OFF)
if [[ ${1:-} == --asan ]]; then
  dir=build-asan
  opts=(-DCMAKE_BUILD_TYPE=Debug -DORVA_SANITIZE=ON)
  shift
fi
cmake -S . -B "$dir" -G Ninja "${opts[@]}" >/dev/null
cmake --build "$dir" "$@" | grep -Ev '^\[[0-9]+/[0-9]+\] ' || true
test "${PIPESTATUS[0]}" -eq 0
# Two definitions of one function in different static libraries link
# silently (the first one found wins): refuse them.
dobles=$(for a in "$dir"/liborva_*.a; do nm --defined-only "$a" 2>/dev/null | awk '$2=="T"{print $3}'; done |
         sort | uniq -d | c++filt)
if [[ -n $dobles ]]; then
  echo "Functions defined twice:"; echo "$dobles"; exit 1
fi
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300

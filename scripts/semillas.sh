#!/usr/bin/env bash
# Each test executable as one process, its cases shuffled, once per seed:
# a case that leaves something behind for another, or that needs another
# to run first, fails under some of the orders. Runs an already built
# folder; the executables side by side, a few processes at a time.
#   scripts/semillas.sh [folder [seeds [first seed [at once]]]]
#                                    (default build, 30 seeds from 1, 3 at once)
# For each executable: how many seeds passed, and for each seed that failed,
# what failed; the logs stay in <folder>/semillas/. Exits non-zero if any
# seed failed. One order again:
#   build/pruebas_ui --gtest_shuffle --gtest_random_seed=n
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
semillas=${2:-30}
primera=${3:-1}
a_la_vez=${4:-3}
ejecutables=()
for p in pruebas_ui pruebas_documentos pruebas_control pruebas_dibujo pruebas_nucleo pruebas_plataforma; do
  [[ -x $dir/$p ]] && ejecutables+=("$p")
done
((${#ejecutables[@]})) || { echo "No test executables in $dir (build first: ./test.sh)"; exit 1; }
raiz=$PWD/$dir/semillas
rm -rf "$raiz"
mkdir -p "$raiz"
# Each process has folders of its own, as a user's session has: two runs of
# the same executable side by side share nothing.
corre() {
  local p=$1 s=$2 d=$raiz/$1.$2
  mkdir -p "$d/config" "$d/data" "$d/runtime"
  chmod 700 "$d/runtime"
  local rc=0
  env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$d/config" XDG_DATA_HOME="$d/data" XDG_RUNTIME_DIR="$d/runtime" \
      LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      timeout 1200 "$dir/$p" --gtest_shuffle --gtest_random_seed="$s" --gtest_brief=1 >"$raiz/$p.$s.log" 2>&1 || rc=$?
  echo "$rc" >"$raiz/$p.$s.rc"
  rm -rf "$d"
}
# The slowest executable's runs are spread over the whole pass.
for ((i = 0; i < semillas; i++)); do
  for p in "${ejecutables[@]}"; do
    while (($(jobs -rp | wc -l) >= a_la_vez)); do wait -n || true; done
    corre "$p" $((primera + i)) &
  done
done
wait
fallo=0
for p in "${ejecutables[@]}"; do
  bien=0
  malas=()
  for ((i = 0; i < semillas; i++)); do
    s=$((primera + i))
    rc=$(cat "$raiz/$p.$s.rc" 2>/dev/null || echo 1)
    if ((rc == 0)); then
      bien=$((bien + 1))
    else
      casos=$(sed -nE '/listed below:$/,$ s/^\[  FAILED  \] ([^ ,0-9][^ ,]*).*$/\1/p' "$raiz/$p.$s.log" | tr '\n' ' ')
      malas+=("seed $s (exit $rc): ${casos:-stopped before its end}")
    fi
  done
  echo "$p: $bien of $semillas seeds passed"
  for m in "${malas[@]}"; do echo "  $m"; done
  ((bien == semillas)) || fallo=1
done
exit "$fallo"

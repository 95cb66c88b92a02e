#!/usr/bin/env bash
# Two definitions of one function in different static libraries link
# silently (the first one found wins): refuse them.
#   scripts/definiciones_dobles.sh BUILD_DIR
set -euo pipefail
dir=${1:?build folder}
shopt -s nullglob
libs=("$dir"/liborva_*.a)
if ((${#libs[@]} == 0)); then
  echo "No liborva_*.a in $dir: build first."; exit 1
fi
dobles=$(for a in "${libs[@]}"; do nm --defined-only "$a" 2>/dev/null | awk '$2=="T"{print $3}'; done |
         sort | uniq -d | c++filt)
if [[ -n $dobles ]]; then
  echo "Functions defined twice:"; echo "$dobles"; exit 1
fi

#!/usr/bin/env bash
# Installs what is missing, builds ORVA and runs every test.
#   ./test.sh          optimised build in build/
#   ./test.sh --asan   AddressSanitizer + UBSan build in build-asan/
set -euo pipefail
cd "$(dirname "$0")"
source scripts/instala.sh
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
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300

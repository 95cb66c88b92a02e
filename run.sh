#!/usr/bin/env bash
# Installs what is missing, builds ORVA and starts it. Arguments (a document
# path) are passed on to the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/instala.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
estado=0
cmake --build build --target orva | grep -v '^\[' || estado=${PIPESTATUS[0]}
if [[ $estado -ne 0 ]]; then
  echo "The build failed."; exit 1
fi
exec ./build/orva "$@"

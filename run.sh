#!/usr/bin/env bash
# Installs what is missing, builds ORVA and starts it. Arguments (a document
# path) are passed on to the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/instala.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target orva | grep -v '^\[' || true
exec ./build/orva "$@"

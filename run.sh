#!/usr/bin/env bash
# Installs what is missing, builds ORVA and starts it. Arguments (a document
# path) are passed on to the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/instala.sh
[[ -f build/build.ninja ]] || echo "Configuring the build in build/"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# ninja's own status says how far the build is: in a terminal one line that
# updates in place, without one a line per step. The first build compiles
# everything and takes minutes; later ones only what changed.
echo "Building ORVA (the first build takes several minutes)"
if ! NINJA_STATUS="Building ORVA: %p (%f of %t) " cmake --build build --target orva; then
  echo "The build failed."
  exit 1
fi
echo "Starting ORVA"
exec ./build/orva "$@"

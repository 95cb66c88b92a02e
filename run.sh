#!/usr/bin/env bash
# Installs what is missing, builds ORVA and starts it. Arguments (a document
# path) are passed on to the program unchanged.
set -euo pipefail
# The build is made in the checkout, wherever the script is called from; the
# program starts in the caller's folder, where a relative document path
# given here names its file and where the first Open and Save as start.
aqui=$(cd "$(dirname "$0")" && pwd -P)
source "$aqui/scripts/instala.sh"
[[ -f $aqui/build/build.ninja ]] || echo "Configuring the build in $aqui/build/"
cmake -S "$aqui" -B "$aqui/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# ninja's own status says how far the build is: in a terminal one line that
# updates in place, without one a line per step. The first build compiles
# everything and takes minutes; later ones only what changed.
if [[ -x $aqui/build/orva ]]; then
  echo "Building ORVA"
else
  echo "Building ORVA (the first build takes several minutes)"
fi
if ! NINJA_STATUS="Building ORVA: %p (%f of %t) " cmake --build "$aqui/build" --target orva; then
  echo "The build failed."
  exit 1
fi
echo "Starting ORVA"
exec "$aqui/build/orva" "$@"

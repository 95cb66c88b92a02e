#!/usr/bin/env bash
# run.sh started from the user's own folders, as a user starts it from a
# terminal: the program opens the file a relative path names from there,
# and its first Save as proposes that folder. The script runs from a
# checkout of its own, whose build is the program built here (the probe
# tests/arranque/sonda_arranque.cpp, loaded into it as Qt's testability
# library, reports what the window shows and ends it), so that the real
# build folders are left alone.
#   tests/arranque/run_desde_otra_carpeta.sh SOURCE_DIR PROGRAM PROBE_DIR
set -euo pipefail
fuentes=${1:?source folder}
programa=${2:?the program}
sonda=${3:?the folder of the probe}
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
t=$(cd "$t" && pwd -P)
mkdir -p "$t/orva/scripts" "$t/casa/usuario" "$t/casa/figs" "$t/config" "$t/datos"
cp "$fuentes/run.sh" "$t/orva/"
: >"$t/orva/scripts/instala.sh"  # nothing to install
cat >"$t/orva/CMakeLists.txt" <<FIN
cmake_minimum_required(VERSION 3.22)
project(orva_prueba NONE)
add_custom_target(orva COMMAND \${CMAKE_COMMAND} -E create_symlink "$programa" \${CMAKE_BINARY_DIR}/orva)
FIN
cp "$fuentes/fuzz/semillas/lector/completo.ORV" "$t/casa/figs/x.ORV"
cp "$fuentes/fuzz/semillas/lector/vacio.ORV" "$t/casa/figs/otra figura.ORV"

fallos=0
falla() {
  echo "FAILED: $*"
  fallos=$((fallos + 1))
}
# In folder $1, run.sh with the rest as its arguments; its output in
# $t/salida, the probe's report in $t/informe.
arranca() {
  local carpeta=$1
  shift
  rm -f "$t/informe"
  local rc=0
  (cd "$carpeta" && env QT_QPA_PLATFORM=offscreen QT_LOAD_TESTABILITY=1 LD_LIBRARY_PATH="$sonda" \
      SONDA_INFORME="$t/informe" XDG_CONFIG_HOME="$t/config" XDG_DATA_HOME="$t/datos" \
      timeout 120 "$@") >"$t/salida" 2>&1 || rc=$?
  echo "== $* in ${carpeta#"$t"/}: exit $rc"
  cat "$t/informe" 2>/dev/null || echo "(no report)"
  ((rc == 0)) || { falla "exit $rc"; sed -n '1,40p' "$t/salida"; }
}
# The value of a key of the report.
valor() { sed -n "s/^$1 //p" "$t/informe" 2>/dev/null; }
espera() {  # key, expected value
  local v
  v=$(valor "$1")
  [[ $v == "$2" ]] || falla "$1: '$v', expected '$2'"
}

# The first start, a folder beside the document's, by a path through "..".
arranca "$t/casa/usuario" ../../orva/run.sh ../figs/x.ORV
grep -q "the first build takes several minutes" "$t/salida" || falla "no word of the first build's time"
espera titulo "ORVA - x"
espera reciente0 "$t/casa/figs/x.ORV"
espera carpeta "$t/casa/usuario"
# Again, built already, from the document's own folder, its name holding a
# blank: the argument as it was given.
arranca "$t/casa/figs" ../../orva/run.sh "otra figura.ORV"
! grep -q "first build" "$t/salida" || falla "the first build's time told again"
espera titulo "ORVA - otra figura"
espera reciente0 "$t/casa/figs/otra figura.ORV"
espera carpeta "$t/casa/figs"
((fallos == 0)) && echo "run.sh: all held"
exit $((fallos > 0))

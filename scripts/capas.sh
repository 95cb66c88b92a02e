#!/usr/bin/env bash
# The layers call one way only: platform, kernel, drawing, documents,
# controller, windows.
#   scripts/capas.sh SOURCE_DIR BUILD_DIR
# No kernel, drawing or documents source includes a window header (nor Qt's
# widgets), no kernel, drawing or documents source includes a controller one,
# no controller source includes a window header or Qt's widgets, no kernel
# or drawing source includes a documents one, no kernel
# source includes a drawing one, no platform source includes a kernel,
# drawing, documents or window one, and the non-widget half of platform/ has
# no widgets either. No symbol a lower library needs is defined by a higher one.
set -euo pipefail
fuentes=${1:?source folder}
dir=$(cd "${2:?build folder}" && pwd)
cd "$fuentes"
ventanas='#include *[<"](mainwindow|dialogs)/'
documentos='#include *[<"]documents/'
widgets='#include *<(QtWidgets|QWidget|QApplication|QDialog|QMainWindow|QMessageBox|QMenu|QFileDialog|QComboBox|QListWidget|QPushButton|QToolButton)'
arriba="$ventanas|#include *[<\"]platform/ui/|$widgets"
control='#include *[<"]control/'
capas=$(grep -EHn "$arriba" kernel/* drawing/* documents/* control/* || true
        grep -EHn "$control" kernel/* drawing/* documents/* platform/*.* || true
        grep -EHn "$documentos" kernel/* drawing/* || true
        grep -EHn '#include *"drawing/' kernel/* || true
        grep -EHn "$ventanas|$documentos|#include *[<\"](kernel|drawing)/" platform/*.* platform/ui/* || true
        grep -EHn "#include *[<\"]platform/ui/|$widgets" platform/*.* || true)
for a in plataforma nucleo dibujo documentos control ui; do
  if [[ ! -f $dir/liborva_$a.a ]]; then
    echo "No liborva_$a.a in $dir: build first."; exit 1
  fi
done
definidos() { nm --defined-only "$dir/liborva_$1.a" 2>/dev/null | awk '$2 ~ /^[TDBRVW]$/ {print $3}' | sort -u; }
pendientes() { nm -A "$dir/liborva_$1.a" 2>/dev/null | awk '$2 == "U" {n = split($1, p, ":"); print p[n - 1], $3}' | sort -u; }
for par in "nucleo dibujo" "nucleo documentos" "nucleo control" "nucleo ui" "dibujo documentos" "dibujo control" \
           "dibujo ui" "documentos control" "documentos ui" "control ui" \
           "plataforma nucleo" "plataforma dibujo" "plataforma documentos" "plataforma control" "plataforma ui"; do
  read -r abajo encima <<< "$par"
  capas+=$(pendientes "$abajo" | awk 'NR == FNR {d[$1] = 1; next} ($2 in d) {print}' <(definidos "$encima") - |
           while read -r obj sim; do echo; echo "$abajo/$obj calls $(c++filt "$sim") in $encima"; done)
done
if [[ -n $capas ]]; then
  echo "Calls against the layers:"; echo "$capas"; exit 1
fi

# Installs the Debian packages the build needs, only those that are missing.
# Sourced by run.sh and test.sh.
# poppler-utils renders the print tests' PDF files back to pixels.
orva_paquetes=(cmake ninja-build g++ qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation qt6-translations-l10n
              poppler-utils)
# The fuzz build alone needs clang (libFuzzer ships with it); the normal
# build and tests do not.
if [[ ${ORVA_CON_FUZZ:-0} == 1 ]]; then orva_paquetes+=(clang); fi
# The drag comparison (scripts/compara_arrastre.sh) alone needs the other
# geometry program and a virtual screen to drive both in.
if [[ ${ORVA_CON_COMPARACION:-0} == 1 ]]; then orva_paquetes+=(kig xvfb openbox xdotool imagemagick); fi
orva_faltan=()
for p in "${orva_paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || orva_faltan+=("$p")
done
if ((${#orva_faltan[@]})); then
  echo "Installing: ${orva_faltan[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${orva_faltan[@]}" >/dev/null
fi

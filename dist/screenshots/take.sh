#!/bin/sh
# Takes the screenshots the metainfo shows, from the program as built: the parameters window of an
# off-centre transition in two pieces with allowances. Needs xvfb, xdotool and imagemagick.
#   dist/screenshots/take.sh <build folder> [<output folder>]
set -eu
build=$(realpath "$1")
out=$(realpath "${2:-$(dirname "$0")}")
work=$(mktemp -d)
trap 'kill "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

# The working folder with its settings file, and the parameters window's values as a user left them.
cp "$(dirname "$0")/../../export/Fyr_ini.txt" "$work/"
mkdir -p "$work/config/Fyr_QORVELTANS"
cat >"$work/config/Fyr_QORVELTANS/Fyr_QORVELTANS.conf" <<'VALUES'
[parameters]
divisions=24
offsetX=40
offsetY=-25.5
seam=L2
pieces=2
exact=false
seamAllowance=10
seamSecondAllowance=5
roundAllowance=8
rectAllowance=12
sheet=1250x2500
paper=A4
VALUES

export DISPLAY=:97 XDG_CONFIG_HOME="$work/config"
Xvfb :97 -screen 0 1600x1000x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
(cd "$work" && "$build/ui/Fyr_QORVELTANS" >/dev/null 2>&1 &)
window=$(xdotool search --sync --onlyvisible --name "Прямой переход" | head -n 1)
xdotool windowmove --sync "$window" 0 0
sleep 1
# Calculate (its button at the window's lower left), then the development picture's menu, first item.
xdotool mousemove --window "$window" 129 328 click 1
sleep 1
xdotool mousemove --window "$window" 512 166 click 3
sleep 1
xdotool key Down Return
dialog=$(xdotool search --sync --onlyvisible --name "Развертка с параметрами" | head -n 1)
xdotool windowmove --sync "$dialog" 0 0 windowsize --sync "$dialog" 1200 900
sleep 2
import -window "$dialog" "$out/parameters-dialog.png"

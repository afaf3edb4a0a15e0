#!/usr/bin/env bash
# Checks that every include of the tool's own code points down the layers,
# never up. The layers, from the ground up, are GAMREC_LAYERS of the top
# CMakeLists.txt (the one place that lists them); a layer's subfolders
# (reader/scan/) are part of it. Tests (*_test.cpp, *test_support.h) may
# include any layer; fuzz/ and bench/ stand outside. Prints each include that
# points up or into no layer, and fails if there is one.
#
#   tests/check_layers.sh [ROOT]     ROOT: the source tree (default: this one)
set -u
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2
read -r -a layers < <(sed -n 's/^set(GAMREC_LAYERS \([^)]*\)).*/\1/p' CMakeLists.txt)
if ((${#layers[@]} == 0)); then
  echo "check_layers: no set(GAMREC_LAYERS ...) in $root/CMakeLists.txt" >&2
  exit 2
fi
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && echo "$i" && return; done
  echo -1
}
bad=0
checked=0
for dir in "${layers[@]}"; do
  own=$(rank "$dir")
  while IFS= read -r -d '' file; do
    case "$file" in *_test.cpp | *test_support.h) continue ;; esac
    while IFS= read -r included; do
      checked=$((checked + 1))
      target=$(rank "${included%%/*}")
      if [ "$target" -lt 0 ]; then
        echo "$file includes \"$included\", which is in no layer"
        bad=$((bad + 1))
      elif [ "$target" -gt "$own" ]; then
        echo "$file includes \"$included\": $dir stands below ${included%%/*}"
        bad=$((bad + 1))
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  done < <(find "$dir" \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null)
done
echo "layers: $((checked - bad)) passed, $bad failed"
[ "$bad" -eq 0 ]

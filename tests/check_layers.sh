#!/usr/bin/env bash
# Checks that every include of the tool's own code points down the layers,
# never up: record < platform < textio < varparm < summary < outcome < output
# < mail < driver. A layer's subfolders (textio/scan/) are part of it. Tests
# (*_test.cpp, *test_support.h) may include any layer; fuzz/ and bench/ stand
# outside. Prints each include that points up and fails if
# there is one.
set -u
cd "$(dirname "$0")/.."
layers=(record platform textio varparm summary outcome output mail driver)
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && echo "$i" && return; done
  echo -1
}
bad=0
checked=0
for dir in "${layers[@]}"; do
  own=$(rank "$dir")
  for file in "$dir"/*.h "$dir"/*.cpp "$dir"/*/*.h "$dir"/*/*.cpp; do
    [ -e "$file" ] || continue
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
  done
done
echo "layers: $((checked - bad)) passed, $bad failed"
[ "$bad" -eq 0 ]

#!/usr/bin/env bash
# Shows that tests/check_layers.sh refuses what it must: on a small tree of
# two layers, an include that points up, and one into no layer, fail it; the
# same tree with the include pointing down passes.
set -u
check=$(cd "$(dirname "$0")" && pwd)/check_layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/low/deep" "$tree/high"
echo 'set(GAMREC_LAYERS low high)' > "$tree/CMakeLists.txt"
echo '#include "low/deep/a.h"' > "$tree/high/b.h"
echo '' > "$tree/low/deep/a.h"
failed=0
expect() {  # expect STATUS WHAT
  bash "$check" "$tree" >/dev/null
  local status=$?
  if { [ "$1" = pass ] && [ $status -ne 0 ]; } || { [ "$1" = fail ] && [ $status -eq 0 ]; }; then
    echo "check_layers: expected to $1 on $2"
    failed=1
  fi
}
expect pass "an include that points down"
echo '#include "high/b.h"' > "$tree/low/deep/a.h"
expect fail "an include that points up from a subfolder"
echo '#include "elsewhere/c.h"' > "$tree/low/deep/a.h"
expect fail "an include into no layer"
echo '#include "high/b.h"' > "$tree/low/deep/a_test.cpp"
echo '' > "$tree/low/deep/a.h"
expect pass "a test that includes a higher layer"
[ $failed -eq 0 ] && echo "check_layers: refuses what it must"
exit $failed

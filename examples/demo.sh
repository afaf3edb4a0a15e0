#!/usr/bin/env bash
# Builds gamrec alone (no tests, so GoogleTest need not be installed) in
# build-demo/ and runs it on one bundled example (default demo1) in a scratch
# copy under build-demo/run/, with the example's scripted answers: the review
# is printed and build-demo/run/<name>.gam is written. What the build needs is
# installed first when missing (see tests/needs.sh).
#
# To run a gamrec built or installed elsewhere instead of building one: GAMREC
# names it, GAMREC_RUNNER runs it (tests/wine.sh for a Windows build),
# GAMREC_EXAMPLES names the folder of examples to take (default examples/), and
# GAMREC_DEMO_DIR the scratch folder (default build-demo/run/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
name=${1:-demo1}
examples=${GAMREC_EXAMPLES:-$root/examples}
demo=${GAMREC_DEMO_DIR:-$root/build-demo/run}
runner=()
[ -n "${GAMREC_RUNNER:-}" ] && read -r -a runner <<< "$GAMREC_RUNNER"
[[ ${runner[0]:-} == */* ]] && runner[0]=$(realpath "${runner[0]}")
if [ -n "${GAMREC:-}" ]; then
  gamrec=$(realpath "$GAMREC")
else
  # shellcheck source=../tests/needs.sh
  source "$root/tests/needs.sh"
  need_packages "${gamrec_demo_packages[@]}"
  (cd "$root" && cmake --preset demo >/dev/null && cmake --build --preset demo -j"$(nproc)" >/dev/null)
  gamrec="$root/build-demo/gamrec"
fi
rm -rf "$demo"
mkdir -p "$demo"
cp "$examples/$name.sum" "$examples/variant.h" "$examples/judge.h" "$demo/"
answers=/dev/null
[ -f "$examples/$name.answers" ] && answers="$examples/$name.answers"
status=0
(cd "$demo" && "${runner[@]}" "$gamrec" "$name" < "$answers") || status=$?
echo
echo "exit status $status; record file: $(ls "$demo"/*.gam 2>/dev/null || echo none)"
exit "$status"

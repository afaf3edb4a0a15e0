#!/usr/bin/env bash
# Builds gamrec alone (no tests, so GoogleTest need not be installed) in
# build-demo/ and runs it on one bundled example (default demo1) in a scratch
# copy under build-demo/run/, with the example's scripted answers: the review
# is printed and build-demo/run/<name>.gam is written.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
name=${1:-demo1}
build="$root/build-demo"
cmake -S "$root" -B "$build" -DGAMREC_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target gamrec >/dev/null
demo="$build/run"
rm -rf "$demo"
mkdir -p "$demo"
cp "$root/examples/$name.sum" "$root/examples/variant.h" "$root/examples/judge.h" "$demo/"
answers=/dev/null
[ -f "$root/examples/$name.answers" ] && answers="$root/examples/$name.answers"
status=0
(cd "$demo" && "$build/gamrec" "$name" < "$answers") || status=$?
echo
echo "exit status $status; record file: $(ls "$demo"/*.gam 2>/dev/null || echo none)"
exit "$status"

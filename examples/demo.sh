#!/usr/bin/env bash
# Builds gamrec and runs it on one bundled example (default demo1) in a scratch
# copy under build/demo/, with the example's scripted answers: the review is
# printed and build/demo/<name>.gam is written.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
name=${1:-demo1}
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target gamrec >/dev/null
demo="$root/build/demo"
rm -rf "$demo"
mkdir -p "$demo"
cp "$root/examples/$name.sum" "$root/examples/variant.h" "$root/examples/judge.h" "$demo/"
answers=/dev/null
[ -f "$root/examples/$name.answers" ] && answers="$root/examples/$name.answers"
status=0
(cd "$demo" && "$root/build/gamrec" "$name" < "$answers") || status=$?
echo
echo "exit status $status; record file: $(ls "$demo"/*.gam 2>/dev/null || echo none)"
exit "$status"

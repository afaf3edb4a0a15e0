#!/usr/bin/env bash
# A run stopped while it waits at a question leaves no trace: the tool is killed
# at the judge question, and the old record of that name must be unchanged with
# no temporary file beside it. GAMREC names the binary; GAMREC_RUNNER, when set,
# runs it (as in tests/run_golden.sh).
set -u
# shellcheck source=binary.sh
source "$(dirname "$0")/binary.sh"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null; rm -rf "$work"' EXIT
cp "$here/../examples/gunboat.sum" "$here/../examples/variant.h" "$here/../examples/judge.h" "$work/"
printf 'old record\r\n' > "$work/gunboat.gam"
cp "$work/gunboat.gam" "$work/old.gam"
mkfifo "$work/answers"

cd "$work"
"${runner[@]}" "$gamrec" gunboat < answers > screen.txt 2>&1 &
pid=$!
exec 3> answers  # hold the input open: the tool waits at its first question
for _ in $(seq 300); do
  grep -q "Where was this game played?" screen.txt && break
  sleep 0.1
done
sleep 0.2
failed=0
if ! grep -q "Where was this game played?" screen.txt; then
  echo "FAIL: the judge question never came"; failed=1
fi
kill -s TERM "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
cmp -s gunboat.gam old.gam || { echo "FAIL: the old record changed"; failed=1; }
leftovers=$(ls -A | grep -v -x -e gunboat.sum -e variant.h -e judge.h -e gunboat.gam -e old.gam \
  -e answers -e screen.txt)
[ -z "$leftovers" ] || { echo "FAIL: left behind: $leftovers"; failed=1; }
if [ "$failed" = 0 ]; then echo "kill at question: 1 passed, 0 failed"; else echo "kill at question: 0 passed, 1 failed"; fi
exit "$failed"

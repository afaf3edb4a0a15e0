#!/usr/bin/env bash
# The two screen modes of the real binary: run on a terminal (a pseudo-terminal
# made by script(1)), the screen is cleared and the cursor placed with escape
# sequences; run with its output to a file, no escape sequence is written. A
# Windows build run under Wine meets Wine's console, which must count as a
# terminal. GAMREC names the binary; GAMREC_RUNNER, when set, runs it (as in
# tests/run_golden.sh).
set -u
# shellcheck source=binary.sh
source "$(dirname "$0")/binary.sh"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/../examples/demo1.sum" "$here/../examples/variant.h" "$here/../examples/judge.h" "$work/"
cd "$work"
command=$(printf '%q ' "${runner[@]}" "$gamrec" demo1)
passed=0
failed=0
skipped=0
# A console may show and hide its cursor around what it writes: those
# sequences are its own, and are taken out before looking. Where no
# pseudo-terminal can be had (a chroot without /dev/pts), there is no terminal
# to try.
if ! script -q -e -c true /dev/null > /dev/null 2>&1; then
  echo "skipped: no pseudo-terminal here for script(1)"
  skipped=$((skipped + 1))
elif script -q -e -c "$command < /dev/null" typescript > /dev/null 2>&1 &&
  sed 's/\x1b\[?25[lh]//g' typescript | grep -q $'\x1b\\[H\x1b\\[2J\x1b\\[2;2H'; then
  passed=$((passed + 1))
else
  echo "FAIL: on a terminal, the screen is not cleared with ESC[H ESC[2J ESC[2;2H"
  failed=$((failed + 1))
fi
# Standard error on a terminal names the folder with its letters beyond ASCII
# as they are (a console shows them only when given them as Unicode).
mkdir "été"
if ((skipped)); then
  skipped=$((skipped + 1))
elif (cd "été" && script -q -c "$command < /dev/null" ../typescript-error > /dev/null 2>&1) &&
  sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' typescript-error | grep -q "été"; then
  passed=$((passed + 1))
else
  echo "FAIL: on a terminal, standard error does not show the folder's name été"
  failed=$((failed + 1))
fi
rm -f demo1.gam
if "${runner[@]}" "$gamrec" demo1 < /dev/null > screen 2> /dev/null && ! grep -q $'\x1b' screen &&
  [ "$(head -c 2 screen)" = $'\n ' ]; then
  passed=$((passed + 1))
else
  echo "FAIL: to a file, the screen holds an escape sequence or does not begin with a line end and a blank"
  failed=$((failed + 1))
fi
echo "terminal mode: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]

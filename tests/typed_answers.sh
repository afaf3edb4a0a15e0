#!/usr/bin/env bash
# Answers typed at a terminal (a pseudo-terminal made by script(1); for the
# Windows build under Wine, Wine's console on it), as an operator types them:
#   - a game name with letters beyond ASCII, typed at "Game :", finds the
#     summary of that name, as the same name given on the command line does;
#   - the terminal's end of input typed at "Game :" (Control-D on Linux, a line
#     of Control-Z alone on Windows) ends the run as standard input ending
#     does: "No answer: standard input ended", exit status 3, no record.
# Wine's console takes a typed Control-Z for an editing key and never hands it
# to the program, so there that case is skipped when the program is seen to
# get an empty line; the console reader's unit tests hold the rule itself.
# GAMREC names the binary; GAMREC_RUNNER, when set, runs it.
set -u
# shellcheck source=binary.sh
source "$(dirname "$0")/binary.sh"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null; rm -rf "$work"' EXIT
command=$(printf '%q ' "${runner[@]}" "$gamrec")
passed=0
failed=0
skipped=0
windows=false
[[ $gamrec == *.exe ]] && windows=true

# What the terminal showed, without its escape sequences and carriage returns;
# Wine's console writes a blank as a move one column on.
shown() {
  sed 's/\x1b\[1C/ /g; s/\x1b\[[0-9;?]*[A-Za-z]//g' "$1" 2>/dev/null | tr -d '\r'
}

# typed FOLDER KEYS: runs gamrec without a game name in FOLDER on a
# pseudo-terminal, types KEYS (printf's escapes) once "Game :" is shown, and
# leaves what was shown in FOLDER/typescript and the exit status in
# FOLDER/status.
typed() {
  local dir=$1 pid
  mkfifo "$dir/keys"
  (cd "$dir" && script -q -f -e -c "$command" typescript < keys > /dev/null 2>&1
   echo $? > status) &
  pid=$!
  exec 3> "$dir/keys"  # held open until the run ends: no end of input but the one typed
  for _ in $(seq 300); do
    shown "$dir/typescript" | grep -q "Game :" && break
    sleep 0.1
  done
  sleep 0.3
  # shellcheck disable=SC2059
  printf "$2" >&3
  for _ in $(seq 300); do
    [ -s "$dir/status" ] && break
    sleep 0.1
  done
  exec 3>&-
  wait "$pid"
}

# A folder with the demo's summary under a name beyond ASCII.
folder() {
  mkdir "$1"
  cp "$here/../examples/variant.h" "$here/../examples/judge.h" "$1/"
  cp "$here/../examples/demo1.sum" "$1/démo1.sum"
}

if ! script -q -e -c true /dev/null > /dev/null 2>&1; then
  echo "skipped: no pseudo-terminal here for script(1)"
  echo "typed answers: 0 passed, 0 failed, 2 skipped"
  exit 0
fi

folder "$work/name"
typed "$work/name" 'd\303\251mo1\r'
if [ "$(cat "$work/name/status")" = 0 ] && [ -f "$work/name/démo1.gam" ] &&
  cmp -s "$work/name/démo1.gam" "$here/golden/demo1/expected/demo1.gam"; then
  passed=$((passed + 1))
else
  echo "FAIL: the name démo1 typed at 'Game :' did not file démo1.sum (exit $(cat "$work/name/status"))"
  shown "$work/name/typescript" | tail -5
  failed=$((failed + 1))
fi

folder "$work/end"
if $windows; then end='\032\r'; else end='\004'; fi
typed "$work/end" "$end"
screen=$(shown "$work/end/typescript")
if [ "$(cat "$work/end/status")" = 3 ] && grep -q "No answer: standard input ended" <<< "$screen" &&
  ! ls "$work/end"/*.gam > /dev/null 2>&1; then
  passed=$((passed + 1))
elif $windows && grep -q "File not found: .sum" <<< "$screen"; then
  echo "skipped: Wine's console does not hand a typed Control-Z on"
  skipped=$((skipped + 1))
else
  echo "FAIL: the end of input typed at 'Game :' did not end the run with status 3"
  echo "(exit $(cat "$work/end/status"))"
  tail -5 <<< "$screen"
  failed=$((failed + 1))
fi

echo "typed answers: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]

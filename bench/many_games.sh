#!/usr/bin/env bash
# Times filing many games: GAMES generated games (default 1000), each a copy
# of examples/gunboat.sum under its own name that asks one question (where it
# was played), filed
#   - one run each, as summaries saved by hand are filed one at a time;
#   - in one run that names them all, the answers from one file;
#   - in one run from one mbox that holds them all (--mail), the .sum files
#     written by that run.
# Each form runs in a fresh folder; the table gives the time per game, and
# the peak memory of a run at GAMES and at a quarter of it, to show that a
# run's memory does not grow with its number of games.
# Usage: bench/many_games.sh [GAMES]    GAMREC_BUILD: a build folder to time
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
games=${1:-1000}
# shellcheck source=build.sh
source "$root/bench/build.sh"
gamrec=$build/gamrec
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The games g000001 ... as summaries, the one mbox that holds them all, their
# names and their answers.
make_games() {  # make_games FOLDER COUNT
  local folder=$1 count=$2 i name
  mkdir -p "$folder"
  cp "$root/examples/variant.h" "$root/examples/judge.h" "$folder/"
  : > "$folder/names" ; : > "$folder/answers" ; : > "$folder/all.mbox"
  for ((i = 1; i <= count; i++)); do
    name=$(printf 'g%06d' "$i")
    sed "s/gunboat/$name/g" "$root/examples/gunboat.sum" > "$folder/$name.sum"
    { cat "$folder/$name.sum"; printf '\n'; } >> "$folder/all.mbox"
    echo "$name" >> "$folder/names"
    cat "$root/examples/gunboat.answers" >> "$folder/answers"
  done
}

seconds() {  # seconds COMMAND...: the wall time of the command
  local start end
  start=$(date +%s.%N)
  "$@"
  end=$(date +%s.%N)
  echo "$start $end" | awk '{printf "%.3f", $2 - $1}'
}

one_each() {  # in the current folder
  local name
  while read -r name; do
    "$gamrec" "$name" < "$root/examples/gunboat.answers" > /dev/null 2>&1
  done < names
}
all_named() { xargs -a names "$gamrec" < answers > /dev/null 2>&1; }
from_mail() { "$gamrec" --mail=all.mbox < answers > /dev/null 2>&1; }

has_mail=0
[[ $("$gamrec" --help) == *--mail* ]] && has_mail=1

peak() {  # peak FOLDER FORM: the peak memory of the form's run there, in KiB
  (cd "$1" && rm -f g*.gam && /usr/bin/time -f %M -o peak.txt bash -c "$(declare -f "$2"); \
    gamrec=$gamrec root=$root $2" > /dev/null 2>&1 || true; tail -1 peak.txt)
}

printf '%-22s %10s %12s %14s %14s\n' form games "per game" "peak KiB" "at 1/4 games"
forms=(one_each all_named)
((has_mail)) && forms+=(from_mail)
make_games "$work/small" $((games / 4))
for form in "${forms[@]}"; do
  make_games "$work/$form" "$games"
  [[ $form == from_mail ]] && rm -f "$work/$form"/g*.sum
  time=$(cd "$work/$form" && seconds "$form")
  written=$(ls "$work/$form"/g*.gam 2>/dev/null | wc -l)
  per=$(echo "$time $games" | awk '{printf "%.2f ms", 1000 * $1 / $2}')
  if [[ $form == one_each ]]; then
    big=$(cd "$work/$form" && rm -f g000001.gam && /usr/bin/time -f %M -o peak.txt "$gamrec" g000001 < "$root/examples/gunboat.answers" > /dev/null 2>&1; tail -1 peak.txt)
    small=-  # one game a run
  else
    [[ $form == from_mail ]] && rm -f "$work/small"/g*.sum
    big=$(peak "$work/$form" "$form")
    small=$(peak "$work/small" "$form")
  fi
  printf '%-22s %10s %12s %14s %14s\n' "$form ($written filed)" "$games" "$per" "$big" "$small"
done

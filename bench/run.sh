#!/usr/bin/env bash
# Times gamrec's whole run (both passes, review and record) on generated
# summaries against `wc -l` reading the same file once, and reports the peak
# memory: one row for each shape of press (see bench/make_summary.py).
# Usage: bench/run.sh [MEGABYTES] [SHAPE[:unix|:latecr] ...]
# (default 100 MB and every shape, in the CR LF line ends of mail; SHAPE:unix
# writes bare line feeds, SHAPE:latecr too with one carriage return far down).
# The last row names the worst shape. GAMREC_BUILD names a build folder whose gamrec is
# timed as it is, e.g. one of older code; by default build/ is built and timed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
megabytes=${1:-100}
shift || true
shapes=("$@")
if ((${#shapes[@]} == 0)); then
  shapes=(sender sender:unix message near quoted inquote tabs tabs:unix long short short:unix
          tests cut capitals zeros indented mix mix:unix long:latecr mix:latecr)
fi
runs=${BENCH_RUNS:-9}
# shellcheck source=build.sh
source "$root/bench/build.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'ts030A,0,Necromancer\r\nzz999Z,0,end\r\n' > "$work/variant.h"
printf 'USEF,Golf judge\r\nZZZZ,end\r\n' > "$work/judge.h"

once() {  # wall time of one run of the command, in seconds
  local start end
  start=$(date +%s.%N)
  "$@" > /dev/null 2>&1 < answers.txt || true
  end=$(date +%s.%N)
  echo "$start $end" | awk '{print $2 - $1}'
}
min() { echo "$1 $2" | awk '{print ($1 < $2) ? $1 : $2}'; }
cd "$work"
# A file of Unix lines that a carriage return ends late is read with the line
# ends of mail: its lines join and the roster is not found, so the run ends
# with an error after reading both passes through. The answers go to the
# questions it asks first.
printf '\n\n\n\n\n\n\n\n' > answers.txt
printf '%-14s %8s %9s %7s %9s\n' shape "wc -l" gamrec ratio "peak KB"
worst= worstRatio=0
for entry in "${shapes[@]}"; do
  shape=${entry%%:*}
  lineEnds=
  [[ $entry == *:unix ]] && lineEnds=--unix
  [[ $entry == *:latecr ]] && lineEnds=--late-cr
  python3 "$root/bench/make_summary.py" bench.sum "$megabytes" --shape "$shape" $lineEnds
  sync  # the new file written out first, so that its writing does not run into the timings
  status=0
  "$build/gamrec" bench < answers.txt > screen.txt 2>/dev/null || status=$?
  if ((status != 0)) && [[ $entry != *:latecr || $status -ne 1 ]]; then
    tail -5 screen.txt
    exit 1
  fi
  cat bench.sum > /dev/null
  # The two take turns, so that a slow spell of the machine meets both.
  wc_time=999 run_time=999
  for ((i = 0; i < runs; i++)); do
    wc_time=$(min "$wc_time" "$(once wc -l bench.sum)")
    run_time=$(min "$run_time" "$(once "$build/gamrec" bench)")
  done
  /usr/bin/time -f "%M" -o peak.txt "$build/gamrec" bench > /dev/null 2>&1 < answers.txt || true
  ratio=$(echo "$run_time $wc_time" | awk '{printf "%.1f", $1 / $2}')
  printf '%-14s %8.3f %9.3f %7s %9s\n' "$entry" "$wc_time" "$run_time" "$ratio" "$(tail -1 peak.txt)"
  if awk "BEGIN {exit !($ratio > $worstRatio)}"; then worst=$entry worstRatio=$ratio; fi
done
printf '%-14s %26s\n' "worst: $worst" "$worstRatio"

#!/usr/bin/env bash
# Times gamrec's whole run (both passes, review and record) on a generated
# summary against `wc -l` reading the same file once, and reports the peak
# memory. Usage: bench/run.sh [MEGABYTES] [--unix] (default 100, with the CR LF
# line ends of mail; --unix writes bare line feeds).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
megabytes=${1:-100}
lineEnds=${2:-}
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target gamrec >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$root/bench/make_summary.py" "$work/bench.sum" "$megabytes" $lineEnds
printf 'ts030A,0,Necromancer\r\nzz999Z,0,end\r\n' > "$work/variant.h"
printf 'USEF,Golf judge\r\nZZZZ,end\r\n' > "$work/judge.h"

best() {  # best wall time of nine runs of the command, in seconds
  local best=999 start end
  for _ in 1 2 3 4 5 6 7 8 9; do
    start=$(date +%s.%N)
    "$@" > /dev/null 2>&1 < /dev/null || true
    end=$(date +%s.%N)
    best=$(echo "$start $end $best" | awk '{t = $2 - $1; print (t < $3) ? t : $3}')
  done
  echo "$best"
}
cd "$work"
"$root/build/gamrec" bench < /dev/null > screen.txt || { tail -5 screen.txt; exit 1; }
wc_time=$(best wc -l bench.sum)
run_time=$(best "$root/build/gamrec" bench)
/usr/bin/time -f "%M" -o "$work/peak.txt" "$root/build/gamrec" bench > /dev/null < /dev/null
peak=$(tail -1 "$work/peak.txt")
size=$(stat -c %s bench.sum)
echo "file: $size bytes"
echo "wc -l: ${wc_time}s  gamrec: ${run_time}s  ratio: $(echo "$run_time $wc_time" | awk '{printf "%.1f", $1 / $2}')"
echo "gamrec peak memory: ${peak} KB"

#!/usr/bin/env bash
# Builds the fuzz targets with clang and gives each a short run from the seed
# corpus; any finding fails. Skipped when clang or its libFuzzer is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-60}
if ! command -v clang++ >/dev/null; then
  echo "fuzz smoke skipped: no clang++"
  exit 0
fi
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  echo "fuzz smoke skipped: clang++ has no libFuzzer"
  exit 0
fi
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGAMREC_FUZZ=ON -DGAMREC_TESTS=OFF -DGAMREC_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target run_fuzz readers_fuzz record_fuzz mail_fuzz >/dev/null
for target in run_fuzz readers_fuzz record_fuzz mail_fuzz; do
  corpus="$build/corpus-$target"
  mkdir -p "$corpus"
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$corpus" "$root/fuzz/seeds" 2>&1 | tail -3
done
echo "fuzz smoke: 4 passed, 0 failed"

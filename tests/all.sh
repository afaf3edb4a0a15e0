#!/usr/bin/env bash
# Builds and runs every test: installs what is missing first (see
# tests/needs.sh), then, each in its own build folder (see CMakePresets.json),
#   linux     the normal build (with the AVX-512, AVX2 and SSE2 byte scans)
#   scalar    the byte scans built without vectors
#   sanitize  under AddressSanitizer + UndefinedBehaviorSanitizer
#   windows   the Windows build, cross-compiled, its tests run under Wine
#   packages  the Debian package and the Windows zip, each unpacked and run
#   fuzz      a short run of each fuzz target, when clang's libFuzzer is there
# tests/all.sh PART... runs only those. JOBS sets the parallel jobs (default: all
# cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# shellcheck source=needs.sh
source tests/needs.sh
parts=("$@")
((${#parts[@]})) || parts=(linux scalar sanitize windows packages fuzz)
jobs=${JOBS:-$(nproc)}

packages=()
for part in "${parts[@]}"; do
  case "$part" in
    linux | scalar | sanitize) packages+=("${gamrec_test_packages[@]}") ;;
    windows) packages+=("${gamrec_windows_packages[@]}") ;;
    packages) packages+=("${gamrec_test_packages[@]}" "${gamrec_windows_packages[@]}"
      "${gamrec_package_packages[@]}") ;;
    fuzz) packages+=("${gamrec_fuzz_packages[@]}") ;;
    *) echo "tests/all.sh: no part '$part' (linux scalar sanitize windows packages fuzz)" >&2
      exit 64 ;;
  esac
done
((${#packages[@]} == 0)) || need_packages "${packages[@]}"
if [[ " ${parts[*]} " == *" fuzz "* ]]; then
  runtime=$(fuzzer_runtime_package)
  [ -z "$runtime" ] || need_packages "$runtime"
fi

# Configures, builds and tests one preset.
preset() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j"$jobs" >/dev/null
  ctest --preset "$1" -j"$jobs"
}

for part in "${parts[@]}"; do
  echo "== $part"
  case "$part" in
    linux)
      preset default
      # Again with the AVX2 scans of processors without AVX-512, and with the
      # SSE2 scans of those without AVX2 (each only differs where the processor
      # has the one turned off).
      GAMREC_NO_AVX512=1 ctest --preset default -j"$jobs"
      GAMREC_NO_AVX2=1 ctest --preset default -j"$jobs"
      ;;
    scalar) preset scalar ;;
    sanitize) preset sanitize ;;
    windows) preset windows ;;
    packages) tests/packages.sh ;;
    fuzz) if [ -x fuzz/smoke.sh ]; then fuzz/smoke.sh; fi ;;
  esac
done

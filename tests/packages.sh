#!/usr/bin/env bash
# Makes the two packages with cpack and tries each as a keeper would. The
# Debian package (from build/) is unpacked into a scratch root: its gamrec
# gives its version, its man page reads, its dependencies are the C library's
# alone, and it runs the demo from the packaged examples. The Windows zip (from
# build-windows/) is unpacked: it holds gamrec.exe, the manual's text page, the
# README and the examples, and its gamrec.exe runs the demo under Wine. Each
# demo's record must be the golden demo1.gam, byte for byte. JOBS sets the
# parallel jobs of the builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${JOBS:-$(nproc)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
expected="$root/tests/golden/demo1/expected/demo1.gam"
version=$(sed -n 's/^project(gamrec VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
passed=0
failed=0
# check WHAT COMMAND...: runs the command, counts it passed or failed.
check() {
  if "${@:2}"; then passed=$((passed + 1)); else echo "FAIL $1"; failed=$((failed + 1)); fi
}
# demo WHERE GAMREC EXAMPLES [RUNNER]: the demo with that gamrec and examples,
# in a scratch folder WHERE; its record must be the golden one.
demo() {
  GAMREC=$2 GAMREC_EXAMPLES=$3 GAMREC_RUNNER=${4:-} GAMREC_DEMO_DIR="$scratch/$1" \
    examples/demo.sh > "$scratch/$1.out" 2>&1 || true
  tail -n 1 "$scratch/$1.out"
  cmp -s "$scratch/$1/demo1.gam" "$expected"
}

for preset in default windows; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs" >/dev/null
done
rm -rf build/packages build-windows/packages
(cd build && cpack -G DEB -B "$root/build/packages" >/dev/null)
(cd build-windows && cpack -G ZIP -B "$root/build-windows/packages" >/dev/null)
deb=$(ls "$root"/build/packages/gamrec_*.deb)
zip=$(ls "$root"/build-windows/packages/gamrec-*-windows-x86_64.zip)

echo "$deb:"
dpkg-deb -f "$deb" Package Version Architecture Depends
dpkg-deb -c "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
check "deb: depends on the C library alone, not '$depends'" \
  bash -c '[[ "$1" == "libc6 "* && "$1" != *,* ]]' - "$depends"
dpkg-deb -x "$deb" "$scratch/deb"
check "deb: gamrec --version" test "$("$scratch/deb/usr/bin/gamrec" --version)" = "gamrec $version"
check "deb: man gamrec" \
  bash -c 'MANWIDTH=80 man -M "$1" gamrec 2>/dev/null | grep -q "gamrec --check FILE"' - \
  "$scratch/deb/usr/share/man"
check "deb: the demo" demo deb-demo "$scratch/deb/usr/bin/gamrec" \
  "$scratch/deb/usr/share/doc/gamrec/examples"

echo "$zip:"
if command -v unzip >/dev/null; then unzip -l "$zip"; else cmake -E tar tvf "$zip"; fi
mkdir "$scratch/zip"
(cd "$scratch/zip" && cmake -E tar xf "$zip")
windows="$scratch/zip/$(basename "$zip" .zip)"
for file in gamrec.exe gamrec.txt README.md examples/demo1.sum examples/variant.h; do
  check "zip: $file" test -s "$windows/$file"
done
check "zip: the demo under Wine" demo zip-demo "$windows/gamrec.exe" "$windows/examples" \
  "$root/tests/wine.sh"

echo "packages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

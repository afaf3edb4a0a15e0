#!/usr/bin/env bash
# Makes the two packages with cpack and tries each as a keeper would. The
# Debian package (from build/) passes lintian without an error or a warning,
# and is unpacked into a scratch root: its gamrec gives its version, copyright
# and licence, its man page reads, its copyright file holds the licence, its
# dependencies are the C library's alone, bash-completion finds its completion,
# and it runs the demo from the packaged examples. The Windows zip (from
# build-windows/) is unpacked: it holds gamrec.exe, the manual's text page (no
# line wider than 80 columns), the README, NEWS, LICENSE and the examples, and
# its gamrec.exe gives its version and runs the demo under Wine. Each demo's
# record must be the golden demo1.gam, byte for byte.
#
# The packages are reproducible: every build and cpack here runs with
# SOURCE_DATE_EPOCH set to the commit's time and TZ=UTC, and both packages are
# made again, later, from a copy of the sources in another folder (the tool
# alone, without its tests); the two of each must be the same bytes, and no
# program may hold the path of its build. JOBS sets the parallel jobs of the
# builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${JOBS:-$(nproc)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
expected="$root/tests/golden/demo1/expected/demo1.gam"
version=$(sed -n 's/^project(gamrec VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
copyright=$(sed -n 's/^Copyright (c) //p' LICENSE | head -n 1)
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || stat -c %Y CMakeLists.txt)
export SOURCE_DATE_EPOCH TZ=UTC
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
# versionOf GAMREC [RUNNER]: the first three lines of its --version.
versionOf() { "${@:2}" "$1" --version | tr -d '\r' | head -n 3; }
expectedVersion=$(printf 'gamrec %s\nCopyright (C) %s\nLicense MIT: %s' "$version" "$copyright" \
  "<https://opensource.org/licenses/MIT>.")
# packages SOURCE OUT [CMAKE ARGUMENT...]: builds the default and windows
# presets of SOURCE and makes their packages in OUT.
packages() {
  local source=$1 out=$2 preset
  for preset in default windows; do
    (cd "$source" && cmake --preset "$preset" "${@:3}" >/dev/null &&
      cmake --build --preset "$preset" -j"$jobs" >/dev/null)
  done
  rm -rf "$out"
  (cd "$source/build" && cpack -G DEB -B "$out" >/dev/null)
  (cd "$source/build-windows" && cpack -G ZIP -B "$out" >/dev/null)
  rm -rf "$out/_CPack_Packages"
}

packages "$root" "$scratch/packages"
made=$(date +%s)
deb=$(ls "$scratch"/packages/gamrec_*.deb)
zip=$(ls "$scratch"/packages/gamrec-*-windows-x86_64.zip)
check "deb: named for version $version" test "$(basename "$deb")" = "gamrec_${version}_amd64.deb"
check "zip: named for version $version" test "$(basename "$zip")" = \
  "gamrec-$version-windows-x86_64.zip"

echo "$deb:"
dpkg-deb -f "$deb" Package Version Architecture Maintainer Depends
dpkg-deb -c "$deb"
check "deb: lintian finds no error and no warning" lintian --fail-on error,warning "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
check "deb: depends on the C library alone, not '$depends'" \
  bash -c '[[ "$1" == "libc6 "* && "$1" != *,* ]]' - "$depends"
check "deb: version $version" test "$(dpkg-deb -f "$deb" Version)" = "$version"
dpkg-deb -x "$deb" "$scratch/deb"
check "deb: gamrec --version" test "$(versionOf "$scratch/deb/usr/bin/gamrec")" = "$expectedVersion"
check "deb: man gamrec" \
  bash -c 'MANWIDTH=80 man -M "$1" gamrec 2>/dev/null | grep -q "gamrec --check FILE"' - \
  "$scratch/deb/usr/share/man"
check "deb: the man page of version $version" \
  bash -c 'MANWIDTH=80 man -M "$1" gamrec 2>/dev/null | tail -n 1 | grep -q "gamrec $2 "' - \
  "$scratch/deb/usr/share/man" "$version"
check "deb: the copyright file holds the licence" \
  bash -c 'grep -qx "Copyright: $2" "$1" && grep -qx "License: Expat" "$1" &&
    grep -q "^ THE SOFTWARE IS PROVIDED \"AS IS\"" "$1"' - \
  "$scratch/deb/usr/share/doc/gamrec/copyright" "$copyright"
check "deb: the changelog's latest entry is version $version" \
  bash -c 'zcat "$1" | head -n 1 | grep -q "^gamrec ($2) "' - \
  "$scratch/deb/usr/share/doc/gamrec/changelog.gz" "$version"
check "deb: bash-completion loads the completion" \
  bash -c 'source /usr/share/bash-completion/bash_completion && XDG_DATA_DIRS=$1
    _completion_loader gamrec  # 124: loaded, to be tried again
    complete -p gamrec | grep -q "complete -F _gamrec gamrec"' - \
  "$scratch/deb/usr/share"
check "deb: the completion completes" \
  env GAMREC_COMPLETION="$scratch/deb/usr/share/bash-completion/completions/gamrec" \
  bash tests/completion.sh
check "deb: the demo" demo deb-demo "$scratch/deb/usr/bin/gamrec" \
  "$scratch/deb/usr/share/doc/gamrec/examples"

echo "$zip:"
if command -v unzip >/dev/null; then unzip -l "$zip"; else cmake -E tar tvf "$zip"; fi
mkdir "$scratch/zip"
(cd "$scratch/zip" && cmake -E tar xf "$zip")
top=$(basename "$zip" .zip)
windows="$scratch/zip/$top"
for file in gamrec.exe gamrec.txt README.md NEWS examples/demo1.sum examples/variant.h; do
  check "zip: $file" test -s "$windows/$file"
done
check "zip: LICENSE" cmp -s "$windows/LICENSE" LICENSE
check "zip: gamrec.txt no wider than 80 columns" \
  bash -c '! tr -d "\r" < "$1" | awk "length > 80" | grep -q .' - "$windows/gamrec.txt"
check "zip: the README's Windows example runs $top\\gamrec.exe" \
  grep -qF "C:\\$top\\gamrec.exe" "$windows/README.md"
check "zip: gamrec.exe --version" test "$(versionOf "$windows/gamrec.exe" "$root/tests/wine.sh")" = \
  "$expectedVersion"
check "zip: the demo under Wine" demo zip-demo "$windows/gamrec.exe" "$windows/examples" \
  "$root/tests/wine.sh"

# Again, later, in another folder: the same packages, byte for byte.
echo "again in another folder:"
mkdir "$scratch/again"
# A zip keeps times to two seconds: the builds are further apart.
while (($(date +%s) < made + 3)); do sleep 1; done
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$scratch/again"
packages "$scratch/again" "$scratch/again-packages" -DGAMREC_TESTS=OFF
for package in "$deb" "$zip"; do
  check "$(basename "$package"): the same bytes from another build" \
    cmp "$package" "$scratch/again-packages/$(basename "$package")"
done
for program in "$scratch/deb/usr/bin/gamrec" "$windows/gamrec.exe"; do
  check "$(basename "$program"): no build path in it" \
    bash -c '! grep -aqF -e "$2" -e "$3" "$1"' - "$program" "$root" "$scratch"
done

echo "packages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

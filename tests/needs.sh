# The Debian packages that the project's scripts need, each named once, and
# the function that gets what is missing. Sourced by examples/demo.sh and
# tests/all.sh.

# Building the tool alone (examples/demo.sh).
gamrec_demo_packages=(cmake g++ make nlohmann-json3-dev)
# Its tests, in the Linux builds; Python's email package is what the mail
# decoder is checked against.
gamrec_test_packages=("${gamrec_demo_packages[@]}" libgtest-dev python3)
# The Windows build and its tests under Wine (GoogleTest from its sources).
gamrec_windows_packages=(cmake make g++-mingw-w64-x86-64-posix googletest nlohmann-json3-dev
  wine wine64 python3)
# The packages and what checks them: the Debian package's dependencies, the
# manual's text page for Windows, man for the installed page, Debian's checker
# of packages, bash-completion to find the completion, and git for the
# commit's time and files (the builds are made again from a copy).
gamrec_package_packages=(dpkg-dev file groff-base man-db lintian bash-completion git)
# The fuzz targets: clang, and its libFuzzer runtime (fuzzer_runtime_package).
gamrec_fuzz_packages=("${gamrec_demo_packages[@]}" clang)

# The package of the libFuzzer runtime that goes with the clang installed
# (libclang-rt-14-dev for clang 14), when the package lists know it; nothing
# where clang is missing or brings the runtime itself.
fuzzer_runtime_package() {
  command -v clang++ >/dev/null && command -v apt-cache >/dev/null || return 0
  local major
  major=$(clang++ -dumpversion 2>/dev/null | cut -d. -f1)
  [ -n "$major" ] || return 0
  apt-cache show "libclang-rt-$major-dev" >/dev/null 2>&1 && echo "libclang-rt-$major-dev"
  return 0
}

# Makes sure the Debian packages named are installed: as root it installs the
# missing ones with apt-get; for another user it says which are missing and the
# command that installs them, and ends the script. On a system without dpkg it
# trusts that the tools are there.
need_packages() {
  command -v dpkg-query >/dev/null || return 0
  local missing=() package
  for package in "$@"; do
    [[ " ${missing[*]} " == *" $package "* ]] && continue
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q ' ok installed$' ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if [ "$(id -u)" != 0 ]; then
    echo "$(basename "$0"): missing packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "$(basename "$0"): installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  if ! { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
    >/dev/null; then
    echo "$(basename "$0"): could not install ${missing[*]}" >&2
    exit 1
  fi
}

# The build whose gamrec a benchmark times (sourced, with `root` set to the
# source tree): GAMREC_BUILD names a build folder whose gamrec is timed as it
# is, e.g. one of older code; by default build/ is built and timed. Sets
# `build`.
if [[ -n ${GAMREC_BUILD:-} ]]; then
  build=$GAMREC_BUILD
else
  build=$root/build
  cmake -S "$root" -B "$build" >/dev/null
  cmake --build "$build" -j6 --target gamrec >/dev/null
fi

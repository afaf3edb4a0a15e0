# The binary under test, for the script tests (sourced): GAMREC names it, and
# GAMREC_RUNNER, when set, the program that runs it (tests/wine.sh for the
# Windows build). Sets `gamrec` and the array `runner`, so that a test runs
# "${runner[@]}" "$gamrec" ARGS...
gamrec=$(realpath "${GAMREC:?set GAMREC to the gamrec binary}")
runner=()
[ -n "${GAMREC_RUNNER:-}" ] && read -r -a runner <<< "$GAMREC_RUNNER"
[[ ${runner[0]:-} == */* ]] && runner[0]=$(realpath "${runner[0]}")

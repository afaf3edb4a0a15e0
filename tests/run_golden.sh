#!/usr/bin/env bash
# Runs every end-to-end case in tests/golden/ with the real binary in a scratch
# folder and compares the screen transcript (standard output), standard error,
# the exit status and every file the run leaves behind with the case's expected
# files, byte for byte.
#
# Every case starts from the bundled examples/variant.h and examples/judge.h.
# A case folder holds:
#   in/          further files of the working folder (summary, an own variant.h or
#                judge.h, an old record, ...)
#   omit         optional: names of bundled files to leave out, one per line
#   args         optional: the command-line arguments, on one line
#   answers      optional: the operator's answers, fed to standard input
#   env          optional: NAME=value lines, the run's environment beyond the
#                caller's (whose backup variables are always left out)
#   expected/    screen (the transcript), stderr (standard error, the scratch
#                folder's path written as <folder>), status (the exit status) and
#                every file the run creates or changes, e.g. demo1.gam
#
# Every record a case writes must also pass `gamrec --check`.
#
# GAMREC names the binary. UPDATE=1 rewrites expected/ from the actual run (read
# the diff before committing it).
set -u
here=$(cd "$(dirname "$0")" && pwd)
gamrec=$(realpath "${GAMREC:?set GAMREC to the gamrec binary}")
cases=${1:-$here/golden}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0

for dir in "$cases"/*/; do
  name=$(basename "$dir")
  work="$scratch/$name"
  start="$scratch/$name.start"
  mkdir -p "$work" "$start"
  cp "$here/../examples/variant.h" "$here/../examples/judge.h" "$start/"
  [ -d "$dir/in" ] && cp -R "$dir/in/." "$start/"
  if [ -f "$dir/omit" ]; then
    while read -r omitted; do [ -n "$omitted" ] && rm -f "$start/$omitted"; done < "$dir/omit"
  fi
  cp -R "$start/." "$work/"
  args=()
  [ -f "$dir/args" ] && read -r -a args < "$dir/args"
  answers=/dev/null
  [ -f "$dir/answers" ] && answers="$dir/answers"
  vars=()
  [ -f "$dir/env" ] && mapfile -t vars < "$dir/env"
  (cd "$work" && env -u VERSION_CONTROL -u SIMPLE_BACKUP_SUFFIX "${vars[@]}" \
    timeout 20 "$gamrec" "${args[@]}" < "$answers" > "$scratch/$name.screen" \
    2> "$scratch/$name.stderr-raw")
  echo $? > "$scratch/$name.status"
  folder=$(cd "$work" && pwd -P)
  sed "s|$folder|<folder>|g" "$scratch/$name.stderr-raw" > "$scratch/$name.stderr"

  if [ "${UPDATE:-0}" = 1 ]; then
    rm -rf "$dir/expected"
    mkdir -p "$dir/expected"
    cp "$scratch/$name.screen" "$dir/expected/screen"
    cp "$scratch/$name.stderr" "$dir/expected/stderr"
    cp "$scratch/$name.status" "$dir/expected/status"
    for f in "$work"/* "$work"/.[!.]*; do
      [ -e "$f" ] || continue
      base=$(basename "$f")
      if [ ! -e "$start/$base" ] || ! cmp -s "$f" "$start/$base"; then cp "$f" "$dir/expected/$base"; fi
    done
  fi

  problems=""
  cmp -s "$scratch/$name.screen" "$dir/expected/screen" || problems+=" screen"
  cmp -s "$scratch/$name.stderr" "$dir/expected/stderr" || problems+=" stderr"
  cmp -s "$scratch/$name.status" "$dir/expected/status" || problems+=" status"
  for f in "$dir"/expected/*; do
    base=$(basename "$f")
    case "$base" in screen|stderr|status) continue ;; esac
    cmp -s "$f" "$work/$base" || problems+=" $base"
    # What the run wrote is a file of its own, never a link to another.
    [ -L "$work/$base" ] && problems+=" link:$base"
  done
  # Nothing else may be created or changed: no stray record, no temporary file.
  for f in "$work"/* "$work"/.[!.]*; do
    [ -e "$f" ] || continue
    base=$(basename "$f")
    [ -e "$dir/expected/$base" ] && continue
    { [ -e "$start/$base" ] && cmp -s "$f" "$start/$base"; } || problems+=" unexpected:$base"
  done

  # Every record the run wrote reads back sound.
  for f in "$work"/*.[gG][aA][mM]; do
    [ -e "$f" ] || continue
    base=$(basename "$f")
    [ -e "$start/$base" ] && cmp -s "$f" "$start/$base" && continue
    verdict=$("$gamrec" --check "$f" 2>&1) && [[ "$verdict" == "$f: sound ("* ]] ||
      problems+=" check:$base"
  done

  if [ -z "$problems" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL $name:$problems"
    for stream in screen stderr; do
      if [[ "$problems" == *" $stream"* ]]; then
        diff <(cat -A "$dir/expected/$stream") <(cat -A "$scratch/$name.$stream") | head -20
      fi
    done
  fi
done

echo "golden: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

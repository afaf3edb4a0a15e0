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
#   posix-only   optional: the case needs a file name that only POSIX systems
#                allow (a control byte in it); skipped for a binary run by a
#                runner (the Windows build under Wine)
#   windows-only optional: the case shows what only the Windows build does
#                (paths with a backslash or a drive; the wildcards of the
#                command line, which it matches itself); run only for a
#                binary run by a runner
#   terminal     optional: the answers are typed at a terminal (a
#                pseudo-terminal made by script(1)) instead of coming from a
#                file; the screen and standard error still go to files.
#                Skipped where no pseudo-terminal can be had, and for a binary
#                run by a runner (Wine gives a Windows program no console of
#                a pseudo-terminal for its input)
#   expected/    screen (the transcript), stderr (standard error, the scratch
#                folder's path written as <folder>), status (the exit status) and
#                every file the run creates or changes, e.g. demo1.gam
#
# Every record a case writes must also pass `gamrec --check`.
#
# GAMREC names the binary. GAMREC_RUNNER, when set, runs it (tests/wine.sh runs a
# Windows build under Wine): `$GAMREC_RUNNER $GAMREC ARGUMENT...`, and
# `$GAMREC_RUNNER --path-of FOLDER` says how the binary sees FOLDER, for the
# <folder> of standard error. UPDATE=1 rewrites expected/ from the actual run
# (read the diff before committing it).
#
# The scratch folder's name holds letters beyond ASCII, as a keeper's folder may.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=binary.sh
source "$(dirname "$0")/binary.sh"
cases=${1:-$here/golden}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/gamrec-golden-été.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# A folder as the binary shows it, with the characters that sed would take for
# its own made plain.
shown_folder() {
  local folder
  folder=$(cd "$1" && pwd -P)
  ((${#runner[@]})) && folder=$("${runner[@]}" --path-of "$folder")
  printf '%s' "$folder" | sed 's/[][\\.*^$|/&]/\\&/g'
}
passed=0
failed=0
skipped=0
# Where no pseudo-terminal can be had (a chroot without /dev/pts), the cases
# typed at a terminal are skipped.
have_terminal=0
script -q -e -c true /dev/null > /dev/null 2>&1 && have_terminal=1

for dir in "$cases"/*/; do
  name=$(basename "$dir")
  # A case whose files only POSIX names can hold (a control byte in a name)
  # has no Windows counterpart.
  if [ -f "$dir/posix-only" ] && ((${#runner[@]})); then
    skipped=$((skipped + 1))
    continue
  fi
  if [ -f "$dir/windows-only" ] && ((!${#runner[@]})); then
    skipped=$((skipped + 1))
    continue
  fi
  if [ -f "$dir/terminal" ] && { ((!have_terminal)) || ((${#runner[@]})); }; then
    skipped=$((skipped + 1))
    continue
  fi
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
  if [ -f "$dir/terminal" ]; then
    # script(1) gives the run a terminal for its standard input and types
    # the answers there; the run's own status is kept apart from script's.
    command=$(printf '%q ' env -u VERSION_CONTROL -u SIMPLE_BACKUP_SUFFIX "${vars[@]}" \
      timeout --foreground 20 "${runner[@]}" "$gamrec" "${args[@]}")
    (cd "$work" && script -q -e -c "$command > $(printf '%q' "$scratch/$name.screen") \
      2> $(printf '%q' "$scratch/$name.stderr-raw"); echo \$? > $(printf '%q' "$scratch/$name.status")" \
      /dev/null < "$answers" > /dev/null 2>&1)
  else
    (cd "$work" && env -u VERSION_CONTROL -u SIMPLE_BACKUP_SUFFIX "${vars[@]}" \
      timeout 20 "${runner[@]}" "$gamrec" "${args[@]}" < "$answers" > "$scratch/$name.screen" \
      2> "$scratch/$name.stderr-raw")
    echo $? > "$scratch/$name.status"
  fi
  sed "s|$(shown_folder "$work")|<folder>|g" "$scratch/$name.stderr-raw" > "$scratch/$name.stderr"

  if [ "${UPDATE:-0}" = 1 ]; then
    rm -rf "$dir/expected"
    mkdir -p "$dir/expected"
    cp "$scratch/$name.screen" "$dir/expected/screen"
    cp "$scratch/$name.stderr" "$dir/expected/stderr"
    cp "$scratch/$name.status" "$dir/expected/status"
    for f in "$work"/* "$work"/.[!.]*; do
      [ -f "$f" ] || continue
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
    # A folder placed there (a Maildir) comes out as it went in, names and all.
    if [ -d "$f" ]; then
      { [ -d "$start/$base" ] && diff -r -q "$f" "$start/$base" >/dev/null; } ||
        problems+=" unexpected:$base"
      continue
    fi
    { [ -e "$start/$base" ] && cmp -s "$f" "$start/$base"; } || problems+=" unexpected:$base"
  done

  # Every record the run wrote reads back sound.
  for f in "$work"/*.[gG][aA][mM]; do
    [ -e "$f" ] || continue
    base=$(basename "$f")
    [ -e "$start/$base" ] && cmp -s "$f" "$start/$base" && continue
    verdict=$("${runner[@]}" "$gamrec" --check "$f" 2>&1) && [[ "$verdict" == "$f: sound ("* ]] ||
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

if [ "$skipped" -gt 0 ]; then
  echo "golden: $passed passed, $failed failed, $skipped skipped"
else
  echo "golden: $passed passed, $failed failed"
fi
[ "$failed" -eq 0 ]

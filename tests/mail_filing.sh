#!/usr/bin/env bash
# Filing games from mail, end to end with the real binary:
#   - the records filed from an mbox are byte for byte those filed from the
#     same summaries saved by hand;
#   - a second run on the same mail asks nothing, files nothing and changes
#     no file;
#   - a message over 64 MiB is passed over with a line, and the summaries
#     around it are filed.
# GAMREC names the binary; GAMREC_RUNNER, when set, runs it (tests/binary.sh).
set -u
# shellcheck source=binary.sh
source "$(dirname "$0")/binary.sh"
examples=$(cd "$(dirname "$0")/../examples" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() {  # check WHAT CONDITION...
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    echo "FAIL: $what"
    failed=$((failed + 1))
  fi
}
folder() {  # a working folder with the reference files
  mkdir -p "$work/$1"
  cp "$examples/variant.h" "$examples/judge.h" "$work/$1/"
}
games=(demo1 gunboat crusade)
answers=$(cat "$examples/demo1.answers" "$examples/gunboat.answers" "$examples/crusade.answers")

# The same summaries saved by hand, and in one mbox.
folder hand
folder mail
for game in "${games[@]}"; do
  cp "$examples/$game.sum" "$work/hand/"
  { cat "$examples/$game.sum"; echo; } >> "$work/mail/box.mbox"
done
(cd "$work/hand" && "${runner[@]}" "$gamrec" "${games[@]}" <<< "$answers" > /dev/null 2>&1)
(cd "$work/mail" && "${runner[@]}" "$gamrec" --mail=box.mbox <<< "$answers" > /dev/null 2>&1)
check "the mail's run ends written" test $? -eq 0
for game in "${games[@]}"; do
  check "$game.gam from the mail is the one from the summary saved by hand" \
    cmp -s "$work/hand/$game.gam" "$work/mail/$game.gam"
done

# Again on the same mail: nothing asked (no answers given), nothing changed.
state() { (cd "$work/mail" && find . -type f -print0 | sort -z | xargs -0 ls -l --time-style=full-iso &&
  cat ./*.sum ./*.gam | cksum); }
before=$(state)
(cd "$work/mail" && "${runner[@]}" "$gamrec" --mail=box.mbox < /dev/null > screen 2> stderr)
check "a second run ends with status 0" test $? -eq 0
check "a second run files nothing" grep -q "3 games: 3 already filed" "$work/mail/stderr"
check "a second run shows no question" test ! -s "$work/mail/screen"
rm -f "$work/mail/screen" "$work/mail/stderr"
check "a second run changes no file" test "$before" = "$(state)"

# A message over 64 MiB between two summaries.
folder big
{
  cat "$examples/demo1.sum"
  echo
  echo "From big@example.org  Mon Jan  1 00:00:00 2024"
  echo "Subject: an archive"
  echo
  head -c $((65 * 1024 * 1024)) /dev/zero | tr '\0' 'x' | fold -w 72
  printf '\n\n'
  cat "$examples/gunboat.sum"
} > "$work/big/box.mbox"
(cd "$work/big" && "${runner[@]}" "$gamrec" --mail=box.mbox <<< "usef" > /dev/null 2> stderr)
check "the mail with a long message ends written" test $? -eq 0
check "the long message is passed over with a line" grep -q "message 2 .*passed over" "$work/big/stderr"
check "the summaries around it are filed" test -f "$work/big/demo1.gam" -a -f "$work/big/gunboat.gam"

echo "mail filing: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

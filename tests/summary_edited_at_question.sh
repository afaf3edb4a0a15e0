#!/usr/bin/env bash
# A summary that the keeper edits while the tool waits at a question is filed as
# it is read then. The first pass notes the long press archive as lines that the
# second pass may jump over; while the participants question waits, the summary
# is changed to the same game with a shorter archive and one more press line:
#   in place:  rewritten through the same file, which the second pass then
#              reads: the run must end as a run on the new summary does;
#   renamed:   replaced by another file, while the tool still holds the one it
#              opened: the run must end as a run on the old summary does;
#   keptTime:  rewritten in place to the same size, one archive line made a
#              press line, with its time of writing kept (cp -p): only the
#              time of its last change tells, and the run must end as a run on
#              the new summary does.
# Each is compared with a plain run on that summary, given the same answers:
# the record, the screen, standard error and the exit status.
set -u
# shellcheck source=binary.sh
source "$(dirname "$0")/binary.sh"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null; rm -rf "$work"' EXIT

# The game, with an archive of $1 lines; "press" adds a press line near its
# end, "samesize" puts one in place of an archive line, to the same length.
summary() {
  cat <<'EOF'
Summary of game 'trio' through F1907. (EP#318)

Master:   Dana Whitfield        dwhit@golf.example.edu
Austria:  Marco Bellini         mbellini@uni.example.it
England:  Tom Hargreaves        thar@mail.example.co.uk
France:   Claire Dumont         cdumont@lab.example.fr
Germany:  Jens Albrecht         jalb@tu.example.de
Italy:    Paolo Ferri           pferri@poli.example.it
Russia:   Igor Petrov           ipetrov@univ.example.ru
Turkey:   Sam Whitaker          swhit@bigco.example.com

Game parameters:
Fullname: Silent Running
Variant: Standard, Gunboat
Press:   None, No Partial.
Level:   Expert.
BN: 1187
GAME STARTED: Tue Apr  2 18:00:00 1996
GAME TERMINATED: Sat Mar  8 23:10:44 1997

EOF
  local i line
  for ((i = 1; i <= $1; i++)); do
    line="Austria to England: the fleet in the channel stays where it is, word $i"
    if [ "${2:-}" = samesize ] && [ "$i" = $(($1 - 2)) ]; then
      printf '%-*s\n' "${#line}" "  Press: kept by the master alone."
    else
      echo "$line"
    fi
    [ "${2:-}" = press ] && [ "$i" = $(($1 - 2)) ] && echo "  Press: kept by the master alone."
  done
  cat <<'EOF'

Historical supply center summary

     A B B B B B C D E G H K L L M M M N N P P R R S S S S S S T T V V W
     n e e r u u o e d r o i o v a o u a o a o o u e e m p t w r u e i a
     k l r e d l n n i e l e n p r s n p r r r m m r v y a P e i n n e r
1901 T . G F A T T G E . G G E E F R G I E F F I R A R T F R R A I I A R
1902 T E G F A T T G E A G G E E F R G I E F F I R A R T F R R A I I A R
1903 T E G F R T T G E A G G E E F R G I E F F I R T R T F R R A I I A R
1904 T E G F R T T G E T G G E E F R G I R F F I R T R T F R R I I I A R
1905 T E G F R T T G E T G G E E F R G I R F F I R T R T F R R I I I R R
1906 T E R F R R T R E T G G E E F R G I R F F I R T R T F R R I I I R R
1907 R E R F R R R R E T G R E E F R R I R F F I R R R T F R R R I I R R
EOF
}
answers=$'R\nusef\n'
summary 20000 > "$work/old.sum"
summary 200 press > "$work/new.sum"
summary 20000 samesize > "$work/samesize.sum"
if [ "$(wc -c < "$work/old.sum")" != "$(wc -c < "$work/samesize.sum")" ]; then
  echo "FAIL: the summary rewritten to the same size is not"
  exit 1
fi

# A folder with the summary `$2` as trio.sum, written an hour ago so that its
# stamp can be trusted and the notes are used.
folder() {
  mkdir "$1"
  cp "$here/../examples/variant.h" "$here/../examples/judge.h" "$1/"
  cp "$2" "$1/trio.sum"
  touch -d '-1 hour' "$1/trio.sum"
}

# A plain run in $1 on its summary.
plainRun() {
  (cd "$1" && printf '%s' "$answers" | "${runner[@]}" "$gamrec" trio > screen.txt 2> stderr.txt
   echo $? > status)
}

# A run in $1 that waits at the participants question while `$2` changes the
# summary, and then gets the answers.
editedRun() {
  local dir=$1 edit=$2 pid
  mkfifo "$dir/answers"
  (cd "$dir" && "${runner[@]}" "$gamrec" trio < answers > screen.txt 2> stderr.txt; echo $? > status) &
  pid=$!
  exec 3> "$dir/answers"  # hold the input open: the tool waits at its first question
  for _ in $(seq 100); do
    grep -q "no points were awarded:" "$dir/screen.txt" 2>/dev/null && break
    sleep 0.1
  done
  sleep 0.2
  grep -q "no points were awarded:" "$dir/screen.txt" || echo "FAIL: the question never came"
  "$edit" "$dir"
  printf '%s' "$answers" >&3
  exec 3>&-
  wait "$pid"
  rm "$dir/answers"
}
inPlace() { cat "$work/new.sum" > "$1/trio.sum"; }
renamed() { cp "$work/new.sum" "$1/next.sum" && mv "$1/next.sum" "$1/trio.sum"; }
keptTime() {
  cp "$work/samesize.sum" "$1/same.sum"
  touch -r "$1/trio.sum" "$1/same.sum"
  cp -p "$1/same.sum" "$1/trio.sum"
  rm "$1/same.sum"
}

passed=0
failed=0
# edit: the way the summary changes; filedAs: the summary the run must end as.
for entry in inPlace:new renamed:old keptTime:samesize; do
  edit=${entry%%:*} filedAs=${entry##*:}
  folder "$work/$edit" "$work/old.sum"
  editedRun "$work/$edit" "$edit"
  folder "$work/$edit-plain" "$work/$filedAs.sum"
  plainRun "$work/$edit-plain"
  problems=""
  for f in trio.gam screen.txt stderr.txt status; do
    cmp -s "$work/$edit/$f" "$work/$edit-plain/$f" || problems+=" $f"
  done
  # The runs must have filed the game, the two summaries' press lines apart.
  grep -q "^0$" "$work/$edit/status" || problems+=" (exit $(cat "$work/$edit/status"))"
  if grep -q "kept by the master" "$work/$edit/screen.txt"; then shown=new; else shown=old; fi
  [ "$shown" = "${filedAs/samesize/new}" ] || problems+=" (the $shown press lines shown)"
  if [ -z "$problems" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: summary edited at a question, $edit:$problems"
    diff "$work/$edit-plain/screen.txt" "$work/$edit/screen.txt" | tail -5
  fi
done
echo "summary edited at a question: $passed passed, $failed failed"
[ "$failed" = 0 ]

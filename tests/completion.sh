#!/usr/bin/env bash
# The bash completion (completion/gamrec, or GAMREC_COMPLETION), tried in a
# real bash in a folder of summaries in several letter cases, a record, mail
# and a folder named like a summary:
#   - sourced, it registers itself: `complete -p gamrec`;
#   - its function, handed a partial word as readline hands it over (the words
#     split where COMP_WORDBREAKS splits them, "=" among them), offers what
#     that word may become;
#   - typed at an interactive bash on a pseudo-terminal (script(1)), TAB
#     completes the word on the line (skipped where no pseudo-terminal can be
#     had).
set -u
here=$(cd "$(dirname "$0")" && pwd)
completion=$(realpath "${GAMREC_COMPLETION:-$here/../completion/gamrec}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch demo1.sum Demo2.Sum GUNBOAT.SUM 'two words.sum' .hidden.sum .sum notes.txt old.gam box.mbox
mkdir Maildir folder.sum
passed=0
failed=0
skipped=0
pass() { passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

# shellcheck source=../completion/gamrec
source "$completion"
registered=$(complete -p gamrec 2>&1)
if [[ $registered =~ ^complete\ .*-F\ ([^ ]+)\ gamrec$ ]]; then
  function=${BASH_REMATCH[1]}
  pass
else
  fail "complete -p gamrec gives '$registered'"
  function=_gamrec
fi

# offers 'WORD...' 'OFFER...': the words of the line, split as readline splits
# them, the last being the partial word ("" for a new one), and what the
# completion must offer for it, sorted, each once.
offers() {
  local words=() offer
  read -r -a words <<< "$1"
  [[ $1 == *" " ]] && words+=("")
  COMP_WORDS=("${words[@]}")
  COMP_CWORD=$((${#words[@]} - 1))
  COMP_LINE=$1
  COMP_POINT=${#1}
  COMPREPLY=()
  "$function" gamrec "${words[COMP_CWORD]}" "${words[COMP_CWORD - 1]}" 2>/dev/null
  offer=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort -u | paste -sd ' ')
  [ "$offer" = "$2" ] && pass || fail "'$1' offers '$offer', not '$2'"
}
offers "gamrec " 'Demo2 GUNBOAT demo1 two\ words'
offers "gamrec de" "Demo2 demo1"
offers "gamrec DE" "Demo2 demo1"
offers "gamrec gunboat demo" "Demo2 demo1"  # every game operand
offers "gamrec --b" "--backup --backup="
offers "gamrec --backup = nu" "numbered"
offers "gamrec --backup = " "existing never nil none numbered off simple t"
offers "gamrec --backup=s" "simple"  # where "=" breaks no words
offers "gamrec --ch" "--check"
offers "gamrec -n --check o" "old.gam"
offers "gamrec --check demo1.gam --ch" "--check"
offers "gamrec --json n" "notes.txt"
offers "gamrec --mail = M" "Maildir"
offers "gamrec --mail b" "box.mbox"
offers "gamrec -S " ""
offers "gamrec --suffix = " ""
offers "gamrec -- --" ""
offers "gamrec -- G" "GUNBOAT"
offers "gamrec nosuch" ""

# At an interactive bash, TAB completes the word and Enter runs the line: a
# stand-in for gamrec prints the words it was given, after a mark ("ran:")
# that its own echoed definition does not hold.
if ! script -q -e -c true /dev/null > /dev/null 2>&1; then
  echo "skipped: no pseudo-terminal here for script(1)"
  skipped=$((skipped + 1))
else
  typed=$'gamrec --backup=nu\t\ngamrec gun\t\ngamrec --dry\t\ngamrec tw\t\ngamrec --mail=Mail\t\nexit\n'
  words=$(
    {
      printf 'source %q\ngamrec() { printf "\\162an:%%s|" "$@"; echo; }\n' "$completion"
      printf '%s' "$typed"
    } | TERM=dumb timeout 20 script -q -c "bash --norc --noprofile -i" /dev/null |
      tr -d '\r' | grep -ao 'ran:.*' | paste -sd ' '
  )
  expected='ran:--backup=numbered| ran:GUNBOAT| ran:--dry-run| ran:two words|'
  expected+=' ran:--mail=Maildir/|'
  [ "$words" = "$expected" ] && pass || fail "typed with TAB, the lines ran as '$words'"
fi

echo "completion: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]

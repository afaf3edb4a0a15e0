#!/usr/bin/env bash
# Checks the tool's decoder against Python's email package: the text each
# takes from every message of the mail fixtures must be the same bytes.
# DECODED_TEXT is the tool's program (through GAMREC_RUNNER, as for a cross
# build), PYTHON the interpreter.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=${PYTHON:-python3}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$here"
fixtures=(*.eml *.mbox)
# shellcheck disable=SC2086
${GAMREC_RUNNER:-} "$DECODED_TEXT" "${fixtures[@]}" >"$scratch/ours"
"$python" "$here/decoded_text.py" "${fixtures[@]}" >"$scratch/python"
if ! cmp -s "$scratch/ours" "$scratch/python"; then
  diff -a "$scratch/python" "$scratch/ours" | head -40
  echo "decoder check: 0 passed, 1 failed"
  exit 1
fi
echo "decoder check: the texts of ${#fixtures[@]} mail files agree"
echo "decoder check: 1 passed, 0 failed"

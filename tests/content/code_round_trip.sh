#!/usr/bin/env bash
# A code changed in assets/codes.json must change the lock, the clue drawn and the walkthrough
# together, and the tests must tell when only the table moved. In a copy of the tree, two dials
# of the crab box's code change places, and two presses of the keypad's (the same taps in all,
# so the walkthrough's time played stays the same):
# - before the art scripts run, the lock test that reads the code back from the drawing fails;
# - after them, the clue's pictures differ from the committed ones and the lock test passes;
# - the walkthrough made again with the new code differs from the committed one and plays
#   through on the copy's content.
# usage: code_round_trip.sh QS_TESTS QUARVEL_SCRIPT
set -euo pipefail
tests=$1 script=$2
dial_lock=Symbol178_68 sequence_lock=Symbol194_402
root="$(cd "$(dirname "$0")/../.." && pwd)"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
cd "$root"
cp -r assets docs src tools "$copy"/
mkdir -p "$copy/tests/scripts"
cp tests/scripts/walkthrough.txt "$copy/tests/scripts/"
python3 tests/content/walkthrough_boards.py save "$copy/moves.json"

cd "$copy"
python3 - "$dial_lock" "$sequence_lock" <<'PY'
import json, sys
path = "assets/codes.json"
with open(path) as f:
    codes = json.load(f)
for code in (codes["dials"][sys.argv[1]], codes["sequences"][sys.argv[2]]):
    assert code[0] != code[1], code
    code[0], code[1] = code[1], code[0]
with open(path, "w") as f:
    json.dump(codes, f, indent=2)
PY
lock_test() {
  QUARVEL_TEST_ASSETS="$copy/assets" "$tests" --gtest_filter="$1" >"$copy/lock.log" 2>&1
}
dial_test="DialLocks/EachDialLock.*/$dial_lock" sequence_test="SequenceLocks/EachSequenceLock.*/$sequence_lock"
for t in "$dial_test" "$sequence_test"; do
  if lock_test "$t"; then
    echo "$t passes with a code its clue does not draw" >&2
    exit 1
  fi
done
while read -r art; do python3 "tools/art/$art.py"; done <tools/art/order.txt >"$copy/art.log" 2>&1 ||
  { cat "$copy/art.log"; exit 1; }
if diff -r -q "$root/assets/pictures" assets/pictures >/dev/null; then
  echo "the art scripts drew the same clue for another code" >&2
  exit 1
fi
lock_test "$dial_test:$sequence_test" ||
  { cat "$copy/lock.log"; echo "a lock refuses the code its clue now draws" >&2; exit 1; }
python3 "$root/tests/content/walkthrough_boards.py" write moves.json
if cmp -s "$root/tests/scripts/walkthrough.txt" tests/scripts/walkthrough.txt; then
  echo "the walkthrough does not follow the code" >&2
  exit 1
fi
"$script" --assets assets --store "$copy/store" tests/scripts/walkthrough.txt >"$copy/play.log" 2>&1 ||
  { tail -20 "$copy/play.log"; echo "the walkthrough made for the new code does not play through" >&2; exit 1; }
echo "two codes changed: the locks, their clues and the walkthrough followed them"

#!/usr/bin/env bash
# Under umask 000 the files oiljet writes are not writable by others: the bot's report and a
# screenshot are 0644, the saved progress and the service record 0600, the data folder 0700.
# Usage: FileModes.sh OILJET RESOURCES WORK
set -u
oiljet=$1 resources=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
umask 000
OILJET_AUDIO=null "$oiljet" --headless --autoplay --stages 1 --seed 3 --resources "$resources" \
  --data-dir "$work/data" --report "$work/report.jsonl" --screenshot "$work/shot.png" --at 1 \
  >"$work/log" 2>&1 || { cat "$work/log" >&2; echo "oiljet failed" >&2; exit 1; }
status=0
check() {
  local got
  got=$(stat -c %a "$1")
  [ "$got" = "$2" ] || { echo "$1 is $got, not $2" >&2; status=1; }
}
check "$work/report.jsonl" 644
check "$work/shot.png" 644
check "$work/data" 700
check "$work/data/prefs.json" 600
check "$work/data/analytics.jsonl" 600
exit $status

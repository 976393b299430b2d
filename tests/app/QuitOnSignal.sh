#!/usr/bin/env bash
# Starts oiljet headless on a long run, sends it SIGTERM once it runs, and checks that it quits as
# a clean quit does: exit code 0, the saved record flushed to prefs.json, the signal in the log.
# Usage: QuitOnSignal.sh OILJET RESOURCES WORK
set -u
oiljet=$1 resources=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
"$oiljet" --headless --seconds 100000 --resources "$resources" --data-dir "$work/data" \
  >"$work/log" 2>&1 &
pid=$!
# The game handles the signals from its start; wait (at most 30 s) until it runs its frames.
for _ in $(seq 600); do
  grep -q "running the game headless" "$work/log" && break
  sleep 0.05
done
kill -TERM "$pid"
wait "$pid"
code=$?
fail() {
  echo "$1" >&2
  cat "$work/log" >&2
  exit 1
}
[ "$code" -eq 0 ] || fail "oiljet exited $code on SIGTERM, not 0"
grep -q "quitting on SIGTERM" "$work/log" || fail "the log does not name SIGTERM"
grep -q '"PermanentStore"' "$work/data/prefs.json" 2>/dev/null ||
  fail "no saved record in prefs.json"
echo "SIGTERM: exit code 0, record saved"

#!/bin/sh
# peak_memory.sh [OILJET] [SECONDS] [RUNS]: peak resident size of the game in a window (under
# Xvfb, drawn by llvmpipe) and headless, each run SECONDS long (default 10) in a fresh data folder,
# RUNS times (default 3); prints every run's figure and the lowest, median and highest, in MiB, from
# `/usr/bin/time -v`. The windowed run is ended by SIGTERM, as closing the window is. Needs Xvfb
# and GNU time; says so and fails when either is missing.
set -e
oiljet=${1:-build/release/app/oiljet}
seconds=${2:-10}
runs=${3:-3}
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "peak_memory.sh: Xvfb is not installed (apt-get install xvfb); no windowed figure" >&2
  exit 1
fi
if [ ! -x /usr/bin/time ]; then
  echo "peak_memory.sh: /usr/bin/time (GNU time) is not installed (apt-get install time)" >&2
  exit 1
fi
dir=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT

# A display number no other server holds.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 540x960x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
xvfb=$!
i=0
while [ ! -e "/tmp/.X11-unix/X$display" ]; do
  i=$((i + 1))
  if [ $i -gt 50 ] || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "peak_memory.sh: Xvfb :$display did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done

peak() {
  sed -n 's/.*Maximum resident set size (kbytes): //p' "$dir/time.log" |
    awk '{ printf "%.1f", $1 / 1024 }'
}
report() {
  echo "$1" | tr ' ' '\n' | sed '/^$/d' | sort -n |
    awk -v label="$2" '{ v[NR] = $1; all = all " " $1 }
      END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%s peak RSS%s MiB (lowest %s, median %.1f, highest %s)\n", label, all, v[1], m, v[NR] }'
}

windowed=""
headless=""
n=0
while [ $n -lt "$runs" ]; do
  rm -rf "$dir/data"
  DISPLAY=":$display" /usr/bin/time -v -o "$dir/time.log" \
    timeout -s TERM "$seconds" "$oiljet" --data-dir "$dir/data" >/dev/null 2>&1 || true
  windowed="$windowed $(peak)"
  rm -rf "$dir/data"
  /usr/bin/time -v -o "$dir/time.log" "$oiljet" --headless --seconds "$seconds" \
    --screenshot "$dir/f.png" --at $((seconds - 1)) --data-dir "$dir/data" >/dev/null 2>&1
  headless="$headless $(peak)"
  n=$((n + 1))
done
report "$windowed" "windowed (Xvfb, ${seconds} s):"
report "$headless" "headless (${seconds} s game time, picture at $((seconds - 1)) s):"

#!/bin/sh
# first_picture.sh [OILJET] [RUNS]: wall time of the first picture, `oiljet --headless
# --screenshot f.png --at 0`, with the shader cache cold (MESA_SHADER_CACHE_DISABLE=true) and
# warm, each in a fresh data folder; prints the fastest and the median of RUNS runs (default 15)
# in milliseconds. Uses hyperfine when it is installed.
set -e
oiljet=${1:-build/release/app/oiljet}
runs=${2:-15}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
shot() {
  rm -rf "$dir/data"
  "$oiljet" --headless --screenshot "$dir/f.png" --at 0 --data-dir "$dir/data" >/dev/null 2>&1
}
measure() {
  label=$1
  if command -v hyperfine >/dev/null 2>&1; then
    hyperfine -N --runs "$runs" --warmup 2 --export-json "$dir/h.json" \
      "env $2 $oiljet --headless --screenshot $dir/f.png --at 0 --data-dir $dir/data" >/dev/null
    python3 -c "import json,sys; r=json.load(open('$dir/h.json'))['results'][0]; \
print('%s fastest %.0f ms, median %.0f ms' % ('$label', r['min']*1e3, r['median']*1e3))"
    return
  fi
  shot
  times=""
  i=0
  while [ $i -lt "$runs" ]; do
    start=$(date +%s%N)
    env $2 sh -c "rm -rf '$dir/data'; '$oiljet' --headless --screenshot '$dir/f.png' --at 0 --data-dir '$dir/data' >/dev/null 2>&1"
    end=$(date +%s%N)
    times="$times $(( (end - start) / 1000000 ))"
    i=$((i + 1))
  done
  echo "$times" | tr ' ' '\n' | sed '/^$/d' | sort -n |
    awk -v label="$label" '{ t[NR] = $1 } END { printf "%s fastest %d ms, median %d ms\n", label, t[1], t[int((NR + 1) / 2)] }'
}
measure "cold shader cache:" "MESA_SHADER_CACHE_DISABLE=true"
measure "warm shader cache:" "MESA_SHADER_CACHE_DISABLE=false"

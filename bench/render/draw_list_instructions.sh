#!/bin/sh
# draw_list_instructions.sh [BUILD_DIR]: instructions of one draw-list build in each scene of
# render_scenes, counted by callgrind inside DrawListBuilder::Build over 100 and over 300 frames
# after the scene has settled; the difference over 200 is one build. Needs valgrind. The counts
# go to a folder of their own, so that runs side by side do not mix.
set -e
build=${1:-build/release}
out=$(mktemp -d "${TMPDIR:-/tmp}/draw-list-XXXXXX")
trap 'rm -rf "$out"' EXIT
for scene in idle busy stage20 donuts run; do
  for n in 100 300; do
    valgrind --tool=callgrind --callgrind-out-file="$out/$scene-$n.out" \
      --toggle-collect='engine::render::DrawListBuilder::Build*' \
      "$build/bench/render_scenes" $scene $n >/dev/null 2>&1
  done
  a=$(awk '/^summary/ {print $2}' "$out/$scene-100.out")
  b=$(awk '/^summary/ {print $2}' "$out/$scene-300.out")
  echo "$scene $(( (b - a) / 200 ))"
done

#!/usr/bin/env bash
# The aquarium's bubbling: a low water hum with small bubbles rising through it.
# bake: loop=24 xfade=1.5 target=-24
# Writes LOOP + XFADE seconds to the file given; the bake cuts and crossfades it into a loop.
# Every random choice comes from a fixed seed, so a bake gives the same sound each time.
set -euo pipefail
OUT=$1
RATE=${RATE:-48000}
LENGTH=25.5          # loop plus crossfade
BUBBLE_SPAN=23       # bubbles start before this, so none falls in the crossfade
BUBBLES=46
RANDOM=17

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# The hum: brown noise kept under a few hundred hertz, breathing slowly (periods that divide the loop).
# Each side takes its own stretch of one noise, so the water sounds wide rather than centred.
sox -R -n -r "$RATE" -c 1 "$TMP/noise.wav" synth "$(awk -v l="$LENGTH" 'BEGIN { print 2 * l }')" brownnoise
sox "$TMP/noise.wav" "$TMP/left.wav" trim 0 "$LENGTH"
sox "$TMP/noise.wav" "$TMP/right.wav" trim "$LENGTH" "$LENGTH"
sox -M "$TMP/left.wav" "$TMP/right.wav" "$TMP/bed.wav" \
  highpass 70 lowpass 420 lowpass 420 tremolo 0.125 18 gain -6

# A bubble is a short sine whose pitch rises as it shrinks, dying away fast.
inputs=(-v 1 "$TMP/bed.wav")
for ((i = 0; i < BUBBLES; i++)); do
  start=$(awk -v r=$RANDOM -v s=$BUBBLE_SPAN 'BEGIN { printf "%.3f", 0.2 + r / 32767 * (s - 0.2) }')
  base=$((380 + RANDOM % 700))
  top=$((base * (150 + RANDOM % 80) / 100))
  dur=$(awk -v r=$RANDOM 'BEGIN { printf "%.3f", 0.035 + r / 32767 * 0.05 }')
  vol=$(awk -v r=$RANDOM 'BEGIN { printf "%.2f", 0.12 + r / 32767 * 0.3 }')
  pan=$((RANDOM % 2))
  remix="1v1 1v0.55"
  [ "$pan" = 1 ] && remix="1v0.55 1v1"
  sox -n -r "$RATE" -c 1 "$TMP/b$i.wav" synth "$dur" sine "$base/$top" \
    fade q 0.004 "$dur" "$(awk -v d="$dur" 'BEGIN { printf "%.3f", d * 0.8 }')" \
    remix $remix pad "$start" reverb 30 50 40 
  inputs+=(-v "$vol" "$TMP/b$i.wav")
done
sox -m "${inputs[@]}" "$OUT" trim 0 "$LENGTH"

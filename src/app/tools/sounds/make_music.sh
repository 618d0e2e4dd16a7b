#!/usr/bin/env bash
# Synthesises the game's music loops and UI sounds with sox into data/sounds/ (44.1 kHz, 16-bit,
# mono), the same files every run (-R). Each loop is a little piece of our own: a melody over
# chords, a bass and light drums, built note by note from sine, triangle, square, pluck and noise
# tones; nothing is sampled. Each loop ends where it starts, so it repeats without a seam.
# Levels leave headroom: music peaks at -9 dBFS and UI sounds at -7 dBFS, so effects over the music
# stay below full scale.
# Usage: make_music.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../../.." && pwd)
"$root/scripts/deps" sox
out=${1:-$root/data/sounds}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fmt=(-r 44100 -b 16 -c 1)

# freq NOTE: the frequency of a note name such as C4, F#5 or Bb3 (A4 = 440 Hz).
freq() {
  awk -v n="$1" 'BEGIN {
    split("C C# D D# E F F# G G# A A# B", names, " ")
    for (i = 1; i <= 12; i++) semi[names[i]] = i - 1
    semi["Db"] = 1; semi["Eb"] = 3; semi["Gb"] = 6; semi["Ab"] = 8; semi["Bb"] = 10
    oct = substr(n, length(n), 1); name = substr(n, 1, length(n) - 1)
    midi = 12 * (oct + 1) + semi[name]
    printf "%.3f", 440 * 2 ^ ((midi - 69) / 12)
  }'
}
# secs BEATS: beats at the current tempo, in seconds.
secs() { awk -v b="$1" -v t="$bpm" 'BEGIN { printf "%.5f", b * 60 / t }'; }

# note INSTRUMENT NOTE SECONDS: one note's file (made once and reused), its name on stdout.
note() {
  local inst=$1 n=$2 len=$3 f file
  file="$work/n_${inst}_${n}_${len}.wav"
  if [ ! -f "$file" ]; then
    if [ "$n" = r ]; then
      sox -R -n "${fmt[@]}" "$file" trim 0 "$len"
    else
      f=$(freq "$n")
      local rel
      rel=$(awk -v l="$len" 'BEGIN { printf "%.5f", l * 0.45 }')
      case $inst in
      lead) # a soft flute: triangle with a sine an octave up and a slow vibrato
        sox -R -n "${fmt[@]}" "$file" synth "$len" triangle "$f" sine "$(awk -v f="$f" 'BEGIN{print f*2}')" \
          remix 1v0.8,2v0.2 tremolo 5 12 lowpass 3500 fade q 0.02 "$len" "$rel" ;;
      bell) # a music box: sine with a fast decay
        sox -R -n "${fmt[@]}" "$file" synth "$len" sine "$f" sine "$(awk -v f="$f" 'BEGIN{print f*3}')" \
          remix 1v0.85,2v0.15 fade p 0.003 "$len" "$(awk -v l="$len" 'BEGIN{print l*0.95}')" ;;
      pluck) # chords: a plucked string
        sox -R -n "${fmt[@]}" "$file" synth "$len" pluck "$f" fade p 0.002 "$len" "$rel" ;;
      pad) # a warm pad: two detuned triangles, slow in and out
        sox -R -n "${fmt[@]}" "$file" synth "$len" triangle "$f" triangle "$(awk -v f="$f" 'BEGIN{print f*1.004}')" \
          remix 1v0.5,2v0.5 lowpass 1800 fade h "$(awk -v l="$len" 'BEGIN{print l*0.25}')" "$len" "$rel" ;;
      brass) # the fanfare: a filtered square
        sox -R -n "${fmt[@]}" "$file" synth "$len" square "$f" lowpass 2200 gain -6 fade q 0.03 "$len" "$rel" ;;
      bass) # the bass: sine with a little square for body
        sox -R -n "${fmt[@]}" "$file" synth "$len" sine "$f" square "$f" remix 1v0.85,2v0.15 lowpass 900 \
          fade q 0.01 "$len" "$rel" ;;
      esac
    fi
  fi
  echo "$file"
}
# drum KIND SECONDS: kick, snare, hat or a rest, as one beat slot.
drum() {
  local kind=$1 len=$2 file="$work/d_$1_$2.wav"
  if [ ! -f "$file" ]; then
    case $kind in
    k) sox -R -n "${fmt[@]}" "$work/dk.wav" synth 0.16 sine 130-45 fade p 0.002 0.16 0.12 ;;
    s) sox -R -n "${fmt[@]}" "$work/dk.wav" synth 0.12 whitenoise bandpass 1800 1.5q gain -4 fade p 0.001 0.12 0.1 ;;
    h) sox -R -n "${fmt[@]}" "$work/dk.wav" synth 0.04 whitenoise highpass 7000 gain -8 fade p 0.001 0.04 0.035 ;;
    *) sox -R -n "${fmt[@]}" "$work/dk.wav" trim 0 0.01 ;;
    esac
    sox -R "$work/dk.wav" "${fmt[@]}" "$file" pad 0 "$len" trim 0 "$len"
  fi
  echo "$file"
}
# voice FILE INSTRUMENT TOKENS...: the notes one after another; a token is NOTE/BEATS, r/BEATS a
# rest, and A+B+C/BEATS a chord.
voice() {
  local file=$1 inst=$2 parts=() tok n b len
  shift 2
  for tok in "$@"; do
    n=${tok%/*} b=${tok#*/}
    len=$(secs "$b")
    if [[ $n == *+* ]]; then
      local chord=() c
      for c in ${n//+/ }; do chord+=("$(note "$inst" "$c" "$len")"); done
      sox -R -m "${chord[@]}" "$work/c_${inst}_${n}_${len}.wav"
      parts+=("$work/c_${inst}_${n}_${len}.wav")
    else
      parts+=("$(note "$inst" "$n" "$len")")
    fi
  done
  sox -R "${parts[@]}" "$work/$file.wav"
}
# drums FILE PATTERN REPEATS: a pattern of eighth-note slots (k, s, h or -) repeated.
drums() {
  local file=$1 pattern=$2 times=$3 parts=() i c eighth
  eighth=$(secs 0.5)
  for ((i = 0; i < times; i++)); do
    for ((c = 0; c < ${#pattern}; c++)); do parts+=("$(drum "${pattern:c:1}" "$eighth")"); done
  done
  sox -R "${parts[@]}" "$work/$file.wav"
}
# arp CHORDS...: each bar's chord (NOTE+NOTE+NOTE) broken into eighths, low-high-mid-high twice.
arp() {
  local out=() ch a b c
  for ch in "$@"; do
    IFS=+ read -r a b c <<<"$ch"
    out+=("$a/0.5" "$c/0.5" "$b/0.5" "$c/0.5" "$a/0.5" "$c/0.5" "$b/0.5" "$c/0.5")
  done
  echo "${out[@]}"
}
# mix NAME LEN PART:GAIN...: the voices together, trimmed to the loop's length and shipped.
mix() {
  local name=$1 len=$2 parts=() p
  shift 2
  for p in "$@"; do
    sox -R "$work/${p%:*}.wav" "$work/${p%:*}.g.wav" gain "${p#*:}" pad 0 1 trim 0 "$len"
    parts+=("$work/${p%:*}.g.wav")
  done
  sox -R -m "${parts[@]}" "$work/$name.mix.wav" gain -6 reverb 25 50 60 trim 0 "$len"
  sox -R "$work/$name.mix.wav" "${fmt[@]}" "$out/$name.wav" fade q 0.01 "$len" 0.05 norm -9
}

# Home: a light, bright tune in C, 108 beats a minute, sixteen bars.
bpm=108
home_chords=(C4+E4+G4 A3+C4+E4 F3+A3+C4 G3+B3+D4 C4+E4+G4 E3+G3+B3 F3+A3+C4 G3+B3+D4
  A3+C4+E4 F3+A3+C4 C4+E4+G4 G3+B3+D4 F3+A3+C4 G3+B3+D4 C4+E4+G4 G3+B3+D4)
voice home_lead lead \
  E5/1 G5/1 C6/1.5 B5/0.5 A5/2 E5/1 G5/1 F5/1 E5/1 D5/1 C5/1 D5/3 r/1 \
  E5/1 G5/1 C6/1.5 D6/0.5 B5/2 G5/1 E5/1 F5/1 A5/1 G5/1 F5/1 D5/3 r/1 \
  C5/1 E5/1 A5/1.5 G5/0.5 F5/1 A5/1 C6/2 G5/1 E5/1 C5/1 E5/1 D5/2 G4/2 \
  A4/1 C5/1 F5/1.5 E5/0.5 D5/1 F5/1 B5/2 C6/1.5 G5/0.5 E5/1 D5/1 C5/2 r/2
# shellcheck disable=SC2046
voice home_arp pluck $(arp "${home_chords[@]}")
voice home_bass bass C3/2 G2/2 A2/2 E2/2 F2/2 C3/2 G2/2 D3/2 C3/2 G2/2 E2/2 B2/2 F2/2 C3/2 G2/2 D3/2 \
  A2/2 E3/2 F2/2 C3/2 C3/2 G2/2 G2/2 D3/2 F2/2 A2/2 G2/2 B2/2 C3/2 G2/2 G2/2 G2/2
drums home_drums "k-h-s-h-k-k-s-h-" 16
mix music_home "$(secs 64)" home_lead:-2 home_arp:-9 home_bass:-5 home_drums:-10

# The tile game: a bouncy, busy tune in G that keeps out of the way of the board's sounds,
# 120 beats a minute, sixteen bars.
bpm=120
board_chords=(G3+B3+D4 E3+G3+B3 C4+E4+G4 D4+F#4+A4 G3+B3+D4 B3+D4+F#4 C4+E4+G4 D4+F#4+A4
  E3+G3+B3 C4+E4+G4 G3+B3+D4 D4+F#4+A4 C4+E4+G4 D4+F#4+A4 G3+B3+D4 D4+F#4+A4)
voice board_lead bell \
  G5/0.5 B5/0.5 D6/1 B5/0.5 G5/0.5 D5/1 E5/0.5 G5/0.5 B5/1 G5/1 E5/1 C5/0.5 E5/0.5 G5/1 A5/1 G5/1 F#5/1 A5/1 D5/2 \
  G5/0.5 B5/0.5 D6/1 E6/0.5 D6/0.5 B5/1 F#5/0.5 A5/0.5 D6/1 B5/1 F#5/1 E6/0.5 D6/0.5 C6/1 G5/1 E5/1 A5/2 r/2 \
  B5/0.5 G5/0.5 E5/1 G5/1 B5/1 C6/0.5 B5/0.5 A5/1 G5/1 E5/1 D5/0.5 G5/0.5 B5/1 D6/1 B5/1 A5/1 F#5/1 D5/1 r/1 \
  E5/0.5 G5/0.5 C6/1 B5/1 A5/1 F#5/0.5 A5/0.5 D6/1 C6/1 A5/1 B5/1 D6/1 G5/2 F#5/1 A5/1 r/2
# shellcheck disable=SC2046
voice board_arp pluck $(arp "${board_chords[@]}")
voice board_bass bass G2/1 G2/1 D3/1 G2/1 E2/1 E2/1 B2/1 E2/1 C3/1 C3/1 G2/1 C3/1 D3/1 D3/1 A2/1 D3/1 \
  G2/1 G2/1 D3/1 G2/1 B2/1 B2/1 F#2/1 B2/1 C3/1 C3/1 G2/1 C3/1 D3/1 D3/1 A2/1 D3/1 \
  E2/1 E2/1 B2/1 E2/1 C3/1 C3/1 G2/1 C3/1 G2/1 G2/1 D3/1 G2/1 D3/1 D3/1 A2/1 D3/1 \
  C3/1 C3/1 G2/1 C3/1 D3/1 D3/1 A2/1 D3/1 G2/1 G2/1 D3/1 G2/1 D3/1 D3/1 A2/1 D3/1
drums board_drums "k-hhs-hhk-khs-hh" 16
mix music_tile_game "$(secs 64)" board_lead:-3 board_arp:-10 board_bass:-6 board_drums:-12

# The story: a gentle, wistful tune in A minor over pads, 84 beats a minute, twelve bars.
bpm=84
voice story_lead lead \
  E5/1.5 D5/0.5 C5/1 B4/1 A4/2 C5/1 E5/1 F5/1.5 E5/0.5 D5/1 C5/1 B4/3 r/1 \
  C5/1.5 D5/0.5 E5/1 G5/1 A5/2 G5/1 E5/1 F5/1 E5/1 D5/1 B4/1 C5/3 r/1 \
  A4/1 C5/1 E5/1 A5/1 G5/1.5 F5/0.5 E5/2 D5/1 C5/1 B4/1 G#4/1 A4/4
voice story_pad pad A3+C4+E4/4 F3+A3+C4/4 D3+F3+A3/4 E3+G#3+B3/4 A3+C4+E4/4 C4+E4+G4/4 \
  F3+A3+C4/4 G3+B3+D4/4 A3+C4+E4/4 C4+E4+G4/4 D3+F3+A3/4 A3+C4+E4/4
voice story_bass bass A2/4 F2/4 D2/4 E2/4 A2/4 C3/4 F2/4 G2/4 A2/4 C3/4 D2/2 E2/2 A2/4
voice story_bell bell r/3 E6/1 r/3 C6/1 r/3 A5/1 r/3 B5/1 r/3 E6/1 r/3 G6/1 r/3 C6/1 r/3 D6/1 \
  r/3 E6/1 r/3 G6/1 r/2 F6/1 E6/1 r/4
mix music_story "$(secs 48)" story_lead:-2 story_pad:-9 story_bass:-6 story_bell:-14

# The chapter finish: a proud fanfare in D, 112 beats a minute, sixteen bars.
bpm=112
finish_chords=(D4+F#4+A4 G3+B3+D4 A3+C#4+E4 D4+F#4+A4 B3+D4+F#4 G3+B3+D4 E3+G3+B3 A3+C#4+E4
  D4+F#4+A4 G3+B3+D4 A3+C#4+E4 B3+D4+F#4 G3+B3+D4 A3+C#4+E4 D4+F#4+A4 A3+C#4+E4)
voice finish_lead brass \
  D5/0.5 D5/0.5 F#5/0.5 A5/0.5 D6/2 B5/1 G5/1 D5/1 G5/1 A5/1 C#6/1 E6/2 D6/3 r/1 \
  F#5/0.5 F#5/0.5 A5/0.5 B5/0.5 D6/2 D6/1 B5/1 G5/1 B5/1 E5/1 G5/1 B5/2 A5/3 r/1 \
  D5/0.5 D5/0.5 F#5/0.5 A5/0.5 D6/2 B5/1 G5/1 D5/1 G5/1 A5/1 E5/1 C#6/2 B5/2 F#5/2 \
  G5/1 B5/1 D6/1 G5/1 A5/1 C#6/1 E6/1 A5/1 D6/1 A5/1 F#5/1 A5/1 D6/2 r/2
# shellcheck disable=SC2046
voice finish_arp pluck $(arp "${finish_chords[@]}")
voice finish_bass bass D3/2 A2/2 G2/2 D3/2 A2/2 E2/2 D3/2 A2/2 B2/2 F#2/2 G2/2 D3/2 E2/2 B2/2 A2/2 E2/2 \
  D3/2 A2/2 G2/2 D3/2 A2/2 E2/2 B2/2 F#2/2 G2/2 D3/2 A2/2 E2/2 D3/2 A2/2 A2/2 E2/2
drums finish_drums "k-h-s-hkk-h-s-hs" 16
mix music_chapter_finish "$(secs 64)" finish_lead:-1 finish_arp:-10 finish_bass:-6 finish_drums:-9

# UI sounds: short, soft and tonal, each shaped after what it stands for.
# ui NAME [sox effects...]: the work file NAME shipped at the UI level.
ui() {
  local name=$1
  shift
  sox -R "$work/$name.wav" "${fmt[@]}" "$out/sfx_$name.wav" gain -6 "$@" norm -7
}
# chime FILE SECONDS FREQ...: bell notes 60 ms apart.
chime() {
  local file=$1 len=$2 i=0 parts=() f
  shift 2
  for f in "$@"; do
    sox -R -n "${fmt[@]}" "$work/$file.$i.wav" synth "$len" sine "$f" sine "$(awk -v f="$f" 'BEGIN{print f*2.76}')" \
      remix 1v0.8,2v0.2 fade p 0.002 "$len" "$len" pad "$(awk -v i=$i 'BEGIN{print i*0.06}')" 0
    parts+=("$work/$file.$i.wav")
    i=$((i + 1))
  done
  if [ ${#parts[@]} -eq 1 ]; then cp "${parts[0]}" "$work/$file.wav"; else sox -R -m "${parts[@]}" "$work/$file.wav"; fi
}
# A button or a dialog opening: a round bubble pop.
sox -R -n "${fmt[@]}" "$work/button_and_dialog_open.wav" synth 0.14 sine 520-1180 fade q 0.004 0.14 0.09
ui button_and_dialog_open
# A confirmation or a reward: a bright two-note chime going up.
chime confirm_and_reward 0.5 1046.5 1567.98 2093
ui confirm_and_reward reverb 20
# A character turns: a soft whoosh.
sox -R -n "${fmt[@]}" "$work/character_turns.wav" synth 0.35 pinknoise fade h 0.12 0.35 0.2 bandpass 1200 1.5q
ui character_turns
# A look chosen: a rising sparkle.
chime look_chosen 0.4 1318.51 1567.98 1975.53 2637.02
ui look_chosen reverb 25
# Wardrobe pieces: cloth rustles low and high, and little chimes for the jewellery.
sox -R -n "${fmt[@]}" "$work/wardrobe_clothes.wav" synth 0.3 pinknoise fade h 0.05 0.3 0.18 bandpass 2500 1q tremolo 18 60
ui wardrobe_clothes
sox -R -n "${fmt[@]}" "$work/wardrobe_coat.wav" synth 0.4 brownnoise fade h 0.08 0.4 0.25 bandpass 700 1q tremolo 12 50
ui wardrobe_coat
chime wardrobe_earring 0.3 2793.83 3520
ui wardrobe_earring
chime wardrobe_necklace 0.35 1760 2217.46 2637.02 2217.46
ui wardrobe_necklace
sox -R -n "${fmt[@]}" "$work/shoe.wav" synth 0.05 sine 900-300 fade p 0.001 0.05 0.04
sox -R "$work/shoe.wav" "$work/shoe2.wav" pad 0.12 0
sox -R -m "$work/shoe.wav" "$work/shoe2.wav" "$work/wardrobe_shoes.wav"
ui wardrobe_shoes
# The click tasks: leaves swept away, and a sparkle.
sox -R -n "${fmt[@]}" "$work/click_task_leaves_swept.wav" synth 0.5 pinknoise fade h 0.1 0.5 0.3 bandpass 2200 0.8q tremolo 9 40
ui click_task_leaves_swept
chime click_task_sparkle 0.35 2093 2637.02 3135.96 4186.01
ui click_task_sparkle reverb 25
# The race: a rival found, the count burst, the avatar's jump, the rivals out, a step, the ring
# sinking and the treasure opening.
chime rival_found 0.3 880 1174.66
ui rival_found
sox -R -n "${fmt[@]}" "$work/match_count_burst.wav" synth 0.12 sine 400-1600 fade q 0.002 0.12 0.08
ui match_count_burst
sox -R -n "${fmt[@]}" "$work/avatar_jump.wav" synth 0.3 sine 300-900 fade q 0.01 0.3 0.12 tremolo 20 30
ui avatar_jump
chime rivals_out_hi 0.3 1174.66
chime rivals_out_lo 0.4 880
sox -R "$work/rivals_out_lo.wav" "$work/rivals_out_lo2.wav" pad 0.12 0
sox -R -m "$work/rivals_out_hi.wav" "$work/rivals_out_lo2.wav" "$work/rivals_out.wav"
ui rivals_out
sox -R -n "${fmt[@]}" "$work/level_step.wav" synth 0.16 triangle 660-990 fade q 0.003 0.16 0.09
ui level_step
sox -R -n "${fmt[@]}" "$work/ring_sinks.wav" synth 0.7 sine 1320-440 sine 2640-880 remix 1v0.8,2v0.2 fade q 0.01 0.7 0.4
ui ring_sinks
sox -R -n "${fmt[@]}" "$work/creak.wav" synth 0.25 sawtooth 140-90 lowpass 800 fade q 0.02 0.25 0.1 gain -6
chime treasure_bells 0.5 1046.5 1318.51 1567.98 2093
sox -R "$work/treasure_bells.wav" "$work/treasure_bells2.wav" pad 0.2 0
sox -R -m "$work/creak.wav" "$work/treasure_bells2.wav" "$work/treasure_opens.wav"
ui treasure_opens reverb 25

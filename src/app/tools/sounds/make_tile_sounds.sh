#!/usr/bin/env bash
# Synthesises the tile game's sounds with sox into data/DozevSounds/<name>.wav (22.05 kHz, 16-bit,
# mono), the same files every run (-R). Every sound is made from sine, square, triangle, sawtooth and
# noise tones here; nothing is sampled.
# Usage: make_tile_sounds.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../../.." && pwd)
"$root/scripts/deps" sox
out=${1:-$root/data/DozevSounds}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fmt=(-r 22050 -b 16 -c 1)

# tone FILE SECONDS WAVE FREQ [sox effects...]: one tone with a short attack and a decay to silence.
tone() {
  local file=$1 len=$2 wave=$3 freq=$4
  shift 4
  sox -R -n "${fmt[@]}" "$work/$file.wav" synth "$len" "$wave" "$freq" fade q 0.004 "$len" "$(awk "BEGIN{print $len*0.85}")" "$@"
}
# bell FILE SECONDS FREQ: a struck bell, its partials inharmonic so it rings over the music.
bell() {
  local file=$1 len=$2 f=$3
  sox -R -n "${fmt[@]}" "$work/$file.a.wav" synth "$len" sine "$f" fade p 0.002 "$len" "$len" gain -4
  sox -R -n "${fmt[@]}" "$work/$file.b.wav" synth "$len" sine "$(awk "BEGIN{print $f*2.61}")" fade p 0.002 "$len" "$(awk "BEGIN{print $len*0.9}")" gain -9
  sox -R -n "${fmt[@]}" "$work/$file.c.wav" synth "$len" sine "$(awk "BEGIN{print $f*1.5}")" fade p 0.002 "$len" "$len" gain -10
  sox -R -m "$work/$file.a.wav" "$work/$file.b.wav" "$work/$file.c.wav" "$work/$file.wav" norm -6
}
# seq FILE GAP PARTS...: the parts one after another, each starting GAP seconds after the one before.
seq_at() {
  local file=$1 gap=$2 i=0 parts=()
  shift 2
  for p in "$@"; do
    sox -R "$work/$p.wav" "$work/$file.$i.wav" pad "$(awk "BEGIN{print $gap*$i}")" 0
    parts+=("$work/$file.$i.wav")
    i=$((i + 1))
  done
  if [ ${#parts[@]} -eq 1 ]; then cp "${parts[0]}" "$work/$file.wav"; else sox -R -m "${parts[@]}" "$work/$file.wav"; fi
}
# ship NAME FILE [effects...]: normalised to -7 dBFS, as the UI sounds, so that a sound over the
# music leaves headroom; trimmed of nothing, written out.
ship() {
  local name=$1 file=$2
  shift 2
  sox -R -G "$work/$file.wav" "${fmt[@]}" "$out/$name.wav" "$@" norm -7
}

# A tile pressed: a dry wooden click.
tone click_hi 0.06 sine 3700
tone click_lo 0.05 triangle 1180 gain -8
seq_at tap 0 click_hi click_lo
ship qizi_dianji tap
# A tile landing in the bar: a soft low knock.
tone knock 0.09 sine 330 gain -2
tone knock_top 0.04 triangle 990 gain -12
seq_at land 0 knock knock_top
ship qizi_luodi land
# Three tiles clear: a bright bell with a sparkle after it.
bell clear_bell 0.45 1396.91
bell clear_spark 0.3 2349.32
seq_at clear 0.06 clear_bell clear_spark
ship qizi_xiaochu clear
# The board appears: a rising sweep that settles.
sox -R -n "${fmt[@]}" "$work/rise.wav" synth 0.55 sine 260-1040 fade q 0.05 0.55 0.25 tremolo 9 30
ship qipan_chuxian rise gain -3
# The win: a four-note fanfare.
for n in 523.25:c 659.25:e 783.99:g; do tone "win_${n#*:}" 0.2 square "${n%:*}" gain -10 lowpass 2500; done
tone win_top 0.6 square 1046.5 gain -10 lowpass 2800
seq_at welldone 0.12 win_c win_e win_g win_top
ship welldone welldone
# The success dialog: a sparkling arpeggio.
for n in 1567.98:a 1975.53:b 2349.32:c 3135.96:d; do bell "spark_${n#*:}" 0.35 "${n%:*}"; done
seq_at congrats 0.07 spark_a spark_b spark_c spark_d
ship congratulations congrats reverb 30
# The super revive: a long rising power sweep.
sox -R -n "${fmt[@]}" "$work/super.wav" synth 0.9 square 180-1400 gain -8 lowpass 2400 fade q 0.02 0.9 0.3
ship superlive super
# A booster gained: two rising notes.
tone got_a 0.15 triangle 880
tone got_b 0.3 triangle 1318.5
seq_at got 0.1 got_a got_b
ship huodedaoju got
# Roll-back: tiles slide down into the tray.
sox -R -n "${fmt[@]}" "$work/rollback.wav" synth 0.35 triangle 1200-380 fade q 0.01 0.35 0.15
ship cehxiao rollback
# Gloves: a quick swish that takes a tile back.
sox -R -n "${fmt[@]}" "$work/swish.wav" synth 0.3 pinknoise fade h 0.08 0.3 0.2 bandpass 2200 1.2q
ship shoutao swish
# Fan: a gust that shuffles the board.
sox -R -n "${fmt[@]}" "$work/gust.wav" synth 0.8 brownnoise gain -3 fade h 0.2 0.8 0.35 tremolo 6 60 highpass 200
ship fengshan gust
# Magnet: a humming pull.
sox -R -n "${fmt[@]}" "$work/magnet.wav" synth 0.55 sine 220 sine 440 remix 1 fade q 0.03 0.55 0.2 tremolo 14 70
sox -R -n "${fmt[@]}" "$work/magnet_b.wav" synth 0.55 sine 443 fade q 0.03 0.55 0.2 gain -6
seq_at pull 0 magnet magnet_b
ship citie pull
# An extra slot: a pop, then a ding.
sox -R -n "${fmt[@]}" "$work/pop.wav" synth 0.08 sine 300-900 fade q 0.002 0.08 0.04
bell slot_ding 0.35 1318.5
seq_at slot 0.07 pop slot_ding
ship xiaochucaoadd slot
# A gold tile cracks.
sox -R -n "${fmt[@]}" "$work/crack.wav" synth 0.12 whitenoise fade p 0.001 0.12 0.1 gain -3 highpass 1500
tone crack_t 0.1 square 1760 gain -12
seq_at broken 0 crack crack_t
ship fish_broken broken
# A collected tile arrives at the top.
bell done_ding 0.4 2093
ship fish_done done_ding
# A collected tile flies to its bar.
sox -R -n "${fmt[@]}" "$work/fly_w.wav" synth 0.25 pinknoise fade h 0.05 0.25 0.1 bandpass 3000 1q gain -4
bell fly_ding 0.3 2637
seq_at fly 0.18 fly_w fly_ding
ship fish_fly fly
# The bar is full: a sad falling "wah wah".
for n in 392:a 369.99:b 349.23:c; do tone "sad_${n#*:}" 0.3 sawtooth "${n%:*}" gain -8 lowpass 1200; done
sox -R -n "${fmt[@]}" "$work/sad_d.wav" synth 0.8 sawtooth 329.63 gain -8 lowpass 1100 fade q 0.01 0.8 0.3 tremolo 5 40
seq_at sad 0.3 sad_a sad_b sad_c sad_d
ship bage_kelian sad
# A button pressed.
tone button 0.05 sine 1800
ship Button button
# A purchase: two coin chimes.
tone coin_a 0.08 square 987.77 gain -10 lowpass 4000
tone coin_b 0.35 square 1318.5 gain -10 lowpass 4000
seq_at coin 0.08 coin_a coin_b
ship BuyPopButton coin
# The compliments: each its own flourish, rising with the praise.
compliment() {
  local name=$1 gap=$2
  shift 2
  local parts=() i=0
  for f in "$@"; do bell "${name}_$i" 0.4 "$f"; parts+=("${name}_$i"); i=$((i + 1)); done
  seq_at "$name" "$gap" "${parts[@]}"
  ship "$name" "$name" reverb 20
}
compliment beautiful 0.09 783.99 987.77 1174.66
compliment dazzling 0.06 880 1108.73 1318.51 1760
compliment trendy 0.08 698.46 880 1046.5
compliment vougue 0.07 659.25 830.61 987.77 1318.51
compliment radiant 0.06 1046.5 1318.51 1567.98 2093
compliment avantgrade 0.05 587.33 739.99 880 1174.66 1479.98

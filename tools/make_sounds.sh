#!/bin/sh
# Makes the program's seven sound cues in data/ and the built-in fallback cue
# in assets/, all 22,050 Hz mono 16-bit WAV, short and small.
# Needs espeak-ng and sox.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
data="$root/data"
assets="$root/assets"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$data"

format="-r 22050 -c 1 -b 16"

# A spoken cue: cheerful voice, leading and trailing silence cut, level evened.
speak() {  # file text
    espeak-ng -v en-us+f3 -s 150 -p 60 -w "$work/raw.wav" "$2"
    sox "$work/raw.wav" "$work/trim.wav" silence 1 0.02 1% reverse silence 1 0.02 1% reverse
    sox "$work/trim.wav" $format "$data/$1" norm -3 fade 0.01 0 0.03
}

# One note of a tune: a plucked string with a short fade.
note() {  # file seconds pitch
    sox -n $format "$1" synth "$2" pluck "$3" fade 0 "$2" 0.04
}

speak good.wav "Good!"
speak excellent.wav "Excellent!"
speak yes2.wav "Yes!"
speak greatjob.wav "Great job!"

# tada.wav: two quick pick-up notes and a bright chord.
note "$work/t1.wav" 0.11 G4
note "$work/t2.wav" 0.11 C5
sox -n $format "$work/c1.wav" synth 0.7 pluck C5 fade 0 0.7 0.4
sox -n $format "$work/c2.wav" synth 0.7 pluck E5 fade 0 0.7 0.4
sox -n $format "$work/c3.wav" synth 0.7 pluck G5 fade 0 0.7 0.4
sox -m "$work/c1.wav" "$work/c2.wav" "$work/c3.wav" "$work/chord.wav"
sox "$work/t1.wav" "$work/t2.wav" "$work/chord.wav" $format "$data/tada.wav" norm -3

# Musica.wav: the sign-in tune, a short rising and falling phrase.
i=0
for step in C5:0.18 E5:0.18 G5:0.18 C6:0.3 G5:0.18 A5:0.18 B5:0.18 C6:0.5; do
    i=$((i + 1))
    note "$work/m$i.wav" "${step#*:}" "${step%:*}"
done
sox "$work/m1.wav" "$work/m2.wav" "$work/m3.wav" "$work/m4.wav" "$work/m5.wav" \
    "$work/m6.wav" "$work/m7.wav" "$work/m8.wav" $format "$data/Musica.wav" norm -3

# M_Error.wav: a soft low buzz, two short falling pulses.
sox -n $format "$work/e1.wav" synth 0.16 square 196 lowpass 900 fade 0.01 0.16 0.05
sox -n $format "$work/e2.wav" synth 0.26 square 147 lowpass 900 fade 0.01 0.26 0.1
sox "$work/e1.wav" "$work/e2.wav" $format "$data/M_Error.wav" norm -8

# The fallback played when a cue's file is missing or unreadable: a soft ding.
sox -n $format "$assets/default_cue.wav" synth 0.3 sine 880 fade 0 0.3 0.25 norm -8

for f in good excellent yes2 greatjob tada Musica M_Error; do
    printf '%-14s %6s s %7s bytes\n' "$f.wav" \
        "$(sox --i -D "$data/$f.wav")" "$(wc -c < "$data/$f.wav")"
done

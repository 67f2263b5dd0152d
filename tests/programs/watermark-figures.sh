#!/bin/bash
# A short run of the watermark's measurements, on the game's own voices and music.
root=$(readlink -f "$(dirname "$0")/../..")
source "$root/tests/programs/common.sh"

"$root/tools/mark/programme" "$root/sound/mp3/cv" "$root/sound/mp3/music" show.wav --seconds 40
measure() {
    "$root/tools/mark/measure" "$1" show.wav --tool "$bin/vorlax-mark" "${@:2}"
}
measure starts --count 2
measure episode --rooms family
measure unmarked --hours 0.01

#!/bin/bash
# vorlax-mark's command line: a round trip, and what it refuses.
source "$(dirname "$0")/common.sh"
mark=$bin/vorlax-mark

noise() {
    ffmpeg -v error -f lavfi -i anoisesrc=color=brown:amplitude=0.3:duration=3:seed=1 "$@"
}

noise -ar 44100 -ac 2 -c:a pcm_s24le stereo.wav
"$mark" embed stereo.wav marked.wav --content 16 --start 370
"$mark" detect marked.wav >events
[ "$(head -5 events | cut -d' ' -f2 | xargs)" = "contentFound xmlLoaded syncFirst eventStart videoTime" ] &&
    grep -q ' eventStart 5#-#gameStart#-##-#37[0-2]' events || fail "detect said: $(cut -c1-80 events)"

noise -ar 22050 slow.wav
head -c 1000 stereo.wav >short.wav
fails 1 "missing.wav" "$mark" embed missing.wav out.wav --content 16
fails 1 "sample rate" "$mark" embed slow.wav out.wav --content 16
fails 1 "cut short" "$mark" embed short.wav out.wav --content 16
fails 1 "not a WAV" "$mark" detect events
fails 1 "0 to 255" "$mark" embed stereo.wav out.wav --content 256
fails 1 "holds only" "$mark" embed stereo.wav out.wav --content 16 --start 4192
fails 1 "cannot write" "$mark" embed stereo.wav nowhere/out.wav --content 16
fails 2 "--loud" "$mark" detect stereo.wav --loud
! compgen -G 'out.wav*' || fail "a refusal left output behind"

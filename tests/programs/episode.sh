#!/bin/bash
# Plays an episode from its sound alone: marked by vorlax-mark, heard across a family room, played by the bots.
#
#     episode.sh BIN             the start of the first level's game
#     episode.sh BIN CONTENT_ID  that whole episode, to its end page; takes a few minutes
root=$(readlink -f "$(dirname "$0")/../..")
source "$(dirname "$0")/common.sh"

content=${2:-17}
# segment ATTRIBUTE LEVEL begin|end: that time of the timeline, in seconds.
segment() {
    sed -n "s/^ *<p $1=\"$2\".* $3=\"\([0-9:]*\)\".*/\1/p" "$root/data/watermarkFiles/$content.xml" |
        awk -F: '{ print $1 * 3600 + $2 * 60 + $3 }'
}

if [ $# -gt 1 ]; then
    levels=7 from=0 to=$(segment gameStart 7 end)
else
    levels=1 from=$(($(segment gameStart 1 begin) - 40)) to=$(($(segment gameStart 1 begin) + 2))
fi

"$root/tools/mark/programme" "$root/sound/mp3/vorlaxis" "$root/sound/mp3/music" plain.wav --seconds $((to - from))
"$bin/vorlax-mark" embed plain.wav marked.wav --content "$content" --start $from
"$root/tools/mark/room" --room family marked.wav heard.wav

{
    printf '%s\n' 'bot on' 'until "Play with Show"' 'wait 1' 'tap "Play with Show"' 'until PlaySync_Main' state
    for level in $(seq $levels); do
        printf '%s\n' 'until PlaySync_Instructions 400' 'until PlaySync_Playing 120' state
    done
    [ $levels = 1 ] || printf '%s\n' 'until "Zudoruzes collected" 200' state
} | "$bin/vorlax-drive" --mic heard.wav >states || fail "the episode did not play through"

starts=$(for level in $(seq $levels); do segment gameStart "$level" begin; done)
python3 - "$from" $starts <<'END' || fail "the games were out of step with the show"
import json, sys

SLIDE = 0.5  # between the start of the show's game and that of ours
PHONE_CLOCK = 1.0001  # the room's phone runs this fast

first_sample, *starts = map(float, sys.argv[1:])
opened, *states = map(json.loads, open("states"))
errors = [(state["time"] - SLIDE - opened["time"]) / PHONE_CLOCK + first_sample - start
          for state, start in zip(states, starts)]
print("Seconds late:", *(f"{error:.3f}" for error in errors), "- Zudoruzes banked:", states[-1]["zudoruzes"])
sys.exit(len(errors) != len(starts) or max(map(abs, errors)) > 0.25)
END

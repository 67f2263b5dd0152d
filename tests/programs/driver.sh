#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

drive() {
    "$bin/vorlax-drive" --size 480x320 --dpi 163 "$@"
}

# The same seed and script give the same run.
for run in 1 2; do
    drive --seed 7 <<SCRIPT | sed 's/,"frameMs":{[^}]*}//' >"state$run"
# Comments and empty lines are passed over.

wait 1
state
monkey 4
focus off
shot "shot $run.png"
state
key back
state
SCRIPT
done
cmp state1 state2
cmp "shot 1.png" "shot 2.png"
[ "$(identify -format %wx%h "shot 1.png")" = 480x320 ] || fail "the shot is not the size of the stage"
python3 - <<'CHECK'
import json
first, second = map(json.loads, open("state1"))
assert first["time"] == 1 and first["page"] is None and first["live"]["nodes"] > 0, first
assert "assets/sounds/music/MainMusic.mp3" in first["sounds"] and second["muted"], (first, second)
CHECK
[ ! -e "$XDG_DATA_HOME" ] || fail "a script touched the player's own storage"

fails 1 "line 2: there is no command 'dance'" drive <<<$'wait 0\ndance'
fails 1 "expected wait SECONDS" drive <<<'wait'
fails 1 "'soon' is no number" drive <<<'wait soon'
fails 1 "closing quote" drive <<<'tap "Play'
fails 1 '"Play" is not showing' drive <<<'tap "Play"'
fails 1 "'Nowhere' did not show within 0.1 s" drive <<<'until Nowhere 0.1'
fails 1 "there is no game 1 at difficulty 5" drive <<<'game 1 5'

# A locked difficulty opens too, and its results lead on to the world screen. The last game is the one that
# the arcade recorded, with the score that it showed; a game left by its Pause button is none.
drive <<<$'game 1 2\nbot on\nuntil "Continue" 70\nstate\nwait 1\ntap "Continue"\nuntil Arcade_WorldState\nstate' >played
drive <<<$'game 1 1\nwait 5\ntap PAUSE_BTN\nwait 1\nstate' >paused
python3 - <<'CHECK'
import json
results, world = map(json.loads, open("played"))
shown = [text for text in results["texts"] if text.startswith("Your Score : ")]
assert results["lastGame"] == {"won": True, "score": int(shown[0].split(": ")[1])}, results
assert world["lastGame"] == results["lastGame"], world
paused = json.loads(open("paused").read())
assert paused["screen"] == "Arcade_WorldState" and paused["lastGame"] is None, paused
CHECK

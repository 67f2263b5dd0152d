#!/usr/bin/env bash
# Shows that the game runs at the same speed whatever the display's refresh rate. At each rate, the real game
# in a window plays the first game of the first world through its 60-second clock, untouched; the real time
# between its start and its end gives the game seconds per real second, and the swaps in between the pictures
# drawn per second.
#
#     refresh-rates.sh BIN [HZ...]
#
# Xvfb has no refresh, so the preloaded refresh-rate.so makes each swap wait for the next refresh of a display
# of that rate, as the window's swap interval of 1 does on a real one. At an HZ of 0 swaps wait for nothing, as
# on Xvfb alone.
source "$(dirname "$0")/../programs/clicks.sh"
source "$(dirname "$0")/../programs/common.sh"
rates=("${@:2}")
[ ${#rates[@]} -gt 0 ] || rates=(30 60 144)
game_seconds=60

open_display 800x600

# Each diagnostic line, after the real time it arrived.
stamp() {
    while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done
}

printf '%10s %20s %16s\n' "refresh" "game s per real s" "pictures per s"
for hertz in "${rates[@]}"; do
    rm -rf "$XDG_DATA_HOME" swaps
    : >log
    LD_PRELOAD=$bin/../test-bin/refresh-rate.so REFRESH_HZ=$hertz REFRESH_SWAPS=$work/swaps \
        "$bin/vorlax" --size 480x320 --dpi 163 --verbose 2> >(stamp >log) &
    program=$!
    eventually "the end of loading" grep -q "Changing state 'RenderManager'" log
    eventually "the game's window" find_window Vorlax
    click_into_first_game
    eventually "the game's start" grep -q "\[ game11 \] START" log
    deadline=$((SECONDS + 3 * game_seconds))
    until grep -q "\[ game11 \] GAME COMPLETE" log; do
        [ $SECONDS -lt $deadline ] || fail "the game did not end: $(tail -5 log)"
        sleep 0.2
    done
    kill -TERM "$program"
    wait "$program" || fail "the game ended with status $?: $(tail -20 log)"

    start=$(awk '/\[ game11 \] START/ { print $1; exit }' log)
    end=$(awk '/\[ game11 \] GAME COMPLETE/ { print $1; exit }' log)
    awk -v hertz="$hertz" -v start="$start" -v end="$end" -v game="$game_seconds" '
        $1 > start && $1 <= end { ++pictures }
        END {
            printf "%10s %20.4f %16.1f\n", hertz ? hertz " Hz" : "none", game / (end - start), pictures / (end - start)
        }
    ' swaps
done

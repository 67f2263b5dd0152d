#!/usr/bin/env bash
# Real windows, real clicks and real keys, on a display of their own.
source "$(dirname "$0")/clicks.sh"
source "$(dirname "$0")/common.sh"

# pixel_is X Y RRGGBB
pixel_is() {
    [ "$(import -silent -window root -crop "1x1+$1+$2" -depth 8 -format '%[hex:p{0,0}]' info:)" = "$3" ]
}

touch log
open_display 800x320

# Resized, a stage of 240x160 doubles, with a bar of 160 pixels on each side.
"$bin/../test-bin/window-probe" 2>log &
program=$!
eventually "the probe's first picture" pixel_is 400 160 0000FF
eventually "the probe's window" find_window Probe
xdotool windowmove "$window" 0 0 windowsize "$window" 800 320
eventually "the square in its new place" pixel_is 580 60 FF0000
for x in 159 640; do eventually "a bar at $x" pixel_is $x 160 000000; done
for x in 160 639; do eventually "the stage at $x" pixel_is $x 160 0000FF; done
xdotool mousemove 580 60 click 1
eventually "the click's effect" pixel_is 580 60 00FF00
kill -TERM "$program"
wait "$program" || fail "the probe ended with status $?: $(tail -20 log)"

start_game() {
    "$bin/vorlax" --size 480x320 --dpi 163 --verbose 2>log &
    program=$!
    eventually "the end of loading" grep -q "Changing state 'RenderManager'" log
    eventually "the game's window" find_window Vorlax
}

leave_game() {
    xdotool windowfocus --sync "$window" key Escape
    wait "$program" || fail "the game ended with status $?: $(tail -20 log)"
}

start_game
click_into About 400 32
leave_game

# Into the first game of the first world, as a player goes.
start_game
click_into_first_game
eventually "the game's start" grep -q "\[ game11 \] START" log
leave_game

# The show, heard through the real capture path: SDL reads the microphone's samples from a file, in real time.
ffmpeg -v error -f lavfi -i anoisesrc=color=pink:amplitude=0.2:duration=60:seed=3 -ar 44100 -ac 1 plain.wav
"$bin/vorlax-mark" embed plain.wav marked.wav --content 17
ffmpeg -v error -i marked.wav -f s16le -ac 1 -ar 44100 marked.raw
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIOFILEIN=$work/marked.raw
start_game
click_into PlaySync_Main 123 240
# The episode is built on the first sync.
eventually "the first sync" grep -q "\[ SyncGameManager \] init \*\* 17" log
leave_game

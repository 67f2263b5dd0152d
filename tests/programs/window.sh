#!/usr/bin/env bash
# Real windows, real clicks and real keys, on a display of their own.
source "$(dirname "$0")/common.sh"

find_window() {
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)
}

# pixel_is X Y RRGGBB
pixel_is() {
    [ "$(import -silent -window root -crop "1x1+$1+$2" -depth 8 -format '%[hex:p{0,0}]' info:)" = "$3" ]
}

touch log
Xvfb -displayfd 3 -screen 0 800x320x24 -nolisten tcp -noreset 3>display 2>/dev/null &
eventually "the display" test -s display
export DISPLAY=:$(cat display) SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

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

"$bin/vorlax" --size 480x320 --dpi 163 --verbose 2>log &
program=$!
eventually "the end of loading" grep -q "Changing state 'RenderManager'" log
eventually "the game's window" find_window Vorlax
# Should the villain's greeting be up already, it takes the clicks until it is over.
help_opens() {
    xdotool mousemove --window "$window" 400 32 click 1
    grep -q "Changing state 'About'" log
}
eventually "About after a click on Help" help_opens
xdotool windowfocus --sync "$window" key Escape
wait "$program" || fail "the game ended with status $?: $(tail -20 log)"

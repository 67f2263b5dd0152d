# A display, the game's window and clicks through its screens, for the scripts that run it in a real window.
# click_into reads the game's diagnostic lines from the file `log`.

# open_display WxH: a virtual screen of that size, which the game's window opens on.
open_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>display 2>/dev/null &
    eventually "the display" test -s display
    export DISPLAY=:$(cat display) SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
}

# find_window TITLE: sets `window`.
find_window() {
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)
}

# click_into SCREEN X Y: clicks at stage pixels until that screen opens. The villain's popups take the clicks
# until they are over.
click_into() {
    opened() {
        xdotool mousemove --window "$window" "$2" "$3" click 1
        sleep 0.3
        grep -q "Changing state '$1'" log
    }
    eventually "$1 after clicks at $2 $3" opened "$@"
}

# From the main menu of a 480x320 stage into the first game of the first world, as a player goes.
click_into_first_game() {
    click_into Arcade_WorldCarousel 355 240
    click_into Arcade_WorldState 240 160
    click_into Arcade_GameIntro 90 118
    click_into GameStarterState 240 255
}

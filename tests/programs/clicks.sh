# Finding the game's window and clicking through its screens, for the scripts that run it in a real window.
# click_into reads the game's diagnostic lines from the file `log`.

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

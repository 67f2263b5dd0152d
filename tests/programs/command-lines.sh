#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"

for program in vorlax vorlax-drive; do
    [[ $("$bin/$program" --help) == *--storage* ]] || fail "$program --help"
    fails 2 --nonsense "$bin/$program" --nonsense
done
[[ $("$bin/vorlax" --version) =~ ^vorlax\ [0-9.]+$ ]] || fail "--version"
for size in 480 0x320 480x 480x320x2 99999x320; do fails 2 --size "$bin/vorlax" --size "$size"; done
for dpi in 0 nan many; do fails 2 --dpi "$bin/vorlax" --dpi "$dpi"; done
fails 2 --seed "$bin/vorlax-drive" --seed -1

fails 1 "no display" env SDL_VIDEODRIVER=x11 DISPLAY= "$bin/vorlax"
fails 1 "OpenGL ES 3" env SDL_VIDEODRIVER=dummy "$bin/vorlax"
fails 1 "$work/nowhere" env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bin/vorlax" --app nowhere
fails 1 absent.txt "$bin/vorlax-drive" absent.txt
fails 1 absent.wav "$bin/vorlax-drive" --mic absent.wav /dev/null

# A malformed file of the loading chain closes the window, with one line naming it, and leaves the progress.
app=$(readlink -f "$bin/../share/vorlax")
cp -rs "$app" damaged
rm damaged/xml/games.xml
printf '<xml><games>' >damaged/xml/games.xml
mkdir storage
fails 1 "damaged/xml/games.xml" timeout 60 env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$bin/vorlax" --app damaged --storage storage

#!/usr/bin/env bash
# Installs into a prefix of its own, and plays from there with nothing of the build folder.
source "$(dirname "$0")/common.sh"

prefix="$work/my games"
cmake --install "$bin/.." --prefix "my games" >/dev/null

# The player's programs and nothing of the tests.
[ "$(ls "$prefix/bin")" = $'vorlax\nvorlax-mark' ] || fail "bin/ holds" $(ls "$prefix/bin")

entry=$prefix/share/applications/vorlax.desktop
desktop-file-validate "$entry" || fail "the launcher entry is malformed"
grep -qxF "Exec=\"$prefix/bin/vorlax\"" "$entry" || fail "the launcher starts $(grep ^Exec= "$entry")"
icon=$prefix/share/icons/hicolor/256x256/apps/$(sed -n 's/^Icon=//p' "$entry").png
[ "$(identify -format %wx%h "$icon")" = 256x256 ] || fail "the launcher has no icon"
[ -s "$prefix/share/doc/vorlax/LICENSES/Play-OFL-1.1.txt" ] || fail "the font came without its licence"

mv "$prefix" moved

ffmpeg -loglevel error -i moved/share/vorlax/assets/sounds/music/MainMusic.mp3 -t 2 -ar 44100 plain.wav
moved/bin/vorlax-mark embed plain.wav marked.wav --content 17 || fail "the installed vorlax-mark does not work"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
touch log
moved/bin/vorlax --size 480x320 --dpi 163 --verbose 2>log &
program=$!
eventually "the end of loading" grep -q "Changing state 'RenderManager'" log
kill -TERM "$program"
wait "$program" || fail "the game ended with status $?: $(tail -20 log)"

# It was the installed files that it played from.
rm moved/share/vorlax/xml/settings.xml
moved/bin/vorlax --size 480x320 --dpi 163 2>log &
eventually "a complaint about the missing file" grep -q "settings.xml" log

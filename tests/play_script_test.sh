#!/usr/bin/env bash
# scripts/play's standard output is the game's alone: `scripts/play > out.txt`
# must hold the game's messages and nothing of the installing and building.
# Without a display it still builds the game, then fails, naming the game's
# path, and starts nothing.
# The script runs from a copy of the scripts, with stand-ins for the package
# query and for cmake that write on standard output as the real ones do, and a
# stand-in game that writes its outcome.
# Usage: play_script_test.sh SOURCE WORK
set -euo pipefail
source "$(dirname "$0")/support/script_stand_ins.sh"
work=$2
copy_script_with_stand_ins "$1" "$work" play
# cmake: the configure's and the build's chatter on standard output; the build
# makes the game, which writes the losing message's first line.
cat >"$work/bin/cmake" <<'STAND_IN'
#!/bin/sh
echo "-- cmake chatter"
if [ "$1" = --build ]; then
    mkdir -p "$2/bin"
    printf '#!/bin/sh\nprintf "Du tapte! Du suger!\\n"\n' >"$2/bin/blastfield"
    chmod +x "$2/bin/blastfield"
fi
STAND_IN
chmod +x "$work/bin/cmake"

# With a display: the game's message alone on standard output.
PATH="$work/bin:$PATH" DISPLAY=:0 "$work/tree/scripts/play" >"$work/out" 2>"$work/err"
expected=$'Du tapte! Du suger!'
[ "$(cat "$work/out")" = "$expected" ] || fail "standard output held more than the game's message:" "$work/out"
grep -q "cmake chatter" "$work/err" || fail "the build's output did not reach standard error"

# Without one, from a tree not built yet.
game=$work/tree/build/bin/blastfield
rm -rf "$work/tree/build"
status=0
PATH="$work/bin:$PATH" env -u DISPLAY -u WAYLAND_DISPLAY "$work/tree/scripts/play" >"$work/out" 2>"$work/err" ||
    status=$?
[ "$status" -ne 0 ] || fail "scripts/play without a display exited 0"
[ -x "$game" ] || fail "scripts/play without a display did not build the game first:" "$work/err"
grep -q "no display" "$work/err" && grep -qF "$game" "$work/err" ||
    fail "scripts/play without a display did not say so, naming $game:" "$work/err"
[ ! -s "$work/out" ] || fail "scripts/play without a display started the game:" "$work/out"
echo "scripts/play: only the game's output on standard output; without a display, the game built and named"

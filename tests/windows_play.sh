#!/usr/bin/env bash
# Plays blastfield.exe under wine as a user would, with real clicks and keys
# through X (xdotool) on the board wine shows, and checks its standard output
# byte for byte against the Linux game's messages: a loss, a win, then a loss
# after the win, and exit status 0 on Escape.
#
# The mines are found as a player finds them: the first click opens a
# corner, and when the opened area leaves exactly three tiles closed (told
# from pixels: the tiles that look as they did before the click), those are
# the mines. A game where that does not happen is ended and another started.
# Then, after a left and after a right click, which leave the keyboard focus
# on the tile: space changes nothing, and Alt+F4 closes the game within a
# second, with status 0. Odd arguments change nothing; at a scaling factor
# of 2 and at 144 DPI the board shows larger and takes clicks; a loss is in
# the output file at once and survives the game's kill. Last, the
# game runs in a console (wine's, on a terminal that script(1) makes, under
# cmd with code page 437), where the Norwegian letters of the losing message
# must read right, and which must be back at code page 437 once the game has
# ended (CONSOLE_CODE_PAGE.EXE prints it).
# Wine converts the console's text, and the names it hands on, by the Unix
# locale's character set: this runs in a UTF-8 one whatever the caller's.
# Needs DISPLAY, WINEPREFIX (a prefix with Managed=N), xdotool, ImageMagick
# and script.
# Usage: windows_play.sh BLASTFIELD.EXE CONSOLE_CODE_PAGE.EXE WORK_DIR
set -euo pipefail
usage="usage: windows_play.sh BLASTFIELD.EXE CONSOLE_CODE_PAGE.EXE WORK_DIR"
game=$(realpath "${1:?$usage}")
code_page=$(realpath "${2:?$usage}")
work=${3:?$usage}
export LC_ALL=C.UTF-8
rm -rf "$work" && mkdir -p "$work"
cd "$work"

# The board: 10 x 10 tiles of 30 pixels, its client area at (200, 300).
board_x=200 board_y=300 tile=30
losing=$'Du tapte! Du suger!\n\n\n\nNesten like mye som jeg gj\xc3\xb8r p\xc3\xa5 grafikk...'
winning=$'Du vant! Grattis med livet <3\n'

fail() {
    echo "windows_play: $*" >&2
    exit 1
}

# Whether the game's standard output holds exactly $1 within 5 s.
output_becomes() {
    local expected=$1 tries=0
    until [ "$(cat out; echo .)" = "$expected." ]; do
        tries=$((tries + 1))
        [ $tries -lt 50 ] || return 1
        sleep 0.1
    done
}

click_tile() {
    xdotool mousemove $((board_x + $1 * tile + tile / 2)) $((board_y + $2 * tile + tile / 2)) click "$3"
}

shot() {
    import -window root -crop "$((10 * tile))x$((10 * tile))+$board_x+$board_y" +repage "$1"
}

# The tiles of before.png that after.png shows unchanged, as "column row" lines.
unchanged_tiles() {
    convert before.png after.png -compose difference -composite -colorspace gray -threshold 0 \
        -scale 10x10! -threshold 0 txt:- |
        sed -n 's/^\([0-9]*\),\([0-9]*\):.*gray(0)$/\1 \2/p'
}

# Starts the game with the command line given, its output in out and err,
# and waits for its window.
start_game() {
    "$@" >out 2>err &
    pid=$!
    local tries=0
    until xdotool search --onlyvisible --name '^Blastfield$' >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] || fail "no Blastfield window within 10 s; the game said: $(cat err)"
        sleep 0.1
    done
    sleep 0.5  # the first frame
}

# Waits up to $1 tenths of a second for the game to end after $2, and sets
# status to its exit status; fails when it is still running then.
wait_for_exit() {
    local tries=0
    while kill -0 "$pid" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -le $(($1 * 2)) ] || fail "the game was still running $(($1 / 10)).$(($1 % 10)) s after $2"
        sleep 0.05
    done
    status=0
    wait "$pid" || status=$?
}

stop_game() {
    kill "${pid:-}" 2>/dev/null || true
    wait "${pid:-}" 2>/dev/null || true
}
trap stop_game EXIT

lost=0
for attempt in $(seq 1 40); do
    start_game wine "$game"
    shot before.png
    # Every tile of a new board looks like the first, grey 200 inside: the
    # board is where it should be, in the game's colour.
    [ "$(convert before.png -crop ${tile}x$tile -format '%#\n' info: | sort -u | wc -l)" -eq 1 ] ||
        fail "the window shows no 10 x 10 board of closed tiles at ($board_x, $board_y)"
    centre="p{$((tile / 2)),$((tile / 2))}"
    inside=$(convert before.png -format "%[fx:int(255*$centre.r)],%[fx:int(255*$centre.g)],%[fx:int(255*$centre.b)]" info:)
    [ "$inside" = 200,200,200 ] || fail "a closed tile is $inside inside, not grey 200"
    click_tile 0 0 1
    sleep 0.3
    if [ -s out ]; then
        output_becomes "$losing" || fail "the first click wrote '$(cat out)', not the losing message"
        echo "attempt $attempt: the corner was a mine; the losing message is right"
        lost=1
        stop_game
        continue
    fi
    shot after.png
    mapfile -t closed < <(unchanged_tiles)
    if [ ${#closed[@]} -ne 3 ]; then
        echo "attempt $attempt: ${#closed[@]} tiles still closed; another game"
        stop_game
        continue
    fi
    for t in "${closed[@]}"; do click_tile $t 3; done
    output_becomes "$winning" || fail "flagging ${closed[*]} wrote '$(cat out)', not the winning message"
    echo "attempt $attempt: flagging the three closed tiles won; the winning message is right"
    click_tile ${closed[0]} 3
    click_tile ${closed[0]} 1
    output_becomes "$winning$losing" || fail "opening a mine after the win wrote '$(cat out)'"
    echo "attempt $attempt: opening a mine after the win lost; the losing message is right"
    xdotool key Escape
    wait_for_exit 50 Escape
    [ $status -eq 0 ] || fail "the game exited with $status after Escape, not 0"
    [ -z "$(cat err)" ] || fail "the game wrote to standard error: $(cat err)"
    echo "the game exited with 0 on Escape"
    won=1
    break
done
[ "${won:-0}" -eq 1 ] || fail "no game of 40 was won (lost: $lost)"

# Keys after a click, which leaves the keyboard focus on the tile.
for button in 1 3; do
    start_game wine "$game"
    click_tile 4 6 "$button"
    sleep 0.3
    shot before.png
    said=$(cat out)
    xdotool key space
    sleep 0.5
    shot after.png
    [ "$(unchanged_tiles | wc -l)" -eq 100 ] ||
        fail "space after a click with button $button changed the board"
    [ "$(cat out)" = "$said" ] || fail "space after a click with button $button wrote '$(cat out)'"
    xdotool key alt+F4
    wait_for_exit 10 "Alt+F4 (after a click with button $button)"
    [ $status -eq 0 ] || fail "the game exited with $status after Alt+F4, not 0"
    echo "after a click with button $button space changed nothing, and Alt+F4 closed the game within a second"
done

# Odd arguments, whatever their bytes, are ignored: the window shows, the
# game writes nothing and ends with 0 on Escape. (A Windows command line
# holds at most 32767 characters, so the long argument is shorter than the
# Linux test's.)
odd_arguments=(
    "bytes that are not UTF-8|"$'\xff\xfe|\xc3|caf\xe9|\xed\xa0\x80'
    "control characters|"$'\x01\x02\x7f|\x1b[31mred|tab\there\nnew line'
    "empty arguments|||"
    "toolkit-looking options|-display|:999|-geometry|1x1|-iconic"
    "one long argument|$(printf 'x%.0s' $(seq 30000))"
    "many arguments|$(printf -- '-|%.0s' $(seq 1999))-"
)
for row in "${odd_arguments[@]}"; do
    IFS='|' read -r -a arguments <<<"$row"
    start_game wine "$game" "${arguments[@]:1}"
    xdotool key Escape
    wait_for_exit 50 "Escape (${arguments[0]})"
    [ $status -eq 0 ] && [ ! -s out ] && [ ! -s err ] ||
        fail "with ${arguments[0]} the game ended with $status and wrote '$(cat out)' '$(cat err)'"
done
echo "the game ignored ${#odd_arguments[@]} kinds of odd arguments"

# The frame wine draws around the board: its left and top edges, and how
# much wider and taller than the board it is.
start_game wine "$game"
eval "$(xdotool search --onlyvisible --name '^Blastfield$' getwindowgeometry --shell)"
frame_left=$((board_x - X)) frame_top=$((board_y - Y))
frame_width=$((WIDTH - 10 * tile)) frame_height=$((HEIGHT - 10 * tile))
xdotool key Escape
wait_for_exit 50 Escape

# FLTK_SCALING_FACTOR=2 draws the board at 600 x 600 pixels (moved up to fit
# the screen), and a right click in the first tile's 60 x 60 pixels flags it.
start_game env FLTK_SCALING_FACTOR=2 wine "$game"
eval "$(xdotool search --onlyvisible --name '^Blastfield$' getwindowgeometry --shell)"
[ $((WIDTH - frame_width))x$((HEIGHT - frame_height)) = 600x600 ] ||
    fail "at a scaling factor of 2 the board is $((WIDTH - frame_width))x$((HEIGHT - frame_height)) pixels, not 600x600"
xdotool mousemove $((X + frame_left + 45)) $((Y + frame_top + 45)) click 3
sleep 0.3
import -window root -crop 60x60+$((X + frame_left))+$((Y + frame_top)) +repage flag.png
[ "$(convert flag.png -fill white +opaque '#0000ff' -fill black -opaque '#0000ff' -negate -format '%[fx:int(mean*w*h)]' info:)" -gt 0 ] ||
    fail "at a scaling factor of 2 a right click in the first tile showed no blue flag"
xdotool key Escape
wait_for_exit 50 "Escape at a scaling factor of 2"
echo "at a scaling factor of 2 the board showed at 600 x 600 pixels and a right click flagged its first tile"

# At 144 DPI (wine's LogPixels, put back after) the toolkit draws the board
# at 1.5 times its size, 450 x 450 pixels from (300, 450), crisp: every
# closed tile looks like the first, grey 200 inside, in few colours (a
# stretched picture would blur its edges into many), and a right click in a
# tile's pixels flags it.
dpi_key='HKCU\Control Panel\Desktop'
trap 'stop_game; wine reg delete "$dpi_key" /v LogPixels /f >/dev/null 2>&1 || true' EXIT
wine reg add "$dpi_key" /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1 || fail "could not set wine's DPI"
board_x=300 board_y=450 tile=45
start_game wine "$game"
shot before.png
[ "$(convert before.png -crop ${tile}x$tile -format '%#\n' info: | sort -u | wc -l)" -eq 1 ] ||
    fail "at 144 DPI the window shows no 10 x 10 board of 45-pixel tiles at ($board_x, $board_y)"
inside=$(convert before.png -format "%[fx:int(255*p{22,22}.r)],%[fx:int(255*p{22,22}.g)],%[fx:int(255*p{22,22}.b)]" info:)
[ "$inside" = 200,200,200 ] || fail "at 144 DPI a closed tile is $inside inside, not grey 200"
colours=$(convert before.png -crop ${tile}x$tile+0+0 -unique-colors -format '%w' info:)
[ "$colours" -le 6 ] || fail "at 144 DPI a closed tile shows $colours colours: it is blurred"
click_tile 2 3 3
sleep 0.3
shot after.png
[ "$(unchanged_tiles | wc -l)" -eq 99 ] || fail "at 144 DPI a right click did not change exactly its tile"
xdotool key Escape
wait_for_exit 50 "Escape at 144 DPI"
wine reg delete "$dpi_key" /v LogPixels /f >/dev/null 2>&1 || fail "could not put wine's DPI back"
board_x=200 board_y=300 tile=30
echo "at 144 DPI the board showed crisp at 450 x 450 pixels and took a click"

# Every tile opened, with standard output a file: each of the three losses
# is in the file while the game runs, and stays there when it is killed.
every_tile=()
for row in $(seq 0 9); do
    for column in $(seq 0 9); do
        every_tile+=(mousemove $((board_x + column * tile + tile / 2)) $((board_y + row * tile + tile / 2)) click 1)
    done
done
start_game wine "$game"
xdotool "${every_tile[@]}"
output_becomes "$losing$losing$losing" || fail "opening every tile wrote '$(cat out)', not three losses"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
[ "$(cat out; echo .)" = "$losing$losing$losing." ] || fail "killing the game took its output: '$(cat out)'"
echo "the three losses were in the output file at once and stayed there when the game was killed"

# In a console: every tile opened, the mines among them. What the terminal
# shows is the console's drawing, its control sequences taken out.
in_windows() { winepath -w "$1"; }
start_game script -qfec "wine cmd /c 'chcp 437 >nul & $(in_windows "$game") & $(in_windows "$code_page")'" console.txt
xdotool "${every_tile[@]}"
sleep 0.5
xdotool key Escape
wait_for_exit 50 "Escape in a console"
[ $status -eq 0 ] || fail "the game in a console did not end with 0 on Escape"
shown=$(sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' console.txt | tr -d '\r')
[ "$(grep -c 'Nesten like mye som jeg gjør på grafikk' <<<"$shown")" -eq 3 ] ||
    fail "a console did not show the losing message three times in UTF-8; it showed: $shown"
echo "a console showed the three losing messages in UTF-8"
grep -q 'console_code_page=437' <<<"$shown" ||
    fail "the console was not given back its code page 437 when the game ended; it showed: $shown"
echo "the console had its code page 437 back when the game ended"

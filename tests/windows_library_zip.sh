#!/usr/bin/env bash
# Builds and runs programs from the unpacked library download as its
# README.txt tells a student to, each command taken from the README itself:
# the tutorial's first program by the compiler alone, with a console and
# with -mwindows; the same program by CMake as the README's own project,
# whose add_executable(... WIN32 ...) makes it a program without a console;
# and the examples by CMake with the zip's toolchain file. Each runs under
# wine from another working directory: the tutorial's window shows its text
# and closes on Escape with status 0, and tutorial_image, its sources moved
# away, shows the picture beside it, pixel for pixel, not the placeholder of
# a missing file.
# Needs DISPLAY, WINEPREFIX (a prefix with Managed=N), xdotool, ImageMagick,
# cmake and the MinGW-w64 compiler.
# Usage: windows_library_zip.sh GRAPH_LIB.ZIP WORK_DIR
set -euo pipefail
usage="usage: windows_library_zip.sh GRAPH_LIB.ZIP WORK_DIR"
zip=$(realpath "${1:?$usage}")
work=${2:?$usage}
rm -rf "$work" && mkdir -p "$work/elsewhere"
work=$(realpath "$work")
export LC_ALL=C.UTF-8

fail() {
    echo "windows_library_zip: $*" >&2
    exit 1
}

(cd "$work" && cmake -E tar xf "$zip")
folder=$(find "$work" -mindepth 1 -maxdepth 1 -name 'graph_lib-*' -type d)
readme=$folder/README.txt
[ -f "$readme" ] || fail "the zip holds no README.txt"

# The README's command that starts with $1, indented as a block.
command_of() {
    sed -n "s/^    \($1 .*\)/\1/p" "$readme" | head -n 1 | grep . || fail "README.txt has no command '$1 ...'"
}

# Whether the program file $1 is a console program or a windows one.
subsystem() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^Subsystem.*(Windows \(.*\))$/\1/p'
}

# Starts the program $1 under wine from another folder and waits for its
# window, titled $2; sets pid.
start() {
    (cd "$work/elsewhere" && exec wine "$1") >"$work/out" 2>"$work/err" &
    pid=$!
    local tries=0
    until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] || fail "$1 showed no window '$2' within 10 s; it said: $(cat "$work/err")"
        sleep 0.1
    done
    sleep 0.5  # the first frame
}

stop() {
    kill "${pid:-}" 2>/dev/null || true
    wait "${pid:-}" 2>/dev/null || true
}
trap stop EXIT

# Closes the program's window with Escape: it must end with status 0.
close() {
    xdotool key Escape
    local status=0
    wait "$pid" || status=$?
    [ $status -eq 0 ] || fail "$1 ended with $status on Escape, not 0"
}

# tutorial_window: black text on white in its window's client area at (100, 100).
check_tutorial_window() {
    start "$1" "Tutorial 1: a window with a text"
    local dark
    import -window root -crop 400x150+100+100 +repage "$work/shown.png"
    dark=$(convert "$work/shown.png" -colorspace gray -threshold 50% -negate -format '%[fx:int(mean*w*h)]' info:)
    [ "$dark" -gt 200 ] || fail "$1 shows $dark dark pixels, not its text"
    close "$1"
    echo "$(basename "$1") ($(subsystem "$1")) showed its text and closed on Escape"
}

cd "$folder"
# ---- The compiler alone ----
plain=$(command_of x86_64-w64-mingw32-g++-posix)
eval "$plain" || fail "the README's compiler command failed"
eval "$plain -mwindows -o tutorial_window_gui.exe" || fail "the README's compiler command with -mwindows failed"
[ "$(subsystem tutorial_window.exe)" = CUI ] || fail "tutorial_window.exe is not a console program"
[ "$(subsystem tutorial_window_gui.exe)" = GUI ] || fail "-mwindows made no program without a console"
check_tutorial_window "$folder/tutorial_window.exe"
check_tutorial_window "$folder/tutorial_window_gui.exe"

# ---- CMake: the README's own project, and the examples ----
mkdir -p "$work/own"
sed -n '/^    cmake_minimum_required/,/^$/s/^    //p' "$readme" >"$work/own/CMakeLists.txt"
cp examples/tutorial_window.cpp "$work/own/main.cpp"
cmake -S "$work/own" -B "$work/own/build" -DCMAKE_TOOLCHAIN_FILE="$folder/cmake/MinGW-w64.cmake" \
    -DCMAKE_PREFIX_PATH="$folder" >"$work/own.log" 2>&1 &&
    cmake --build "$work/own/build" >>"$work/own.log" 2>&1 || fail "the README's project did not build: $(cat "$work/own.log")"
[ "$(subsystem "$work/own/build/my_program.exe")" = GUI ] || fail "add_executable(... WIN32 ...) made a console program"
check_tutorial_window "$work/own/build/my_program.exe"

configure=$(command_of "cmake -S examples")
eval "$configure" >"$work/examples.log" 2>&1 && eval "$(command_of "cmake --build")" >>"$work/examples.log" 2>&1 ||
    fail "the README's CMake commands did not build the examples: $(cat "$work/examples.log")"
# The sources' folder moves away, as on another machine, so that only the
# copy beside the program can be found. The picture is drawn as it is at
# (20, 40) in the window at (100, 100).
mv examples "$work/examples"
start "$folder/build/tutorial_image.exe" "Tutorial 4: images, whole, masked and missing"
import -window root -crop 96x96+120+140 +repage "$work/shown.png"
close tutorial_image.exe
differing=$(compare -metric AE "$work/shown.png" "$work/examples/blastfield.gif" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "tutorial_image, run from elsewhere, does not show blastfield.gif ($differing pixels differ)"
echo "tutorial_image, built by CMake and run from elsewhere, showed the picture beside it"

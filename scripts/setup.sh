# Shared set-up for the scripts: reading their options, the packages each
# needs, installing what is missing, configuring and building, and a virtual
# X server. Sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

die() {
    echo "error: $*" >&2
    exit 1
}

# Every script takes long options, --name value or --flag, read by a
# while/case loop of its own; --help prints its usage and anything else it
# does not know is a usage error. The usage is the script's header comment
# from its "Usage:" line on, so it is written once.

# Prints the running script's usage.
usage() {
    sed -n '/^# Usage:/,/^[^#]/{/^#/!q;s/^# \{0,1\}//p}' "$0"
}

# Fails with the message $1 followed by the usage.
usage_error() {
    die "$1"$'\n'"$(usage)"
}

# For an option loop, called with its arguments ("$@"): fails unless the
# option $1 is followed by a value, and one that is not itself an option.
need_value() {
    [ $# -ge 2 ] && [[ $2 != --* ]] || usage_error "$1 needs a value"
}

# As need_value, for a value that is a whole number.
need_number() {
    need_value "$@"
    [[ $2 =~ ^[0-9]+$ ]] || usage_error "$1 takes a whole number, not '$2'"
}

# As need_value, for the toolkit version select_fltk takes.
need_fltk() {
    need_value "$@"
    [[ $2 == 1.3 || $2 == 1.4 ]] || usage_error "$1 takes 1.3 or 1.4, not '$2'"
}

# The game links the toolkit's archives and the small X extension libraries
# into itself, so their -dev packages (which libfltk1.3-dev only suggests)
# and those of the libraries the toolkit's archives call are needed as well.
# The toolkit's CMake files stop the configure without fluid, which
# libfltk1.3-dev only recommends.
BUILD_PACKAGES=(g++ make cmake libfltk1.3-dev fluid libjpeg-dev libpng-dev zlib1g-dev libxft-dev
    libxcursor-dev libxinerama-dev libxfixes-dev libxrender-dev libxext-dev libfontconfig-dev libfreetype-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xauth libxtst-dev imagemagick libjpeg-turbo-progs x11-utils valgrind dpkg-dev file desktop-file-utils lintian doxygen graphviz pkgconf)
FUZZ_PACKAGES=(clang libclang-rt-14-dev xvfb xauth)
# xbomb and xdemineur: other mine-field games, whose start-up the game's is measured beside.
BENCH_PACKAGES=(libbenchmark-dev libxdamage-dev libxtst-dev xvfb xauth xbomb xdemineur)
DOCS_PACKAGES=(doxygen graphviz xvfb xauth imagemagick x11-utils xdotool)
# The suite under Wayland (scripts/test --wayland): the compositor, on Xvfb.
WAYLAND_TEST_PACKAGES=(weston)
# FLTK 1.4 from source (scripts/fltk14): apt's source download and unpacking,
# the archive's keys, and the X11, font and image libraries FLTK builds on.
FLTK14_PACKAGES=(g++ make cmake dpkg-dev debian-archive-keyring libx11-dev libxext-dev libxft-dev
    libxinerama-dev libxcursor-dev libxfixes-dev libxrender-dev libfontconfig-dev libjpeg-dev
    libpng-dev zlib1g-dev)
# Its hybrid Wayland and X11 build (scripts/fltk14 --wayland) adds the
# Wayland client libraries and protocols, the keyboard map, Cairo and Pango,
# and D-Bus for the bundled libdecor's cursor settings.
FLTK14_WAYLAND_PACKAGES=(libwayland-dev wayland-protocols libxkbcommon-dev libpango1.0-dev libcairo2-dev
    libdbus-1-dev)
# The Windows build (scripts/fltk14 --windows; scripts/test --windows and
# scripts/windows): the MinGW-w64 cross-compiler and its tools, GoogleTest's
# sources, wine on Xvfb for the build's own tools and the tests, ImageMagick
# and libjpeg's tools for the fixtures, xdotool and ImageMagick to play the game.
FLTK14_WINDOWS_PACKAGES=(make cmake dpkg-dev debian-archive-keyring g++-mingw-w64-x86-64-posix)
WINDOWS_PACKAGES=(make cmake g++-mingw-w64-x86-64-posix googletest wine wine64
    xvfb xauth xdotool imagemagick libjpeg-turbo-progs)

# Installs the named Debian packages that are not installed yet: one
# apt-get update, then one apt-get install; nothing when all are there.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || die "need root to install ${missing[*]}: run as root or install sudo"
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq || die "apt-get update failed"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null ||
        die "could not install ${missing[*]}"
}

# Sets FLTK_ARGS, the cmake arguments choosing toolkit $1 (1.3: the system's;
# 1.4: the one scripts/fltk14 builds), and FLTK_SUFFIX, the suffix that keeps
# its build directories apart. With $2 "wayland", the toolkit is FLTK 1.4's
# hybrid Wayland and X11 build (scripts/fltk14 --wayland); $1 empty means
# 1.3, or 1.4 with "wayland".
select_fltk() {
    local version=${1:-1.3} prefix
    [ "${2:-}" != wayland ] || version=${1:-1.4}-wayland
    case "$version" in
        1.3)
            FLTK_ARGS=(-DBLASTFIELD_FLTK_PREFIX=)
            FLTK_SUFFIX=""
            ;;
        1.4)
            prefix=$("$ROOT/scripts/fltk14") || die "could not obtain FLTK 1.4 (see above)"
            FLTK_ARGS=(-DBLASTFIELD_FLTK_PREFIX="$prefix")
            FLTK_SUFFIX=-fltk14
            ;;
        1.4-wayland)
            prefix=$("$ROOT/scripts/fltk14" --wayland) || die "could not obtain FLTK 1.4 for Wayland (see above)"
            FLTK_ARGS=(-DBLASTFIELD_FLTK_PREFIX="$prefix")
            FLTK_SUFFIX=-fltk14-wayland
            ;;
        1.3-wayland) usage_error "--wayland needs FLTK 1.4: FLTK 1.3 has no Wayland backend" ;;
        *) die "unknown toolkit '$1': use --fltk 1.3 or --fltk 1.4" ;;
    esac
}

# Configures and builds in $1 with the remaining arguments passed to cmake.
build_project() {
    local dir=$1
    shift
    mkdir -p "$dir"
    cmake -S "$ROOT" -B "$dir" "$@" >"$dir/configure.log" 2>&1 ||
        { cat "$dir/configure.log" >&2; die "cmake configure failed (see above)"; }
    cmake --build "$dir" -j "$(nproc)" || die "build failed"
}

# Waits up to 10 s for the server $1, process $2 writing to the log $3, to be
# up, as the command after them says; fails, with the log, if it ends first.
wait_for_server() {
    local name=$1 pid=$2 log=$3 tries=0
    shift 3
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; die "$name failed to start (its output above)"; }
        tries=$((tries + 1))
        [ $tries -lt 100 ] || die "$name did not come up"
        sleep 0.1
    done
}

# Gives the programs the scripts run an X server: the one BLASTFIELD_DISPLAY
# names, for a server chosen on purpose; otherwise a private Xvfb, stopped on
# exit, on the first display number no other server holds (Xvfb picks it, so
# scripts started together cannot take the same). DISPLAY is not looked at:
# in a desktop session it names the user's own screen, whose pointer and
# keyboard the tests would take. $1, if given, is the private server's screen
# (default 1280x1024x24). A second call keeps the first call's server. Sets
# XVFB_PID to the private server's.
start_virtual_display() {
    if [ -n "${BLASTFIELD_DISPLAY:-}" ]; then
        export DISPLAY=$BLASTFIELD_DISPLAY
        return 0
    fi
    [ -z "${XVFB_PID:-}" ] || return 0
    local screen=${1:-1280x1024x24} number_file log
    number_file=$(mktemp "${TMPDIR:-/tmp}/blastfield-xvfb.XXXXXX")
    log=$number_file.log
    # -noreset: a server resets whenever its last client leaves, refusing
    # connections meanwhile, and tests come and go all the time.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$number_file" >"$log" 2>&1 &
    XVFB_PID=$!
    trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
    wait_for_server Xvfb "$XVFB_PID" "$log" test -s "$number_file"
    export DISPLAY=":$(head -n 1 "$number_file")"
    rm -f "$number_file" "$log"
}

# Starts a Wayland compositor for the programs run after it: weston with its
# X11 backend (a compositor with a seat; weston's headless backend has none),
# its output a window on the X server of start_virtual_display, in an
# XDG_RUNTIME_DIR of its own; stops them and removes
# the folder on exit. Exports WAYLAND_DISPLAY and XDG_RUNTIME_DIR, and
# BLASTFIELD_COMPOSITOR_HOST, that X display, where tests start compositors
# of their own; unsets DISPLAY, so that what runs after it can only use Wayland.
start_virtual_compositor() {
    start_virtual_display
    local host=$DISPLAY
    unset DISPLAY
    COMPOSITOR_RUNTIME=$(mktemp -d "${TMPDIR:-/tmp}/blastfield-wayland.XXXXXX")
    DISPLAY=$host XDG_RUNTIME_DIR=$COMPOSITOR_RUNTIME weston --backend=x11-backend.so --use-pixman \
        --socket=blastfield-wl-0 --width=1024 --height=768 --idle-time=0 \
        --config="$ROOT/tests/support/weston.ini" >"$COMPOSITOR_RUNTIME/weston.log" 2>&1 &
    WESTON_PID=$!
    trap 'kill "$WESTON_PID" ${XVFB_PID:-} 2>/dev/null || true; wait "$WESTON_PID" 2>/dev/null || true;
        rm -rf "$COMPOSITOR_RUNTIME"' EXIT
    wait_for_server weston "$WESTON_PID" "$COMPOSITOR_RUNTIME/weston.log" test -S "$COMPOSITOR_RUNTIME/blastfield-wl-0"
    export XDG_RUNTIME_DIR=$COMPOSITOR_RUNTIME WAYLAND_DISPLAY=blastfield-wl-0 BLASTFIELD_COMPOSITOR_HOST=$host
}

# Windows builds (scripts/test --windows, scripts/windows): sets WINDOWS_ARGS,
# the cmake arguments that cross-build with MinGW-w64 against the Windows
# FLTK 1.4 that scripts/fltk14 --windows builds.
select_windows() {
    local prefix
    prefix=$("$ROOT/scripts/fltk14" --windows) || die "could not obtain FLTK 1.4 for Windows (see above)"
    WINDOWS_ARGS=(-DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/MinGW-w64.cmake" -DBLASTFIELD_FLTK_PREFIX="$prefix")
}

# Readies wine for the programs of the Windows build in $1: a 64-bit prefix of
# its own ($1/wine, made once) whose X11 driver leaves windows unmanaged
# (Managed=N; a managed hidden window waits about 2 s for a window manager
# that is not there), on the current DISPLAY, quiet. Its server is started
# here, apart from any pipe (a server that a test starts keeps the test's
# output pipe open, and ctest waits on it), and stops a minute after the
# last program. So are the system's own programs (services, the desktop),
# which the first program would start otherwise, and they too would inherit
# its pipes.
start_wine() {
    export WINEPREFIX="$1/wine" WINEARCH=win64 WINEDEBUG=-all
    if [ ! -f "$WINEPREFIX/.blastfield" ]; then
        echo "Making a wine prefix in $WINEPREFIX"
        rm -rf "$WINEPREFIX"
        mkdir -p "$1"
        wineboot --init >/dev/null 2>&1 || die "wineboot could not make $WINEPREFIX"
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 ||
            die "could not set wine's X11 driver to unmanaged windows"
        wineserver -w  # the server writes the registry as it ends
        touch "$WINEPREFIX/.blastfield"
    fi
    wineserver -k 2>/dev/null || true
    wineserver -p60 </dev/null >/dev/null 2>&1 || die "could not start the wine server"
    wineboot </dev/null >/dev/null 2>&1 || die "could not start wine's own programs"
}

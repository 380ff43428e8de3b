#!/usr/bin/env bash
# Builds the Debian packages from a finished build, unpacks each into a scratch
# root, checks its files and control fields, and runs lintian on both: any
# error fails, and so does any warning not listed below with its reason.
# Usage: package_test.sh BUILD WORK VERSION
set -euo pipefail
build=$1
work=$2
version=$3
failures=0

# Warnings lintian may give, each with why it is accepted.
# - pkg-config-unavailable-for-cross-compilation: the library, its CMake
#   package and graph_lib.pc follow the build's install layout (lib/), the
#   same for a plain install as for the package; the package serves native
#   builds only, since the static library is built for one architecture.
allowed_warnings=(pkg-config-unavailable-for-cross-compilation)

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

expect_file() {
    [ -f "$root/$1" ] || fail "$(basename "$deb"): missing $1"
}

expect_field() {
    local field=$1 pattern=$2 value
    value=$(dpkg-deb -f "$deb" "$field")
    grep -Eq -- "$pattern" <<<"$value" || fail "$(basename "$deb"): $field '$value' does not match '$pattern'"
}

# Unpacks $1 into $root and checks what every package of the project holds.
open_package() {
    deb=$work/$1_${version}_amd64.deb
    [ -f "$deb" ] || { echo "FAIL: no $(basename "$deb") in $work" >&2; exit 1; }
    root=$work/$1
    dpkg-deb -x "$deb" "$root"
    expect_field Package "^$1\$"
    expect_field Version "^$version\$"
    expect_field Maintainer '^[^<]+ <[^@ ]+@[^@ ]+\.[^@ ]+>$'
    ! dpkg-deb -f "$deb" Maintainer | grep -Eq 'example\.(org|com|net)' || fail "$1: placeholder maintainer"
    expect_file "usr/share/doc/$1/copyright"
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
        "$root/usr/share/doc/$1/copyright" || fail "$1: copyright is not machine-readable"
    local logged
    logged=$(zcat "$root/usr/share/doc/$1/changelog.gz" | dpkg-parsechangelog -l - -S Version)
    [ "$logged" = "$version" ] || fail "$1: changelog's latest version is $logged, not $version"
}

rm -rf "$work"
mkdir -p "$work"
# The developers' package carries the reference; warnings are scripts/docs's business.
cmake --build "$build" --target docs >"$work/docs.log" 2>&1 ||
    { cat "$work/docs.log" >&2; exit 1; }
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }

# ---- blastfield: the game ----
open_package blastfield
expect_field Section '^games$'
expect_field Description '^mine-field puzzle game'
# The game carries the toolkit, its X extension libraries and the C++ run-time
# (game/CMakeLists.txt), so it depends on Xlib and the font libraries, not on
# those; a sanitized build links them all as shared libraries.
carried=(libfltk1.3 'libstdc\+\+6' libxft2)
needed=(libc6 libx11-6 libfontconfig1 libfreetype6)
if grep -q '^BLASTFIELD_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt"; then
    needed=(libc6 libfltk1.3 'libstdc\+\+6')
    carried=()
fi
for dep in "${needed[@]}"; do expect_field Depends "(^|, )$dep( |,|$)"; done
for dep in "${carried[@]}"; do
    ! dpkg-deb -f "$deb" Depends | grep -Eq "(^|, )$dep( |,|$)" || fail "blastfield depends on $dep, which it carries"
done
# The menu entry runs the game in a terminal.
expect_field Recommends '^xterm \| x-terminal-emulator$'
grep -qx 'Terminal=true' "$root/usr/share/applications/blastfield.desktop" ||
    fail "the menu entry does not run the game in a terminal"
file -b "$root/usr/games/blastfield" | grep -q '^ELF .*executable.*, stripped$' ||
    fail "usr/games/blastfield is not a stripped executable"
[ ! -e "$root/usr/bin" ] || fail "blastfield ships usr/bin: Debian keeps games in usr/games"
[ ! -e "$root/usr/include" ] || fail "blastfield ships headers: they belong to libgraph-lib-dev"
zcat "$root/usr/share/man/man6/blastfield.6.gz" | grep -q '^\.TH BLASTFIELD 6 ' ||
    fail "no manual page blastfield(6)"
# The menu entry must be valid and name the binary and the icon actually shipped.
desktop=$root/usr/share/applications/blastfield.desktop
desktop-file-validate "$desktop" || fail "blastfield.desktop is not valid"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/games/$exec_name" ] || fail "Exec= names no installed game"
icon=$(sed -n 's/^Icon=//p' "$desktop")
expect_file "usr/share/icons/hicolor/scalable/apps/$icon.svg"
for size in 48 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
    file -b "$png" | grep -q "^PNG image data, $size x $size" || fail "$png is not a $size x $size PNG"
done

# ---- libgraph-lib-dev: the library for developers ----
open_package libgraph-lib-dev
expect_field Section '^libdevel$'
# FLTK's CMake files need fluid, which libfltk1.3-dev only recommends.
for dep in libfltk1.3-dev fluid libjpeg-dev; do expect_field Depends "(^|, )$dep( |,|$)"; done
for header in Graph.h GUI.h Window.h Point.h Version.h support.h; do expect_file "usr/include/Graph_lib/$header"; done
for lib in libgraph_lib.a libgraph_lib_support.a; do expect_file "usr/lib/$lib"; done
for cfg in Graph_libConfig.cmake Graph_libConfigVersion.cmake Graph_libTargets.cmake; do
    expect_file "usr/lib/cmake/Graph_lib/$cfg"
done
expect_file usr/lib/pkgconfig/graph_lib.pc
doc=usr/share/doc/libgraph-lib-dev
for example in CMakeLists.txt gallery.cpp calculator.cpp; do expect_file "$doc/examples/$example"; done
expect_file "$doc/html/index.html"
[ ! -e "$root/usr/games" ] && [ ! -e "$root/usr/bin" ] || fail "libgraph-lib-dev ships the game"

# ---- lintian ----
# lintian exits non-zero here only when it could not check the packages.
lintian --pedantic --fail-on none "$work"/*.deb >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian could not check the packages"; }
grep -v '^running with root privileges' "$work/lintian.log" || true
while read -r severity tag; do
    case $severity in
        E:) fail "lintian error $tag" ;;
        W:) [[ " ${allowed_warnings[*]} " == *" $tag "* ]] || fail "lintian warning $tag is not listed" ;;
    esac
done < <(sed -n 's/^\([EW]:\) [^:]*: \([^ ]*\).*/\1 \2/p' "$work/lintian.log")

[ "$failures" -eq 0 ] || exit 1
rm -rf "$work"
echo "packages blastfield and libgraph-lib-dev $version checked: no lintian error, no unlisted warning"

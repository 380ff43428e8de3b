#!/usr/bin/env bash
# Builds the Debian package from a finished build, unpacks it into a scratch
# root and checks its files and control fields. Usage: package_test.sh BUILD WORK
set -euo pipefail
build=$1
work=$2
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

expect_file() {
    [ -f "$root/$1" ] || fail "missing $1"
}

expect_field() {
    local field=$1 pattern=$2 value
    value=$(dpkg-deb -f "$deb" "$field")
    grep -Eq -- "$pattern" <<<"$value" || fail "$field '$value' does not match '$pattern'"
}

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
deb=$(echo "$work"/blastfield_*.deb)
[ -f "$deb" ] || { echo "FAIL: no blastfield_*.deb in $work" >&2; exit 1; }
root=$work/root
dpkg-deb -x "$deb" "$root"

file -b "$root/usr/bin/blastfield" | grep -q '^ELF .*executable' || fail "usr/bin/blastfield is not an executable"
for header in Graph.h GUI.h Window.h Point.h support.h; do expect_file "usr/include/Graph_lib/$header"; done
for lib in libgraph_lib.a libgraph_lib_support.a; do expect_file "usr/lib/$lib"; done
for cfg in Graph_libConfig.cmake Graph_libConfigVersion.cmake Graph_libTargets.cmake; do
    expect_file "usr/lib/cmake/Graph_lib/$cfg"
done

# The menu entry must be valid and name the binary and the icon actually shipped.
desktop=$root/usr/share/applications/blastfield.desktop
desktop-file-validate "$desktop" || fail "blastfield.desktop is not valid"
[ -x "$root/usr/bin/$(sed -n 's/^Exec=//p' "$desktop")" ] || fail "Exec= names no installed binary"
icon=$(sed -n 's/^Icon=//p' "$desktop")
expect_file "usr/share/icons/hicolor/scalable/apps/$icon.svg"
for size in 48 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
    file -b "$png" | grep -q "^PNG image data, $size x $size" || fail "$png is not a $size x $size PNG"
done

expect_field Package '^blastfield$'
expect_field Maintainer '^.+ <.+@.+>$'
expect_field Description '^mine-field puzzle game'
for dep in libc6 libstdc\\+\\+6 libfltk1.3; do expect_field Depends "(^|, )$dep( |,|$)"; done

[ "$failures" -eq 0 ] || exit 1
rm -rf "$work"
echo "package $(basename "$deb") checked"

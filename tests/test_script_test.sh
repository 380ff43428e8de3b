#!/usr/bin/env bash
# scripts/test runs the suite on an X server of its own, never on the one a
# desktop session's DISPLAY names (whose pointer and keyboard the tests would
# take), unless BLASTFIELD_DISPLAY names one on purpose.
# The script runs from a copy of the scripts, with stand-ins for the package
# query, for cmake, and for ctest, which notes the display it was given.
# Usage: test_script_test.sh SOURCE WORK
set -euo pipefail
source "$(dirname "$0")/support/script_stand_ins.sh"
work=$2
copy_script_with_stand_ins "$1" "$work" test
printf '#!/bin/sh\n' >"$work/bin/cmake"
printf '#!/bin/sh\necho "$DISPLAY" >"%s"\n' "$work/display" >"$work/bin/ctest"
chmod +x "$work/bin/cmake" "$work/bin/ctest"

# A display no server holds, as a desktop's would be to the tests.
desktop=:9999
PATH="$work/bin:$PATH" DISPLAY=$desktop "$work/tree/scripts/test" >"$work/out" 2>&1 || fail "scripts/test failed:" "$work/out"
used=$(cat "$work/display")
[ -n "$used" ] && [ "$used" != "$desktop" ] || fail "the suite ran on DISPLAY=$desktop, not on a server of its own"

PATH="$work/bin:$PATH" DISPLAY=$desktop BLASTFIELD_DISPLAY=:4242 "$work/tree/scripts/test" >"$work/out" 2>&1 ||
    fail "scripts/test failed:" "$work/out"
[ "$(cat "$work/display")" = :4242 ] || fail "the suite did not run on the display BLASTFIELD_DISPLAY names"
echo "scripts/test: the suite on a server of its own, or on the one BLASTFIELD_DISPLAY names"

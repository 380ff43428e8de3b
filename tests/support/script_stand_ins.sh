# script_stand_ins: a copy of one of the scripts, to run with stand-ins for the programs it calls. Sourced.

# Copies scripts/$3 and scripts/setup.sh of the tree $1 into $2/tree/scripts,
# and makes $2/bin, for the front of PATH, with a stand-in for the package
# query that finds every package installed.
copy_script_with_stand_ins() {
    local source_dir=$1 work=$2 script=$3
    rm -rf "$work"
    mkdir -p "$work/tree/scripts" "$work/bin"
    cp "$source_dir/scripts/$script" "$source_dir/scripts/setup.sh" "$work/tree/scripts/"
    printf '#!/bin/sh\necho "install ok installed"\n' >"$work/bin/dpkg-query"
    chmod +x "$work/bin/dpkg-query"
}

# Ends the test with the message $1, and the file $2 if given.
fail() {
    echo "FAIL: $1" >&2
    [ $# -lt 2 ] || cat "$2" >&2
    exit 1
}

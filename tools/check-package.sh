#!/bin/bash
# Checks a Debian package of the game: every shared library a program in it needs (the NEEDED
# entries of readelf -d) comes, as this machine resolves it, from a package its Depends names;
# the packaged installer finds the package's assets; and lintian finds no error in it.
#   tools/check-package.sh PACKAGE.deb
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "usage: tools/check-package.sh PACKAGE.deb" >&2
    exit 2
fi
package=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$package" "$tree"
failures=0

# The package names of Depends, without versions, architectures or the choice between two.
depends=" $(dpkg-deb -f "$package" Depends | tr ',|' '\n\n' | sed 's/[(:].*//; s/ //g' | tr '\n' ' ') "
echo "Depends: $(dpkg-deb -f "$package" Depends)"

# Where the dynamic loader finds a library a program needs (ldd runs only our own programs).
# Each filter reads its input to the end, so no command of a pipe ends on a closed pipe.
libraryPath() {
    ldd "$1" | awk -v name="$2" '$1 == name && $2 == "=>" && !found { print $3; found = 1 }'
}

# The package that installed a library; on a merged /usr the file may be listed under either
# name of its folder.
owner() {
    local path=$1 candidate
    for candidate in "$path" "${path#/usr}" "/usr$path" "$(realpath "$path")"; do
        if dpkg -S "$candidate" >"$tree/owner" 2>/dev/null; then
            sed -n '1s/[:,].*//p' "$tree/owner"
            return 0
        fi
    done
    return 1
}

programs=$(find "$tree" -type f -perm -u+x -exec sh -c 'head -c4 "$1" | grep -q ELF' _ {} \; -print)
[ -n "$programs" ] || { echo "FAIL: the package holds no program"; exit 1; }
for program in $programs; do
    for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(libraryPath "$program" "$library")
        if [ -z "$path" ]; then
            echo "FAIL: ${program#"$tree"} needs $library, which this machine does not have"
            failures=$((failures + 1))
            continue
        fi
        source=$(owner "$path" || true)
        if [ -z "$source" ]; then
            echo "FAIL: no package owns $path, which ${program#"$tree"} needs"
            failures=$((failures + 1))
        elif [[ "$depends" != *" $source "* ]]; then
            echo "FAIL: ${program#"$tree"} needs $library from $source, which Depends does not name"
            failures=$((failures + 1))
        else
            echo "${program#"$tree"}: $library from $source"
        fi
    done
done

# The packaged installer takes the pictures and sounds the package brings, found from its own
# folder, not the build's.
installer=$(find "$tree" -type f -name korvalis-install)
printf 'RIFF-from-the-package' >"$tree/usr/share/korvalis/Default.wav"
if ! KORVALIS_ROOT=$tree/root "$installer" >/dev/null ||
    ! cmp -s "$tree/usr/share/korvalis/Default.wav" "$tree/root/Windows/Default.wav"; then
    echo "FAIL: the packaged korvalis-install did not lay out a device folder from the package's files"
    failures=$((failures + 1))
fi

lintian --fail-on error "$package" || failures=$((failures + 1))
[ "$failures" -eq 0 ]

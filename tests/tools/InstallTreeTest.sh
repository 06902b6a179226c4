#!/bin/bash
# Installs the build into a scratch DESTDIR under the prefix /usr and checks the tree: the three
# programs in the build's folder for them, the pictures and sounds, the icons at every size and
# the scalable one, the desktop entry, the metainfo
# and a manual page for each program, all of this version. The installed installer must take
# the assets of its own prefix. Last, the desktop's validators check the entry and the
# metainfo; without them the test ends as skipped (77).
#   InstallTreeTest.sh BUILD-FOLDER VERSION PROGRAMS-FOLDER
set -uo pipefail
build=$1
version=$2
programs=$3
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
prefix=$tree/usr
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! DESTDIR=$tree cmake --install "$build" --prefix /usr >"$tree/install.log" 2>&1; then
    cat "$tree/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

for program in korvalis korvalis-cli korvalis-install; do
    [ -x "$prefix/$programs/$program" ] || fail "$programs/$program is missing"
    answer=$("$prefix/$programs/$program" --version 2>&1)
    [ "$answer" = "$program $version" ] || fail "$program --version says \"$answer\""
    page=$prefix/share/man/man6/$program.6.gz
    if [ ! -f "$page" ]; then
        fail "the manual page of $program is missing"
        continue
    fi
    text=$(zcat "$page" | sed 's/\\-/-/g')
    grep -q "^\.TH .* 6 .*\"Korvalis $version\"" <<<"$text" || fail "$program.6 is not in section 6 of version $version"
    # Every option the program's usage names is described on its page.
    for option in $("$prefix/$programs/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
        grep -q -- "$option" <<<"$text" || fail "$program.6 does not describe $option"
    done
done

for asset in Korvalis_CardFronts_16pt.bmp Korvalis_CardBacks.bmp Korvalis_Images.bmp Default.wav \
    TarnwickSoftware_ButtonClick.wav TarnwickSoftware_Cardflick.wav TarnwickSoftware_GameWon.wav \
    TarnwickSoftware_GameOver.wav; do
    [ -s "$prefix/share/korvalis/$asset" ] || fail "share/korvalis/$asset is missing"
done

# A PNG file of the size its folder names: the width and height follow the signature.
for size in 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/korvalis.png
    if [ ! -f "$icon" ]; then
        fail "the ${size}-pixel icon is missing"
        continue
    fi
    header=$(od -An -tx1 -j0 -N24 "$icon" | tr -d ' \n')
    [ "${header:0:16}" = "89504e470d0a1a0a" ] || fail "the ${size}-pixel icon is no PNG file"
    [ "$((16#${header:32:8}))x$((16#${header:40:8}))" = "${size}x${size}" ] || fail "the ${size}-pixel icon is not ${size}x${size}"
done

# The scalable icon is an SVG picture drawn in squares, with the emblem's colours.
svg=$prefix/share/icons/hicolor/scalable/apps/korvalis.svg
if [ -f "$svg" ]; then
    grep -q '<svg xmlns="http://www.w3.org/2000/svg" .*viewBox=' "$svg" || fail "the scalable icon is no SVG picture"
    grep -q '<rect .* fill="#[0-9a-f]\{6\}"/>' "$svg" || fail "the scalable icon draws no squares"
else
    fail "the scalable icon is missing"
fi

id=com.tarnwicksoftware.korvalis
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [ -f "$entry" ]; then
    grep -qx 'Categories=Game;CardGame;' "$entry" || fail "the desktop entry is not in Game and CardGame"
    command=$(sed -n 's/^Exec=//p' "$entry")
    [ -x "$prefix/$programs/$command" ] || fail "the desktop entry starts \"$command\", which is not installed"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$prefix/share/icons/hicolor/256x256/apps/$icon.png" ] || fail "the desktop entry's icon \"$icon\" is not installed"
else
    fail "the desktop entry is missing"
fi
if [ -f "$metainfo" ]; then
    grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo launches another entry"
else
    fail "the metainfo is missing"
fi

# The installed installer lays out a device root from its own prefix, not from the build.
printf 'RIFF-from-the-prefix' >"$prefix/share/korvalis/Default.wav"
KORVALIS_ROOT=$tree/root "$prefix/$programs/korvalis-install" >/dev/null || fail "the installed korvalis-install failed"
cmp -s "$prefix/share/korvalis/Default.wav" "$tree/root/Windows/Default.wav" ||
    fail "the installed korvalis-install did not take the assets of its prefix"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
if ! command -v desktop-file-validate >/dev/null || ! command -v appstreamcli >/dev/null; then
    echo "desktop-file-validate or appstreamcli is not installed: the validation is skipped"
    exit 77
fi
desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
[ "$failures" -eq 0 ]

#!/bin/bash
# Fetches the source of Debian's freecell-solver (the library the desktop links) into a folder
# of the build, with apt's lists, cache and source list all kept there, so the machine's own apt
# state is left as it is. Once the upstream tarball is there, it fetches nothing again.
set -euo pipefail
work=$1
version=5.0.0
tarball=$work/freecell-solver_$version.orig.tar.xz
if [[ -f "$work/fetched.stamp" && -f "$tarball" ]]; then
    exit 0
fi
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/source"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    > "$work/sources.list"
options=(-o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
    -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o "Dir::State::Status=/dev/null"
    -o "APT::Sandbox::User=root")
apt-get "${options[@]}" update
# The Debian part of the source may not be there; the upstream tarball is what the build needs.
(cd "$work/source" && apt-get "${options[@]}" source --download-only "freecell-solver=$version-2" ||
    apt-get "${options[@]}" source --download-only freecell-solver) || true
found=$(find "$work/source" -maxdepth 1 -name "freecell-solver_$version.orig.tar.*" | head -1)
if [[ -z "$found" ]]; then
    echo "the source of freecell-solver $version did not come" >&2
    exit 1
fi
mv "$found" "$tarball"
touch "$work/fetched.stamp"

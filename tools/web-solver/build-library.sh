#!/bin/bash
# Builds Debian's freecell-solver 5.0.0 (the library the desktop links) with Emscripten, as a
# static library for the page: build/web-solver/emscripten/libfreecell-solver.a, its headers in
# the source's include folders and the build's. A second run finds the stamp and does nothing.
# Its generators need Perl's Template and Path::Tiny, gperf and Python 3.
set -euo pipefail
work=$1
here=$(cd "$(dirname "$0")" && pwd)
source=$work/freecell-solver-5.0.0
build=$work/emscripten
if [[ -f "$work/built.stamp" && -f "$build/libfreecell-solver.a" ]]; then
    exit 0
fi
bash "$here/fetch-source.sh" "$work"
rm -rf "$source" "$build"
tar -xf "$work/freecell-solver_5.0.0.orig.tar.xz" -C "$work"
# Under Emscripten the library marks each of its functions to be kept and exported from the
# module; the page's module exports only its own entry, so the unused ones can go.
sed -i 's/^#define DLLEXPORT EMSCRIPTEN_KEEPALIVE$/#define DLLEXPORT/' \
    "$source/include/freecell-solver/fcs_dllexport.h"
mkdir -p "$build"
# Emscripten has no separate libm, and its size checks cannot run here: a page's ints and
# pointers are 32 bits.
(cd "$build" && emcmake cmake "$source" -Wno-dev -DCMAKE_BUILD_TYPE=Release -DFCS_WITH_TEST_SUITE=OFF \
    -DFCS_BUILD_DOCS=OFF -DBUILD_STATIC_LIBRARY=ON -DFCS_AVOID_TCMALLOC=ON -DFCS_LINK_TO_STATIC=ON \
    -DLIBM_LIB=m -DINT_SIZE_IN_BYTES=4 -DSIZEOF_VOID_P=4 >configure.log 2>&1)
cmake --build "$build" --target freecell-solver-static -j "${JOBS:-8}" >"$build/build.log"
touch "$work/built.stamp"

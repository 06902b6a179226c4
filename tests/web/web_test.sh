#!/bin/bash
# The page in headless Chromium against the headless backend's frames (web_test.js). Skipped
# when this machine cannot build the page or has no browser to drive: no Emscripten, no
# Chromium, no web build (make web) or no playwright-core (make web-test-packages).
set -euo pipefail
reference=$1
site=$2
modules=$3
output=$4

skip() {
    echo "skipped: $*"
    exit 77
}

command -v emcc >/dev/null || skip "emcc is not installed"
browser=${KORVALIS_CHROMIUM:-$(command -v chromium || true)}
[[ -n "$browser" ]] || skip "chromium is not installed (or set KORVALIS_CHROMIUM)"
command -v node >/dev/null || skip "node is not installed"
[[ -f "$site/korvalis.wasm" && -f "$site/sw.js" ]] || skip "there is no web build in $site (make web)"
[[ -d "$modules/playwright-core" ]] || skip "playwright-core is not installed in $modules (make web-test-packages)"

rm -rf "$output"
mkdir -p "$output"
NODE_PATH=$modules exec node "$(dirname "$0")/web_test.js" "$reference" "$(cd "$site" && pwd)" "$output" "$browser"

#!/bin/bash
# Lighthouse's performance and accessibility scores of the page, on its mobile form factor
# (a mid-range phone on a slow 4G network, simulated), with the installed Chromium, three runs
# in a row: make web-lighthouse. The page is served as make web-play serves it, compressed;
# PLAIN=1 serves the same folder uncompressed, as a plain static server would.
#   bench/web/lighthouse.sh SITE LIGHTHOUSE-MODULES [RUNS]
set -euo pipefail
site=$1
modules=$2
runs=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pidfile=$(mktemp)
stop() {
    [[ -s "$pidfile" ]] && kill "$(cat "$pidfile")" 2>/dev/null || true
    rm -rf "$work" "$pidfile"
}
trap stop EXIT

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
if [[ "${PLAIN:-0}" == 1 ]]; then
    python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >/dev/null 2>&1 &
else
    python3 "$here/../../tools/web-serve/serve.py" --port "$port" "$site" >/dev/null 2>&1 &
fi
echo $! >"$pidfile"
until python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null; do
    sleep 0.1
done

echo "run  performance  accessibility  first paint  largest paint  layout shift  blocking time"
for run in $(seq 1 "$runs"); do
    report=$work/report-$run.json
    CHROME_PATH=${KORVALIS_CHROMIUM:-$(command -v chromium)} "$modules/.bin/lighthouse" "http://127.0.0.1:$port/" \
        --quiet --form-factor=mobile --only-categories=performance,accessibility --output=json \
        --output-path="$report" --chrome-flags="--headless=new --no-sandbox --disable-gpu"
    node -e '
        const r = require(process.argv[1]);
        const a = (id) => r.audits[id];
        const score = (c) => Math.round(r.categories[c].score * 100);
        console.log(`${process.argv[2].padStart(3)}  ${String(score("performance")).padStart(11)}  ` +
            `${String(score("accessibility")).padStart(13)}  ${a("first-contentful-paint").displayValue.padStart(11)}  ` +
            `${a("largest-contentful-paint").displayValue.padStart(13)}  ` +
            `${a("cumulative-layout-shift").displayValue.padStart(12)}  ${a("total-blocking-time").displayValue.padStart(13)}`);
        for (const [id, audit] of Object.entries(r.audits)) {
            if (r.categories.accessibility.auditRefs.some((ref) => ref.id === id) && audit.score === 0) {
                console.log(`     accessibility: ${audit.title}`);
            }
        }' "$report" "$run"
done

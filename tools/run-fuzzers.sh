#!/bin/bash
# Runs every fuzz target in the folder for the given number of seconds, side by side, and
# fails when any of them finds a crash, a hang or a leak. Each starts from the seeds kept for it
# in the seeds folder (seeds/<target>/) and adds what it finds to a corpus of its own beside it.
#   run-fuzzers.sh TARGET-FOLDER SEEDS-FOLDER SECONDS
set -uo pipefail
folder=$1
seeds=$2
seconds=$3
# Every target keeps its seeds in the repository: one without is a mistake, found before any runs.
for target in "$folder"/*_fuzz; do
    if [ ! -d "$seeds/$(basename "$target")" ]; then
        echo "fuzz $(basename "$target"): no seeds in $seeds/$(basename "$target")"
        exit 1
    fi
done
pids=()
names=()
for target in "$folder"/*_fuzz; do
    name=$(basename "$target")
    corpus="$folder/corpus/$name"
    mkdir -p "$corpus"
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$folder/$name-" "$corpus" "$seeds/$name" >"$folder/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
done
failed=0
for k in "${!pids[@]}"; do
    if wait "${pids[$k]}"; then
        echo "fuzz ${names[$k]}: clean ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$folder/${names[$k]}.log" | grep -o '[0-9]*$') runs)"
    else
        echo "fuzz ${names[$k]}: FAILED, see $folder/${names[$k]}.log"
        tail -30 "$folder/${names[$k]}.log"
        failed=1
    fi
done
exit $failed

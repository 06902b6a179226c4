#!/bin/bash
# Runs every fuzz target in the folder for the given number of seconds, side by side, and
# fails when any of them finds a crash, a hang or a leak.
set -uo pipefail
folder=$1
seconds=$2
pids=()
names=()
for target in "$folder"/*_fuzz; do
    name=$(basename "$target")
    corpus="$folder/corpus/$name"
    mkdir -p "$corpus"
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$folder/$name-" "$corpus" >"$folder/$name.log" 2>&1 &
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

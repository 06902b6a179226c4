#!/bin/bash
# Refuses an include that points up the order of the layers (see ARCHITECTURE.md): each folder
# may include only itself and the folders listed for it. The tools, tests, benchmarks and fuzz
# targets stand above everything and are not checked.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
    [platform]="platform"
    [platform/sdl]="platform platform/sdl"
    [platform/headless]="platform platform/headless"
    [platform/web]="platform platform/web"
    [foundation]="platform foundation"
    [rules]="foundation rules"
    [graphics]="platform foundation graphics"
    [sound]="platform foundation sound"
    [persist]="platform foundation rules sound persist"
    [solver]="platform foundation graphics sound persist rules solver"
    [controls]="platform foundation graphics sound controls"
    [ui]="platform foundation graphics sound persist controls ui"
    [board]="platform foundation graphics sound persist rules controls ui board"
    [panels]="platform foundation graphics sound persist rules controls ui board panels"
    [app]="platform foundation graphics sound persist rules solver controls ui board panels app platform/sdl platform/headless platform/web"
)
# The rules include the foundation alone: what they cause beyond the board they raise for the
# game's session (rules/SessionEvents.h), so they reach no settings record of the process, no
# save, no file, no clock, no sound and no end of the process. A layer may refuse single headers
# of a layer it uses here.
declare -A denied=()
# The game's own mains run the installer on a new player's first start (the page's through
# app/PageStart.cpp); the desktop's also answers --help and --version as the other programs do.
declare -A extra=([app/Main.cpp]="tools/install tools/options" [app/PageStart.cpp]="tools/install")

layerOf() {
    case "$1" in
        platform/sdl/*) echo platform/sdl ;;
        platform/headless/*) echo platform/headless ;;
        platform/web/*) echo platform/web ;;
        *) echo "${1%%/*}" ;;
    esac
}

faults=0
while IFS= read -r file; do
    layer=$(layerOf "$file")
    [[ -n "${allowed[$layer]:-}" ]] || continue
    while IFS= read -r line; do
        target=$(sed -E 's/^#include "([^"]+)".*/\1/' <<<"$line")
        [[ "$target" == */* ]] || continue
        used=$(layerOf "$target")
        [[ -d "$used" || "$used" == platform/* ]] || continue
        ok=0
        for folder in ${allowed[$layer]} ${extra[$file]:-}; do
            if [[ "$used" == "$folder" || "$target" == "$folder"/* && "$folder" == */* ]]; then
                ok=1
            fi
        done
        if [[ $ok -eq 0 ]]; then
            echo "$file includes \"$target\": the $layer layer may not use $used" >&2
            faults=$((faults + 1))
        fi
        for refused in ${denied[$layer]:-}; do
            if [[ "$target" == "$refused" ]]; then
                echo "$file includes \"$target\": the $layer layer raises what it causes and may not use it" >&2
                faults=$((faults + 1))
            fi
        done
    done < <(grep -E '^#include "' "$file" || true)
done < <(find platform foundation rules graphics sound persist solver controls ui board panels app \
             -name '*.h' -o -name '*.cpp' 2>/dev/null | sort)

# The solving library is known to the solver alone.
while IFS= read -r found; do
    echo "$found: only solver/ may include the solving library" >&2
    faults=$((faults + 1))
done < <(grep -rlE '^#include <freecell-solver/' --include='*.h' --include='*.cpp' \
             platform foundation graphics sound persist rules controls ui board panels app tools tests bench fuzz \
             2>/dev/null || true)

if [[ $faults -gt 0 ]]; then
    echo "$faults include(s) point up the layers" >&2
    exit 1
fi
echo "layers: every include points down"

#!/bin/bash
# Runs `make check` of a fresh clone as root on a fresh Debian 12, as a newcomer's first run
# would: a minimal tree made by debootstrap, with only git and make added by hand, so the build
# must install everything else it needs itself.
#   tools/fresh-machine-check.sh FOLDER [BRANCH]
# FOLDER keeps the trees, outside any git worktree: base/ is made by debootstrap once and kept
# untouched; each run copies it to run/ and checks there. BRANCH (the current one by default)
# is cloned from this repository. MIRROR names the Debian mirror, JOBS the build's parallel jobs.
set -euo pipefail

if [ $# -lt 1 ] || [ "$(id -u)" -ne 0 ]; then
    echo "usage (as root): tools/fresh-machine-check.sh FOLDER [BRANCH]" >&2
    exit 2
fi
repository=$(git rev-parse --show-toplevel)
folder=$(realpath -m "$1")
branch=${2:-$(git -C "$repository" rev-parse --abbrev-ref HEAD)}
mirror=${MIRROR:-http://deb.debian.org/debian}
jobs=${JOBS:-8}
base=$folder/base
root=$folder/run

case "$folder/" in
    "$repository"/*) echo "fresh-machine-check: $folder is inside the worktree" >&2; exit 2 ;;
esac

mounted=()

# Ends what still runs inside the tree (a server a test left behind), then unmounts in the
# reverse order of mounting, so the tree never keeps a mount of this machine's.
cleanup() {
    local pid
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        if [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ]; then
            kill -9 "$pid" 2>/dev/null || true
        fi
    done
    for ((k = ${#mounted[@]} - 1; k >= 0; k--)); do
        umount "${mounted[k]}" 2>/dev/null || umount -l "${mounted[k]}" || true
    done
    mounted=()
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# A mount of its own, private so that nothing mounted on it reaches this machine's folder.
mountAt() {
    local target=$root$1
    shift
    mount "$@" "$target"
    mounted+=("$target")
    mount --make-private "$target"
}

inside() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

if [ ! -x "$base/usr/bin/apt-get" ]; then
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" "$mirror"
fi
# A run that could not unmount leaves its mounts; the copy is then not removed over them.
if grep -q " $root/" /proc/self/mounts; then
    echo "fresh-machine-check: something is still mounted under $root" >&2
    exit 1
fi
rm -rf "$root"
cp -a "$base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The tree reaches the network as this machine does: a proxy that signs its own certificates
# has its authority in the local folder of ca-certificates, which the tree then trusts too.
mkdir -p "$root/usr/local/share/ca-certificates"
cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/" 2>/dev/null || true
# Services that packages bring are not started inside the tree.
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"

mountAt /proc -t proc proc
mountAt /sys --bind /sys
mountAt /dev --bind /dev
mountAt /dev/pts --bind /dev/pts
mountAt /dev/shm -t tmpfs tmpfs

inside apt-get update -qq
inside env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq git make

git -C "$repository" bundle create "$root/tmp/korvalis.bundle" "refs/heads/$branch"
inside git clone -q --branch "$branch" /tmp/korvalis.bundle /root/korvalis

start=$(date +%s)
status=0
inside make -C /root/korvalis check JOBS="$jobs" || status=$?
seconds=$(($(date +%s) - start))
echo "fresh-machine-check: make check ended with $status after $((seconds / 60)) min $((seconds % 60)) s"
exit "$status"

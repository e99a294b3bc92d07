#!/usr/bin/env bash
# Builds the bundle and carries it where a user would: into bare Debian 12 and 13 roots (made
# by debootstrap, cached) at a path with spaces and non-ASCII letters, run as root with a
# clean environment; and onto this machine, whose own GnuPG it must not use. Needs root.
#   tests/bundle/bundle-test.sh [SUITE...]     (default: bookworm trixie)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
suites=("$@")
[ ${#suites[@]} -gt 0 ] || suites=(bookworm trixie)
[ "$(id -u)" -eq 0 ] || { echo "the bundle test runs as root (chroot)" >&2; exit 1; }
chroot=$(command -v chroot)

work=$(mktemp -d /tmp/sealpad-bundle-test-XXXXXX)
mounted=()
started=()
cleanup() {
    for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Processes whose program is a file of the folder (seen from this machine).
folder_processes() {
    local folder=$1 p exe
    for p in /proc/[0-9]*; do
        exe=$(readlink "$p/exe" 2>/dev/null) || continue
        case "$exe" in "$folder"/*) echo "${p#/proc/} $exe" ;; esac
    done
}

# Waits up to 10 s for every process of the folder to end; prints those left.
processes_gone() {
    local folder=$1 i
    for i in $(seq 100); do
        [ -z "$(folder_processes "$folder")" ] && return 0
        sleep 0.1
    done
    folder_processes "$folder"
    return 1
}

# Every file and folder of the root with its type, mode, size and change times, but the
# bundle itself, the transient /tmp and /run, and the kernel's /proc.
listing() {
    local root=$1 folder=$2
    (cd "$root" && find . -xdev \( -path ./proc -o -path ./tmp -o -path ./run -o -path "./${folder#"$root"/}" \) -prune \
        -o -printf '%p %y %m %s %T@ %C@\n' | LC_ALL=C sort)
}

echo "== building the bundle"
BUILD_DIR=${BUILD_DIR:-$work/build} "$source_dir/scripts/bundle.sh" "$work/out/sealpad" >"$work/bundle.log" 2>&1 ||
    { cat "$work/bundle.log" >&2; exit 1; }
tarball=$work/out/sealpad.tar.gz
echo "packed: $(du -m "$tarball" | cut -f1) MiB, unpacked: $(du -sm "$work/out/sealpad" | cut -f1) MiB"

# Starts the program, leaves it running for a while, ends it with SIGTERM: it must have stayed
# up, end with status 0 and leave no process of the folder behind. "$@" is the command that
# starts it; $folder is the folder as this machine sees it.
start_and_end() {
    local folder=$1 pid status
    shift
    "$@" >"$work/run.log" 2>&1 &
    pid=$!
    started+=("$pid")
    # Up when it has laid out its key database and has been running a while since.
    for _ in $(seq 100); do
        [ -d "$folder/keydb" ] && break
        sleep 0.1
    done
    sleep 3
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" || true
        fail "$label: the program did not stay up"
        cat "$work/run.log" >&2
        return 0
    fi
    [ -d "$folder/keydb" ] || fail "$label: no key database was made"
    [ "$(stat -c %a "$folder/keydb")" = 700 ] || fail "$label: keydb is not owner-only"
    [ "$(stat -c %a "$folder/conf")" = 700 ] || fail "$label: conf is not owner-only"
    if [ -n "${agent_check:-}" ]; then
        local agents
        # Listing keys needs no agent; asking for the secret keys, as a decryption does, starts
        # the one the folder's GnuPG runs. The program stops it at quit.
        env -i PATH=/usr/bin:/bin HOME="$work/home" "$folder/bin/gpg" --homedir "$folder/keydb" --batch \
            --list-secret-keys >/dev/null 2>&1 || true
        agents=$(pgrep -f -- "--homedir $folder/keydb" || true)
        [ -n "$agents" ] || fail "$label: no agent serves the folder's key database"
        for a in $agents; do
            [ "$(readlink "/proc/$a/exe")" = "$folder/bin/gpg-agent" ] ||
                fail "$label: the agent $a is $(readlink "/proc/$a/exe"), not the folder's"
        done
    fi
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { fail "$label: the program ended with status $status on SIGTERM"; cat "$work/run.log" >&2; }
    processes_gone "$folder" || fail "$label: processes of the folder are left running"
    # Fontconfig keeps its cache in the folder, or it scans the fonts on every start.
    compgen -G "$folder/cache/fontconfig/*.cache-*" >/dev/null || fail "$label: no font cache in the folder"
}

check_output() {
    local folder_seen=$1 output=$2
    grep -Fxq "GnuPG 2.2.40: $folder_seen/bin/gpg (from this folder)" <<<"$output" ||
        fail "$label: --check does not name the folder's bin/gpg"
    grep -Fxq "Use the folder's agent: ok" <<<"$output" || fail "$label: --check did not find the folder's agent"
    grep -Fxq "All checks passed." <<<"$output" || fail "$label: --check did not pass every step"
}

for suite in "${suites[@]}"; do
    label=$suite
    echo "== $suite"
    cached=$("$here/make-root.sh" "$suite")
    root=$work/root-$suite
    cp -a "$cached" "$root"
    inside="/media/usb stick/sealpad ä"
    mkdir -p "$root$inside"
    tar -xzf "$tarball" -C "$root$inside"
    inside=$inside/sealpad
    folder=$root$inside
    mount -t proc proc "$root/proc"
    mounted+=("$root/proc")
    listing "$root" "$folder" >"$work/before"

    # Every GnuPG program of the folder loads there, also those --check does not run.
    for p in gpg gpg-agent gpgconf gpg-connect-agent dirmngr; do
        env -i "$chroot" "$root" "$inside/bin/$p" --version >/dev/null 2>"$work/version.log" ||
            { fail "$suite: bin/$p does not run"; cat "$work/version.log" >&2; }
    done

    status=0
    output=$(env -i QT_QPA_PLATFORM=offscreen "$chroot" "$root" "$inside/sealpad" --check 2>&1) || status=$?
    echo "$output"
    [ "$status" -eq 0 ] || fail "$suite: --check ended with status $status"
    check_output "$inside" "$output"
    processes_gone "$folder" || fail "$suite: --check left processes of the folder running"

    start_and_end "$folder" env -i QT_QPA_PLATFORM=offscreen "$chroot" "$root" "$inside/sealpad"

    listing "$root" "$folder" >"$work/after"
    if ! diff "$work/before" "$work/after" >"$work/changes"; then
        fail "$suite: files outside the folder were created or changed:"
        cat "$work/changes" >&2
    fi
    umount "$root/proc"
    rm -rf --one-file-system "$root"
done

# On this machine, where Qt and GnuPG are installed too, the folder still uses its own.
label=host
echo "== this machine"
host_folder="$work/usb stick ä"
mkdir -p "$host_folder"
tar -xzf "$tarball" -C "$host_folder"
host_folder=$host_folder/sealpad
status=0
output=$(env -i PATH=/usr/bin:/bin HOME="$work/home" QT_QPA_PLATFORM=offscreen "$host_folder/sealpad" --check 2>&1) || status=$?
echo "$output"
[ "$status" -eq 0 ] || fail "host: --check ended with status $status"
check_output "$host_folder" "$output"
# With a secret key in the database, the agent that the folder's GnuPG starts for the running
# program must be the folder's. The import's own agent is stopped before.
mkdir -m 700 "$host_folder/keydb"
env -i "$host_folder/bin/gpg" --homedir "$host_folder/keydb" --batch --import "$source_dir/tests/data/alice.sec.asc" \
    >"$work/import.log" 2>&1 || { fail "host: the folder's gpg cannot import a secret key"; cat "$work/import.log" >&2; }
env -i "$host_folder/bin/gpgconf" --homedir "$host_folder/keydb" --kill gpg-agent
processes_gone "$host_folder" || fail "host: the import's agent did not end"
agent_check=1 start_and_end "$host_folder" env -i PATH=/usr/bin:/bin HOME="$work/home" QT_QPA_PLATFORM=offscreen \
    "$host_folder/sealpad"
[ ! -e "$work/home" ] || { fail "host: files were made in the home directory:"; find "$work/home" >&2; }

if [ "$failures" -gt 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "all bundle checks passed"

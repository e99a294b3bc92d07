#!/usr/bin/env bash
# Measures the bundle against the developer's folder (scripts/run.sh's portable/, laid out
# the same way in a temporary folder) on this machine: the size of the bundle unpacked and
# packed, and the time from the program's start to its key list filled on screen (xcb on a
# virtual X display; the first row of the key list is watched on the screen), median of
# $RUNS runs of each, taken in turn after one run of each that is not counted. The agent is
# stopped before every run.
#   scripts/bundle-bench.sh        prints a Markdown table
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
runs=${RUNS:-9}
scripts/setup.sh screenshots >/dev/null

work=$(mktemp -d /tmp/sealpad-bundle-bench-XXXXXX)
display=":$((200 + $$ % 500))"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    for f in "$work/bundle/sealpad" "$work/portable"; do
        [ -x "$f/bin/gpgconf" ] && "$f/bin/gpgconf" --homedir "$f/keydb" --kill gpg-agent 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

scripts/bundle.sh "$work/bundle/sealpad" >/dev/null
cmake --install "${BUILD_DIR:-build}" --prefix "$work/portable" >/dev/null
bundle=$work/bundle/sealpad
portable=$work/portable
packed=$(stat -c %s "$bundle.tar.gz")
unpacked=$(du -sb "$bundle" | cut -f1)

for f in "$bundle" "$portable"; do
    # As the program would on its first start here.
    [ -e "$f/bin/gpgconf.ctl" ] && printf 'rootdir=%s\n' "$f" >"$f/bin/gpgconf.ctl"
    mkdir -m 700 "$f/keydb"
    for key in alice.sec.asc bob.sec.asc carol.pub.asc dave.pub.asc erin.pub.asc; do
        "$f/bin/gpg" --homedir "$f/keydb" --batch --import "$repo/tests/data/$key" 2>/dev/null
    done
    "$f/bin/gpgconf" --homedir "$f/keydb" --kill gpg-agent
done

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

DISPLAY=$display python3 - "$runs" "$bundle" "$portable" "$packed" "$unpacked" <<'EOF'
import ctypes, os, signal, statistics, subprocess, sys, time

runs, bundle, portable = int(sys.argv[1]), sys.argv[2], sys.argv[3]
packed, unpacked = int(sys.argv[4]), int(sys.argv[5])
X = ctypes.CDLL("libX11.so.6")
X.XOpenDisplay.restype = ctypes.c_void_p
X.XDefaultRootWindow.restype = ctypes.c_ulong
X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X.XGetImage.restype = ctypes.c_void_p
X.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                        ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
X.XDestroyImage.argtypes = [ctypes.c_void_p]
display = X.XOpenDisplay(None)
root = X.XDefaultRootWindow(display)

def pixels(x, y, w, h):
    image = X.XGetImage(display, root, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap
    if not image:
        return b""
    data = ctypes.c_void_p.from_address(image + 16).value
    line = ctypes.c_int.from_address(image + 44).value
    raw = ctypes.string_at(data, line * h)
    X.XDestroyImage(image)
    return raw

# Without a window manager the main window opens at the screen's corner; the first row of the
# key list is in its dock, right of the tick and icon columns.
REGION = None

def state():
    raw = pixels(*REGION)
    px = [raw[i:i + 3] for i in range(0, len(raw), 4)]
    bright = sum(1 for p in px if min(p) > 200)
    dark = sum(1 for p in px if max(p) < 120)
    return bright, dark, len(px)

def start(folder):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
    return subprocess.Popen([folder + "/sealpad"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

def stop(process, folder):
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    subprocess.run([folder + "/bin/gpgconf", "--homedir", folder + "/keydb", "--kill", "gpg-agent"])
    time.sleep(0.3)

def geometry():
    out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "sealpad$",
                          "getwindowgeometry", "--shell"], capture_output=True, text=True, timeout=30).stdout
    g = dict(l.split("=") for l in out.split() if "=" in l)
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

def filled(threshold):
    bright, dark, total = state()
    return bright > total // 3 and dark >= threshold

def timed(folder, threshold):
    t0 = time.monotonic()
    p = start(folder)
    while not filled(threshold):
        if time.monotonic() - t0 > 30:
            stop(p, folder)
            raise SystemExit("the key list of %s did not fill in 30 s" % folder)
        time.sleep(0.002)
    elapsed = time.monotonic() - t0
    stop(p, folder)
    return elapsed

# One run of each that is not counted: it finds the key list's row on the screen and lets
# fontconfig and the page cache settle.
threshold = None
for folder in (bundle, portable):
    p = start(folder)
    x, y, w, h = geometry()
    time.sleep(3)
    REGION = (x + w - 205, y + 150, 100, 22)
    bright, dark, total = state()
    if dark < 10 or bright < total // 3:
        stop(p, folder)
        raise SystemExit("no key list row found at %r (bright %d, dark %d)" % (REGION, bright, dark))
    threshold = dark // 2 if threshold is None else min(threshold, dark // 2)
    stop(p, folder)

times = {bundle: [], portable: []}
for _ in range(runs):
    for folder in (bundle, portable):
        times[folder].append(timed(folder, threshold))
b = statistics.median(times[bundle]) * 1000
d = statistics.median(times[portable]) * 1000
mib = 1024 * 1024
print("| measure | bundle | developer's folder (`portable/`) | ratio |")
print("|---|---|---|---|")
print("| size packed (`.tar.gz`; goal <= 60 MiB) | %.1f MiB | | |" % (packed / mib))
print("| size unpacked | %.1f MiB | | |" % (unpacked / mib))
print("| start until the key list is filled, 5 keys (median of %d; goal <= 1.20) | %.0f ms | %.0f ms | %.2f |"
      % (runs, b, d, b / d))
print("runs (ms): bundle %s; portable %s" % ([round(t * 1000) for t in times[bundle]],
                                             [round(t * 1000) for t in times[portable]]), file=sys.stderr)
EOF

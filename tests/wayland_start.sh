#!/usr/bin/env bash
# Starts Tarnvel on a Wayland desktop: a headless Weston compositor in a private runtime folder,
# the program on it with QT_QPA_PLATFORM=wayland, and expects its window to paint its first
# frame. Skipped (status 77) where Weston or the toolkit's Wayland plugin is not installed.
#   tests/wayland_start.sh path/to/tarnvel
set -euo pipefail
tarnvel="$1"

if ! command -v weston >/dev/null; then
    echo "weston is not installed; skipped"
    exit 77
fi
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null; then
    echo "the toolkit's Wayland plugin (qt6-wayland) is not installed; skipped"
    exit 77
fi

# The runtime folder Wayland expects is private to its user, also for root in CI.
runtime="$(mktemp -d)"
chmod 0700 "$runtime"
socket="tarnvel-test-$$"
weston_pid=""
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

# A shell that starts no clients of its own, and no on-screen keyboard.
printf '[core]\nshell=kiosk-shell.so\n[input-method]\npath=\n' >"$runtime/weston.ini"
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so \
    --config="$runtime/weston.ini" --socket="$socket" --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
# The compositor is ready once its socket exists; give up after a minute.
for _ in $(seq 600); do
    [ -S "$runtime/$socket" ] && break
    if ! kill -0 "$weston_pid" 2>/dev/null; then
        echo "weston ended before it was ready:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "weston did not open its socket:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

# Under the sanitizers the Wayland client library and the toolkit's Wayland plugin (unloaded at
# exit, so unnamed in the report) leave a few blocks unfreed at exit: theirs, and no fault of the
# program, whose own leaks the other tests look for. Every other fault still fails the run.
asan_options="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
status=0
output="$(env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
    QT_QPA_PLATFORM=wayland ASAN_OPTIONS="$asan_options" timeout 120 "$tarnvel" \
    --quit-at-first-frame 2>"$runtime/tarnvel.log")" || status=$?
if [ "$status" -ne 0 ] || [ "$output" != "tarnvel: first frame painted" ]; then
    echo "tarnvel on Wayland: status $status, output '$output'" >&2
    cat "$runtime/tarnvel.log" >&2
    exit 1
fi
echo "tarnvel painted its first frame on Wayland"

#!/usr/bin/env bash
# Checks what a desktop user gets: validates the desktop entry and the metainfo, installs the
# package that scripts/package.sh built, and starts the installed program headless. A package
# that was not installed before is removed again afterwards.
#   scripts/check_package.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="$1"

desktop-file-validate packaging/org.veltmark.Tarnvel.desktop
appstreamcli validate --no-net "$build_dir/org.veltmark.Tarnvel.metainfo.xml"

packages=("$build_dir"/tarnvel_*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then
    echo "check_package: expected one tarnvel package in $build_dir" >&2
    exit 1
fi
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
installed_before=no
if dpkg-query -W -f='${Status}' tarnvel 2>/dev/null | grep -q "install ok installed"; then
    installed_before=yes
fi

pid=""
log="$(mktemp)"
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
    fi
    rm -f "$log"
    if [ "$installed_before" = no ]; then
        DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq tarnvel >/dev/null
    fi
}
trap cleanup EXIT

# Without recommends, so that the declared dependencies alone must be enough; --reinstall, so
# that a rebuilt package of an unchanged version replaces the installed one.
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --reinstall \
    --no-install-recommends "$(realpath "${packages[0]}")"

program=/usr/bin/tarnvel
if ldd "$program" | grep "not found"; then
    echo "check_package: $program lacks libraries" >&2
    exit 1
fi
# The manual page and the program's answers that need no display.
man_page=/usr/share/man/man1/tarnvel.1.gz
if [ ! -f "$man_page" ] || ! MANWIDTH=80 man -l "$man_page" 2>/dev/null | grep -q -- "--channel"; then
    echo "check_package: the manual page $man_page is missing or unreadable" >&2
    exit 1
fi
if ! env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version | grep -q "^tarnvel "; then
    echo "check_package: $program --version failed" >&2
    exit 1
fi
# The program's own copy of the layout faces, with their licences beside them.
for file in LiberationSans-Regular.ttf LiberationSans-Bold.ttf LiberationSansNarrow-Regular.ttf \
    COPYING.LiberationSans COPYING.LiberationSansNarrow GPL-2; do
    if [ ! -f "/usr/share/tarnvel/fonts/$file" ]; then
        echo "check_package: /usr/share/tarnvel/fonts/$file is missing" >&2
        exit 1
    fi
done
QT_QPA_PLATFORM=offscreen "$program" >"$log" 2>&1 &
pid=$!
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    pid=""
    echo "check_package: $program ended within 3 seconds, status $status:" >&2
    cat "$log" >&2
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "check_package: $program installed and running"

#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing, through sudo when not root.
# When another program holds the package manager (automatic updates often do on a fresh
# machine), it says so and waits for it, up to TARNVEL_APT_LOCK_TIMEOUT seconds (default 900).
#   scripts/install_packages.sh PACKAGE...
set -euo pipefail
missing=()
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
lock_timeout="${TARNVEL_APT_LOCK_TIMEOUT:-900}"
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT

# Runs apt-get. It waits for the dpkg lock itself, saying so, when given the timeout; its other
# locks (the package lists, the download cache) it does not wait for, so a run refused for one
# of those is repeated until the lock is free or the time is up.
apt_get() {
    local deadline=$((SECONDS + lock_timeout)) told=no
    while :; do
        if "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout="$lock_timeout" "$@" 2>"$errors"; then
            cat "$errors" >&2
            return 0
        fi
        if ! grep -q "Could not get lock" "$errors" || [ "$SECONDS" -ge "$deadline" ]; then
            cat "$errors" >&2
            return 1
        fi
        if [ "$told" = no ]; then
            grep -m1 "Could not get lock" "$errors" | sed 's/^E: /The package manager is busy: /'
            echo "Waiting for it to finish (up to ${lock_timeout} seconds)..."
            told=yes
        fi
        sleep 5
    done
}

apt_get update -q
apt_get install -y --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Checks the formatting, builds Tarnvel with its tests and runs every test, again under the
# sanitizers, runs the fuzz targets briefly, then builds the Debian package from the first build,
# installs it and starts the installed program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/format.sh --check
# weston and qt6-wayland: the start-up test on a headless Wayland compositor; man-db: the
# package check renders the manual pages.
export TARNVEL_EXTRA_PACKAGES="desktop-file-utils appstream dpkg-dev file man-db weston qt6-wayland ${TARNVEL_EXTRA_PACKAGES:-}"
scripts/setup.sh test
ctest --preset test --parallel "$(nproc)"
# The whole suite once more under the address and undefined-behaviour sanitizers.
scripts/setup.sh sanitize
ctest --preset sanitize --parallel "$(nproc)"
# A short bounded run of the fuzz targets for the channel and number texts.
scripts/fuzz.sh 15
scripts/package.sh build-test
scripts/check_package.sh build-test

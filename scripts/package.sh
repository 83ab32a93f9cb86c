#!/usr/bin/env bash
# Builds the Debian package of Tarnvel.
#   scripts/package.sh              release build in build-pkg, without the tests
#   scripts/package.sh BUILD_DIR    packages an existing build as it is configured
# The package lands in the build directory: BUILD_DIR/tarnvel_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -eq 0 ]; then
    set -- build-pkg -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release
fi
build_dir="$1"
# dpkg-shlibdeps (dpkg-dev) works out the library dependencies; CPack runs file on what it packs.
TARNVEL_EXTRA_PACKAGES="dpkg-dev file ${TARNVEL_EXTRA_PACKAGES:-}" scripts/setup.sh "$@"
rm -f "$build_dir"/tarnvel_*.deb
(cd "$build_dir" && cpack -G DEB)

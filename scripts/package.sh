#!/usr/bin/env bash
# Builds the Debian package of Tarnvel.
#   scripts/package.sh              the release preset's build in build-pkg, without the tests
#   scripts/package.sh BUILD_DIR    packages an existing build as it is configured
# The package lands in the build directory: BUILD_DIR/tarnvel_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."

# dpkg-shlibdeps (dpkg-dev) works out the library dependencies; CPack runs file on what it packs.
export TARNVEL_EXTRA_PACKAGES="dpkg-dev file ${TARNVEL_EXTRA_PACKAGES:-}"
if [ $# -eq 0 ]; then
    build_dir=build-pkg
    scripts/setup.sh release
else
    build_dir="$1"
    # shellcheck disable=SC2086 # a space-separated list
    scripts/install_packages.sh ${TARNVEL_EXTRA_PACKAGES}
    cmake --build "$build_dir" --parallel
fi
rm -f "$build_dir"/tarnvel_*.deb
(cd "$build_dir" && cpack -G DEB)

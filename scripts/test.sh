#!/usr/bin/env bash
# Builds Tarnvel with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build-test -DBUILD_TESTING=ON -DTARNVEL_WERROR=ON
ctest --test-dir build-test --output-on-failure --parallel "$(nproc)"

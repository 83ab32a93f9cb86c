#!/usr/bin/env bash
# Builds Tarnvel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build -DBUILD_TESTING=OFF -DTARNVEL_BENCH=OFF
exec build/tarnvel "$@"

#!/usr/bin/env bash
# Builds Tarnvel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build -DBUILD_TESTING=OFF
exec build/tarnvel "$@"

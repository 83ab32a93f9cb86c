#!/usr/bin/env bash
# Builds Tarnvel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
exec build/tarnvel "$@"

#!/usr/bin/env bash
# Builds Tarnvel with its benchmarks and measures it, offscreen, side by side with a bare
# window of the toolkit and with short bands, and the search by frequency side by side with a
# scan of every channel; prints min/median/max and the ratios against their goals.
#   scripts/bench.sh [--runs N] [--samples N]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=40     # start-up runs of each program, alternated
samples=201 # timed samples of each in-process figure
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --samples) samples="$2"; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--samples N]" >&2; exit 2 ;;
    esac
done

scripts/setup.sh bench
export QT_QPA_PLATFORM=offscreen
bench=build-bench/bench
"$bench/tarnvel_bench_startup_runner" --runs "$runs" "$bench/tarnvel_bench_bare_window" \
    "$bench/tarnvel_bench_label_window" "$bench/tarnvel_bench_main_window"
"$bench/tarnvel_bench_views" --samples "$samples"
"$bench/tarnvel_bench_find_carriers" --samples "$samples"

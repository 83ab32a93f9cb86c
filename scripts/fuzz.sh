#!/usr/bin/env bash
# Builds the libFuzzer targets of the number texts and runs each for a short, bounded time over
# a scratch copy of the seed corpus (so the seeds in the repository stay as they are).
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 20)
# Exits non-zero when a target crashes, leaks, times out or breaks one of its checks; the
# input that did it is left in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-20}"

scripts/install_packages.sh cmake ninja-build clang libclang-rt-14-dev

build_dir=build-fuzz
cmake -S tests/fuzz -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTARNVEL_WERROR=ON
cmake --build "$build_dir" --parallel

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
findings="$build_dir/findings"
mkdir -p "$findings"

status=0
for target in channel_text number_text; do
    cp -r "tests/fuzz/corpus/$target" "$scratch/$target"
    echo "== fuzz_$target for ${seconds}s"
    if ! "$build_dir/fuzz_$target" "$scratch/$target" -max_total_time="$seconds" -timeout=5 -max_len=256 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/$target-"; then
        echo "fuzz_$target: finding, input kept in $findings/" >&2
        status=1
    fi
done
exit "$status"

#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each for a
# bounded time (FUZZ_SECONDS each, 30 unless set). New inputs go to
# build-fuzz/work/, the committed seeds in fuzz/corpus/ stay as they are.
# A failing input is left in build-fuzz/artifacts/ and the script fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-30}"
jobs="$(nproc 2>/dev/null || echo 2)"

# Each target with the longest input it is given.
targets=("worksheet_keys 1024" "key_decoder 4096" "cli_rows 4096")

cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"

mkdir -p "$build/artifacts"
for entry in "${targets[@]}"; do
    read -r target max_len <<<"$entry"
    work="$build/work/$target"
    log="$build/$target.log"
    mkdir -p "$work"
    echo "fuzzing $target for ${seconds}s"
    if ! "$build/${target}_fuzz" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -artifact_prefix="$build/artifacts/$target-" "$work" "$root/fuzz/corpus/$target" \
        >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "$target failed; the input is in $build/artifacts/" >&2
        exit 1
    fi
    tail -n 1 "$log"
done

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang into build-fuzz/ and runs them side by side, each for
# FUZZ_SECONDS (30 by default) on a copy of its seed corpus, so the seeds in fuzz/corpus stay as
# they are.  A crash, a failed check or a leak fails the script; the input that caused it is
# kept as build-fuzz/artifacts/<target>-crash-*, to be added to the seeds and to a unit test.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-30}
build="build-fuzz"
targets=(line_editor number_text)

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTIDEWELL_FUZZ=ON -DTIDEWELL_TESTS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$build" --target "${targets[@]/%/_fuzz}"

mkdir -p "$build/artifacts"
pids=()
for target in "${targets[@]}"; do
    work="$build/fuzz-run/$target"
    rm -rf "$work"
    mkdir -p "$work"
    cp fuzz/corpus/"$target"/* "$work"/
    "$build/fuzz/${target}_fuzz" "$work" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" >"$build/fuzz-run/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if wait "${pids[$i]}"; then
        grep -E '^(Done|stat::(number_of_executed_units|peak_rss_mb))' \
            "$build/fuzz-run/$target.log" | sed "s/^/$target: /"
    else
        failed=1
        echo "fuzz: $target FAILED; the end of its log:" >&2
        tail -n 40 "$build/fuzz-run/$target.log" >&2
    fi
done
exit "$failed"

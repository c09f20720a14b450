#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, every library instrumented, and runs each target for
# SECONDS (default 60), all at once. Corpora grow in build/fuzz/corpus/<target> (seeded from the
# project's own files), crashes land in build/fuzz/crashes/. Prints, per target, executions per
# second and coverage at start and at end; exits non-zero when any target crashed.
#   scripts/fuzz.sh 60
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build/fuzz
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQE_FUZZ=ON -DQE_TESTS=OFF -DQE_BENCH=OFF >/dev/null
cmake --build "$out" --target fuzz_all

# Seeds: real inputs of each reader, so that the fuzzer starts inside the formats.
seed() {  # seed TARGET FILE...: the files that exist
    local target=$1
    shift
    mkdir -p "$out/corpus/$target"
    for file in "$@"; do
        if [ -f "$file" ]; then cp "$file" "$out/corpus/$target/seed-$(basename "$file")"; fi
    done
}
seed fuzz_json assets/settings.json packages/level2/level.json
seed fuzz_library assets/shell/library.json packages/level2/library.json
seed fuzz_level_package build/test/packages/Game2.qpk build/release/packages/Game2.qpk packages/level2/level.json
seed fuzz_settings assets/settings.json
mkdir -p "$out/corpus/fuzz_progress_file" "$out/corpus/fuzz_version_xml" "$out/corpus/fuzz_time_answer"
printf '{"tcoin":120,"giftBox":true,"completed":{"Game2":true},"Game2":{"saved":"saved","inven1":[true,true,3,"i3"]}}' \
    > "$out/corpus/fuzz_progress_file/seed-record"
printf '<?xml version="1.0"?><root><New id="27"/></root>' > "$out/corpus/fuzz_version_xml/seed-version"
printf '1800000000\n' > "$out/corpus/fuzz_time_answer/seed-time"

mkdir -p "$out/crashes" "$out/logs"
pids=()
targets=()
for exe in "$out"/fuzz/fuzz_*; do
    [ -x "$exe" ] || continue
    name=$(basename "$exe")
    targets+=("$name")
    "$exe" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/crashes/$name-" \
        "$out/corpus/$name" > "$out/logs/$name.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || failed=1
done

printf '%-20s %10s %12s %10s %10s %8s\n' target execs/s runs cov-start cov-end crashes
for name in "${targets[@]}"; do
    log="$out/logs/$name.log"
    start=$(grep -m1 -E 'INITED' "$log" | sed -E 's/.*cov: ([0-9]+).*/\1/' || true)
    end=$(grep -E '^#[0-9]+' "$log" | tail -1 | sed -E 's/.*cov: ([0-9]+).*/\1/' || true)
    runs=$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}' || true)
    rate=$(grep -m1 'stat::average_exec_per_sec' "$log" | awk '{print $2}' || true)
    crashes=$(find "$out/crashes" -name "$name-*" | wc -l)
    printf '%-20s %10s %12s %10s %10s %8s\n' "$name" "${rate:-?}" "${runs:-?}" "${start:-?}" "${end:-?}" "$crashes"
    [ "$crashes" -eq 0 ] || failed=1
done
[ "$failed" -eq 0 ] || { echo "fuzz: a target crashed or failed (see $out/logs and $out/crashes)"; exit 1; }

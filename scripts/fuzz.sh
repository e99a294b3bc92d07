#!/usr/bin/env bash
# Builds the MIME parser's libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ (or $FUZZ_BUILD_DIR) and runs each for a
# bounded time ($FUZZ_SECONDS, default 60). Exits non-zero when a target finds a crash,
# a sanitizer report, a leak or a slow input; the input is kept under fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
targets=(quotedprintable mimeheader mimedecoder mimemessage)

cmake -S . -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DSEALPAD_FUZZ=ON -DSEALPAD_TESTS=OFF
cmake --build "$build_dir" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

status=0
mkdir -p "$build_dir/fuzz-artifacts"
for target in "${targets[@]}"; do
    # New inputs go to the build tree; the committed seeds are only read.
    work="$build_dir/fuzz-corpus/$target"
    mkdir -p "$work"
    echo "== fuzz_$target for ${seconds}s"
    if ! "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -dict=fuzz/mime.dict -artifact_prefix="$build_dir/fuzz-artifacts/$target-" \
        -print_final_stats=1 "$work" "fuzz/corpus/$target"; then
        echo "fuzz_$target: finding, input kept in $build_dir/fuzz-artifacts/" >&2
        status=1
    fi
done
exit $status

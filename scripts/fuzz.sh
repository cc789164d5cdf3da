#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan) in build-fuzz and runs each
# for a bounded time, starting from the committed seed corpus.
#   scripts/fuzz.sh [seconds per target, default 30] [target ...]
# Findings (crash-*, timeout-*, oom-*) are written to build-fuzz/findings/<target>/; the exit status
# is non-zero when any target fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
shift || true
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
    targets=(fuzz_host_state fuzz_document_text fuzz_settings_reader)
fi

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQV_FUZZ=ON -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:detect_odr_violation=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
for target in "${targets[@]}"; do
    case "$target" in
        fuzz_host_state) seeds=tests/fuzz/corpus/host_state ;;
        fuzz_document_text) seeds=tests/fuzz/corpus/document ;;
        fuzz_settings_reader) seeds=tests/fuzz/corpus/settings ;;
        *) echo "unknown target $target" >&2; exit 2 ;;
    esac

    # New inputs go to a scratch corpus, so the committed seeds stay as they are.
    work="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$work" "$findings"

    echo "== $target for ${seconds}s"
    if ! "$build/tests/fuzz/$target" "$work" "$seeds" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
            -rss_limit_mb=2048 -dict=tests/fuzz/xml.dict -print_final_stats=1 -artifact_prefix="$findings/"; then
        echo "!! $target failed; see $findings" >&2
        status=1
    fi
done
exit $status

#!/usr/bin/env bash
# Builds the tree with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# every test that does not start a Java VM.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCOOK_SANITIZE=ON \
    -DCOOK_BUILD_JVM_TESTS=OFF -DCOOK_BUILD_BENCH=OFF -DCOOK_BUILD_APP=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -LE jvm -j "$(nproc)"

#!/usr/bin/env bash
# tools/build.sh BUILD_DIR [--target TARGET]... [cmake options...]: configures (once) and builds the
# tree into BUILD_DIR: everything, or with --target only the targets named and what they depend on.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$1
shift
targets=()
while [ "${1:-}" = --target ] && [ $# -ge 2 ]; do
    targets+=(--target "$2")
    shift 2
done
generator=()
if command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
fi
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" "${generator[@]}" "$@"
else
    cmake -S . -B "$build_dir" "$@" >/dev/null
fi
cmake --build "$build_dir" --parallel "${COOK_JOBS:-$(nproc)}" "${targets[@]}"

#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test with ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"

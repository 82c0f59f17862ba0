#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test with ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh build
# A test that fails is run once more before the run counts it as failed: some tests time threads,
# kills and sockets, and a machine under load can lose one such race without a fault in the code.
ctest --test-dir build --output-on-failure -j "$(nproc)" --repeat until-pass:2

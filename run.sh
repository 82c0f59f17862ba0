#!/usr/bin/env bash
# Installs what is missing, builds what the game needs into build/ and starts the desktop host.
# Options are passed to the host, e.g. ./run.sh --headless --frames 10 --screenshot out.png
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
# The host's target depends on the game library, its Java classes and the asset pack; the test
# programs and benchmarks are left to ./test.sh, which builds everything in the same build/.
tools/build.sh build --target cooking-desktop
exec build/app/cooking-desktop "$@"

#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the desktop host.
# Options are passed to the host, e.g. ./run.sh --headless --frames 10 --screenshot out.png
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh build
exec build/app/cooking-desktop "$@"

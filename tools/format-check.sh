#!/usr/bin/env bash
# Fails, listing the files, when a tracked C++ source differs from the project's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
cf=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$cf" ]; then
    echo "format-check: clang-format not found" >&2
    exit 1
fi
bad=()
while IFS= read -r -d '' f; do
    "$cf" --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done < <(git ls-files -z '*.cpp' '*.h' '*.hpp' '*.cc')
if [ ${#bad[@]} -ne 0 ]; then
    echo "format-check: these files differ from .clang-format (run $(basename "$cf") -i on them):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "format-check: every C++ source is formatted"

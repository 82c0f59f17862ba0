#!/usr/bin/env bash
# The format check against a scratch copy of the project's settings: a tree of formatted sources
# passes; one unformatted file fails the check, and the check names that file.
# Usage: FormatCheckTest.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/tools"
cp "$source_dir/tools/format-check.sh" "$scratch/tools/"
cp "$source_dir/.clang-format" "$scratch/"
cd "$scratch"
git init -q .
printf 'int formatted() {\n    return 1;\n}\n' > Formatted.cpp
git add -A
if ! bash tools/format-check.sh > out.txt 2>&1; then
    echo "a formatted tree failed the check:"; cat out.txt; exit 1
fi
printf 'int   unformatted( ){return 2 ;}\n' > Unformatted.cpp
git add -A
if bash tools/format-check.sh > out.txt 2>&1; then
    echo "an unformatted file passed the check"; exit 1
fi
if [ "$(grep -c '\.cpp' out.txt)" != 1 ] || ! grep -q 'Unformatted\.cpp' out.txt; then
    echo "the check did not name exactly the unformatted file:"; cat out.txt; exit 1
fi
echo "format check: passes a formatted tree, fails on and names an unformatted file"

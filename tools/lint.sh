#!/bin/sh
# clang-tidy over every C++ source file of the tree, with .clang-tidy's checks and the compile
# commands of BUILD_DIR, JOBS files at a time. Any finding fails the run. Usage:
#   tools/lint.sh BUILD_DIR [JOBS]
set -e
build_dir=${1:?usage: tools/lint.sh BUILD_DIR [JOBS]}
jobs=${2:-$(nproc)}
cd "$(dirname "$0")/.."
if [ ! -f "$build_dir/compile_commands.json" ]; then
    echo "$build_dir/compile_commands.json is missing: configure $build_dir with cmake first" >&2
    exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Files outside the compile commands (the fuzz harnesses) take the flags of their nearest
# neighbour in it. clang-tidy's count of the warnings it left out of system headers is noise.
status=0
# New files not yet added are checked too, as long as git does not ignore them.
git ls-files --cached --others --exclude-standard '*.cpp' |
    xargs -P "$jobs" -n 1 clang-tidy -p "$build_dir" --quiet --warnings-as-errors='*' \
        > "$log" 2>&1 || status=$?
grep -v '^[0-9]* warnings* generated\.$' "$log" || true
if [ "$status" -ne 0 ]; then
    echo "clang-tidy: findings above" >&2
    exit 1
fi
echo "clang-tidy: no findings"

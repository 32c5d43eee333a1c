#!/usr/bin/env bash
# Checks that every C++ source of the tree holds the root's .clang-format, as
# Debian's clang-format 14 applies it; another version lays some lines out
# differently, so with one the check says so and is skipped.
set -eu
cd "$(dirname "$0")/.."
wanted=14
if ! command -v clang-format >/dev/null; then
  echo "format check skipped: clang-format is not installed (scripts/install-deps.sh installs it)"
  exit 0
fi
version=$(clang-format --version | sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p')
if [ "$version" != "$wanted" ]; then
  echo "format check skipped: clang-format ${version:-of unknown version} is not version $wanted"
  exit 0
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.hpp')
else
  mapfile -t files < <(find src tests bench -name '*.cpp' -o -name '*.hpp')
fi
existing=()
for file in "${files[@]}"; do [ -f "$file" ] && existing+=("$file"); done
if ! report=$(clang-format --dry-run --Werror "${existing[@]}" 2>&1); then
  echo "format check failed; clang-format -i these files:" >&2
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$report" | sort -u >&2
  exit 1
fi
echo "format check: ${#existing[@]} files hold .clang-format"

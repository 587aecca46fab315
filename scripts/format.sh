#!/usr/bin/env bash
# Formats every C++ file of the tree by .clang-format. With --check it changes
# nothing and fails, naming each file the formatter would change.
set -euo pipefail
cd "$(dirname "$0")/.."
fmt=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$fmt" ]; then
  echo "clang-format not found: scripts/install-deps.sh installs it" >&2
  exit 1
fi
# Another version lays some lines out otherwise: the tree is kept by one.
version=$("$fmt" --version | sed -n 's/.*version \([0-9]*\).*/\1/p')
if [ "$version" != 14 ]; then
  echo "clang-format $version found: the tree is formatted by clang-format 14" >&2
  exit 1
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  "$fmt" --dry-run -Werror "${files[@]}"
else
  "$fmt" -i "${files[@]}"
fi

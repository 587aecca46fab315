#!/usr/bin/env bash
# Every file a build compiles, read once more by clang with the build's own
# flags and warnings, any warning an error: syntax only, no code made, so that
# a warning only clang gives fails as gcc's do. It reads the compile commands
# of a configured and built tree (-DCMAKE_EXPORT_COMPILE_COMMANDS=ON; the
# sources moc and the schema model make must be there). Where that build
# precompiles its headers, clang precompiles the same headers once for each
# set of files that shares them.
# Usage: scripts/clang-warnings.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
commands="$build/compile_commands.json"
if [ ! -f "$commands" ]; then
  echo "$commands is missing: configure the build with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
  exit 2
fi
clang=${CLANG:-clang++}
work="$build/clang-warnings"
rm -rf "$work"
mkdir -p "$work"

# Each file as "cd <folder> && clang <its command's arguments>", the JSON's
# escapes undone.
mapfile -t lines < <(sed -n -e 's/^  "directory": "\(.*\)",$/D\1/p' \
  -e 's/^  "command": "\(.*\)",$/C\1/p' "$commands" | sed -e 's/\\"/"/g' -e 's/\\\\/\\/g')
jobs=()
folder=
for l in "${lines[@]}"; do
  case "$l" in
    D*) folder=${l#D} ;;
    *" -x c++-header "*) ;; # the build's own precompiled header
    C*)
      c=${l#C}
      jobs+=("cd '$folder' && $clang ${c#* }")
      ;;
  esac
done

# No object file: "-o X -c F" reads F only.
declare -A pch=()
n=0
for i in "${!jobs[@]}"; do
  j=$(sed -E 's/ -o [^ ]+ -c / -fsyntax-only -Werror /' <<<"${jobs[$i]}")
  if [[ $j =~ \ -include\ ([^ ]+/cmake_pch\.hxx) ]]; then
    header=${BASH_REMATCH[1]}
    if [ -z "${pch[$header]:-}" ]; then
      n=$((n + 1))
      pch[$header]="$work/$n.pch"
      # The first file of the set makes its clang header with its own flags;
      # the header CMake writes marks itself a system header, which clang
      # warns of when the header is the file it reads.
      make=$(sed -E "s# -include [^ ]+/cmake_pch\.hxx##; s# -fsyntax-only -Werror [^ ]+\$# -Wno-pragma-system-header-outside-header -x c++-header $header -o ${pch[$header]}#" <<<"$j")
      sh -c "$make"
    fi
    j=${j/ -include $header/ -include-pch ${pch[$header]}}
  fi
  jobs[$i]=$j
done

echo "clang: ${#jobs[@]} files, warnings as errors"
printf '%s\0' "${jobs[@]}" | xargs -0 -n 1 -P "${CLANG_JOBS:-$(nproc)}" sh -c 'eval "$1"' sh
echo "clang: no warning"

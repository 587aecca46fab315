#!/usr/bin/env bash
# Installs what is missing, checks the format, builds SPT Zuzo PPh (a warning
# of gcc or clang fails the build) and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/format.sh --check
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build build -j"$(nproc)"
scripts/clang-warnings.sh build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds SPT Zuzo PPh and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
exec build/bin/spt-zuzo-pph "$@"

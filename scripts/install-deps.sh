#!/usr/bin/env bash
# Installs the Debian packages the build needs (clang for the second reading
# of every file that fails on its warnings), only those still missing,
# Openbox, under which the window-frame tests run once more, and pdftotext
# (poppler-utils), with which the paper benchmark reads its PDFs back.
set -euo pipefail
pkgs=(cmake g++ clang make clang-format qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev libgl-dev xvfb
  openbox poppler-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

#!/bin/sh
# Runs one test program on an X display of its own: a bare X server of
# 1366x768 without a window manager (the tests hand the activation over
# themselves), so that focus and activation behave as on a person's screen.
# Each program gets its own server: two programs never take the focus from
# each other.
set -u
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 5 -screen 0 1366x768x24 -nolisten tcp 5>"$dir/display" >/dev/null 2>&1 &
server=$!
read -r number <"$dir/display"
rm -rf "$dir"
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
rc=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $rc

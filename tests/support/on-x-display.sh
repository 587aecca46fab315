#!/bin/sh
# Runs one test program on an X display of its own: a bare X server of
# 1366x768 without a window manager (the tests hand the activation over
# themselves), so that focus and activation behave as on a person's screen.
# Each program gets its own server: two programs never take the focus from
# each other. With --window-manager PROGRAM first (an Openbox), that window
# manager runs on the display too, started before the test program is: the
# windows get its frames and title bars, as on a person's desktop (the test
# program finds its name in ZZ_WINDOW_MANAGER).
set -u
wm=""
if [ "${1:-}" = "--window-manager" ]; then
  wm=$2
  shift 2
fi
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 5 -screen 0 1366x768x24 -nolisten tcp 5>"$dir/display" >/dev/null 2>&1 &
server=$!
read -r number <"$dir/display"
manager=""
if [ -n "$wm" ]; then
  # The window manager says it has started by running its start-up command.
  DISPLAY=":$number" "$wm" --startup "touch $dir/managed" >/dev/null 2>&1 &
  manager=$!
  tries=0
  while [ ! -e "$dir/managed" ] && [ $tries -lt 200 ]; do
    sleep 0.05
    tries=$((tries + 1))
  done
  if [ ! -e "$dir/managed" ]; then
    echo "on-x-display: $wm did not start" >&2
    kill "$manager" "$server" 2>/dev/null
    rm -rf "$dir"
    exit 1
  fi
fi
rm -rf "$dir"
[ -n "$wm" ] && export ZZ_WINDOW_MANAGER="$wm"
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
rc=$?
[ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $rc

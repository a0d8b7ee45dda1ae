#!/bin/sh
# Runs a test program as it runs beside a screen reader: on an X display of its own, with a session bus and
# the accessibility bus, and Qt's bridge to that bus switched on. Only then does Qt send the events a reader
# is told (the focus, caret moves) to the test's recorder; on the offscreen platform it sends none.
set -eu
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
' sh "$@"

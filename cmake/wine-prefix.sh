#!/bin/sh
# Prepares or tears down a throwaway Wine prefix for one test run.
#   wine-prefix.sh setup PREFIX   - fresh prefix, null graphics driver,
#                                   persistent wineserver
#   wine-prefix.sh teardown PREFIX
set -e
action=$1
WINEPREFIX=$2
export WINEPREFIX WINEDEBUG=-all
case "$action" in
setup)
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # Wine's helpers must not hold ctest's output pipes open. No .NET or
    # HTML engine is needed: skip their installers.
    WINEDLLOVERRIDES="mscoree=;mshtml=" wine wineboot -i </dev/null >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1
    # The driver choice is read when the first wineserver of a prefix starts.
    wineserver -w
    wineserver -p </dev/null >/dev/null 2>&1
    # Start Wine's own services now, away from ctest's pipes, so that no test
    # program starts them holding its output open; they live as long as
    # the persistent server.
    wine cmd /c exit </dev/null >/dev/null 2>&1
    ;;
teardown)
    wineserver -k 2>/dev/null || true
    ;;
*)
    echo "usage: $0 setup|teardown PREFIX" >&2
    exit 2
    ;;
esac

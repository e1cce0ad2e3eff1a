# Shared helpers of the benchmark scripts; sourced by bench/run.sh and by
# each bench/<program>.sh. Programs run under Wine with the null display
# driver in a prefix of their own.
#   BUILD            the build folder (default build/mingw)
#   RUNS             runs per median (default 7)
#   first_window_ms <exe> [args]   median ms from start to the first visible window
#   exit_ms <exe> [args]           median ms from start to exit
#   idle_cpu_percent <exe> <secs>  CPU percent of one core while idle
#   ratio <a> <b>                  a / b with two decimals
#   winpath <unix path>            the path as Wine sees it
BENCH_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BUILD:-$BENCH_TOP/build/mingw}
RUNS=${RUNS:-7}
STARTWAIT="$BUILD/bench/startwait.exe"
EMPTY="$BUILD/bench/EmptyWindow.exe"

bench_setup() {
    export WINEPREFIX="${BENCH_PREFIX:-$BUILD/bench-prefix}" WINEDEBUG=-all LC_ALL=C.UTF-8
    if [ ! -d "$WINEPREFIX" ]; then
        sh "$BENCH_TOP/cmake/wine-prefix.sh" setup "$WINEPREFIX" >/dev/null
    else
        wineserver -p </dev/null >/dev/null 2>&1 || true
    fi
}

bench_teardown() { wineserver -k 2>/dev/null || true; }

winpath() { printf 'Z:%s' "$1" | tr '/' '\\'; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

_measure() { # <mode...> <exe> [args]
    for _ in $(seq "$RUNS"); do
        wine "$STARTWAIT" "$@" </dev/null 2>/dev/null | tr -d '\r'
    done | median
}

first_window_ms() { _measure window "$(winpath "$1")" "${@:2}"; }
exit_ms() { _measure exit "$(winpath "$1")" "${@:2}"; }
idle_cpu_percent() { wine "$STARTWAIT" idle "$2" "$(winpath "$1")" </dev/null 2>/dev/null | tr -d '\r'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }

# One result line: <what> <value> <unit> [against <floor>: ratio]
report() { printf '%-48s %10s %s\n' "$1" "$2" "$3"; }

# Shared helpers of the benchmark scripts; sourced by bench/run.sh and by
# each bench/<program>.sh. Programs run under Wine with the null display
# driver in a prefix of their own.
#   BUILD   the build folder (default build/mingw)
#   PAIRS   floor/program pairs per paired measure (default 9, after a warm-up pair)
#   RUNS    runs per median of the single measures (default 7)
#
#   paired window|exit <floor> [args] -- <program> [args]
#       alternates floor and program; prints "<median ratio> <program ms>
#       <floor ms> <program peak KB> <floor peak KB>" (executables as unix paths)
#   control_list <program exe>   writes the shown form's control list of a
#       program copied into a sample folder (its bench/<Name>_dump.exe run in
#       its place) and prints the list's path; RawForm.exe replays it
#   started <Name> <program exe> <goal vs raw floor> <goal vs empty window>
#       the two start-up results of a windowed program: paired against its
#       raw floor and against the empty window
#   result <measure> <paired output> <goal>     one result line (see below)
#   result_value <measure> <value> <unit> <goal>  the same for a plain value
#   first_window_ms <exe> [args]   median ms from start to the first visible window
#   exit_ms <exe> [args]           median ms from start to exit
#   idle_cpu_percent <exe> <secs>  CPU percent of one core while idle
#   ratio <a> <b>                  a / b with two decimals
#   psnr_means <table> <col> <col>  means and worst of two PSNR columns
#   winpath <unix path>            the path as Wine sees it
#
# A result line starts with "= " and reads
#   = <measure>: <value><unit> (goal <= <goal><unit>)[ | details]
# bench/run.sh gathers these lines into its closing table; the in-process
# benchmarks print the same form (bench/Timing.h).
BENCH_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BUILD:-$BENCH_TOP/build/mingw}
RUNS=${RUNS:-7}
PAIRS=${PAIRS:-9}
STARTWAIT="$BUILD/bench/startwait.exe"
EMPTY="$BUILD/bench/EmptyWindow.exe"
OPEN_DIALOG="$BUILD/bench/OpenDialog.exe"
RAW_FORM="$BUILD/bench/RawForm.exe"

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

# psnr_means <table> <our column> <pngquant column>: of a tab-separated table
# whose first column names the picture, "<count> <our mean> <pngquant's mean>
# <our worst> <its picture> <pngquant's worst> <its picture>". A picture of
# at most 256 colours comes out exact (infinite PSNR); 100 dB stands for it.
psnr_means() {
    awk -F'\t' -v oc="$2" -v ac="$3" '
    function capped(v) { return (v == "inf" || v + 0 > 100) ? 100 : v + 0 }
    {
        o = capped($oc); a = capped($ac); so += o; sa += a
        if (NR == 1 || o < wo) { wo = o; wop = $1 }
        if (NR == 1 || a < wa) { wa = a; wap = $1 }
    }
    END { printf "%d %.4f %.4f %.4f %s %.4f %s\n", NR, so / NR, sa / NR, wo, wop, wa, wap }' "$1"
}

paired() { # window|exit <floor> [args] -- <program> [args]
    local mode=$1 args=() next_is_exe=1
    shift
    for a in "$@"; do
        if [ "$next_is_exe" = 1 ]; then args+=("$(winpath "$a")"); next_is_exe=0; else args+=("$a"); fi
        [ "$a" = -- ] && next_is_exe=1
    done
    wine "$STARTWAIT" "$mode" "$PAIRS" "${args[@]}" </dev/null 2>/dev/null | tr -d '\r'
}

result() { # <measure> "<ratio> <program ms> <floor ms> <program KB> <floor KB>" <goal>
    local measure=$1 goal=$3
    if [ -z "$2" ]; then
        echo "= $measure: failed (goal <= ${goal}x)"
        return
    fi
    set -- $2
    printf '= %s: %.2fx (goal <= %sx) | %.1f ms vs floor %.1f ms | peak working set %d KB vs floor %d KB\n' \
        "$measure" "$1" "$goal" "$2" "$3" "$4" "$5"
}

result_value() { # <measure> <value> <unit> <goal>
    printf '= %s: %s%s (goal <= %s%s)\n' "$1" "${2:-failed}" "$3" "$4" "$3"
}

# One plain report line: <what> <value> <unit>
report() { printf '%-48s %10s %s\n' "$1" "$2" "$3"; }

control_list() { # <program exe in its sample folder>
    local exe=$1 name list
    name=$(basename "$1" .exe)
    list="$(dirname "$1")/$name.controls"
    cp "$exe" "$exe.real"
    cp "$BUILD/bench/${name}_dump.exe" "$exe"
    MIRELKA_CONTROL_LIST="$(winpath "$list")" wine "$exe" </dev/null >/dev/null 2>&1 ||
        echo "(no control list from $name)" >&2
    mv "$exe.real" "$exe"
    echo "$list"
}

started() { # <Name> <program exe> <goal vs raw floor> <goal vs empty window>
    local list
    list=$(control_list "$2")
    result "$1, start to first window vs its raw floor" \
        "$(paired window "$RAW_FORM" "$(winpath "$list")" -- "$2")" "$3"
    result "$1, start to first window vs the empty window" "$(paired window "$EMPTY" -- "$2")" "$4"
}

#!/usr/bin/env bash
# The budget of `yunshan-cli check`: 100 objects of mixed kinds checked as one process within 3× the time of `list`
# of the same file plus 100 × the in-memory book time of those kinds (pictures cached). Whole processes, medians.
#   bench/check-budget.sh [BIN_DIR] [RUNS]      (BIN_DIR defaults to build/bin, a release build)
set -euo pipefail
bin=$(realpath "${1:-build/bin}")
runs=${2:-7}
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cli="$bin/yunshan-cli --home $work"
project="$work/P.yss"
$cli new "$project" >/dev/null
$cli set "$project" project CodeEdition=2001 >/dev/null # the books of the 2001 set, computed in full
kinds=(落地架 普通悬挑架 联梁悬挑架 模板支架 板高支撑 梁高支撑 落地平台 门架 悬挑卸料平台)
for i in $(seq 0 99); do
    $cli add "$project" "${kinds[$((i % ${#kinds[@]}))]}" "对象$i" >/dev/null
done

# The median wall time of a command in milliseconds, after one run that is not counted.
median_ms() {
    "$@" >/dev/null 2>&1 || true
    local times=()
    for _ in $(seq "$runs"); do
        local t0 t1
        t0=$(date +%s%N)
        "$@" >/dev/null 2>&1 || true
        t1=$(date +%s%N)
        times+=($(((t1 - t0) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

list=$(median_ms $cli list "$project")
check=$(median_ms $cli check "$project")
# The mean in-memory book time of the kinds above (the benchmark's medians, ms).
book=$("$bin/bench_report" --benchmark_filter='BM_GroundScaffoldBook/0|BM_Book<|BM_BeamHighSupportBook' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '/_median"/ {s += $3; n++} END {printf "%.2f", s / n}')
awk -v list="$list" -v check="$check" -v book="$book" 'BEGIN {
    budget = 3 * list + 100 * book
    printf "list %.1f ms, mean book in memory %.2f ms, check of 100 objects %.1f ms\n", list, book, check
    printf "budget 3 x list + 100 x book = %.1f ms; check / budget = %.2f\n", budget, check / budget
}'

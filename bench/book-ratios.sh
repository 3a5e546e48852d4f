#!/bin/bash
# Whole-process ratios of the performance budget, measured side by side: one book to RTF, ODT and HTML against
# `list` of the same file, and 100 books in one run against one book of the same form (RTF and PDF). Every round
# runs each command once, in turn, so a busy machine slows them alike; the medians of the rounds are compared.
#
#   bench/book-ratios.sh [BUILD_DIR] [ROUNDS]      (defaults: build, 7)
#
# The picture cache lives in a temporary folder of its own and is filled before timing, as a user's would be after
# the first book.
set -euo pipefail

build=${1:-build}
rounds=${2:-7}
cli=$(realpath "$build/bin/yunshan-cli")
[ -x "$cli" ] || { echo "no $cli: build the yunshan-cli target first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export YUNSHAN_HOME="$work/home"
export YUNSHAN_CACHE="$work/cache"
mkdir -p "$YUNSHAN_HOME"
cd "$work"

# The books of the 2001 set, computed in full.
"$cli" new one.yss --name 云杉花园 >/dev/null
"$cli" set one.yss project CodeEdition=2001 >/dev/null
"$cli" add one.yss 落地架 东立面 >/dev/null
"$cli" new many.yss --name 云杉花园 >/dev/null
"$cli" set many.yss project CodeEdition=2001 >/dev/null
for i in $(seq 1 100); do
    "$cli" add many.yss 落地架 "立面$i" >/dev/null
done

declare -A commands=(
    [list]="$cli list one.yss"
    [rtf]="$cli report one.yss 0 -o $work/out/one.rtf"
    [odt]="$cli report one.yss 0 -o $work/out/one.odt"
    [html]="$cli report one.yss 0 -o $work/out/one.html"
    [pdf]="$cli report one.yss 0 -o $work/out/one.pdf"
    [rtf100]="$cli report many.yss --all -o $work/out/rtf --format rtf"
    [pdf100]="$cli report many.yss --all -o $work/out/pdf --format pdf"
)
order=(list rtf odt html pdf rtf100 pdf100)

# Warm up: the picture cache, the page cache, the fonts.
for name in "${order[@]}"; do
    ${commands[$name]} >/dev/null
done

declare -A times
for ((r = 0; r < rounds; r++)); do
    for name in "${order[@]}"; do
        start=$(date +%s%N)
        ${commands[$name]} >/dev/null
        end=$(date +%s%N)
        times[$name]+="$(((end - start) / 1000)) "
    done
done

median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
declare -A med
for name in "${order[@]}"; do
    med[$name]=$(echo "${times[$name]}" | median)
    printf '%-8s median %8.1f ms   (µs: %s)\n' "$name" "$(awk -v t="${med[$name]}" 'BEGIN {print t / 1000}')" "${times[$name]% }"
done

ratio() { awk -v a="${med[$1]}" -v b="${med[$2]}" 'BEGIN {printf "%.2f", a / b}'; }
echo
echo "one book to RTF  / list        : $(ratio rtf list)   (budget 2.5)"
echo "one book to ODT  / list        : $(ratio odt list)   (budget 2.5)"
echo "one book to HTML / list        : $(ratio html list)   (budget 2.5)"
echo "100 books to RTF / one RTF book: $(ratio rtf100 rtf)   (budget 3)"
echo "100 books to PDF / one PDF book: $(ratio pdf100 pdf)   (budget 10)"

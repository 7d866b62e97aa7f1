#!/bin/bash
# Compares Google Benchmark programs on a machine whose speed drifts: each
# round runs the old program and then each new one back to back, pinned to
# one core (best of three repetitions each), and the ratio new / old is taken
# within the round. Prints the median ratio over the rounds per new program.
#   bench/compare.sh CORE ROUNDS FILTER OLD NEW...
# e.g. bench/compare.sh 7 12 'BM_Recalculate/optimise_zstar:0' old/kolbarg_engine_bench build/bench/kolbarg_engine_bench
set -euo pipefail
core=$1; rounds=$2; filter=$3; old=$4; shift 4
best() {
    taskset -c "$core" "$1" --benchmark_filter="$filter" --benchmark_repetitions=3 --benchmark_min_time=0.15 \
        --benchmark_format=csv 2>/dev/null | grep '^"BM' | grep -v '_mean\|_median\|_stddev\|_cv' |
        awk -F, '{print $4}' | sort -g | head -1
}
for _ in $(seq "$rounds"); do
    line=$(best "$old")
    for b in "$@"; do line="$line $(best "$b")"; done
    echo "$line"
done | python3 -c '
import statistics, sys
rows = [list(map(float, l.split())) for l in sys.stdin if l.strip()]
print("old: best %.4g, median %.4g" % (min(r[0] for r in rows), statistics.median(r[0] for r in rows)))
for i, name in enumerate(sys.argv[1:]):
    ratios = [r[i + 1] / r[0] for r in rows]
    print("%s: median ratio %.3f (min %.3f, max %.3f), best %.4g"
          % (name, statistics.median(ratios), min(ratios), max(ratios), min(r[i + 1] for r in rows)))
' "$@"

# Sourced by the benchmark scripts that time a harness of ours beside other tools: after "bench_name=NAME" and
# "peer_tools=(TOOL...)", finds the harness build/bin/NAME (BENCH overrides it) and the tools, reads RUNS
# (default 20) and makes a work folder that goes at exit. mean_ms times a command of the peers; read_ours
# fills the array ours with our real times in milliseconds from the harness's Google Benchmark CSV.
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${BENCH:-$root/build/bin/$bench_name}
runs=${RUNS:-20}
if [ ! -x "$bench" ]; then
    echo "missing $bench: build the project with libbenchmark-dev installed" >&2
    exit 1
fi
for tool in "${peer_tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Mean wall time in milliseconds of running the command $runs times.
mean_ms() {
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do
        "$@" >/dev/null
    done
    end=$(date +%s%N)
    awk -v ns=$((end - start)) -v n="$runs" 'BEGIN { printf "%.2f", ns / n / 1e6 }'
}

# Our times: "ours[NAME]=MS" for every benchmark whose name matches the pattern.
declare -A ours=()
read_ours() { # name pattern
    local name real
    while IFS=, read -r name _ real _; do
        name=${name//\"/}
        ours[$name]=$real
    done < <("$bench" --benchmark_format=csv 2>/dev/null | grep -E "^\"?($1)")
}

#!/usr/bin/env bash
# Start-up cost of the entry point: median wall time (hyperfine) and median peak RSS
# (/usr/bin/time) of `Ostrelle --help` and of a rejected option, against a program that loads the
# same libraries and exits. Runs on a fresh host root of its own.
# usage: bench/startup/startup-bench.sh [BUILD_DIR] [RUNS]   (BUILD_DIR defaults to build)
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-50}
ostrelle=$build/Ostrelle.app/Contents/MacOS/Ostrelle
baseline=$build/bin/ostrelle-startup-baseline
for program in "$ostrelle" "$baseline"; do
  [ -x "$program" ] || { echo "missing $program: build Ostrelle and ostrelle-startup-baseline" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export OSTRELLE_HOST_ROOT=$work/hostroot
"$build/bin/hostsim" init

names=(baseline help rejected)
commands=("$baseline" "$ostrelle --help" "$ostrelle --bogus")

# Median peak resident set size in KiB over the runs.
peak_rss() {
  for _ in $(seq "$runs"); do
    /usr/bin/time -f %M -o "$work/rss" $1 >/dev/null 2>&1 || true
    tail -n 1 "$work/rss"  # after a line on the exit status, when not 0
  done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

hyperfine --shell=none --warmup 5 --runs "$runs" --ignore-failure --style basic \
  --export-csv "$work/times.csv" "${commands[@]}" >"$work/hyperfine.txt" 2>&1

# times.csv: command,mean,stddev,median,user,system,min,max (seconds)
mapfile -t medians < <(tail -n +2 "$work/times.csv" | cut -d, -f4)

printf '%-10s %12s %8s %14s %8s\n' run "median ms" ratio "peak RSS KiB" ratio
for i in "${!names[@]}"; do
  rss[$i]=$(peak_rss "${commands[$i]}")
  awk -v name="${names[$i]}" -v t="${medians[$i]}" -v t0="${medians[0]}" \
      -v r="${rss[$i]}" -v r0="${rss[0]}" \
      'BEGIN { printf "%-10s %12.2f %8.2f %14d %8.2f\n", name, t * 1000, t / t0, r, r / r0 }'
done

#!/usr/bin/env bash
# Runs the benchmarks by hand: ./run.sh bench
set -euo pipefail
build=${1:-$(dirname "$0")/../build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen:configfile=$(cd "$(dirname "$0")/.." && pwd)/tests/offscreen-screen.json}
for b in "$build"/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  /usr/bin/time -v "$b" 2>/tmp/tessivar-bench-time.txt || true
  grep -E "Maximum resident|Elapsed" /tmp/tessivar-bench-time.txt | sed 's/^\s*/   /'
done

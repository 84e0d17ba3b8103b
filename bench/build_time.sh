#!/usr/bin/env bash
# Times a fresh build, as a new user's first ./run.sh and ./run.sh test do
# it. Run by hand (it takes minutes and loads the machine):
#   bench/build_time.sh [-j N] [--against [COMMIT]] [--against-base [COMMIT]] [--keep]
#
# The checkout's HEAD is cloned into a fresh temporary folder; there it is
# configured and built twice from nothing, without ccache: once with the
# targets ./run.sh builds (the two programs) and once with everything
# ./run.sh test builds (target all). Wall and processor seconds (user +
# system, the compilers included) and the size of each build tree are
# printed beside their goals:
#   program build    at most 1/2 of the reference full build
#   test build       at most 2/3 of the reference full build, and at most
#                    60% of the processor time of the base full build
#   build tree       under 1.5 GB after the test build
# The reference is the fresh full build of the commit before the program's
# code became one shared library, measured with --against on the quiet
# 8-core development machine at -j8: 405 s wall, 2986 processor seconds, a
# 9.1 GB tree.
# --against builds a reference commit the same way instead (default: the
# commit before the one titled "links the program library once").
# The base is the fresh full build of 1b27bc3 (the tree a newcomer timed at
# 5 min 46 s and 32 processor minutes). Its processor time is estimated
# from every eighth of its source files (41 of 321, compiled alone with the
# build's own commands: 293 processor seconds, scaled by 321/41) on the
# shared 8-core machine at -j3 under a load of 8 to 14: 2296 seconds. It leaves out the
# links and Qt's generated files, so the goal it gives is a little stricter
# than 60% of the whole build; its wall time is not recorded.
# --against-base builds the base (or COMMIT) the same way instead.
# --keep leaves the temporary folder in place and says where.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

jobs=$(nproc)
against=""
build_reference=false
against_base=1b27bc3
build_base=false
keep=false
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    --against)
      build_reference=true
      if [ $# -gt 1 ] && [ "${2#-}" = "$2" ]; then against=$2; shift; fi
      shift ;;
    --against-base)
      build_base=true
      if [ $# -gt 1 ] && [ "${2#-}" = "$2" ]; then against_base=$2; shift; fi
      shift ;;
    --keep) keep=true; shift ;;
    *) echo "usage: bench/build_time.sh [-j N] [--against [COMMIT]] [--against-base [COMMIT]] [--keep]" >&2; exit 2 ;;
  esac
done

# A real fresh build: no compiler cache.
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
export CCACHE_DISABLE=1

head_commit=$(git -C "$here" rev-parse HEAD)
if [ -n "$(git -C "$here" status --porcelain --untracked-files=no)" ]; then
  echo "Note: the checkout has changes that are not committed; HEAD ($head_commit) is measured without them."
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tessivar-build-time.XXXXXX")
cleanup() {
  if $keep; then echo "Kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

misses=0
# mark CONDITION (an awk expression): sets m to ok, or to MISSED (counted).
mark() {
  if awk "BEGIN { exit !($1) }"; then m=ok; else misses=$((misses + 1)); m=MISSED; fi
}

# clone COMMIT FOLDER: a fresh clone of the checkout's repository at COMMIT.
clone() {
  git clone --quiet --no-checkout "$here" "$2"
  git -C "$2" checkout --quiet --detach "$1"
}

# load: the machine's 1-minute load average.
load() { cut -d' ' -f1 /proc/loadavg; }

# timed_build SOURCE BUILD TARGET...: configures and builds as run.sh does;
# sets wall, cpu (seconds), size (bytes of the build tree) and loads (the
# load average at the start and at the end: processor time grows with the
# machine's load, so figures taken under different loads compare loosely).
timed_build() {
  local src=$1 build=$2
  shift 2
  local times="$work/times" log="$build.log"
  local TIMEFORMAT='%R %U %S'
  local load_start
  load_start=$(load)
  if ! { time {
      cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER= >"$log" 2>&1 &&
        cmake --build "$build" -j"$jobs" --target "$@" >>"$log" 2>&1
    }; } 2>"$times"; then
    echo "The build failed; the end of its log ($log):" >&2
    tail -30 "$log" >&2
    keep=true
    exit 1
  fi
  read -r wall user sys <"$times"
  cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.1f", u + s }')
  size=$(du -sb "$build" | cut -f1)
  loads="load $load_start at the start, $(load) at the end"
}

# parent_of_titled TITLE: the commit before the one in HEAD's history whose message holds TITLE.
parent_of_titled() {
  local change
  change=$(git -C "$here" log --format=%H -1 --grep="$1" HEAD 2>/dev/null || true)
  if [ -z "$change" ]; then
    echo "No commit titled '$1' before HEAD: name the reference commit" >&2
    exit 2
  fi
  git -C "$here" rev-parse "$change^1"
}

# reference_build COMMIT NAME: a fresh full build of COMMIT; sets wall and cpu.
reference_build() {
  local commit
  commit=$(git -C "$here" rev-parse "$1^{commit}")
  echo "Reference: fresh full build of $commit at -j$jobs"
  clone "$commit" "$work/reference"
  timed_build "$work/reference" "$work/reference-build" all
  echo "  $2: wall $wall s, CPU $cpu s, tree $(gb "$size") ($loads)"
  rm -rf "$work/reference" "$work/reference-build"
}

gb() { awk -v b="$1" 'BEGIN { printf "%.2f GB", b / 1e9 }'; }

if $build_reference; then
  [ -n "$against" ] || against=$(parent_of_titled 'links the program library once')
  reference_build "$against" "reference full build"
  ref_wall=$wall ref_cpu=$cpu
else
  ref_wall=405 ref_cpu=2986
  echo "Reference: the fresh full build measured before the shared library: wall $ref_wall s, CPU $ref_cpu s (-j8, quiet machine)"
fi

if $build_base; then
  reference_build "$against_base" "base full build"
  base_wall=$wall base_cpu=$cpu
else
  base_wall="" base_cpu=2296
  echo "Base: the fresh full build of $against_base: CPU $base_cpu s (estimated from a sample of its files, -j3, shared machine)"
fi

echo "Measured: $head_commit at -j$jobs, fresh clone, no ccache"
clone "$head_commit" "$work/src"

# report WHAT FRACTION-TEXT FRACTION
report() {
  local goal_wall goal_cpu
  goal_wall=$(awk -v r="$ref_wall" -v f="$3" 'BEGIN { printf "%.1f", r * f }')
  goal_cpu=$(awk -v r="$ref_cpu" -v f="$3" 'BEGIN { printf "%.1f", r * f }')
  mark "$wall <= $goal_wall"
  printf '%-40s wall %7.1f s (goal <= %s of the reference: %s s) %s\n' "$1" "$wall" "$2" "$goal_wall" "$m"
  mark "$cpu <= $goal_cpu"
  printf '%-40s CPU  %7.1f s (goal <= %s of the reference: %s s) %s\n' "" "$cpu" "$2" "$goal_cpu" "$m"
}

timed_build "$work/src" "$work/program-build" tessivar tessivar-network
report "./run.sh (tessivar tessivar-network)" "1/2" 0.5
echo "  its build tree: $(gb "$size") ($loads)"

timed_build "$work/src" "$work/test-build" all
report "./run.sh test (all)" "2/3" "$(awk 'BEGIN { print 2 / 3 }')"
goal_cpu=$(awk -v r="$base_cpu" 'BEGIN { printf "%.1f", r * 0.6 }')
mark "$cpu <= $goal_cpu"
printf '%-40s CPU  %7.1f s beside wall %.1f s (goal: CPU <= 60%% of the base: %s s%s) %s\n' \
  "" "$cpu" "$wall" "$goal_cpu" "${base_wall:+; the base: wall $base_wall s}" "$m"
mark "$size < 1.5e9"
printf '%-40s %s (goal < 1.50 GB) %s\n' "  its build tree:" "$(gb "$size")" "$m"
echo "  ($loads)"

echo "$misses of the goals missed"

#!/usr/bin/env bash
# Writes bench/startup_order.txt: the library's functions that a start runs,
# from the first window through the login and the menu to a lesson's first
# pause and its first practice problem, and those of a new student's first
# session (the first run's windows, a wrong answer and its worked solution):
# a measured run and a new student's run of bench_startup, profiled with
# valgrind. The library's link places them side by side at
# its front, so that they share as few mapped blocks of code as possible.
#
#   bench/startup_order.sh [BUILD]   (default: the build folder; needs the
#                                     target bench_startup and valgrind)
#
# Each run adds the functions it finds to those already listed (a practice
# problem is drawn at random, so one run sees some of a lesson's problem
# types only); remove the file first to start afresh. Run it again when the
# start-up or the lesson frame changes much: a function missing from the
# list only lies elsewhere in the library.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder" "$work/new"
printf '%-21s%-2s%-2s' "Student One" 1 99 >"$work/folder/STUDENTS.DAT"
# Offscreen unless the caller names a platform (QT_QPA_PLATFORM=xcb with a
# display profiles the paths of a real X server).
profile() {  # output, arguments of bench_startup
  local out=$1
  shift
  QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen:configfile=$here/tests/offscreen-screen.json}" \
    valgrind --tool=callgrind --demangle=no --callgrind-out-file="$out" \
    "$build/bench_startup" "$@" >/dev/null 2>"$work/log" || {
    cat "$work/log" >&2
    exit 1
  }
}
profile "$work/profile" program "$work/folder"
profile "$work/profile.new" flow "$work/new"
list="$here/bench/startup_order.txt"
touch "$list"
{
  echo "# The library's functions a start runs up to a lesson's practice problem,"
  echo "# and a new student's first session, placed first in the library. Made by"
  echo "# bench/startup_order.sh."
  # Each function of the library once: those listed before, then the new
  # ones in the order the profile first names them (names are kept mangled:
  # the linker matches them as they are).
  {
    grep -v '^#' "$list" || true
    awk '
    function idof(s) { return substr(s, 2, index(s, ")") - 2) }
    function nameof(s) { i = index(s, ") "); return i ? substr(s, i + 2) : "" }
    FNR == 1 { split("", obs); split("", fns); ob = "" }  # each profile numbers its names anew
    /^(ob|cob|fn|cfn)=\(/ {
      key = substr($0, 1, index($0, "=") - 1)
      rest = substr($0, index($0, "=") + 1)
      id = idof(rest); name = nameof(rest)
      if (key == "ob" || key == "cob") { if (name != "") obs[id] = name; if (key == "ob") ob = obs[id]; next }
      if (name != "") fns[id] = name
      if (key != "fn" || ob !~ /libtessivar_core/) next
      f = fns[id]; sub(/'\''[0-9]+$/, "", f)
      if (f == "" || f ~ /^0x/ || (f in seen)) next
      seen[f] = 1; print f
    }' "$work/profile" "$work/profile.new"
  } | awk '!seen[$0]++'
} >"$work/list"
# The split-off parts of the listed functions (NAME.cold: their unlikely
# branches and exception landing pads) follow them, together: a lesson
# leaves a path by an exception, which runs the landing pads of the
# functions it leaves, and parts the profile did not see would lie
# scattered through the library.
nm "$build/libtessivar_core.so" | awk '$NF ~ /\.cold$/ { print $NF }' | sort -u >"$work/cold"
grep -v '^#' "$work/list" | sed 's/$/.cold/' | grep -Fxf "$work/cold" | grep -Fxvf "$work/list" >>"$work/list" || true
mv "$work/list" "$list"
echo "bench/startup_order.txt: $(grep -vc '^#' "$list") functions"

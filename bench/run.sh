#!/usr/bin/env bash
# Runs the benchmarks by hand: ./run.sh bench
#
# Windows are measured on a real X server: the display in DISPLAY, or else a
# virtual one (Xvfb) with a window manager on it (openbox), as a student's
# desktop has one: both installed here when missing; the benchmarks only
# need them, never the tests. Without any X server they run offscreen, where
# no window is mapped, and say so. QT_QPA_PLATFORM set by the caller wins.
# BENCH_WINDOW_MANAGER tells the benchmarks which window manager runs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}

xvfb_pid=""
wm_pid=""
cleanup() {
  if [ -n "$wm_pid" ]; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -f "${display_file:-}" "${wm_ready:-}"
}
trap cleanup EXIT

install_package() {  # package, command it brings
  command -v "$2" >/dev/null 2>&1 && return 0
  echo "Installing $1 for the benchmarks"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$1" >/dev/null; } ||
    echo "$1 could not be installed"
}

if [ -n "${DISPLAY:-}" ]; then
  export BENCH_WINDOW_MANAGER="that of the display $DISPLAY"
else
  export BENCH_WINDOW_MANAGER="none"
fi
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ]; then
  install_package xvfb Xvfb
  install_package openbox openbox
  if command -v Xvfb >/dev/null 2>&1; then
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$display_file" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
      [ -s "$display_file" ] && break
      sleep 0.05
    done
    if [ -s "$display_file" ]; then
      export DISPLAY=":$(head -n1 "$display_file")"
      if command -v openbox >/dev/null 2>&1; then
        # openbox runs its start-up command once it manages the screen.
        wm_ready=$(mktemp -u)
        openbox --startup "touch $wm_ready" >/dev/null 2>&1 &
        wm_pid=$!
        for _ in $(seq 200); do
          [ -e "$wm_ready" ] && break
          sleep 0.05
        done
        if [ -e "$wm_ready" ]; then
          BENCH_WINDOW_MANAGER="openbox"
        else
          echo "openbox did not start"
        fi
      fi
    else
      echo "Xvfb did not start"
    fi
  fi
fi
if [ -z "${QT_QPA_PLATFORM:-}" ]; then
  if [ -n "${DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=xcb
  else
    echo "No X server: measuring offscreen, where no window is mapped"
    export QT_QPA_PLATFORM="offscreen:configfile=$here/tests/offscreen-screen.json"
  fi
fi

# Only the benchmark executables (the build folder also holds bench_*_autogen folders).
for b in "$build"/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  if [ -x /usr/bin/time ]; then
    times=$(mktemp)
    /usr/bin/time -v -o "$times" "$b" || echo "   $(basename "$b") failed"
    grep -E "Maximum resident|Elapsed" "$times" | sed 's/^\s*/   /'
    rm -f "$times"
  else
    "$b" || echo "   $(basename "$b") failed"
  fi
done

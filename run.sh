#!/usr/bin/env bash
# Set up, build and start Tessivar on Debian 12.
#   ./run.sh           build the programs if needed, then start the single-user program
#   ./run.sh network   build the programs if needed, then start the network program
#   ./run.sh test      build the programs and the tests if needed, then run the whole test suite
#   ./run.sh bench     build the programs and the benchmarks if needed, then run the benchmarks
#                      (by hand, not in CI)
# Each command builds only what it runs. The build uses CMAKE_BUILD_PARALLEL_LEVEL
# jobs and the test suite CTEST_PARALLEL_LEVEL tests at once where they are set,
# else one for each core.
set -euo pipefail
cd "$(dirname "$0")"
here=$(pwd)

case "${1:-}" in
  ""|network|bench|test) ;;
  *) echo "usage: ./run.sh [network|test|bench]" >&2; exit 2 ;;
esac

# What the programs need to build and run; the tests also read PDFs back
# with pdftotext (poppler-utils).
packages=(cmake g++ make lld pkg-config qt6-base-dev fonts-liberation fonts-dejavu-core)
[ "${1:-}" != test ] || packages+=(poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 && sudo=(sudo)
  fi
  installed=false
  if [ "$(id -u)" -eq 0 ] || [ ${#sudo[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if "${sudo[@]}" apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null; then
      installed=true
    fi
  fi
  if ! $installed; then
    {
      echo "run.sh: these Debian packages are missing and could not be installed as $(id -un): ${missing[*]}"
      echo "Ask an administrator to install them, as root:"
      echo "    apt-get install ${missing[*]}"
      echo "then run this again: ./run.sh${1:+ $1}"
    } >&2
    exit 3
  fi
fi

case "${1:-}" in
  ""|network) targets=(--target tessivar tessivar-network) ;;
  test)       targets=(--target all) ;;
  bench)      targets=(--target tessivar tessivar-network benchmarks) ;;
esac

build="$here/build"
jobs=()
[ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] || jobs=(-j"$(nproc)")
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
if ! cmake --build "$build" "${targets[@]}" "${jobs[@]}" >"$build/build.log" 2>&1; then
  grep -E 'error|Error' -A3 "$build/build.log" | head -80 >&2
  echo "Build failed; the whole log is in $build/build.log" >&2
  exit 1
fi

case "${1:-}" in
  "")      exec "$build/tessivar" ;;
  network) exec "$build/tessivar-network" ;;
  test)
    cd "$build"
    [ -n "${CTEST_PARALLEL_LEVEL:-}" ] || export CTEST_PARALLEL_LEVEL="$(nproc)"
    exec ctest --output-on-failure ;;
  bench)   exec "$here/bench/run.sh" "$build" ;;
esac

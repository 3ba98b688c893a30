#!/usr/bin/env bash
# Orrerium: set up, build, and either start the launcher or run every test.
#   ./orrerium.sh run    install what is missing, build, start the launcher
#   ./orrerium.sh test   install what is missing, build, run all tests
# Both are safe to repeat: packages already present are not reinstalled and
# an up-to-date build is not rebuilt.
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libgtest-dev libbenchmark-dev fonts-liberation clang libclang-rt-14-dev
          poppler-utils locales-all)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi

build=build
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -- -j"$(nproc)"

case "$mode" in
  run)
    exec "$build/bin/title" ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    # A test that hangs fails as Timeout (the limit of tests/CMakeLists.txt,
    # for a test registered without one).
    ctest --test-dir "$build" --output-on-failure --timeout 120 -j"$(nproc)" ;;
  *)
    echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

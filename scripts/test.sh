#!/usr/bin/env bash
# Sets up, builds and runs every test: the CI build (warnings are errors), the whole suite
# again under the address and undefined-behaviour sanitizers, the Debian package of the CI
# build checked as installed (tests/packaging/check-package.sh), and then each file reader's
# fuzz target for a few seconds from the seeds of the CI build's installation.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh --test

for preset in ci asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j2
done

echo "== package"
./tests/packaging/check-package.sh build/ci

echo "== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
./fuzz/run.sh 10 build/ci/Tandle

#!/usr/bin/env bash
# Sets up, builds and runs every test: the CI build (warnings are errors) and then the whole
# suite again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

for preset in ci asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j2
done

#!/usr/bin/env bash
# Runs every fuzz target (or those named) for SECONDS each, from the seed corpus of a built
# installation, and fails when any of them finds a crash, a sanitizer report, a broken
# invariant or an input that takes more than 10 seconds. The corpus each run grows is kept in
# build/fuzz/corpus/<target>; crashes are written to build/fuzz/crashes/.
#   fuzz/run.sh SECONDS [INSTALLATION [TARGET...]]
#     INSTALLATION: a built installation for the seeds (default build/dev/Tandle)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=$1
install=${2:-build/dev/Tandle}
shift $(($# < 2 ? $# : 2))
build=build/fuzz
[ -d "$install/DATA" ] || { echo "fuzz: no installation at $install (build the dev preset first)" >&2; exit 1; }

if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets <"$build/fuzz/targets.txt"
fi

seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
./fuzz/make_seeds.sh "$install" "$seeds"
mkdir -p "$build/crashes"

# Leak detection stays on; only what the libraries keep by design is let pass.
export LSAN_OPTIONS="suppressions=$PWD/cmake/lsan.supp:print_suppressions=0"

failed=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== fuzz $target for ${seconds}s"
  # New inputs go to the first folder; the seeds are only read.
  if ! "$build/fuzz/$target" "$corpus" "$seeds/${target#fuzz_}" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/crashes/$target-" >"$build/$target.log" 2>&1; then
    tail -n 40 "$build/$target.log"
    failed+=("$target")
  else
    grep -E "^stat::number_of_executed_units|^Done" "$build/$target.log" | tr '\n' ' '
    echo
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: ${failed[*]} failed; the inputs are in $build/crashes/" >&2
  exit 1
fi

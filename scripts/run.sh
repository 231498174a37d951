#!/usr/bin/env bash
# Sets up, builds and starts the reader on the bundled sample books.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release

install_dir=build/release/Tandle
if [ -x "$install_dir/tandle" ]; then
  exec "$install_dir/tandle" "$@"
fi
echo "The reader is not built yet. It would start: $install_dir/tandle (program folder $install_dir)"

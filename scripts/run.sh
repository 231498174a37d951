#!/usr/bin/env bash
# Sets up, builds and starts the reader on the bundled sample books.
#
# The build's ready installation (build/release/Tandle) stays as built: the reader runs on a
# copy in the user's state folder, whose settings, names and log are kept from one run to the
# next (the books, pictures, sounds and help are brought up to date from the build each time).
# Arguments are handed to the reader.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release

built=build/release/Tandle
program_folder=${XDG_STATE_HOME:-$HOME/.local/state}/tandle/release
mkdir -p "$program_folder"
for entry in "$built"/*; do
  name=$(basename "$entry")
  case "$name" in
    *.QO) cp -n "$entry" "$program_folder/" ;;       # the run's own settings and log
    *) rm -rf "${program_folder:?}/$name"; cp -r "$entry" "$program_folder/" ;;
  esac
done

echo "run: program folder $program_folder"
exec build/release/bin/tandle --program-folder "$program_folder" "$@"

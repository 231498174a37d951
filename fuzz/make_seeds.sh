#!/usr/bin/env bash
# Makes the seed corpus of every fuzz target from a built installation and the small seeds
# kept beside this script and in tests/data: one folder per target under OUT.
#   fuzz/make_seeds.sh INSTALLATION OUT      (INSTALLATION: build/<preset>/Tandle)
set -euo pipefail
cd "$(dirname "$0")/.."
install=$1
out=$2
for target in story globset settings users log wave picture; do
  mkdir -p "$out/$target"
done
seed() { # target file...: copies the files that are there
  local target=$1
  shift
  for file in "$@"; do
    [ -f "$file" ] && cp "$file" "$out/$target/"
  done
  return 0
}
seed story "$install"/DATA/*.DAT tests/data/storydata/*.DAT
seed globset "$install/GLOBSET.QO" tests/data/session/GLOBSET-*.QO
seed settings "$install/TEACHER.QO" tests/data/session/TEACHER-*.QO fuzz/seeds/settings/*
seed users "$install/USERS.QO" tests/data/session/USERS-*.QO
seed log "$install/LOG.QO" tests/data/session/LOG-*.QO
# The sounds and pictures of the installation are many and alike: the click, the two
# shortest words, one page picture and one palette; the small hand-made files vary the format.
seed wave "$install/WAVS/CLICK.WAV" $(ls -S "$install"/WAVS/TANDLE/*.WAV 2>/dev/null | tail -2) fuzz/seeds/wave/*
seed picture "$install/BMPS/33duck/p01.BMP" "$install/BMPS/33duck/33duck.DIB" fuzz/seeds/picture/*

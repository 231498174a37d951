#!/usr/bin/env bash
# How well a listener tells the word sounds apart, and how quickly and evenly they start: for
# the library's sounds (the build's WAVS/TANDLE) and for any other voice named, each made
# afresh by tandle-soundgen into a scratch folder and shaped the same way.
#
#   bench/intelligibility.sh [--build BUILD_DIR] [--continuous] [VOICE...]
#
# BUILD_DIR is build/dev unless told. A VOICE is ENGINE:NAME or ENGINE:NAME@RATE (festival
# only), as tandle-soundgen takes them: flite:slt, festival:kal_diphone,
# festival:cmu_us_slt_arctic_hts@22050, espeak-ng:en-gb; "all" names every English voice that
# Debian packages for the three engines. With no VOICE, only the library's sounds are measured.
#
# The listener is a speech recogniser (pocketsphinx with Debian's US English model, which the
# script installs when missing, with its Python decoder and pocketsphinx_continuous), given
# each sound resampled to 16 kHz with 0.25 s of quiet on either side. Per voice it prints:
#   - forced choice: each rhyme question's candidates, with a grammar of just that question's
#     candidates (Python decoder; with --continuous also pocketsphinx_continuous, some minutes
#     more a voice): the candidates picked right, the questions with a confusion, those whose
#     page word was taken for another;
#   - whole vocabulary: every library word the recogniser's dictionary knows in one grammar,
#     each sound decoded against all of them, and the words starting with a vowel among them;
#   - free recognition of a fixed sample of 100 page words (bench/free-words.txt) with the
#     recogniser's general language model;
#   - the onset (the first 10 ms window within 40 dB of the word's loudest, from the file's
#     start) and the loudness (root mean square of the word) of every file.
# Every word taken for another and the figures of each file are written to
# BUILD_DIR/intelligibility-VOICE.txt. Not a test: the figures are for choosing a
# voice. A voice takes some two minutes on two cores, five with --continuous.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/dev
continuous=()
voices=()
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --continuous) continuous=(--continuous); shift ;;
    all) voices+=(flite:rms flite:slt flite:awb flite:kal16 flite:kal festival:kal_diphone
                  festival:ked_diphone festival:cmu_us_slt_arctic_hts@22050 espeak-ng:en-us
                  espeak-ng:en-gb); shift ;;
    -*) echo "usage: bench/intelligibility.sh [--build BUILD_DIR] [--continuous] [VOICE...|all]" >&2
        exit 2 ;;
    *) voices+=("$1"); shift ;;
  esac
done

need=(pocketsphinx pocketsphinx-en-us python3-pocketsphinx sox flite festival
      festvox-kallpc16k festvox-kdlpc16k festvox-us-slt-hts espeak-ng)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "intelligibility: installing ${missing[*]}" >&2
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake --build "$build" --target tandle_library tandle-bench-rhymewords >/dev/null
library=$build/Tandle
soundgen=$build/bin/tandle-soundgen
model=/usr/share/pocketsphinx/model/en-us

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/bench/tandle-bench-rhymewords" >"$scratch/questions"
"$soundgen" --list "$library" >"$scratch/words"

# Debian's Python with its pocketsphinx module, whatever python3 is first on the PATH
python=/usr/bin/python3

measure() { # NAME FOLDER
  "$python" "$root/bench/intelligibility.py" "$2" "$scratch/words" "$scratch/questions" \
    "$root/bench/free-words.txt" "$model" "$scratch/$1" "${continuous[@]}"
  cp "$scratch/$1.txt" "$build/intelligibility-$1.txt"
}

names=(library)
measure library "$library/WAVS/TANDLE"
for voice in "${voices[@]}"; do
  engine=${voice%%:*}
  rest=${voice#*:}
  name=${rest%@*}
  args=(--engine "$engine" --voice "$name")
  [ "$rest" != "$name" ] && args+=(--rate "${rest#*@}")
  label=${engine}-${rest//@/-}
  mkdir -p "$scratch/$label"
  cp -r "$library/DATA" "$scratch/$label/"
  start=$(date +%s%N)
  "$soundgen" --jobs 2 "${args[@]}" "$scratch/$label" >/dev/null
  end=$(date +%s%N)
  echo "$label: all words spoken in $(((end - start) / 1000000)) ms" >&2
  measure "$label" "$scratch/$label/WAVS/TANDLE"
  names+=("$label")
done

"$python" - "$scratch" "${names[@]}" <<'PY'
import json, sys
scratch, names = sys.argv[1], sys.argv[2:]
def pct(a, b): return "%.1f %%" % (100.0 * a / b) if b else "-"
print("| Voice | Forced choice | Questions confused / page word confused | Forced choice, pocketsphinx_continuous | Questions confused / page word confused | Whole vocabulary | Words starting with a vowel | Whole vocabulary, pocketsphinx_continuous | Free, 100 page words | Onset, latest | Onsets over 25 ms | First window within 40 dB, latest / over 25 ms | Loudness, dB | Peak |")
print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
for n in names:
    r = json.load(open("%s/%s.json" % (scratch, n)))
    fp, v = r["forced_python"], r["vocabulary_python"]
    fc, vc = r.get("forced_continuous"), r.get("vocabulary_continuous")
    print("| %s | %s | %d / %d | %s | %s | %s | %s | %s | %d / %d | %.1f ms | %d | %.1f ms / %d | %.1f to %.1f | %.2f |" % (
        n, pct(fp["right"], fp["candidates"]), fp["questions_confused"], fp["page_word_confused"],
        pct(fc["right"], fc["candidates"]) if fc else "-",
        "%d / %d" % (fc["questions_confused"], fc["page_word_confused"]) if fc else "-",
        pct(v["right"], v["words"]), "%d / %d" % (v["vowel_right"], v["vowel_words"]),
        pct(vc["right"], vc["words"]) if vc else "-",
        r["free"]["right"], r["free"]["words"],
        r["onset_ms_max"], r["onset_over_25ms"], r["onset_40db_ms_max"], r["onset_40db_over_25ms"],
        r["loudness_db_min"], r["loudness_db_max"], r["peak_max"]))
PY

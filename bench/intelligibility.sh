#!/usr/bin/env bash
# How well the word sounds tell the candidates of each rhyme question apart, as an independent
# listener hears them: a speech recogniser (pocketsphinx with Debian's US English model) is
# given each candidate's sound, resampled to 16 kHz with 0.25 s of quiet on either side, and a
# grammar of just that question's candidates, and must pick the one that was said.
#
#   bench/intelligibility.sh [BUILD_DIR]      (default build/dev)
#
# Prints, per book and in total, the share of candidates picked right, the questions with at
# least one candidate taken for another, and those where the page's own word was taken for
# another, for the library's sounds (the build's WAVS/TANDLE) beside the voice they replaced
# (espeak-ng en-gb at 120 words a minute, made afresh by tandle-soundgen into a scratch folder).
# Not a test: the figures are for choosing a voice. Takes some minutes on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}

need=(pocketsphinx pocketsphinx-en-us sox espeak-ng flite)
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
library="$build/Tandle"
soundgen="$build/tools/soundgen/tandle-soundgen"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/bench/tandle-bench-rhymewords" >"$scratch/questions"

# The voice the library had before: the same words, spoken by espeak-ng.
mkdir -p "$scratch/before"
cp -r "$library/DATA" "$scratch/before/"
"$soundgen" --jobs 2 --engine espeak-ng --voice en-gb --speed 120 "$scratch/before" >/dev/null

model=/usr/share/pocketsphinx/model/en-us
export model

# One question: prints "BOOK FRAME INDEX SAID HEARD" for each candidate (index 0: the page's
# word). Arguments: the sound folder, then the question's line.
judge_question() {
  local folder=$1 line=$2 work
  work=$(mktemp -d)
  IFS=$'\t' read -r -a fields <<<"$line"
  local book=${fields[0]} frame=${fields[1]} words=()
  local candidates=("${fields[@]:3}")
  for c in "${candidates[@]}"; do words+=("${c#*:}"); done
  local alternatives
  alternatives=$(printf ' | %s' "${words[@]}")
  printf '#JSGF V1.0;\ngrammar question;\npublic <word> = %s ;\n' "${alternatives:3}" >"$work/q.gram"
  local i=0
  for c in "${candidates[@]}"; do
    local sound=${c%%:*} said=${c#*:} heard=""
    local wav
    wav=$(find "$folder" -maxdepth 1 -iname "$sound.WAV" | head -n 1)
    if [ -n "$wav" ]; then
      sox "$wav" -r 16000 -c 1 -b 16 "$work/in.wav" pad 0.25 0.25
      heard=$(pocketsphinx_continuous -infile "$work/in.wav" -jsgf "$work/q.gram" \
        -hmm "$model/en-us" -dict "$model/cmudict-en-us.dict" -logfn /dev/null 2>/dev/null |
        head -n 1 | tr -d '\r')
    fi
    echo "$book $frame $i $said ${heard:-(nothing)}"
    i=$((i + 1))
  done
  rm -rf "$work"
}
export -f judge_question

judge_folder() {
  local folder=$1
  tr '\n' '\0' <"$scratch/questions" |
    xargs -0 -P 2 -I{} bash -c 'judge_question "$1" "$2"' _ "$folder" {}
}

judge_folder "$library/WAVS/TANDLE" >"$scratch/now.txt"
judge_folder "$scratch/before/WAVS/TANDLE" >"$scratch/before.txt"

# Per book: candidates right, questions with a confusion, questions whose page word was misheard.
summary() {
  awk '
    { n[$1]++; key = $1 " " $2; if ($4 == $5) ok[$1]++; else { bad[key] = 1; if ($3 == 0) page[key] = 1 } }
    END {
      for (k in bad) { split(k, p, " "); qbad[p[1]]++ }
      for (k in page) { split(k, p, " "); qpage[p[1]]++ }
      for (b in n) printf "%s %d %d %d %d\n", b, n[b], ok[b] + 0, qbad[b] + 0, qpage[b] + 0
    }' "$1" | sort -n
}
summary "$scratch/now.txt" >"$scratch/now.sum"
summary "$scratch/before.txt" >"$scratch/before.sum"
questions_per_book=$(cut -f1 "$scratch/questions" | sort -n | uniq -c | awk '{print $2, $1}')

echo "| Book | Questions | Candidates | Picked right, now | Questions confused, now | Page word confused, now | Picked right, espeak-ng | Questions confused, espeak-ng | Page word confused, espeak-ng |"
echo "|---|---|---|---|---|---|---|---|---|"
join <(echo "$questions_per_book") "$scratch/now.sum" | join - "$scratch/before.sum" |
  awk '
    function pct(a, b) { return sprintf("%.1f %%", 100 * a / b) }
    { printf "| %s | %d | %d | %s | %d | %d | %s | %d | %d |\n", $1, $2, $3, pct($4, $3), $5, $6, pct($8, $7), $9, $10
      q += $2; c += $3; r += $4; qb += $5; pw += $6; r2 += $8; qb2 += $9; pw2 += $10 }
    END { printf "| All | %d | %d | **%s** | %d | **%d** | %s | %d | %d |\n", q, c, pct(r, c), qb, pw, pct(r2, c), qb2, pw2 }'

echo
echo "Candidates taken for another word, now (book frame: said -> heard):"
awk '$4 != $5 { printf "  %s %s: %s -> %s%s\n", $1, $2, $4, $5, ($3 == 0 ? " (the page word)" : "") }' \
  "$scratch/now.txt" | sort -n -k1,1 -k2,2

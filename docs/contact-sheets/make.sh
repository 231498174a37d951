#!/usr/bin/env bash
# Makes a contact sheet of every book: each page's picture with its text under it, to check
# that the pictures show what the pages say.
#   docs/contact-sheets/make.sh [LIBRARY_DIR] [OUT_DIR] [CODE...]
#     (default build/dev/Tandle, docs/contact-sheets and every book; needs ImageMagick)
set -euo pipefail
cd "$(dirname "$0")/../.."
library=${1:-build/dev/Tandle}
out=${2:-docs/contact-sheets}
shift $(($# < 2 ? $# : 2))
sources=()
if [ $# -gt 0 ]; then
  for code in "$@"; do sources+=("library/stories/$code.story"); done
else
  sources=(library/stories/*.story)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for source in "${sources[@]}"; do
  code=$(basename "$source" .story)
  # one line per page: PICTURE<tab>TEXT (the page's lines joined by " / ", @ as a quote mark)
  awk '
    function flush() { if (pic != "") print pic "\t" text; pic = ""; text = "" }
    /^[ \t]*frame/ { flush(); frame++ }
    /^[ \t]*picture / { n = split($0, w, " "); pic = w[n] }
    /^[ \t]*text / { t = $0; sub(/^[ \t]*text /, "", t); text = text (text == "" ? "" : " / ") t }
    /^[ \t]*line / { t = $0; sub(/^[ \t]*line +[-0-9]+ +[-0-9]+ +[-0-9]+ +[-0-9]+ +[-0-9]+ /, "", t); text = text (text == "" ? "" : " / ") t }
    END { flush() }' "$source" | tr '@' '"' >"$work/pages"
  tiles=()
  page=0
  while IFS=$'\t' read -r picture text; do
    page=$((page + 1))
    file=$(find "$library/BMPS/$code" -maxdepth 1 -iname "$picture.BMP" | head -n 1)
    [ -n "$file" ] || continue
    tile="$work/$code-$(printf %02d "$page").png"
    convert "$file" -resize 300x -background white -fill black -font Liberation-Sans \
      -pointsize 12 -size 300x caption:"$page: $text" -append "$tile"
    tiles+=("$tile")
  done <"$work/pages"
  montage "${tiles[@]}" -tile 4x -geometry +4+4 -background '#dddddd' "$work/$code.png"
  convert "$work/$code.png" -quality 80 "$out/$code.jpg"
done

#!/usr/bin/env bash
# Draws the window pictures with ImageMagick; the PNG files it writes are
# committed, so this only needs to run again when a picture changes.
set -euo pipefail
cd "$(dirname "$0")"
schrift=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf

# Unanswered question: a white question mark on a blue disc, 45 x 45.
convert -size 45x45 xc:none \
  -fill '#1f4e9a' -stroke '#0d2a5c' -strokewidth 2 -draw 'circle 22,22 22,2' \
  -stroke none -fill white -font "$schrift" -pointsize 32 -gravity center \
  -annotate +0+1 '?' -colors 255 PNG8:fragezeichen.png

# Answered question: a green tick, 32 x 32.
convert -size 32x32 xc:none \
  -fill none -stroke '#1b7a2a' -strokewidth 6 \
  -draw 'stroke-linecap round stroke-linejoin round polyline 5,17 12,25 27,7' -colors 255 PNG8:haken.png

# The program icon, a house with a euro sign, for the windows and in hicolor
# for the desktop: as SVG (the euro sign taken
# from the font as a path, so the SVG needs no font) and at several sizes.
mkdir -p icons
/usr/bin/python3 - "$schrift" > icons/mietspiegel.svg <<'PY'
import sys
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont
schrift = TTFont(sys.argv[1])
glyphen = schrift.getGlyphSet()
euro = glyphen[schrift.getBestCmap()[0x20AC]]
s = 15 / schrift["head"].unitsPerEm  # 15 pixels per em at 32 px
stift = SVGPathPen(glyphen, lambda v: f"{v:.3f}".rstrip("0").rstrip("."))
euro.draw(TransformPen(stift, (s, 0, 0, -s, 16 - 556.5 * s, 23 + 705 * s)))
print(f'''<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <polygon points="16,2 30,14 2,14" fill="#c0392b" stroke="#7b1d14" stroke-width="1"/>
  <rect x="5" y="14" width="22" height="16" fill="#f3e3b5" stroke="#6d5a2c" stroke-width="1"/>
  <path d="{stift.getCommands()}" fill="#1f4e9a"/>
</svg>''')
PY
for groesse in 16 32 48 64 128 256; do
  f=$(awk "BEGIN{print $groesse/32}")
  mkdir -p "icons/${groesse}x${groesse}"
  convert -size "${groesse}x${groesse}" xc:none \
    -fill '#c0392b' -stroke '#7b1d14' -strokewidth 1 -draw "scale $f,$f polygon 16,2 30,14 2,14" \
    -fill '#f3e3b5' -stroke '#6d5a2c' -draw "scale $f,$f rectangle 5,14 27,30" \
    -stroke none -fill '#1f4e9a' -font "$schrift" -pointsize "$(awk "BEGIN{print 15*$f}")" \
    -gravity center -annotate "+0+$(awk "BEGIN{print 7*$f}")" '€' \
    "icons/${groesse}x${groesse}/mietspiegel.png"
done

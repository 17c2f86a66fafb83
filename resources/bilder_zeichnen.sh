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

# Program icon: a house with a euro sign, 16 colours, 32 x 32.
convert -size 32x32 xc:none \
  -fill '#c0392b' -stroke '#7b1d14' -strokewidth 1 -draw 'polygon 16,2 30,14 2,14' \
  -fill '#f3e3b5' -stroke '#6d5a2c' -draw 'rectangle 5,14 27,30' \
  -stroke none -fill '#1f4e9a' -font "$schrift" -pointsize 15 -gravity center \
  -annotate +0+7 '€' -colors 16 PNG8:programm.png

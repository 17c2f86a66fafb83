#!/usr/bin/python3
"""Makes the program's own fonts, Haldenfurt Sans regular and bold, from
Liberation Sans 2 (Debian package fonts-liberation2; fontTools from
python3-fonttools). The files it writes to resources/schriften/ are committed,
so this only needs to run again to change them:

    scripts/schriften_erzeugen.py

What changes against Liberation Sans:
- U+0009 gets its own empty glyph. Without one Qt draws a tab with the space
  glyph, and its PDF writer then names the space glyph after the lowest code
  point reaching it, U+0009: every blank in a PDF's text layer read as a tab.
- The other C0 and C1 control characters are dropped from every character
  map, so none of them can reach a glyph.
- The family is renamed (Liberation and Arimo are Reserved Font Names of the
  SIL Open Font License, resources/schriften/OFL.txt).
Outlines, metrics, kerning and hinting stay as they are, so pages and windows
look exactly as with Liberation Sans (Arial's metrics).
"""
import pathlib
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import Glyph

QUELLE = pathlib.Path("/usr/share/fonts/truetype/liberation2")
ZIEL = pathlib.Path(__file__).resolve().parent.parent / "resources" / "schriften"
FAMILIE = "Haldenfurt Sans"
SCHNITTE = {"Regular": "LiberationSans-Regular.ttf", "Bold": "LiberationSans-Bold.ttf"}
TAB_GLYPHE = "uni0009"


def Steuerzeichen(code):
    return code < 0x20 or 0x7F <= code <= 0x9F


def Umbenennen(schrift, schnitt):
    postscript = FAMILIE.replace(" ", "") + "-" + schnitt
    voll = FAMILIE if schnitt == "Regular" else f"{FAMILIE} {schnitt}"
    version = str(schrift["name"].getDebugName(5))
    neu = {
        1: FAMILIE,
        3: f"{version}; {postscript}",
        4: voll,
        6: postscript,
        # Trademark and vendor of the original do not describe this derivative.
        7: None,
        8: None,
        10: "Liberation Sans 2.1.5 with the control characters taken out of its "
        "character map and its family renamed, for the Mietspiegelrechner Haldenfurt.",
    }
    tabelle = schrift["name"]
    for eintrag in list(tabelle.names):
        if eintrag.nameID not in neu:
            continue
        if neu[eintrag.nameID] is None:
            tabelle.removeNames(nameID=eintrag.nameID)
        else:
            eintrag.string = neu[eintrag.nameID]
    for eintrag in tabelle.names:
        text = str(eintrag)
        if eintrag.nameID not in (0, 10) and ("Liberation" in text or "Arimo" in text):
            sys.exit(f"Reserved name left in name {eintrag.nameID}: {text}")


def TabGlypheAnlegen(schrift):
    reihenfolge = schrift.getGlyphOrder()
    if TAB_GLYPHE in reihenfolge:
        sys.exit(f"{TAB_GLYPHE} exists already")
    leer = Glyph()
    leer.numberOfContours = 0
    schrift["glyf"].glyphs[TAB_GLYPHE] = leer
    schrift["glyf"].glyphOrder = reihenfolge + [TAB_GLYPHE]
    schrift["hmtx"].metrics[TAB_GLYPHE] = schrift["hmtx"].metrics["space"]
    schrift.setGlyphOrder(reihenfolge + [TAB_GLYPHE])
    schrift["maxp"].numGlyphs = len(reihenfolge) + 1


def ZeichenZuordnen(schrift):
    for teil in schrift["cmap"].tables:
        for code in [c for c in teil.cmap if Steuerzeichen(c)]:
            del teil.cmap[code]
        if teil.isUnicode():
            teil.cmap[0x09] = TAB_GLYPHE


def main():
    ZIEL.mkdir(parents=True, exist_ok=True)
    for schnitt, datei in SCHNITTE.items():
        schrift = TTFont(QUELLE / datei, recalcTimestamp=False)
        TabGlypheAnlegen(schrift)
        ZeichenZuordnen(schrift)
        Umbenennen(schrift, schnitt)
        # A fixed modification date keeps the output reproducible.
        schrift["head"].modified = schrift["head"].created
        ziel = ZIEL / f"{FAMILIE.replace(' ', '')}-{schnitt}.ttf"
        schrift.save(ziel, reorderTables=True)
        print(ziel)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Makes the program's own fonts from Liberation Sans 2 (Debian package
fonts-liberation2; fontTools from python3-fonttools). The files it writes to
resources/schriften/ are committed, so this only needs to run again to change
them:

    scripts/schriften_erzeugen.py

Two families, regular and bold each:
- Haldenfurt Sans, for the windows: every character and the hinting of
  Liberation Sans, so typed text and small sizes on screen stay as they were.
- Haldenfurt Sans Seite, for the report pages: only the printable characters
  of Windows-1252 (every text of an evaluation is Windows-1252), without the
  glyphs' hinting programs, and with a directly indexed character map, which
  makes laying out and writing a PDF markedly cheaper. The PDF's glyphs stay
  exactly as they were (see HintingEntfernen).

What changes against Liberation Sans in both:
- U+0009 gets its own empty glyph. Without one Qt draws a tab with the space
  glyph, and its PDF writer then names the space glyph after the lowest code
  point reaching it, U+0009: every blank in a PDF's text layer read as a tab.
- The other C0 and C1 control characters are dropped from every character
  map, so none of them can reach a glyph.
- The family is renamed (Liberation and Arimo are Reserved Font Names of the
  SIL Open Font License, resources/schriften/OFL.txt).
Outlines, metrics and kerning stay as they are, so pages and windows look
exactly as with Liberation Sans (Arial's metrics).
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram
from fontTools.ttLib.tables._c_m_a_p import cmap_format_6
from fontTools.ttLib.tables._g_l_y_f import Glyph

QUELLE = pathlib.Path("/usr/share/fonts/truetype/liberation2")
ZIEL = pathlib.Path(__file__).resolve().parent.parent / "resources" / "schriften"
FAMILIE = "Haldenfurt Sans"
SEITENFAMILIE = "Haldenfurt Sans Seite"
SCHNITTE = {"Regular": "LiberationSans-Regular.ttf", "Bold": "LiberationSans-Bold.ttf"}
TAB_GLYPHE = "uni0009"


def Steuerzeichen(code):
    return code < 0x20 or 0x7F <= code <= 0x9F


def Windows1252():
    zeichen = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
    for code in range(0x80, 0xA0):
        try:
            zeichen.add(ord(bytes([code]).decode("cp1252")))
        except UnicodeDecodeError:
            pass  # five codes are unassigned
    return zeichen


def FuerSeitenKuerzen(schrift):
    optionen = subset.Options()
    optionen.hinting = True
    optionen.legacy_kern = True
    optionen.name_IDs = ["*"]
    optionen.name_languages = ["*"]
    optionen.notdef_outline = True
    optionen.glyph_names = True
    optionen.drop_tables += ["FFTM"]  # FontForge's time stamps
    teiler = subset.Subsetter(optionen)
    teiler.populate(unicodes=Windows1252())
    teiler.subset(schrift)


def Umbenennen(schrift, familie, schnitt):
    postscript = familie.replace(" ", "") + "-" + schnitt
    voll = familie if schnitt == "Regular" else f"{familie} {schnitt}"
    version = str(schrift["name"].getDebugName(5))
    neu = {
        1: familie,
        3: f"{version}; {postscript}",
        4: voll,
        6: postscript,
        # Trademark and vendor of the original do not describe this derivative.
        7: None,
        8: None,
        10: "Liberation Sans 2.1.5 with the control characters taken out of its "
        "character map and its family renamed, for the Mietspiegelrechner Haldenfurt"
        + ("; only Windows-1252, without the glyphs' hinting programs."
           if familie == SEITENFAMILIE else "."),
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


def HintingEntfernen(schrift):
    """Drops the hinting programs. Qt's PDF writer loads every glyph it
    embeds through the hinter at one pixel per font unit, where they move no
    point (FreeType's default interpreter) but cost most of the time spent
    writing a PDF: the control value program runs again for every glyph, as
    Qt sets the size anew each time. A one-instruction control value program
    stays, because FreeType takes a font with no program at all for an
    unhinted one and runs its auto-hinter, which does move points."""
    glyf = schrift["glyf"]
    for name in schrift.getGlyphOrder():
        g = glyf[name]
        if hasattr(g, "program"):
            g.program = ttProgram.Program()
            g.program.fromBytecode(b"")
    for tabelle in ("fpgm", "cvt ", "hdmx", "LTSH", "VDMX"):
        if tabelle in schrift:
            del schrift[tabelle]
    schrift["prep"].program = ttProgram.Program()
    schrift["prep"].program.fromAssembly(["SVTCA[0]"])  # sets a direction; moves nothing
    maxp = schrift["maxp"]
    maxp.maxSizeOfInstructions = 0
    maxp.maxFunctionDefs = maxp.maxInstructionDefs = maxp.maxStorage = 0
    maxp.maxTwilightPoints = 0


def CmapAlsTabelle(schrift):
    """One directly indexed table (format 6) instead of searched segments:
    Qt's PDF writer looks up every code point of the BMP in each font it
    embeds, and a code past the table's end costs one comparison."""
    for i, teil in enumerate(schrift["cmap"].tables):
        if teil.isUnicode() and teil.format != 6:
            neu = cmap_format_6(6)
            neu.platformID, neu.platEncID, neu.language = teil.platformID, teil.platEncID, 0
            neu.cmap = dict(teil.cmap)
            schrift["cmap"].tables[i] = neu


def main():
    ZIEL.mkdir(parents=True, exist_ok=True)
    for familie in (FAMILIE, SEITENFAMILIE):
        for schnitt, datei in SCHNITTE.items():
            schrift = TTFont(QUELLE / datei, recalcTimestamp=False)
            if familie == SEITENFAMILIE:
                FuerSeitenKuerzen(schrift)
            TabGlypheAnlegen(schrift)
            ZeichenZuordnen(schrift)
            Umbenennen(schrift, familie, schnitt)
            if familie == SEITENFAMILIE:
                HintingEntfernen(schrift)
                CmapAlsTabelle(schrift)
            # A fixed modification date keeps the output reproducible.
            schrift["head"].modified = schrift["head"].created
            ziel = ZIEL / f"{familie.replace(' ', '')}-{schnitt}.ttf"
            schrift.save(ziel, reorderTables=True)
            print(ziel)


if __name__ == "__main__":
    main()

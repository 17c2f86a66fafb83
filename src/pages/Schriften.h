// The program's own fonts: Haldenfurt Sans regular and bold, Arial's metrics
// (resources/schriften, made by scripts/schriften_erzeugen.py).
#pragma once

// The family every window and every page asks for.
inline constexpr const char* kSchriftfamilie = "Haldenfurt Sans";

// Call once, before the QGuiApplication or QApplication is created. Qt's font
// database then sees only the bundled fonts, whatever the system has installed
// or configured, and characters outside them are drawn as missing glyphs
// rather than taken from system fonts.
void SchriftenEinrichten();

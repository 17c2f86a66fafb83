// The program's own fonts, regular and bold, with Arial's metrics
// (resources/schriften, made by scripts/schriften_erzeugen.py).
#pragma once

// The family of every window: all characters of Liberation Sans, hinted.
inline constexpr const char* kSchriftfamilie = "Haldenfurt Sans";
// The family of the report pages: the same glyphs, Windows-1252 only, which
// is cheaper to lay out and to embed in a PDF.
inline constexpr const char* kSeitenschriftfamilie = "Haldenfurt Sans Seite";

enum class TSchriften {
  FensterUndSeiten,
  NurSeiten,  // for a program that draws only pages: the window fonts are large
};

// Call once, before the QGuiApplication or QApplication is created. Qt's font
// database then sees only the bundled fonts, whatever the system has installed
// or configured, and characters outside them are drawn as missing glyphs
// rather than taken from system fonts.
void SchriftenEinrichten(TSchriften welche = TSchriften::FensterUndSeiten);

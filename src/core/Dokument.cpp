/*
 * Converts paragraph text from UTF-8 to Windows-1252 and renders a TDokument either as
 * Windows-1252 plain text or as a UTF-8 listing tagged with style names. NachWindows1252 decodes
 * one UTF-8 sequence at a time into a code point and hands it to ZeichenNachCp1252. That function
 * passes code points below 0x80 and from 0xA0 to 0xFF through unchanged and looks every other one
 * up in the 32-entry table. Both renderers walk the paragraphs in their stored order.
 */
#include "core/Dokument.h"

#include <cstdint>

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned ones.
// clang-format off
constexpr char32_t kCp1252Hoch[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// clang-format on
char ZeichenNachCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kCp1252Hoch[i] == c && c != 0) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

std::string NachWindows1252(std::string_view utf8) {
  std::string aus;
  aus.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the sequence length: 0xC3 >> 5 is 6 (two bytes), 0xE2 >> 4 is 14
    // (three), 0xF0 >> 3 is 30 (four); continuation bytes 0x80..0xBF and bytes from 0xF8 give 0.
    int laenge = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (laenge == 0 || i + static_cast<size_t>(laenge) > utf8.size()) {
      aus += '?';  // not UTF-8: one replacement per stray byte
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits, 0x7F >> 2 = 0x1F for two bytes; "ä" as C3 A4
    // gives 0x03, then (0x03 << 6) | 0x24 = 0xE4, which passes through as byte 0xE4.
    char32_t c = laenge == 1 ? b : (b & (0x7F >> laenge));
    bool gueltig = true;
    for (int k = 1; k < laenge; ++k) {
      const auto f = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
      if ((f & 0xC0) != 0x80) gueltig = false;
      c = (c << 6) | (f & 0x3F);
    }
    // Only the lead byte is consumed, so the bytes that followed are examined again as possible
    // lead bytes.
    if (!gueltig) {
      aus += '?';
      ++i;
      continue;
    }
    aus += ZeichenNachCp1252(c);
    i += static_cast<size_t>(laenge);
  }
  return aus;
}

// Every paragraph, the last one included, ends in CR LF; an empty document gives an empty string.
std::string TDokument::KlartextWindows1252() const {
  std::string text;
  for (const TAbsatz& a : absaetze_) {
    text += NachWindows1252(a.Text);
    text += "\r\n";
  }
  return text;
}

// asNormal, and any value outside the three listed, falls through to "asNormal".
const char* AbsatzstilName(TAbsatzstil stil) {
  switch (stil) {
    case asFett: return "asFett";
    case asFettRot: return "asFettRot";
    case asNormal: break;
  }
  return "asNormal";
}

std::string TDokument::MitStilnamen() const {
  std::string s;
  for (const TAbsatz& a : absaetze_)
    s.append(AbsatzstilName(a.Stil)).append("\t").append(a.Text).append("\n");
  return s;
}

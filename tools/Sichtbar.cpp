#include "tools/Sichtbar.h"

#include <cstdio>

namespace {

std::string Hex(const char* format, unsigned wert) {
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, format, wert);
  return puffer;
}

// Length of the valid UTF-8 sequence at the start of `rest` and its code
// point; 0 when it is not one (overlong, surrogate, beyond U+10FFFF, cut off).
size_t Zeichen(std::string_view rest, char32_t& zeichen) {
  const auto b = static_cast<unsigned char>(rest[0]);
  if (b < 0x80) {
    zeichen = b;
    return 1;
  }
  const size_t laenge = (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
  if (laenge == 0 || rest.size() < laenge) return 0;
  char32_t z = b & (0x7f >> laenge);
  for (size_t i = 1; i < laenge; ++i) {
    const auto f = static_cast<unsigned char>(rest[i]);
    if ((f & 0xc0) != 0x80) return 0;
    z = (z << 6) | (f & 0x3f);
  }
  constexpr char32_t kKleinster[] = {0, 0, 0x80, 0x800, 0x10000};
  if (z < kKleinster[laenge] || z > 0x10ffff || (z >= 0xd800 && z <= 0xdfff)) return 0;
  zeichen = z;
  return laenge;
}

// C1 controls and the invisible characters that change the direction or
// join or break text.
bool Unsichtbar(char32_t z) {
  return (z >= 0x80 && z < 0xa0) || z == 0x061c || (z >= 0x200b && z <= 0x200f) ||
         (z >= 0x2028 && z <= 0x202e) || (z >= 0x2060 && z <= 0x2069) || z == 0xfeff;
}

}  // namespace

std::string Sichtbar(std::string_view bytes) {
  std::string aus;
  aus.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    char32_t z = 0;
    const size_t laenge = Zeichen(bytes.substr(i), z);
    if (laenge == 0 || z < 0x20 || z == 0x7f) {
      aus += Hex("\\x%02x", static_cast<unsigned char>(bytes[i]));
      ++i;
      continue;
    }
    if (z == '\\')
      aus += "\\\\";
    else if (Unsichtbar(z))
      aus += Hex("\\u%04x", static_cast<unsigned>(z));
    else
      aus.append(bytes.substr(i, laenge));
    i += laenge;
  }
  return aus;
}

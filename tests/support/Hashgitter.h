// What the grid tests share: a 64-bit FNV-1a hash over documents and the
// reference file of one hash per answer set.
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <string>

inline constexpr std::uint64_t kFnvAnfang = 14695981039346656037ULL;

inline std::uint64_t Fnv1a(std::uint64_t hash, const std::string& text) {
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

// Each line "key … hash": the key is everything before the last blank. Empty
// when the file cannot be read.
inline std::map<std::string, std::string> HashreferenzLesen(const std::string& pfad) {
  std::ifstream datei(pfad);
  std::map<std::string, std::string> erwartet;
  for (std::string zeile; std::getline(datei, zeile);)
    if (const size_t blank = zeile.rfind(' '); blank != std::string::npos)
      erwartet[zeile.substr(0, blank)] = zeile.substr(blank + 1);
  return erwartet;
}

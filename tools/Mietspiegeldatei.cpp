/*
 * Loads a rent-index edition from a path: it opens the file in binary mode, reads it up to a size
 * cap and hands the text to MietspiegelLesen, turning each failure into a German message naming
 * the escaped path.
 */
#include "tools/Mietspiegeldatei.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tools/Sichtbar.h"

namespace {

// Far above any edition; keeps a wrong name (a device, a huge file) from
// filling the memory.
constexpr std::streamsize kHoechstgroesse = 1 << 20;

}  // namespace

TMietspiegelGelesen MietspiegeldateiLesen(const std::string& datei) {
  const std::string name = "„" + Sichtbar(datei) + "“";
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) {
    const int fehler = errno;
    return "Die Mietspiegeldatei " + name + " kann nicht gelesen werden" +
           (fehler == ENOENT   ? std::string(" (sie existiert nicht).")
            : fehler == EACCES ? std::string(" (keine Leseberechtigung).")
                               : std::string("."));
  }
  // One byte past the cap is read so a larger file shows up: exactly 1 MiB passes, one byte more
  // is refused.
  std::string text(static_cast<size_t>(kHoechstgroesse) + 1, '\0');
  ein.read(text.data(), kHoechstgroesse + 1);
  if (ein.bad()) return "Die Mietspiegeldatei " + name + " kann nicht gelesen werden.";
  text.resize(static_cast<size_t>(ein.gcount()));
  if (static_cast<std::streamsize>(text.size()) > kHoechstgroesse)
    return "Die Mietspiegeldatei " + name + " ist größer als 1 MiB.";
  TMietspiegelGelesen gelesen = MietspiegelLesen(text);
  if (auto* meldung = std::get_if<std::string>(&gelesen))
    *meldung = "Die Mietspiegeldatei " + name + " ist fehlerhaft. " + *meldung;
  return gelesen;
}

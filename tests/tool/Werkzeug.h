// What the tool's tests share: a complete flat's arguments and file reading.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Prozess.h"

// Group V, medium location, heating and bath, no glazing, 75 square metres.
inline const std::vector<std::string> kVollstaendig = {
    "--baualter",    "4", "--wohnlage",    "2", "--modernisierung", "keine",
    "--ausstattung", "3", "--wohnflaeche", "75"};

// The same with the decimal comma named, whatever the environment's locale.
inline const std::vector<std::string> kMitKomma = [] {
  std::vector<std::string> a = kVollstaendig;
  a.insert(a.end(), {"--dezimaltrennzeichen", ","});
  return a;
}();

// The tool with these arguments, as a process to start.
inline TProzessAufruf Werkzeug(const std::vector<std::string>& argumente) {
  TProzessAufruf aufruf;
  aufruf.Argumente = {TOOL_PATH};
  aufruf.Argumente.insert(aufruf.Argumente.end(), argumente.begin(), argumente.end());
  return aufruf;
}

// One run of the tool.
struct TLauf {
  int code = -1;  // -1: ended by a signal
  int signal = 0;
  std::string aus, fehler;
};

inline TLauf Laufen(const TProzessAufruf& aufruf) {
  const TProzessErgebnis e = ProzessAusfuehren(aufruf);
  return {e.Code, e.Signal, e.Ausgabe, e.Fehler};
}

// The tool with these arguments and these additions to the environment.
inline TLauf Laufen(const std::vector<std::string>& argumente,
                    const std::vector<std::string>& umgebung = {}) {
  TProzessAufruf aufruf = Werkzeug(argumente);
  aufruf.Umgebung = umgebung;
  return Laufen(aufruf);
}

inline std::vector<std::string> Mit(std::vector<std::string> a,
                                    const std::vector<std::string>& mehr) {
  a.insert(a.end(), mehr.begin(), mehr.end());
  return a;
}

inline std::string Lesen(const std::filesystem::path& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

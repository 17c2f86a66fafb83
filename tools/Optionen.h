// Command line of the headless evaluation tool.
#pragma once

#include <optional>
#include <string>

#include "core/Angaben.h"

struct TOptionen {
  TAngaben Angaben;
  std::optional<char> Dezimaltrennzeichen;  // default: the environment's locale
  std::optional<std::string> Format;        // "styled" or "text"
  std::optional<std::string> PdfDatei;
  bool Hilfe = false;
  bool Version = false;
};

extern const char* const kAufruf;  // the usage text

// What --help and --version print: both name the version.
std::string Hilfetext();
std::string Versionstext();

// Nothing (and a reason in `fehler`) when the arguments are wrong.
std::optional<TOptionen> OptionenLesen(int argc, const char* const* argv, std::string& fehler);

// False (and a reason in `fehler`) when a rent is given that is no number or
// not greater than 0 under this decimal separator.
bool MieteZulaessig(const std::string& miete, char dezimaltrennzeichen, std::string& fehler);

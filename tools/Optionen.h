// Command line of the headless evaluation tool.
#pragma once

#include <optional>
#include <string>

#include "core/Angaben.h"
#include "core/Mieterhoehung.h"

struct TOptionen {
  TAngaben Angaben;
  std::optional<char> Dezimaltrennzeichen;  // default: the environment's locale
  std::optional<std::string> Format;        // "styled", "text" or "json"
  std::optional<std::string> PdfDatei;
  std::optional<std::string> MietspiegelDatei;  // another edition of the rent index
  bool Hilfe = false;
  // The rent-increase check: all of --mietbeginn, --zugang and --verlangt, or none.
  std::optional<TMieterhoehungstexte> Erhoehung;
  std::optional<int> Kappungsgrenze;  // default: the rent index's
  bool Version = false;
};

extern const char* const kAufruf;  // the usage text

// What --help and --version print: both name the version.
std::string Hilfetext();
std::string Versionstext();

// Nothing (and a reason in `fehler`) when the arguments are wrong.
std::optional<TOptionen> OptionenLesen(int argc, const char* const* argv, std::string& fehler);

// What the answer check found, as the tool reports it: exit code 1 with each
// missing or unreadable answer named, or 2 for an answer the program refuses
// (a rent that is no amount, a floor area not above 0, Vollmodernisierung
// without --bad); 0 and nothing when the sheet can be evaluated.
struct TPruefbericht {
  int Code = 0;
  std::string Text;  // the lines for stderr, each with the program's name
};
TPruefbericht AngabenBerichten(const TAngaben& angaben, char dezimaltrennzeichen);

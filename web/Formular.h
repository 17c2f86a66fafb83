// Reads the form's fields (application/x-www-form-urlencoded) into an answer sheet, strictly.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/Angaben.h"

// The longest value a field may have, in bytes after decoding.
inline constexpr size_t kLaengsterWert = 64;

// Why a form was refused; each makes a 400 page.
enum class TFormfehler {
  KaputteKodierung,  // a pair without '=', an empty name, a '%' without two hex digits
  UnbekanntesFeld,
  DoppeltesFeld,
  ZuLang,  // a value longer than kLaengsterWert
  KeinUtf8,
  Steuerzeichen,     // C0 or C1 control characters, DEL
  UnzulaessigerWert  // an option value the form does not offer
};

// The answer sheet, or why the body was refused. Empty fields mean "not
// given"; an empty body is a sheet with no answers.
std::variant<TAngaben, TFormfehler> FormularLesen(std::string_view kodiert);

// The German reason shown on the 400 page.
const char* FormfehlerText(TFormfehler fehler);

// The sheet as the form would send it: fields not given are left out, the
// texts percent-encoded. FormularLesen reads it back as the same sheet.
std::string FormularKodieren(const TAngaben& angaben);

// The option values the form sends, "" for OhneAngabe.
std::string Feldwert(TBaualter b);
std::string Feldwert(TWohnlage w);
std::string Feldwert(TModernisierung m);
std::string Feldwert(TBadModernisierung b);
std::string Feldwert(TAusstattung a);

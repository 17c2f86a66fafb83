// Reads the form's fields (application/x-www-form-urlencoded) into an answer sheet, strictly.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/Angaben.h"
#include "core/Mieterhoehung.h"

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

// The rows of rent changes the form shows at first, and at most ("Weitere
// Zeile" adds one); a full form stays well within the 16 KiB body limit.
inline constexpr int kAnfangsZeilen = 5;
inline constexpr int kMeisteZeilen = 20;

// One row of the rent changes as typed.
struct TFormzeile {
  std::string Datum;
  std::string Miete;
  TAenderungsart Art = TAenderungsart::Erhoehung;

  bool operator==(const TFormzeile&) const = default;
};

// Everything the form sends: the answer sheet and the optional rent-increase check.
struct TFormular {
  TAngaben Angaben;
  std::string Mietbeginn;
  std::string Anfangsmiete;
  // The rows with a date or a rent, in the form's order; empty rows are left
  // out, so that the core's row numbers are the numbers the form shows.
  std::vector<TFormzeile> Aenderungen;
  std::string Zugang;
  std::string Verlangt;
  std::string VerlangtAb;
  std::optional<int> Kappungsgrenze;  // 15 or 20 as chosen; none: the rent index's
  int Zeilen = kAnfangsZeilen;        // rows shown, at least the filled ones

  bool operator==(const TFormular&) const = default;
};

// The whole form, or why the body was refused. Empty fields mean "not
// given"; an empty body is a form with no answers. "weitere_zeile" (the
// button) asks for one row more than sent.
std::variant<TFormular, TFormfehler> FormularbogenLesen(std::string_view kodiert);

// The answer sheet alone, or why the body was refused.
std::variant<TAngaben, TFormfehler> FormularLesen(std::string_view kodiert);

// True when any text of the rent-increase check is given; the cap alone is not a check.
bool ErhoehungAngegeben(const TFormular& formular);

// The check's texts for the core's MieterhoehungLesen, the cap defaulting to `prozent`.
TMieterhoehungstexte Erhoehungstexte(const TFormular& formular, int prozent);

// The fields as the form sends them, names and decoded values, the empty
// ones left out (but the last row's date when more rows are shown than filled).
std::vector<std::pair<std::string, std::string>> Formularfelder(const TFormular& formular);

// The form percent-encoded; FormularbogenLesen reads it back as the same form.
std::string FormularbogenKodieren(const TFormular& formular);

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
std::string Feldwert(TAenderungsart a);

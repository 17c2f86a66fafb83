/*
 * Reads and writes the rent form as application/x-www-form-urlencoded text. FormularbogenLesen
 * splits the text at '&' and decodes each name and value. It finds the field by its position in
 * the list from Feldnamen and refuses unknown, repeated, overlong, non-UTF-8 or control-laden
 * values. It stores each value in a TFormular, collecting change rows by their number.
 * Formularfelder goes the other way, listing the non-empty fields of a TFormular, and
 * FormularbogenKodieren encodes that list, so a form read and written again keeps its values and
 * its number of rows.
 */
#include "web/Formular.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The fields before the change rows, in the order of their numbers in FormularbogenLesen.
constexpr std::array<std::string_view, 15> kFeste = {
    "baualter",    "wohnlage",          "modernisierung", "bad",
    "ausstattung", "isolierverglasung", "wohnflaeche",    "miete",
    "mietbeginn",  "anfangsmiete",      "zugang",         "verlangt",
    "verlangt_ab", "kappungsgrenze",    "weitere_zeile"};
// Each change row n has these three fields with n appended, counting from 1.
constexpr std::array<std::string_view, 3> kZeilenfelder = {"aenderung_datum_", "aenderung_miete_",
                                                           "aenderung_art_"};

std::string Zeilenfeld(size_t teil, int zeile) {
  return std::string(kZeilenfelder[teil]) + std::to_string(zeile);
}

// Every name the form knows; a row's three fields follow the fixed ones.
const std::vector<std::string>& Feldnamen() {
  // Built once: the 15 fixed names at positions 0 to 14, then row 1's date, rent and kind at 15 to
  // 17, row 2's at 18 to 20, and so on up to kMeisteZeilen; FormularbogenLesen switches on these
  // positions.
  static const std::vector<std::string> namen = [] {
    std::vector<std::string> n(kFeste.begin(), kFeste.end());
    for (int zeile = 1; zeile <= kMeisteZeilen; ++zeile)
      for (size_t teil = 0; teil < kZeilenfelder.size(); ++teil)
        n.push_back(Zeilenfeld(teil, zeile));
    return n;
  }();
  return namen;
}

// Only spaces count as blank; a tab or any other character makes the text non-empty.
bool Leer(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::optional<int> Hexziffer(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

// Percent and '+' decoding; nothing for a broken escape.
std::optional<std::string> Dekodieren(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      aus += ' ';
    } else if (text[i] == '%') {
      // Both hex digits must exist: in "a%4" the '%' at index 1 has only one byte after it (1 + 2
      // >= 3), so the whole text is refused.
      if (i + 2 >= text.size()) return std::nullopt;
      const auto hoch = Hexziffer(text[i + 1]);
      const auto tief = Hexziffer(text[i + 2]);
      if (!hoch || !tief) return std::nullopt;
      aus += static_cast<char>(*hoch * 16 + *tief);
      i += 2;
    } else {
      aus += text[i];
    }
  }
  return aus;
}

// Well-formed UTF-8 without overlong forms, surrogates or code points above U+10FFFF.
bool IstUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    size_t laenge = 0;
    char32_t c = 0;
    char32_t kleinster = 0;
    // The lead byte gives the length and its payload bits; e.g. 0xE2 0x82 0xAC is three bytes, and
    // 0x2, 0x02 and 0x2C build U+20AC, which is not below 0x800 and is accepted.
    if ((b & 0xE0) == 0xC0) {
      laenge = 2, c = b & 0x1F, kleinster = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      laenge = 3, c = b & 0x0F, kleinster = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      laenge = 4, c = b & 0x07, kleinster = 0x10000;
    } else {
      // A lone continuation byte (0x80 to 0xBF) or a lead byte from 0xF8 upwards starts no
      // sequence.
      return false;
    }
    if (i + laenge > s.size()) return false;
    for (size_t k = 1; k < laenge; ++k) {
      const auto f = static_cast<unsigned char>(s[i + k]);
      if ((f & 0xC0) != 0x80) return false;
      c = (c << 6) | (f & 0x3F);
    }
    // Overlong forms fail the minimum: 0xC0 0x80 builds 0, which is below 0x80.
    if (c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += laenge;
  }
  return true;
}

// C0 controls and DEL as bytes, C1 controls as their two-byte UTF-8 form.
bool HatSteuerzeichen(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x20 || b == 0x7F) return true;
    // Relies on IstUtf8 having run first: after 0xC2 only continuation bytes 0x80 to 0xBF can
    // follow, so below 0xA0 means U+0080 to U+009F.
    if (b == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xA0) return true;
  }
  return false;
}

template <typename T>
std::optional<T> Option(std::string_view wert, std::initializer_list<T> optionen) {
  // An empty value gives T{}, the enum's zero value; any other value must equal the Feldwert of
  // one listed option exactly, or the result is nothing.
  if (wert.empty()) return T{};
  for (T o : optionen)
    if (Feldwert(o) == wert) return o;
  return std::nullopt;
}

}  // namespace

std::string Feldwert(TBaualter b) {
  // Numbered choices travel as their Nummer in decimal and OhneAngabe as the empty string.
  return b == TBaualter::OhneAngabe ? "" : std::to_string(Nummer(b));
}
std::string Feldwert(TWohnlage w) {
  return w == TWohnlage::OhneAngabe ? "" : std::to_string(Nummer(w));
}
std::string Feldwert(TAusstattung a) {
  return a == TAusstattung::OhneAngabe ? "" : std::to_string(Nummer(a));
}
std::string Feldwert(TModernisierung m) {
  switch (m) {
    case moVoll: return "voll";
    case moTeil: return "teil";
    case moKeine: return "keine";
    case moOhneAngabe: break;
  }
  return "";
}
std::string Feldwert(TBadModernisierung b) {
  switch (b) {
    case bmVor1980: return "vor1980";
    case bmNach1990: return "nach1990";
    case bmOhneAngabe: break;
  }
  return "";
}

std::string Feldwert(TAenderungsart a) {
  switch (a) {
    case TAenderungsart::Erhoehung: return "erhoehung";
    case TAenderungsart::Modernisierung: return "modernisierung";
    case TAenderungsart::Senkung: return "senkung";
  }
  return "";
}

std::variant<TFormular, TFormfehler> FormularbogenLesen(std::string_view kodiert) {
  TFormular formular;
  TAngaben& a = formular.Angaben;
  const std::vector<std::string>& feldnamen = Feldnamen();
  // One flag per known name catches a repeated field, also when the two are spelled differently
  // before decoding, e.g. "baualter" and "%62aualter".
  std::vector<bool> gesehen(feldnamen.size());
  // Rows may arrive in any order or with gaps; hoechsteZeile is the largest row number seen,
  // counting from 1.
  std::array<TFormzeile, kMeisteZeilen> zeilen;
  int hoechsteZeile = 0;
  bool weitereZeile = false;
  size_t anfang = 0;
  while (anfang < kodiert.size()) {
    size_t ende = kodiert.find('&', anfang);
    if (ende == std::string_view::npos) ende = kodiert.size();
    const std::string_view paar = kodiert.substr(anfang, ende - anfang);
    // A trailing '&' would leave an empty pair: browsers never send one.
    if (ende == kodiert.size() - 1) return TFormfehler::KaputteKodierung;
    anfang = ende + 1;
    const size_t gleich = paar.find('=');
    // A pair without '=' or with an empty name is refused, which also covers the empty pair in
    // "&&" or before a leading '&'; an empty value is allowed.
    if (gleich == std::string_view::npos || gleich == 0) return TFormfehler::KaputteKodierung;
    const std::optional<std::string> name = Dekodieren(paar.substr(0, gleich));
    const std::optional<std::string> wert = Dekodieren(paar.substr(gleich + 1));
    if (!name || !wert) return TFormfehler::KaputteKodierung;
    const size_t feld = static_cast<size_t>(std::find(feldnamen.begin(), feldnamen.end(), *name) -
                                            feldnamen.begin());
    if (feld == feldnamen.size()) return TFormfehler::UnbekanntesFeld;
    // The field is marked seen before its value is checked, and each check below ends the whole
    // read at the first fault.
    if (gesehen[feld]) return TFormfehler::DoppeltesFeld;
    gesehen[feld] = true;
    if (wert->size() > kLaengsterWert) return TFormfehler::ZuLang;
    if (!IstUtf8(*wert)) return TFormfehler::KeinUtf8;
    if (HatSteuerzeichen(*wert)) return TFormfehler::Steuerzeichen;
    const std::string_view w = *wert;
    bool gueltig = true;
    // Stores a parsed choice, or marks the value as not allowed so that the read ends with
    // UnzulaessigerWert after the switch.
    const auto setzen = [&](auto& ziel, auto option) {
      if (option)
        ziel = *option;
      else
        gueltig = false;
    };
    switch (feld) {
      case 0:
        setzen(a.Baualter, Option(w, {TBaualter::Bis1948, TBaualter::Von1949, TBaualter::Von1961,
                                      TBaualter::Von1972, TBaualter::Von1983, TBaualter::Von1997}));
        break;
      case 1:
        setzen(a.Wohnlage, Option(w, {TWohnlage::Einfach, TWohnlage::Mittel, TWohnlage::Gut}));
        break;
      case 2: setzen(a.Modernisierung, Option(w, {moVoll, moTeil, moKeine})); break;
      case 3: setzen(a.Bad, Option(w, {bmVor1980, bmNach1990})); break;
      case 4:
        setzen(a.Ausstattung,
               Option(w, {TAusstattung::OhneHeizungOhneBad, TAusstattung::HeizungOderBad,
                          TAusstattung::HeizungUndBad}));
        break;
      // Present when ticked, whatever the value; an empty one is not given.
      case 5: a.Isolierverglasung = !w.empty(); break;
      case 6: a.Wohnflaeche = *wert; break;
      case 7: a.Miete = *wert; break;
      case 8: formular.Mietbeginn = *wert; break;
      case 9: formular.Anfangsmiete = *wert; break;
      case 10: formular.Zugang = *wert; break;
      case 11: formular.Verlangt = *wert; break;
      case 12: formular.VerlangtAb = *wert; break;
      case 13:
        // Only "15" and "20" are taken; an empty value leaves Kappungsgrenze unset, so
        // Erhoehungstexte falls back to its `prozent`.
        if (w == "15" || w == "20")
          formular.Kappungsgrenze = w == "15" ? 15 : 20;
        else
          gueltig = w.empty();
        break;
      case 14: weitereZeile = !w.empty(); break;
      default: {
        // Example: "aenderung_miete_2" sits at position 19, so (19 - 15) / 3 = 1 is the slot of
        // row 2, (19 - 15) % 3 = 1 marks its rent, and hoechsteZeile becomes at least 2.
        const size_t zeile = (feld - kFeste.size()) / kZeilenfelder.size();
        const size_t teil = (feld - kFeste.size()) % kZeilenfelder.size();
        hoechsteZeile = std::max(hoechsteZeile, static_cast<int>(zeile) + 1);
        TFormzeile& z = zeilen[zeile];
        if (teil == 0)
          z.Datum = *wert;
        else if (teil == 1)
          z.Miete = *wert;
        else
          setzen(z.Art, Option(w, {TAenderungsart::Erhoehung, TAenderungsart::Modernisierung,
                                   TAenderungsart::Senkung}));
      }
    }
    if (!gueltig) return TFormfehler::UnzulaessigerWert;
  }
  // Only rows with a non-blank date or rent are kept, in row order; gaps close up, so rows 1 and 3
  // become the first and second change and are written back as rows 1 and 2.
  for (const TFormzeile& z : zeilen)
    if (!Leer(z.Datum) || !Leer(z.Miete)) formular.Aenderungen.push_back(z);
  // The form shows at least kAnfangsZeilen rows and every row named in the request, one more when
  // weitere_zeile was sent non-empty, and never more than kMeisteZeilen.
  formular.Zeilen =
      std::min(kMeisteZeilen, std::max(kAnfangsZeilen, hoechsteZeile) + (weitereZeile ? 1 : 0));
  return formular;
}

std::variant<TAngaben, TFormfehler> FormularLesen(std::string_view kodiert) {
  // Increase fields and rows are read and checked as usual but dropped; only the flat description
  // is returned.
  auto gelesen = FormularbogenLesen(kodiert);
  if (const auto* fehler = std::get_if<TFormfehler>(&gelesen)) return *fehler;
  return std::get<TFormular>(gelesen).Angaben;
}

bool ErhoehungAngegeben(const TFormular& f) {
  // Any non-blank increase field or any kept change row asks for the rent-increase check; a chosen
  // Kappungsgrenze alone does not.
  return !Leer(f.Mietbeginn) || !Leer(f.Anfangsmiete) || !f.Aenderungen.empty() ||
         !Leer(f.Zugang) || !Leer(f.Verlangt) || !Leer(f.VerlangtAb);
}

TMieterhoehungstexte Erhoehungstexte(const TFormular& f, int prozent) {
  TMieterhoehungstexte t;
  t.Mietbeginn = f.Mietbeginn;
  t.Anfangsmiete = f.Anfangsmiete;
  for (const TFormzeile& z : f.Aenderungen) t.Aenderungen.push_back({z.Datum, z.Miete, z.Art});
  t.Zugang = f.Zugang;
  t.VerlangteMiete = f.Verlangt;
  t.VerlangtAb = f.VerlangtAb;
  // A percentage chosen in the form wins over `prozent`.
  t.KappungsgrenzeProzent = f.Kappungsgrenze.value_or(prozent);
  return t;
}

const char* FormfehlerText(TFormfehler fehler) {
  switch (fehler) {
    case TFormfehler::KaputteKodierung: return "Die Formulardaten sind nicht richtig kodiert.";
    case TFormfehler::UnbekanntesFeld: return "Die Anfrage enthält ein unbekanntes Feld.";
    case TFormfehler::DoppeltesFeld: return "Die Anfrage enthält ein Feld mehrfach.";
    case TFormfehler::ZuLang: return "Eine Angabe ist zu lang.";
    case TFormfehler::KeinUtf8: return "Eine Angabe ist kein gültiger UTF-8-Text.";
    case TFormfehler::Steuerzeichen: return "Eine Angabe enthält Steuerzeichen.";
    case TFormfehler::UnzulaessigerWert: return "Eine Auswahl hat einen unzulässigen Wert.";
  }
  return "";
}

std::vector<std::pair<std::string, std::string>> Formularfelder(const TFormular& f) {
  std::vector<std::pair<std::string, std::string>> felder;
  const auto feld = [&](std::string name, std::string wert) {
    // Empty values are left out, so a form with nothing filled in lists no fields.
    if (!wert.empty()) felder.emplace_back(std::move(name), std::move(wert));
  };
  const TAngaben& a = f.Angaben;
  feld("baualter", Feldwert(a.Baualter));
  feld("wohnlage", Feldwert(a.Wohnlage));
  feld("modernisierung", Feldwert(a.Modernisierung));
  feld("bad", Feldwert(a.Bad));
  feld("ausstattung", Feldwert(a.Ausstattung));
  if (a.Isolierverglasung) feld("isolierverglasung", "ja");
  feld("wohnflaeche", a.Wohnflaeche);
  feld("miete", a.Miete);
  feld("mietbeginn", f.Mietbeginn);
  feld("anfangsmiete", f.Anfangsmiete);
  for (size_t n = 0; n < f.Aenderungen.size(); ++n) {
    const int zeile = static_cast<int>(n) + 1;
    feld(Zeilenfeld(0, zeile), f.Aenderungen[n].Datum);
    feld(Zeilenfeld(1, zeile), f.Aenderungen[n].Miete);
    feld(Zeilenfeld(2, zeile), Feldwert(f.Aenderungen[n].Art));
  }
  // The number of rows shown travels as the last row's (empty) date.
  if (f.Zeilen > std::max(kAnfangsZeilen, static_cast<int>(f.Aenderungen.size())))
    felder.emplace_back(Zeilenfeld(0, f.Zeilen), "");
  feld("zugang", f.Zugang);
  feld("verlangt", f.Verlangt);
  feld("verlangt_ab", f.VerlangtAb);
  if (f.Kappungsgrenze) feld("kappungsgrenze", std::to_string(*f.Kappungsgrenze));
  return felder;
}

std::string FormularKodieren(const TAngaben& a) {
  TFormular f;
  f.Angaben = a;
  return FormularbogenKodieren(f);
}

std::string FormularbogenKodieren(const TFormular& f) {
  std::string aus;
  const auto anhaengen = [&](std::string_view name, std::string_view wert) {
    if (!aus.empty()) aus += '&';
    aus += name;
    aus += '=';
    for (const char c : wert) {
      const auto b = static_cast<unsigned char>(c);
      // Letters, digits and -._* pass unchanged, a space becomes '+' and every other byte %XX in
      // capitals, e.g. "12,50 €" gives "12%2C50+%E2%82%AC", which Dekodieren turns back.
      if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '-' ||
          b == '.' || b == '_' || b == '*') {
        aus += c;
      } else if (b == ' ') {
        aus += '+';
      } else {
        constexpr char kHex[] = "0123456789ABCDEF";
        aus += '%';
        aus += kHex[b >> 4];
        aus += kHex[b & 15];
      }
    }
  };
  for (const auto& [name, wert] : Formularfelder(f)) anhaengen(name, wert);
  return aus;
}

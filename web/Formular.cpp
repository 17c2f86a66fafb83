#include "web/Formular.h"

#include <array>
#include <optional>

namespace {

constexpr std::array<std::string_view, 8> kFeldnamen = {
    "baualter",    "wohnlage",          "modernisierung", "bad",
    "ausstattung", "isolierverglasung", "wohnflaeche",    "miete"};
// The rent-increase check's fields join this list once the core offers it.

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
    if ((b & 0xE0) == 0xC0) {
      laenge = 2, c = b & 0x1F, kleinster = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      laenge = 3, c = b & 0x0F, kleinster = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      laenge = 4, c = b & 0x07, kleinster = 0x10000;
    } else {
      return false;
    }
    if (i + laenge > s.size()) return false;
    for (size_t k = 1; k < laenge; ++k) {
      const auto f = static_cast<unsigned char>(s[i + k]);
      if ((f & 0xC0) != 0x80) return false;
      c = (c << 6) | (f & 0x3F);
    }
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
    if (b == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xA0) return true;
  }
  return false;
}

template <typename T>
std::optional<T> Option(std::string_view wert, std::initializer_list<T> optionen) {
  if (wert.empty()) return T{};
  for (T o : optionen)
    if (Feldwert(o) == wert) return o;
  return std::nullopt;
}

}  // namespace

std::string Feldwert(TBaualter b) {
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

std::variant<TAngaben, TFormfehler> FormularLesen(std::string_view kodiert) {
  TAngaben a;
  std::array<bool, kFeldnamen.size()> gesehen{};
  size_t anfang = 0;
  while (anfang < kodiert.size()) {
    size_t ende = kodiert.find('&', anfang);
    if (ende == std::string_view::npos) ende = kodiert.size();
    const std::string_view paar = kodiert.substr(anfang, ende - anfang);
    // A trailing '&' would leave an empty pair: browsers never send one.
    if (ende == kodiert.size() - 1) return TFormfehler::KaputteKodierung;
    anfang = ende + 1;
    const size_t gleich = paar.find('=');
    if (gleich == std::string_view::npos || gleich == 0) return TFormfehler::KaputteKodierung;
    const std::optional<std::string> name = Dekodieren(paar.substr(0, gleich));
    const std::optional<std::string> wert = Dekodieren(paar.substr(gleich + 1));
    if (!name || !wert) return TFormfehler::KaputteKodierung;
    size_t feld = 0;
    while (feld < kFeldnamen.size() && kFeldnamen[feld] != *name) ++feld;
    if (feld == kFeldnamen.size()) return TFormfehler::UnbekanntesFeld;
    if (gesehen[feld]) return TFormfehler::DoppeltesFeld;
    gesehen[feld] = true;
    if (wert->size() > kLaengsterWert) return TFormfehler::ZuLang;
    if (!IstUtf8(*wert)) return TFormfehler::KeinUtf8;
    if (HatSteuerzeichen(*wert)) return TFormfehler::Steuerzeichen;
    const std::string_view w = *wert;
    bool gueltig = true;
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
      default: a.Miete = *wert; break;
    }
    if (!gueltig) return TFormfehler::UnzulaessigerWert;
  }
  return a;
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

std::string FormularKodieren(const TAngaben& a) {
  std::string aus;
  const auto anhaengen = [&](std::string_view name, std::string_view wert) {
    if (wert.empty()) return;
    if (!aus.empty()) aus += '&';
    aus += name;
    aus += '=';
    for (const char c : wert) {
      const auto b = static_cast<unsigned char>(c);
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
  anhaengen("baualter", Feldwert(a.Baualter));
  anhaengen("wohnlage", Feldwert(a.Wohnlage));
  anhaengen("modernisierung", Feldwert(a.Modernisierung));
  anhaengen("bad", Feldwert(a.Bad));
  anhaengen("ausstattung", Feldwert(a.Ausstattung));
  if (a.Isolierverglasung) anhaengen("isolierverglasung", "ja");
  anhaengen("wohnflaeche", a.Wohnflaeche);
  anhaengen("miete", a.Miete);
  return aus;
}

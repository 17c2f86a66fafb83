#include "tools/Optionen.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/Version.h"

const char* const kAufruf =
    "Aufruf: mietspiegel-auswertung [--baualter N] [--wohnlage N]\n"
    "         [--modernisierung voll|teil|keine] [--bad vor1980|nach1990]\n"
    "         [--ausstattung N] [--isolierverglasung] [--wohnflaeche TEXT]\n"
    "         [--miete TEXT] [--dezimaltrennzeichen ,|.] [--format styled|text]\n"
    "         [--pdf DATEI] [--help] [--version]\n"
    "  --baualter 1-6, --wohnlage 1-3, --ausstattung 1-3 (0 oder fehlend: keine Angabe)\n"
    "  --miete TEXT:    jetzige Nettokaltmiete in Euro im Monat, eine positive Zahl\n"
    "                   (leer: keine Angabe); vergleicht sie mit der Spanne\n"
    "  --format styled: eine Zeile je Absatz (Stil, Tabulator, Text), UTF-8\n"
    "  --format text:   Klartext in Windows-1252 mit CR LF\n"
    "  --pdf DATEI:     die Seiten der Vorschau als PDF speichern; der Name gilt\n"
    "                   Byte für Byte. Eine vorhandene Datei wird erst ersetzt, wenn\n"
    "                   die neue vollständig geschrieben ist, und behält ihre Rechte\n"
    "                   und, wo möglich, ihren Eigentümer; eine schreibgeschützte Datei\n"
    "                   wird abgelehnt, auch für root. In eine FIFO oder ein Zeichengerät\n"
    "                   (/dev/stdout, /dev/null, ein Terminal) wird direkt geschrieben,\n"
    "                   ohne es zu ersetzen; eine FIFO wartet auf ihren Leser.\n"
    "                   Verzeichnisse, Blockgeräte, Sockets und Verknüpfungen ins Leere\n"
    "                   werden abgelehnt (Exit-Code 3).\n"
    "  --help, -h:      diese Hilfe ausgeben\n"
    "  --version:       die Version ausgeben\n"
    "Exit-Code: 0 erfolgreich, 1 Angaben unvollständig, 2 falscher Aufruf,\n"
    "           3 PDF nicht geschrieben,\n"
    "           4 Standardausgabe nicht geschrieben (geschlossen, voll oder ohne Leser;\n"
    "             die PDF-Datei wird trotzdem geschrieben)\n";

std::string Versionstext() { return std::string("mietspiegel-auswertung ") + kVersion + '\n'; }

std::string Hilfetext() {
  return "mietspiegel-auswertung " + std::string(kVersion) +
         ": eine Wohnung nach dem Mietspiegel der Stadt Haldenfurt auswerten\n" + kAufruf;
}

namespace {

// A single option number 0..hoechstwert, digits only.
std::optional<int> Auswahl(std::string_view text, int hoechstwert) {
  if (text.size() != 1 || text[0] < '0' || text[0] - '0' > hoechstwert) return std::nullopt;
  return text[0] - '0';
}

// The value named by one of the words, or nothing.
template <typename T>
std::optional<T> Wort(std::string_view text,
                      std::initializer_list<std::pair<std::string_view, T>> woerter) {
  for (const auto& [name, wert] : woerter)
    if (text == name) return wert;
  return std::nullopt;
}

}  // namespace

std::optional<TOptionen> OptionenLesen(int argc, const char* const* argv, std::string& fehler) {
  TOptionen o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (name == "--isolierverglasung") {
      o.Angaben.Isolierverglasung = true;
      continue;
    }
    if (name == "--help" || name == "-h") {
      o.Hilfe = true;
      continue;
    }
    if (name == "--version") {
      o.Version = true;
      continue;
    }
    const bool mitWert = name == "--baualter" || name == "--wohnlage" || name == "--ausstattung" ||
                         name == "--modernisierung" || name == "--bad" || name == "--wohnflaeche" ||
                         name == "--miete" || name == "--dezimaltrennzeichen" ||
                         name == "--format" || name == "--pdf";
    if (!mitWert) {
      fehler = "unbekannte Option: " + std::string(name);
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      fehler = "Wert fehlt nach " + std::string(name);
      return std::nullopt;
    }
    const std::string_view wert = argv[++i];
    const auto falsch = [&] {
      fehler = "unzulässiger Wert für " + std::string(name) + ": " + std::string(wert);
      return std::nullopt;
    };
    if (name == "--baualter" || name == "--wohnlage" || name == "--ausstattung") {
      const std::optional<int> n = Auswahl(wert, name == "--baualter" ? 6 : 3);
      if (!n) return falsch();
      (name == "--baualter"   ? o.Angaben.Baualter
       : name == "--wohnlage" ? o.Angaben.Wohnlage
                              : o.Angaben.Ausstattung) = *n;
    } else if (name == "--modernisierung") {
      const auto m =
          Wort<TModernisierung>(wert, {{"voll", moVoll}, {"teil", moTeil}, {"keine", moKeine}});
      if (!m) return falsch();
      o.Angaben.Modernisierung = *m;
    } else if (name == "--bad") {
      const auto b =
          Wort<TBadModernisierung>(wert, {{"vor1980", bmVor1980}, {"nach1990", bmNach1990}});
      if (!b) return falsch();
      o.Angaben.Bad = *b;
    } else if (name == "--wohnflaeche") {
      o.Angaben.Wohnflaeche = std::string(wert);  // as typed, not trimmed
    } else if (name == "--miete") {
      o.Angaben.Miete = std::string(wert);  // checked once the decimal separator is known
    } else if (name == "--dezimaltrennzeichen") {
      if (wert != "," && wert != ".") return falsch();
      o.Dezimaltrennzeichen = wert[0];
    } else if (name == "--format") {
      if (wert != "styled" && wert != "text") return falsch();
      o.Format = std::string(wert);
    } else {
      if (wert.empty()) return falsch();
      o.PdfDatei = std::string(wert);
    }
  }
  return o;
}

bool MieteZulaessig(const std::string& miete, char dezimaltrennzeichen, std::string& fehler) {
  switch (MietePruefen(miete, dezimaltrennzeichen)) {
    case mbOhneAngabe:
    case mbGueltig: return true;
    case mbKeineZahl: fehler = "--miete ist keine Zahl: " + miete; return false;
    case mbNichtPositiv: fehler = "--miete muss größer als 0 sein: " + miete; return false;
  }
  return false;
}

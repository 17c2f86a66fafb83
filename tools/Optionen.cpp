/*
 * Turns the command line of mietspiegel-auswertung into TOptionen and reports the entered data in
 * German. OptionenLesen walks argv once, takes the next argument as the value of each option that
 * has one, and checks only the form of values; dates and amounts of a rent increase stay text for
 * later checks. AngabenBerichten runs AngabenPruefen and turns its problems into a message and an
 * exit code. Hilfetext and Versionstext give the texts for --help and --version.
 */
#include "tools/Optionen.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/Angabenpruefung.h"
#include "core/Version.h"
#include "tools/Sichtbar.h"

// Usage text printed after the title line of Hilfetext, listing options, output formats and exit
// codes.
const char* const kAufruf =
    "Aufruf: mietspiegel-auswertung [--baualter N] [--wohnlage N]\n"
    "         [--modernisierung voll|teil|keine] [--bad vor1980|nach1990]\n"
    "         [--ausstattung N] [--isolierverglasung] [--wohnflaeche TEXT]\n"
    "         [--miete TEXT] [--dezimaltrennzeichen ,|.]\n"
    "         [--format styled|text|json] [--pdf DATEI] [--mietspiegel DATEI]\n"
    "         [--mietbeginn DATUM=BETRAG [--erhoehung DATUM=BETRAG]...\n"
    "          [--modernisierung-ab DATUM=BETRAG]... [--senkung DATUM=BETRAG]...\n"
    "          --zugang DATUM --verlangt BETRAG [--verlangt-ab DATUM]\n"
    "          [--kappungsgrenze 15|20]] [--help] [--version]\n"
    "  --baualter 1-6, --wohnlage 1-3, --ausstattung 1-3 (0 oder fehlend: keine Angabe)\n"
    "  --modernisierung voll verlangt --bad; --wohnflaeche muss größer als 0 sein\n"
    "  --miete TEXT:    jetzige Nettokaltmiete in Euro im Monat, ein positiver Betrag\n"
    "                   mit höchstens zwei Nachkommastellen (leer: keine Angabe);\n"
    "                   vergleicht sie mit der Spanne\n"
    "  --format styled: eine Zeile je Absatz (Stil, Tabulator, Text), UTF-8\n"
    "  --format text:   Klartext in Windows-1252 mit CR LF\n"
    "  --format json:   die Ergebnisse als ein JSON-Objekt in einer Zeile, UTF-8:\n"
    "                   \"spanne_je_qm\" und \"gesamtmiete\" ({\"von\", \"bis\"}),\n"
    "                   \"wohngruppe\", \"wohnlage\", \"ausstattung\", \"grundspanne_je_qm\",\n"
    "                   \"anpassung\", \"wohnflaeche\", \"groessenhinweis\" und mit --miete\n"
    "                   \"vergleich\" ({\"miete\", \"je_qm\", \"lage\", \"abstand\"}); Beträge\n"
    "                   als Text mit Punkt und zwei Nachkommastellen wie gedruckt,\n"
    "                   null, wo die Auswertung keinen Wert hat\n"
    "  --mietspiegel DATEI: eine andere Ausgabe des Mietspiegels (JSON im Aufbau von\n"
    "                   resources/mietspiegel/haldenfurt.json) statt der eingebauten\n"
    "  Prüfung einer Mieterhöhung (§ 558 BGB), alle drei oder keine von\n"
    "  --mietbeginn, --zugang und --verlangt; DATUM als TT.MM.JJJJ oder JJJJ-MM-TT,\n"
    "  BETRAG als Nettokaltmiete in Euro im Monat mit dem Dezimaltrennzeichen:\n"
    "  --mietbeginn DATUM=BETRAG: Beginn des Mietverhältnisses und Miete damals\n"
    "  --erhoehung DATUM=BETRAG: Erhöhung nach § 558 oder vereinbarte Erhöhung ab DATUM\n"
    "  --modernisierung-ab DATUM=BETRAG: Erhöhung wegen Modernisierung ab DATUM\n"
    "  --senkung DATUM=BETRAG: vereinbarte niedrigere Miete ab DATUM\n"
    "  --zugang DATUM:   Tag, an dem das Erhöhungsverlangen zuging\n"
    "  --verlangt BETRAG: verlangte neue Miete; --verlangt-ab DATUM: Datum aus dem Brief\n"
    "  --kappungsgrenze 15|20: Kappungsgrenze in Prozent (sonst die des Mietspiegels)\n"
    "                   Mit --format json steht die Prüfung im Objekt \"mieterhoehung\".\n"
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
    "Exit-Code: 0 erfolgreich, 1 Angaben unvollständig, 2 falscher Aufruf oder\n"
    "           unzulässige Angabe oder Mietspiegeldatei,\n"
    "           3 PDF nicht geschrieben,\n"
    "           4 Standardausgabe nicht geschrieben (geschlossen, voll oder ohne Leser;\n"
    "             die PDF-Datei wird trotzdem geschrieben)\n";

// Single line printed for --version, ending in a newline.
std::string Versionstext() { return std::string("mietspiegel-auswertung ") + kVersion + '\n'; }

std::string Hilfetext() {
  return "mietspiegel-auswertung " + std::string(kVersion) +
         ": eine Wohnung nach dem Mietspiegel der Stadt Haldenfurt auswerten\n" + kAufruf;
}

namespace {

// A single option number 0..hoechstwert, digits only.
std::optional<int> Auswahl(std::string_view text, int hoechstwert) {
  // Accepts exactly one character from '0' up to the digit of hoechstwert: with 6, "7", "12", "-1"
  // and "a" all fail, since a letter lies above '9' and so beyond any limit.
  if (text.size() != 1 || text[0] < '0' || text[0] - '0' > hoechstwert) return std::nullopt;
  return text[0] - '0';
}

// The value named by one of the words, or nothing.
template <typename T>
std::optional<T> Wort(std::string_view text,
                      std::initializer_list<std::pair<std::string_view, T>> woerter) {
  // Linear search with exact, case-sensitive matching, so "Voll" is refused.
  for (const auto& [name, wert] : woerter)
    if (text == name) return wert;
  return std::nullopt;
}

}  // namespace

// A repeated option overwrites its earlier value, except --mietbeginn, which may appear only once,
// and the change options, which accumulate in command-line order. --help and --version only set
// flags, so a later error still makes the call fail.
std::optional<TOptionen> OptionenLesen(int argc, const char* const* argv, std::string& fehler) {
  TOptionen o;
  TMieterhoehungstexte erhoehung;
  bool erhoehungGenannt = false;
  bool zugangGenannt = false;
  bool verlangtGenannt = false;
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
    // Every option not handled above must take a value; any other word, including an argument
    // without dashes, is an unknown option.
    const bool mitWert = name == "--baualter" || name == "--wohnlage" || name == "--ausstattung" ||
                         name == "--modernisierung" || name == "--bad" || name == "--wohnflaeche" ||
                         name == "--miete" || name == "--dezimaltrennzeichen" ||
                         name == "--format" || name == "--pdf" || name == "--mietspiegel" ||
                         name == "--mietbeginn" || name == "--erhoehung" ||
                         name == "--modernisierung-ab" || name == "--senkung" ||
                         name == "--zugang" || name == "--verlangt" || name == "--verlangt-ab" ||
                         name == "--kappungsgrenze";
    if (!mitWert) {
      fehler = "unbekannte Option: " + std::string(name);
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      fehler = "Wert fehlt nach " + std::string(name);
      return std::nullopt;
    }
    // The next argument is the value even if it looks like an option: "--pdf --help" saves to a
    // file named --help.
    const std::string_view wert = argv[++i];
    // Sets the message naming the option and its value and yields nullopt, which converts to the
    // function's empty result.
    const auto falsch = [&] {
      fehler = "unzulässiger Wert für " + std::string(name) + ": " + std::string(wert);
      return std::nullopt;
    };
    if (name == "--baualter" || name == "--wohnlage" || name == "--ausstattung") {
      // Baualter allows 0 to 6, Wohnlage and Ausstattung 0 to 3.
      const std::optional<int> n = Auswahl(wert, name == "--baualter" ? 6 : 3);
      if (!n) return falsch();
      if (name == "--baualter")
        o.Angaben.Baualter = AusNummer<TBaualter>(*n, kBaualtersklassen);
      else if (name == "--wohnlage")
        o.Angaben.Wohnlage = AusNummer<TWohnlage>(*n, 3);
      else
        o.Angaben.Ausstattung = AusNummer<TAusstattung>(*n, 3);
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
      // Only "," or "." gets here, so wert[0] is that one character.
      o.Dezimaltrennzeichen = wert[0];
    } else if (name == "--format") {
      if (wert != "styled" && wert != "text" && wert != "json") return falsch();
      o.Format = std::string(wert);
    } else if (name == "--mietbeginn" || name == "--erhoehung" || name == "--modernisierung-ab" ||
               name == "--senkung") {
      // DATUM=BETRAG; both parts are read with the check's own rules later.
      const size_t gleich = wert.find('=');
      // Splits at the first '=': "01.03.2020=650,00" gives date "01.03.2020" and amount "650,00";
      // either part may be empty here.
      if (gleich == std::string_view::npos) {
        fehler = std::string(name) + " erwartet DATUM=BETRAG: " + std::string(wert);
        return std::nullopt;
      }
      const std::string datum(wert.substr(0, gleich));
      const std::string betrag(wert.substr(gleich + 1));
      if (name == "--mietbeginn") {
        // A second --mietbeginn is detected by the stored start date already being non-empty.
        if (!erhoehung.Mietbeginn.empty()) {
          fehler = "--mietbeginn darf nur einmal stehen";
          return std::nullopt;
        }
        erhoehung.Mietbeginn = datum;
        erhoehung.Anfangsmiete = betrag;
      } else {
        const TAenderungsart art = name == "--erhoehung"           ? TAenderungsart::Erhoehung
                                   : name == "--modernisierung-ab" ? TAenderungsart::Modernisierung
                                                                   : TAenderungsart::Senkung;
        // Each change keeps its date, amount and kind in the order given.
        erhoehung.Aenderungen.push_back({datum, betrag, art});
      }
      erhoehungGenannt = true;
    } else if (name == "--zugang" || name == "--verlangt" || name == "--verlangt-ab") {
      (name == "--zugang"     ? erhoehung.Zugang
       : name == "--verlangt" ? erhoehung.VerlangteMiete
                              : erhoehung.VerlangtAb) = std::string(wert);
      // Separate flags record that --zugang and --verlangt were named, since their values may be
      // empty text.
      if (name == "--zugang") zugangGenannt = true;
      if (name == "--verlangt") verlangtGenannt = true;
      erhoehungGenannt = true;
    } else if (name == "--kappungsgrenze") {
      // Only the exact text 15 or 20 passes, so "15.0" or "015" is refused.
      if (wert != "15" && wert != "20") return falsch();
      o.Kappungsgrenze = wert == "15" ? 15 : 20;
    } else if (name == "--mietspiegel") {
      if (wert.empty()) return falsch();
      o.MietspiegelDatei = std::string(wert);
    } else {
      // Only --pdf reaches this branch; an empty file name is refused.
      if (wert.empty()) return falsch();
      o.PdfDatei = std::string(wert);
    }
  }
  // Once any option of the rent-increase check appears, all of --mietbeginn, --zugang and
  // --verlangt are required, so --erhoehung alone fails.
  if (erhoehungGenannt) {
    if (erhoehung.Mietbeginn.empty() || !zugangGenannt || !verlangtGenannt) {
      fehler = "Die Prüfung einer Mieterhöhung braucht --mietbeginn, --zugang und --verlangt";
      return std::nullopt;
    }
    o.Erhoehung = std::move(erhoehung);
  } else if (o.Kappungsgrenze) {
    fehler = "--kappungsgrenze gilt nur mit --mietbeginn, --zugang und --verlangt";
    return std::nullopt;
  }
  return o;
}

// The first tier that applies decides. A rent problem gives exit code 2 with one line; otherwise
// missing answers give code 1 with the incomplete-data line and one line per missing or
// non-numeric answer; otherwise each remaining problem adds a line with code 2. With no problems
// the report stays default-constructed.
TPruefbericht AngabenBerichten(const TAngaben& angaben, char dezimaltrennzeichen) {
  const std::vector<TProblem> probleme = AngabenPruefen(angaben, dezimaltrennzeichen);
  TPruefbericht bericht;
  const std::string name = "mietspiegel-auswertung: ";
  // A rent the check refuses is a wrong call, whatever else is missing.
  for (const TProblem& p : probleme) {
    // Only the first rent problem is reported and the function returns at once, so no list of
    // missing answers follows.
    if (p.Frage != TFrage::Miete) continue;
    const std::string miete = Sichtbar(angaben.Miete);
    switch (p.Art) {
      case TProblemart::KeineZahl: bericht.Text = "--miete ist keine Zahl: " + miete; break;
      case TProblemart::NichtPositiv:
        bericht.Text = "--miete muss größer als 0 sein: " + miete;
        break;
      case TProblemart::ZuVieleNachkommastellen:
        bericht.Text = "--miete hat mehr als zwei Nachkommastellen: " + miete;
        break;
      // Any other kind of rent problem is reported as too large, with the check's own message
      // added in brackets.
      default: bericht.Text = "--miete ist zu groß: " + miete + " (" + p.Meldung + ")"; break;
    }
    if (!p.Hinweis.empty()) bericht.Text += " (" + p.Hinweis + ")";
    bericht.Text = name + bericht.Text + "\n";
    bericht.Code = 2;
    return bericht;
  }
  if (AntwortFehlt(probleme)) {
    bericht.Code = 1;
    bericht.Text = name + kAngabenUnvollstaendig + "\n";
    // Only missing and non-numeric answers are listed, each followed by its hint after a space
    // when there is one.
    for (const TProblem& p : probleme)
      if (p.Art == TProblemart::Fehlt || p.Art == TProblemart::KeineZahl)
        bericht.Text += name + FrageName(p.Frage) + ": " + p.Meldung +
                        (p.Hinweis.empty() ? "" : " " + p.Hinweis) + "\n";
    return bericht;
  }
  for (const TProblem& p : probleme) {
    bericht.Code = 2;
    // A problem about the floor area is labelled --wohnflaeche; every other remaining problem is
    // labelled --bad.
    const std::string option = p.Frage == TFrage::Wohnflaeche ? "--wohnflaeche" : "--bad";
    bericht.Text.append(name).append(FrageName(p.Frage)).append(" (").append(option);
    bericht.Text.append("): ").append(p.Meldung).append("\n");
  }
  return bericht;
}

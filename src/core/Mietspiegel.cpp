/*
 * Turns the JSON text of a rent index into a TMietspiegel and answers lookups on it. Lesen walks
 * the document from the top down. Each helper either returns a checked value or throws
 * TDatenfehler with a German message naming the entry's path, such as
 * „mietspannen.I.ausstattung_1[2]“, so the first problem found ends the read. MietspiegelLesen
 * turns that exception, and the JSON library's errors, into a message string in the returned
 * variant. The lookup methods convert 1-based codes to indices and return nullopt or an empty
 * string for codes out of range. Haldenfurt parses the compiled-in text once and keeps the result.
 */
#include "core/Mietspiegel.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "core/MietspiegelDaten.h"
#include "core/Zahlen.h"

namespace {

using nlohmann::json;

// The keys of "mietspannen" in order, so index g stands for Wohngruppe g + 1.
const char* const kGruppen[kWohngruppen] = {"I", "II", "III", "IV", "V", "VI", "VII"};

// Thrown with the German message for the entry at fault; caught in
// MietspiegelLesen, never beyond it.
struct TDatenfehler : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fehler(const std::string& text) { throw TDatenfehler(text); }

// Wraps a path in German quotation marks for use in messages.
std::string Eintrag(const std::string& pfad) { return "„" + pfad + "“"; }

// Returns the member by reference. A missing key ends the read with a message that names pfad.
const json& Feld(const json& objekt, const std::string& schluessel, const std::string& pfad) {
  const auto it = objekt.find(schluessel);
  if (it == objekt.end()) Fehler("Der Eintrag " + Eintrag(pfad) + " fehlt.");
  return *it;
}

// Rejects both non-objects and any key not listed in erlaubt. The first unknown key found is
// reported with its full dotted path; an empty pfad stands for the top level of the file.
void NurBekannte(const json& objekt, std::initializer_list<const char*> erlaubt,
                 const std::string& pfad) {
  if (!objekt.is_object()) Fehler(Eintrag(pfad.empty() ? "(Datei)" : pfad) + " ist kein Objekt.");
  const std::set<std::string> namen(erlaubt.begin(), erlaubt.end());
  for (const auto& [schluessel, wert] : objekt.items()) {
    if (namen.count(schluessel)) continue;
    std::string voll = pfad;
    if (!voll.empty()) voll += '.';
    voll += schluessel;
    Fehler("Der Eintrag " + Eintrag(voll) + " ist unbekannt.");
  }
}

// The range is checked on the long long value before narrowing to int, so a huge number is
// rejected rather than wrapped. A floating-point JSON number such as 2000.0 fails
// is_number_integer.
int Ganzzahl(const json& wert, const std::string& pfad, int von, int bis) {
  if (!wert.is_number_integer() || wert.get<long long>() < von || wert.get<long long>() > bis)
    Fehler(Eintrag(pfad) + " muss eine ganze Zahl von " + std::to_string(von) + " bis " +
           std::to_string(bis) + " sein.");
  return static_cast<int>(wert.get<long long>());
}

// Figures are strings with a decimal point ("4.40"), read by our own number
// code, so that each is the value nearest to the decimal written.
long double Dezimal(const json& wert, const std::string& pfad) {
  if (!wert.is_string())
    Fehler(Eintrag(pfad) + " muss ein Betrag in Anführungszeichen sein, etwa \"4.40\".");
  const std::string& text = wert.get_ref<const std::string&>();
  const std::optional<long double> zahl = ZahlLesen(text, '.');
  if (!zahl) Fehler(Eintrag(pfad) + " ist keine Zahl: \"" + text + "\".");
  // Both bounds are inclusive, so "0.00" and "1000" pass.
  if (*zahl < 0) Fehler(Eintrag(pfad) + " ist negativ: " + text + ".");
  if (*zahl > 1000.0L) Fehler(Eintrag(pfad) + " ist größer als 1000: " + text + ".");
  return *zahl;
}

// Checked as above; each value rounded once from the decimal to its precision.
float Einfach(const json& wert, const std::string& pfad) {
  // Dezimal runs first only for its checks and error messages, and its result is discarded. The
  // text is then read again directly at float precision, so the value is rounded once from the
  // decimal rather than by way of long double.
  Dezimal(wert, pfad);
  return *EinfachGenauLesen(wert.get_ref<const std::string&>(), '.');
}

double Doppelt(const json& wert, const std::string& pfad) {
  Dezimal(wert, pfad);
  return *DoppeltGenauLesen(wert.get_ref<const std::string&>(), '.');
}

// null marks a cell without values and gives nullopt; otherwise the entry must be two strings.
// Both checks compare the long double values, so a lower bound equal to the upper passes and only
// a strictly greater one fails. A zero lower bound is rejected because 0 marks a cell without
// values in TMietspanne.
std::optional<TMietspanne> Zelle(const json& wert, const std::string& pfad,
                                 const std::string& name) {
  if (wert.is_null()) return std::nullopt;
  if (!wert.is_array() || wert.size() != 2)
    Fehler(name + " " + Eintrag(pfad) +
           " muss null (keine Werte) oder zwei Beträge [Untergrenze, Obergrenze] sein.");
  const long double unten = Dezimal(wert[0], pfad + "[0]");
  const long double oben = Dezimal(wert[1], pfad + "[1]");
  if (unten == 0) Fehler(name + " " + Eintrag(pfad) + ": die Untergrenze muss größer als 0 sein.");
  if (unten > oben)
    Fehler(name + " " + Eintrag(pfad) + ": die Untergrenze " + wert[0].get<std::string>() +
           " liegt über der Obergrenze " + wert[1].get<std::string>() + ".");
  return TMietspanne{Einfach(wert[0], pfad + "[0]"), Einfach(wert[1], pfad + "[1]")};
}

TMietspiegel Lesen(const json& d) {
  // The top-level keys are checked before any value, so a misspelled key is reported even when
  // other entries are also wrong.
  NurBekannte(d,
              {"name", "baualtersklassen", "modernisiert_bis", "mietspannen", "betraege",
               "normalgroesse", "kappungsgrenze_prozent"},
              "");
  TMietspiegel m;
  const json& name = Feld(d, "name", "name");
  if (!name.is_string() || name.get_ref<const std::string&>().empty())
    Fehler(Eintrag("name") + " muss ein Text sein.");
  m.Name = name.get<std::string>();

  const json& klassen = Feld(d, "baualtersklassen", "baualtersklassen");
  if (!klassen.is_array() || klassen.size() != kBaualtersklassen)
    Fehler(Eintrag("baualtersklassen") + " muss genau " + std::to_string(kBaualtersklassen) +
           " Klassen haben.");
  // Only the first class may omit "von". Every later class needs it and must start after the
  // previous class's "bis": bis 1918 followed by von 1919 passes, but von 1918 fails.
  for (size_t k = 0; k < klassen.size(); ++k) {
    const std::string pfad = "baualtersklassen[" + std::to_string(k) + "]";
    NurBekannte(klassen[k], {"von", "bis"}, pfad);
    TBaualtersklasse& klasse = m.Baualtersklassen[k];
    klasse.Bis = Ganzzahl(Feld(klassen[k], "bis", pfad + ".bis"), pfad + ".bis", 1800, 2200);
    if (k > 0 || klassen[k].contains("von")) {
      klasse.Von = Ganzzahl(Feld(klassen[k], "von", pfad + ".von"), pfad + ".von", 1800, 2200);
      if (*klasse.Von > klasse.Bis) Fehler(Eintrag(pfad) + ": „von“ liegt nach „bis“.");
    }
    // value_or(0) is only a fallback; for k > 0, Von was already set just above.
    if (k > 0 && klasse.Von.value_or(0) <= m.Baualtersklassen[k - 1].Bis)
      Fehler(Eintrag(pfad) + " muss nach der vorigen Klasse beginnen.");
  }
  m.ModernisiertBis =
      Ganzzahl(Feld(d, "modernisiert_bis", "modernisiert_bis"), "modernisiert_bis", 1800, 2200);

  const json& spannen = Feld(d, "mietspannen", "mietspannen");
  NurBekannte(spannen, {"I", "II", "III", "IV", "V", "VI", "VII"}, "mietspannen");
  // All seven groups, each with all three rows of three cells, must be present. NurBekannte
  // rejects extra keys, while Feld rejects missing ones.
  for (int g = 0; g < kWohngruppen; ++g) {
    const std::string gpfad = std::string("mietspannen.") + kGruppen[g];
    const json& gruppe = Feld(spannen, kGruppen[g], gpfad);
    NurBekannte(gruppe, {"ausstattung_1", "ausstattung_2", "ausstattung_3"}, gpfad);
    for (int a = 0; a < 3; ++a) {
      const std::string apfad = gpfad + ".ausstattung_" + std::to_string(a + 1);
      const json& zeile = Feld(gruppe, "ausstattung_" + std::to_string(a + 1), apfad);
      if (!zeile.is_array() || zeile.size() != 3)
        Fehler(Eintrag(apfad) +
               " muss drei Zellen haben, je Wohnlage eine (einfach, mittel, gut).");
      // The name prefix identifies group, row and column in any error raised inside Zelle.
      for (int l = 0; l < 3; ++l)
        m.Spannen[static_cast<size_t>(g)][static_cast<size_t>(a)][static_cast<size_t>(l)] =
            Zelle(zeile[static_cast<size_t>(l)], apfad + "[" + std::to_string(l) + "]",
                  "Die Mietspanne für Wohngruppe " + std::string(kGruppen[g]) + ", Ausstattung " +
                      std::to_string(a + 1) + ", Wohnlage " + std::to_string(l + 1));
    }
  }

  const json& betraege = Feld(d, "betraege", "betraege");
  NurBekannte(betraege, {"abschlag_isolierverglasung", "betrag_bad", "abschlag_teilmodernisierung"},
              "betraege");
  // Each amount goes through Doppelt, so it must be a quoted decimal from 0 to 1000.
  const auto betrag = [&](const char* schluessel) {
    const std::string pfad = std::string("betraege.") + schluessel;
    return Doppelt(Feld(betraege, schluessel, pfad), pfad);
  };
  m.AbschlagIsolierverglasung = betrag("abschlag_isolierverglasung");
  m.BetragBad = betrag("betrag_bad");
  m.AbschlagTeilmodernisierung = betrag("abschlag_teilmodernisierung");

  const json& groesse = Feld(d, "normalgroesse", "normalgroesse");
  NurBekannte(groesse, {"von", "bis"}, "normalgroesse");
  m.NormalgroesseVon =
      Ganzzahl(Feld(groesse, "von", "normalgroesse.von"), "normalgroesse.von", 1, 10000);
  m.NormalgroesseBis =
      Ganzzahl(Feld(groesse, "bis", "normalgroesse.bis"), "normalgroesse.bis", 1, 10000);
  // Equal bounds are allowed.
  if (m.NormalgroesseVon > m.NormalgroesseBis)
    Fehler(Eintrag("normalgroesse") + ": „von“ liegt über „bis“.");
  m.KappungsgrenzeProzent = Ganzzahl(Feld(d, "kappungsgrenze_prozent", "kappungsgrenze_prozent"),
                                     "kappungsgrenze_prozent", 0, 100);
  return m;
}

}  // namespace

// ausstattung and lage go through Nummer, while gruppe is compared directly. Any code outside
// 1..kWohngruppen or 1..3 gives nullopt, and an in-range cell may itself be nullopt when the file
// had null there.
std::optional<TMietspanne> TMietspiegel::Spanne(TWohngruppe gruppe, TAusstattung ausstattung,
                                                TWohnlage lage) const {
  const int a = Nummer(ausstattung);
  const int l = Nummer(lage);
  if (gruppe < 1 || gruppe > kWohngruppen || a < 1 || a > 3 || l < 1 || l > 3) return std::nullopt;
  return Spannen[static_cast<size_t>(gruppe - 1)][static_cast<size_t>(a - 1)]
                [static_cast<size_t>(l - 1)];
}

// With Von 1919 and Bis 1948 this gives "von 1919 - 1948 bezugsfertig"; without Von it gives "bis
// 1918 bezugsfertig". An out-of-range code gives an empty string.
std::string TMietspiegel::Baualtersoption(TBaualter baualter) const {
  const int n = Nummer(baualter);
  if (n < 1 || n > kBaualtersklassen) return {};
  const TBaualtersklasse& k = Baualtersklassen[static_cast<size_t>(n - 1)];
  return (k.Von ? "von " + std::to_string(*k.Von) + " - " : std::string("bis ")) +
         std::to_string(k.Bis) + " bezugsfertig";
}

// Reads the same class as Baualtersoption but words it with "bis" instead of a dash and without
// the suffix, giving "von 1919 bis 1948".
std::string TMietspiegel::Baualterszeitraum(TBaualter baualter) const {
  const int n = Nummer(baualter);
  if (n < 1 || n > kBaualtersklassen) return {};
  const TBaualtersklasse& k = Baualtersklassen[static_cast<size_t>(n - 1)];
  return (k.Von ? "von " + std::to_string(*k.Von) + " bis " : std::string("bis ")) +
         std::to_string(k.Bis);
}

// Returns either the parsed TMietspiegel or a German message. TDatenfehler is caught first, then
// json::parse_error, and only then the more general json::exception, so each gets its own text.
TMietspiegelGelesen MietspiegelLesen(std::string_view text) {
  try {
    const json d = json::parse(text.begin(), text.end());
    return Lesen(d);
  } catch (const TDatenfehler& f) {
    return std::string(f.what());
  } catch (const json::parse_error& f) {
    // f.byte is the position that the parser reports for the error.
    return "Die Datei ist kein gültiges JSON (Zeichen " + std::to_string(f.byte) + ").";
  } catch (const json::exception&) {
    return std::string("Die Datei ist kein gültiges JSON.");
  }
}

const TMietspiegel& Haldenfurt() {
  // The compiled-in file is checked by the tests; a broken one cannot build a
  // passing program.
  static const TMietspiegel mietspiegel = [] {
    TMietspiegelGelesen gelesen = MietspiegelLesen(kHaldenfurtJson);
    if (auto* m = std::get_if<TMietspiegel>(&gelesen)) return std::move(*m);
    throw std::logic_error(std::get<std::string>(gelesen));
  }();
  return mietspiegel;
}

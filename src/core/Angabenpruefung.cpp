/*
 * Checks an answer sheet question by question and turns each failure into a TProblem that carries
 * the dialog's German message. FragePruefen checks a single question, and AngabenPruefen runs it
 * over the six questions in a fixed order and joins the results, so the problems come out grouped
 * by question. If the floor area or the rent fails to parse with the chosen decimal separator, it
 * is parsed again with the other separator to decide whether a hint on how to write it is added.
 * AntwortFehlt then separates missing answers from answers that are merely out of range.
 */
#include "core/Angabenpruefung.h"

#include "core/Geldbetrag.h"
#include "core/Zahlen.h"

namespace {

// A comma maps to a point, and every other character maps to a comma.
char AndererTrenner(char dezimaltrennzeichen) { return dezimaltrennzeichen == ',' ? '.' : ','; }

std::string Beispiel(char dezimaltrennzeichen) {
  return std::string("Schreiben Sie zum Beispiel „72") + dezimaltrennzeichen + "5“.";
}

void Fehlt(std::vector<TProblem>& p, TFrage frage, const char* meldung) {
  p.push_back({frage, TProblemart::Fehlt, meldung, {}});
}

// An empty floor area, or one of blanks only, is reported as missing. For example, with ',' as the
// separator, "72.5" fails but reads with '.', so the hint „72,5“ is attached. Text that fails
// under both separators gets no hint.
void Wohnflaeche(std::vector<TProblem>& p, const std::string& text, char trenn) {
  if (text.find_first_not_of(' ') == std::string::npos) {
    Fehlt(p, TFrage::Wohnflaeche, "Es fehlt die Angabe zur Wohnungsgröße.");
    return;
  }
  const std::optional<float> flaeche = WohnflaecheLesen(text, trenn);
  if (!flaeche) {
    const bool anders = WohnflaecheLesen(text, AndererTrenner(trenn)).has_value();
    p.push_back({TFrage::Wohnflaeche, TProblemart::KeineZahl,
                 "Geben Sie eine korrekte Quadratmeterzahl ein!",
                 anders ? Beispiel(trenn) : std::string()});
  } else if (*flaeche <= 0) {
    // An area that parses but is zero or negative gets its own problem; a positive area adds
    // nothing.
    p.push_back({TFrage::Wohnflaeche,
                 TProblemart::NichtPositiv,
                 "Die Quadratmeterzahl muss positiv sein!",
                 {}});
  }
}

// The rent is optional, so blanks only and a valid amount add no problem. For an unreadable rent,
// the hint follows the same retry with the other separator. With ',' as the separator, "450.50"
// gets the hint „450,50“, because the retry gives any result other than KeineZahl.
void Miete(std::vector<TProblem>& p, const std::string& text, char trenn) {
  const TBetrag betrag = BetragLesen(text, trenn);
  switch (betrag.Befund) {
    case TBetragsbefund::OhneAngabe:
    case TBetragsbefund::Gueltig: return;
    case TBetragsbefund::KeineZahl: {
      const bool anders =
          BetragLesen(text, AndererTrenner(trenn)).Befund != TBetragsbefund::KeineZahl;
      p.push_back({TFrage::Miete, TProblemart::KeineZahl,
                   "Geben Sie einen korrekten Mietbetrag ein!",
                   anders ? std::string("Schreiben Sie zum Beispiel „450") + trenn + "50“." : ""});
      return;
    }
    case TBetragsbefund::NichtPositiv:
      p.push_back({TFrage::Miete, TProblemart::NichtPositiv, "Die Miete muss positiv sein!", {}});
      return;
    case TBetragsbefund::ZuVieleNachkommastellen:
      p.push_back({TFrage::Miete,
                   TProblemart::ZuVieleNachkommastellen,
                   "Die Miete darf höchstens zwei Nachkommastellen haben (ganze Cent)!",
                   {}});
      return;
    // The upper limit in the message is formatted with the user's separator, so it matches the way
    // they type amounts.
    case TBetragsbefund::ZuGross:
      p.push_back({TFrage::Miete,
                   TProblemart::ZuGross,
                   "Die Miete darf höchstens " + BetragFormatieren(kHoechstbetrag, trenn) +
                       " Euro betragen!",
                   {}});
      return;
  }
}

}  // namespace

std::vector<TProblem> FragePruefen(const TAngaben& a, TFrage frage, char trenn) {
  std::vector<TProblem> p;
  switch (frage) {
    case TFrage::Baualter:
      if (a.Baualter == TBaualter::OhneAngabe) Fehlt(p, frage, "Es fehlt die Angabe zum Baualter.");
      break;
    case TFrage::Wohnlage:
      if (a.Wohnlage == TWohnlage::OhneAngabe) Fehlt(p, frage, "Es fehlt die Angabe zur Wohnlage.");
      break;
    case TFrage::Modernisierung:
      // A fully modernised flat also needs the bath's date. Only the first unmet condition of the
      // two is reported.
      if (a.Modernisierung == moOhneAngabe)
        Fehlt(p, frage, "Es fehlt die Angabe zum Modernisierungsgrad.");
      else if (a.Modernisierung == moVoll && a.Bad == bmOhneAngabe)
        p.push_back({frage,
                     TProblemart::BadFehlt,
                     "Geben Sie bitte an, wann das Bad modernisiert wurde.",
                     {}});
      break;
    case TFrage::Ausstattung:
      if (a.Ausstattung == TAusstattung::OhneAngabe)
        Fehlt(p, frage, "Es fehlt die Angabe zur Ausstattung.");
      break;
    case TFrage::Wohnflaeche: Wohnflaeche(p, a.Wohnflaeche, trenn); break;
    case TFrage::Miete: Miete(p, a.Miete, trenn); break;
  }
  return p;
}

std::vector<TProblem> AngabenPruefen(const TAngaben& a, char trenn) {
  std::vector<TProblem> alle;
  // The order of this list decides the order of the returned problems.
  for (TFrage frage : {TFrage::Baualter, TFrage::Wohnlage, TFrage::Modernisierung,
                       TFrage::Ausstattung, TFrage::Wohnflaeche, TFrage::Miete})
    for (TProblem& p : FragePruefen(a, frage, trenn)) alle.push_back(std::move(p));
  return alle;
}

// Problems with the rent never count here, and neither do NichtPositiv, BadFehlt or range problems
// on the other questions. One missing or unreadable answer is enough to return true.
bool AntwortFehlt(const std::vector<TProblem>& probleme) {
  for (const TProblem& p : probleme)
    if (p.Frage != TFrage::Miete &&
        (p.Art == TProblemart::Fehlt || p.Art == TProblemart::KeineZahl))
      return true;
  return false;
}

const char* FrageName(TFrage frage) {
  switch (frage) {
    case TFrage::Baualter: return "Baualter";
    case TFrage::Wohnlage: return "Wohnlage";
    case TFrage::Modernisierung: return "Modernisierungsgrad";
    case TFrage::Ausstattung: return "Ausstattung";
    case TFrage::Wohnflaeche: return "Wohnungsgröße";
    case TFrage::Miete: return "Jetzige Miete";
  }
  // Reached only for a value that is none of the enumerators.
  return "";
}

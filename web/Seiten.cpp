/*
 * Builds the HTML pages as strings: the question form with its error summary and the optional
 * rent-increase check, the result page and the error page. Every page is framed by Kopf and kFuss,
 * and every text from the user or the core passes through HtmlText before it goes into markup or
 * an attribute. ProblemZu matches evaluation problems to their question, and FeldId turns problems
 * and input errors into link targets, so the summary's links and the fields' aria-describedby ids
 * agree. The result page carries all answers as hidden fields so that its two buttons can post
 * them on.
 */
#include "web/Seiten.h"

#include <array>
#include <map>

#include "core/Mietspiegel.h"
#include "web/Formular.h"
#include "web/StilvorlageDaten.h"

namespace {

// One radio option. Wert is the value sent and the suffix of its id (name-Wert). A non-empty
// Erklaerung is emitted as a paragraph with id name-Wert-text, which the input names in
// aria-describedby.
struct TWahl {
  std::string_view Wert;
  std::string_view Text;
  std::string_view Erklaerung;  // shown under the option, may be empty
};

// The dialogs' option texts.
constexpr std::array<TWahl, 6> kBaualter = {{{"1", "bis 1948 bezugsfertig", ""},
                                             {"2", "von 1949 - 1960 bezugsfertig", ""},
                                             {"3", "von 1961 - 1971 bezugsfertig", ""},
                                             {"4", "von 1972 - 1982 bezugsfertig", ""},
                                             {"5", "von 1983 - 1996 bezugsfertig", ""},
                                             {"6", "von 1997 - 2007 bezugsfertig", ""}}};
// As in every table here, each Wert must equal what Feldwert returns for the matching enum value.
// Auswahlgruppe checks an option only on an exact string match, so a mismatch leaves a given
// answer unchecked on the redisplayed form.
constexpr std::array<TWahl, 3> kWohnlage = {
    {{"1", "Einfache Wohnlage",
      "Eine einfache Wohnlage ist gegeben, wenn das Wohnen außergewöhnlich beeinflusst wird, "
      "z. B. durch Lärm, Staub und Geruchsbelästigung."},
     {"2", "Mittlere Wohnlage",
      "Bei der mittleren Wohnlage, die auch als normale Wohnlage bezeichnet werden kann, handelt "
      "es sich um Wohnlagen ohne besondere Vor- und Nachteile. Die meinsten Wohnungen innerhalb "
      "des "
      "Stadtgebietes liegen in normalen Wohnlagen. Die Wohngebiete sind meist dicht oder "
      "geschlossen gebaut. Belästigungen durch Lärm, Staub oder Geruch gehen nicht über das "
      "normale Maß hinaus."},
     {"3", "Gute Wohnlage",
      "Die guten Wohnlagen sind durch vorwiegend aufgelockerte Bebauung mit teilweise ein- bis "
      "mehrgeschossiger Bauweise in ruhiger oder verkehrsgünstiger Grünlage gekennzeichnet."}}};
// voll must stay first: Auswahlgruppe inserts nachErsterWahl only after the first option, and
// FormularSeite passes the full-modernisation explanation and the bath question there.
constexpr std::array<TWahl, 3> kModernisierung = {
    {{"voll", "Vollmodernisierung", ""},
     {"teil", "Teilmodernisierung",
      "Mindestens eine der bei der Vollmodernisierung genannten Voraussetzungen liegt nicht vor."},
     {"keine", "keine Modernisierung", ""}}};
// Its ids are bad-vor1980 and bad-nach1990; FeldId links a missing-bath problem to the first.
constexpr std::array<TWahl, 2> kBad = {
    {{"vor1980", "vor 1980 modernisiert", ""}, {"nach1990", "nach 1990 modernisiert", ""}}};
constexpr std::array<TWahl, 3> kAusstattung = {
    {{"1", "Wohnung ohne Heizung, ohne Bad. WC in der Wohnung", ""},
     {"2", "Wohnung ohne Heizung, mit Bad/WC oder mit Heizung, ohne Bad", ""},
     {"3", "Wohnung mit Heizung und Bad/WC", ""}}};

// Raw HTML, appended unescaped after the voll option together with the bath question.
constexpr std::string_view kVollmodernisierung =
    "<p class=\"erklaerung\" id=\"modernisierung-voll-text\">Eine Vollmodernisierung liegt vor, "
    "wenn …</p>\n<ul class=\"erklaerung\">\n"
    "<li>ab 1980 eine Zentral- oder Etagenheizung (Therme oder Heizkessel) oder astbestfreie "
    "witterungsgeführte Nachtspeichergeräte mit Aufladeregelung in allen Räumen (im Bad "
    "Schnellheizer) eingebaut wurde,</li>\n"
    "<li>die Wohnung mit Thermofenstern (Isolierverglasung) ausgestattet ist,</li>\n"
    "<li>ab 1980 ein Bad erstmals eingebaut oder erneuert wurde (einschließlich "
    "Wandfliesen).</li>\n</ul>\n";

// Opens every page: doctype, UTF-8, viewport, the escaped title with a fixed suffix, the
// stylesheet link and the header. It leaves main open for kFuss to close.
std::string Kopf(std::string_view titel) {
  std::string s =
      "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  s += HtmlText(titel);
  s += " – Mietspiegelrechner Haldenfurt</title>\n"
       "<link rel=\"stylesheet\" href=\"/stil.css\">\n</head>\n<body>\n"
       "<header class=\"kopf\"><p>Mietspiegelrechner - Lindwerk, Quartierbund e. V.</p></header>\n"
       "<main>\n";
  return s;
}

// Closes main, adds the footer and ends the document that Kopf opened.
constexpr std::string_view kFuss =
    "</main>\n<footer class=\"fuss\"><p>Quartierbund e. V. · www.quartierbund-haldenfurt.de · "
    "Ihre Angaben werden nicht gespeichert.</p></footer>\n</body>\n</html>\n";

// Returns the first problem for the question, or nullptr. A second problem for the same question
// appears in the summary list but never beside the field.
const TProblem* ProblemZu(const std::vector<TProblem>& probleme, TFrage frage) {
  for (const TProblem& p : probleme)
    if (p.Frage == frage) return &p;
  return nullptr;
}

std::string Meldungstext(const TProblem& p) {
  return p.Hinweis.empty() ? p.Meldung : p.Meldung + " " + p.Hinweis;
}

// The message beside a field, with the id its control names in aria-describedby.
std::string FeldFehlerText(const std::string& meldung, std::string_view name) {
  // An empty message yields no markup, which lets Eingabefeld call this without checking first.
  if (meldung.empty()) return "";
  return "<p class=\"feldfehler\" id=\"" + std::string(name) +
         "-fehler\"><span class=\"unsichtbar\">Fehler: </span>" + HtmlText(meldung) + "</p>\n";
}

std::string FeldFehler(const TProblem* p, std::string_view name) {
  return p ? FeldFehlerText(Meldungstext(*p), name) : "";
}

// Renders one radio per option, with the problem's message above them. Each input's
// aria-describedby lists its explanation id and, when there is a problem, name-fehler, separated
// by a space. For example, wohnlage option 2 with a problem gets "wohnlage-2-text
// wohnlage-fehler". gewaehlt is compared with each Wert, so "" (no answer) checks none.
template <size_t N>
std::string Auswahlgruppe(std::string_view name, const std::array<TWahl, N>& wahlen,
                          std::string_view gewaehlt, const TProblem* problem,
                          std::string_view nachErsterWahl = {}) {
  std::string s;
  s += FeldFehler(problem, name);
  for (const TWahl& w : wahlen) {
    const std::string id = std::string(name) + "-" + std::string(w.Wert);
    std::string beschrieben;
    if (!w.Erklaerung.empty()) beschrieben = id + "-text";
    if (problem) beschrieben += (beschrieben.empty() ? "" : " ") + std::string(name) + "-fehler";
    s += "<div class=\"wahl\">\n<input type=\"radio\" name=\"" + std::string(name) + "\" id=\"" +
         id + "\" value=\"" + std::string(w.Wert) + "\"";
    if (w.Wert == gewaehlt) s += " checked";
    if (!beschrieben.empty()) s += " aria-describedby=\"" + beschrieben + "\"";
    s += ">\n<label for=\"" + id + "\">" + HtmlText(w.Text) + "</label>\n";
    if (!w.Erklaerung.empty())
      s += "<p class=\"erklaerung\" id=\"" + id + "-text\">" + HtmlText(w.Erklaerung) + "</p>\n";
    // Compared by address so that only the first option gets the extra markup, inside its own div.
    if (&w == &wahlen.front()) s += nachErsterWahl;
    s += "</div>\n";
  }
  return s;
}

// Wraps a question in a fieldset with id frage-name, given the hat-fehler class when there is a
// problem. The legend is escaped, but inhalt is inserted as HTML unchanged.
std::string Fragegruppe(std::string_view name, std::string_view legende, const TProblem* problem,
                        const std::string& inhalt) {
  std::string s = "<fieldset id=\"frage-" + std::string(name) + "\"";
  if (problem) s += " class=\"hat-fehler\"";
  s += ">\n<legend>" + HtmlText(legende) + "</legend>\n" + inhalt + "</fieldset>\n";
  return s;
}

// A text field with its label, the unit after it (none when empty) and the
// message `fehler` (none when empty). Dates get the numeric keyboard, amounts the decimal one.
std::string Eingabefeld(std::string_view name, std::string_view beschriftung,
                        std::string_view einheit, const std::string& wert,
                        const std::string& fehler, bool pflicht, bool datum = false) {
  std::string s = FeldFehlerText(fehler, name);
  s += "<label for=\"" + std::string(name) + "\">" + HtmlText(beschriftung) + "</label>\n";
  // maxlength mirrors kLaengsterWert, the decoded limit that FormularbogenLesen enforces with
  // ZuLang.
  s += "<div class=\"zahl\"><input type=\"text\" inputmode=\"" +
       std::string(datum ? "numeric" : "decimal") + "\" name=\"" + std::string(name) + "\" id=\"" +
       std::string(name) + "\" value=\"" + HtmlText(wert) + "\" maxlength=\"" +
       std::to_string(kLaengsterWert) + "\" autocomplete=\"off\"";
  // Only the ARIA hint is set, not the required attribute; together with the form's novalidate,
  // the browser never blocks sending.
  if (pflicht) s += " aria-required=\"true\"";
  if (!fehler.empty())
    s += " aria-invalid=\"true\" aria-describedby=\"" + std::string(name) + "-fehler\"";
  s += ">";
  if (!einheit.empty()) s += " <span>" + HtmlText(einheit) + "</span>";
  s += "</div>\n";
  return s;
}

// Adapter for the answer sheet's fields: a problem becomes its message text, and the input mode is
// always decimal.
std::string Textfeld(std::string_view name, std::string_view beschriftung, std::string_view einheit,
                     const std::string& wert, const TProblem* problem, bool pflicht) {
  return Eingabefeld(name, beschriftung, einheit, wert, problem ? Meldungstext(*problem) : "",
                     pflicht);
}

// The select's options in display order. Their values come from Feldwert, so FormularbogenLesen
// reads them back.
constexpr std::array<std::pair<TAenderungsart, std::string_view>, 3> kAenderungsarten = {
    {{TAenderungsart::Erhoehung, "Erhöhung oder Vereinbarung"},
     {TAenderungsart::Modernisierung, "Modernisierung"},
     {TAenderungsart::Senkung, "Senkung"}}};

// The optional rent-increase check: the texts as typed, every message beside its field.
std::string Erhoehungsgruppe(const TFormular& f, const std::vector<TEingabefehler>& fehler) {
  // Messages are grouped by the id FeldId gives and joined by a space. Two errors on row 2's date
  // therefore appear as one paragraph under aenderung_datum_2, and range errors land under
  // mietbeginn.
  std::map<std::string, std::string> meldungen;  // by field id
  for (const TEingabefehler& e : fehler) {
    std::string& m = meldungen[FeldId(e)];
    m += (m.empty() ? "" : " ") + e.Meldung;
  }
  // Returns an empty string for fields without an error, which Eingabefeld treats as no message.
  const auto meldung = [&](const std::string& id) {
    const auto it = meldungen.find(id);
    return it == meldungen.end() ? std::string() : it->second;
  };
  std::string s =
      "<fieldset id=\"frage-erhoehung\">\n<legend>Prüfung einer Mieterhöhung "
      "(freiwillig)</legend>\n"
      "<p class=\"hinweis\">Verlangt Ihr Vermieter, dass Sie einer höheren Miete bis zur "
      "ortsüblichen Vergleichsmiete zustimmen? Dann füllen Sie diesen Teil aus, sonst lassen Sie "
      "ihn leer. Nötig sind der Mietbeginn mit der Miete bei Mietbeginn, der Zugang des "
      "Erhöhungsverlangens und die verlangte Miete. Daten schreiben Sie als TT.MM.JJJJ, zum "
      "Beispiel „01.09.2025“, Beträge mit Komma, zum Beispiel „600,00“.</p>\n";
  s += Eingabefeld("mietbeginn", "Mietbeginn (TT.MM.JJJJ)", "", f.Mietbeginn, meldung("mietbeginn"),
                   false, true);
  s += Eingabefeld("anfangsmiete", "Miete bei Mietbeginn (Nettokaltmiete)", "Euro im Monat",
                   f.Anfangsmiete, meldung("anfangsmiete"), false);
  s +=
      "<fieldset id=\"aenderungen\">\n<legend>Spätere Änderungen der Nettokaltmiete, die älteste "
      "zuerst</legend>\n<p class=\"hinweis\">Leere Zeilen bleiben unberücksichtigt. Eine Minderung "
      "wegen Mängeln gehört nicht hierher.</p>\n";
  // Rows are numbered from 1 for names and ids, while Aenderungen is indexed from 0. Rows beyond
  // the filled ones are shown empty with the default kind; for example, Zeilen 5 with 2 filled
  // rows shows rows 3 to 5 blank.
  for (int zeile = 1; zeile <= f.Zeilen; ++zeile) {
    const std::string nummer = std::to_string(zeile);
    const size_t index = static_cast<size_t>(zeile - 1);
    const TFormzeile z = index < f.Aenderungen.size() ? f.Aenderungen[index] : TFormzeile{};
    const std::string datum = "aenderung_datum_" + nummer;
    const std::string miete = "aenderung_miete_" + nummer;
    const std::string art = "aenderung_art_" + nummer;
    s += "<div class=\"zeile\" id=\"zeile-" + nummer + "\">\n";
    s += Eingabefeld(datum, "Datum der Änderung " + nummer + " (TT.MM.JJJJ)", "", z.Datum,
                     meldung(datum), false, true);
    s += Eingabefeld(miete, "Neue Miete der Änderung " + nummer, "Euro im Monat", z.Miete,
                     meldung(miete), false);
    s += "<label for=\"" + art + "\">Art der Änderung ";
    s += nummer + "</label>\n<div><select name=\"";
    s += art + "\" id=\"";
    s += art + "\">\n";
    // The row's Art is the selected option, so an empty row shows Erhoehung, the TFormzeile
    // default.
    for (const auto& [wert, text] : kAenderungsarten)
      s += "<option value=\"" + Feldwert(wert) + "\"" + (wert == z.Art ? " selected" : "") + ">" +
           HtmlText(text) + "</option>\n";
    s += "</select></div>\n</div>\n";
  }
  // Without script: the form comes back with one row more. The fragment
  // names the row, not its first field, so that Tab goes on to that field.
  if (f.Zeilen < kMeisteZeilen)
    s += "<div class=\"knoepfe\"><button type=\"submit\" class=\"nebenknopf\" "
         "name=\"weitere_zeile\" value=\"ja\" formaction=\"/#zeile-" +
         std::to_string(f.Zeilen + 1) + "\">Weitere Zeile</button></div>\n";
  s += "</fieldset>\n";
  s += Eingabefeld("zugang", "Zugang des Erhöhungsverlangens (TT.MM.JJJJ)", "", f.Zugang,
                   meldung("zugang"), false, true);
  s += "<p class=\"hinweis\">Der Tag, an dem das Schreiben Sie erreicht hat.</p>\n";
  s += Eingabefeld("verlangt", "Verlangte Miete (Nettokaltmiete)", "Euro im Monat", f.Verlangt,
                   meldung("verlangt"), false);
  s += Eingabefeld("verlangt_ab", "Verlangt ab (TT.MM.JJJJ, falls im Schreiben genannt)", "",
                   f.VerlangtAb, meldung("verlangt_ab"), false, true);
  // Without a choice, the radio matching the rent index's cap is checked; if that value is neither
  // 15 nor 20, none is.
  const int prozent = f.Kappungsgrenze.value_or(Haldenfurt().KappungsgrenzeProzent);
  // The message is looked up under kappungsgrenze-20, the key FeldId gives for cap errors, but is
  // written with the id kappungsgrenze-fehler.
  s += "<fieldset id=\"kappungsgrenze\">\n<legend>Kappungsgrenze</legend>\n" +
       FeldFehlerText(meldung("kappungsgrenze-20"), "kappungsgrenze");
  // 20 comes first so that the summary's link to kappungsgrenze-20 targets the group's first
  // radio.
  for (const auto& [wert, text] : std::array<std::pair<int, std::string_view>, 2>{
           {{20, "20 %"}, {15, "15 % (nach Landesverordnung)"}}}) {
    const std::string id = "kappungsgrenze-" + std::to_string(wert);
    s += "<div class=\"wahl\">\n<input type=\"radio\" name=\"kappungsgrenze\" id=\"" + id +
         "\" value=\"" + std::to_string(wert) + "\"" + (wert == prozent ? " checked" : "") + ">\n";
    s += "<label for=\"" + id + "\">" + HtmlText(text) + "</label>\n</div>\n";
  }
  s += "</fieldset>\n</fieldset>\n";
  return s;
}

// Every answer as a hidden field, so that a button can send the form on.
std::string VersteckteFelder(const TFormular& f) {
  // Formularfelder already leaves out empty fields and gives decoded values. HtmlText escapes
  // quotes and ampersands so that each value stays within its attribute.
  std::string s;
  for (const auto& [name, wert] : Formularfelder(f))
    s += "<input type=\"hidden\" name=\"" + name + "\" value=\"" + HtmlText(wert) + "\">\n";
  return s;
}

}  // namespace

// Replaces the five characters that can end text or an attribute value with entities, byte by
// byte, so UTF-8 sequences pass unchanged. For example, a<"b becomes a&lt;&quot;b. reserve uses
// the input length, the smallest possible result.
std::string HtmlText(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      case '\'': s += "&#39;"; break;
      default: s += c;
    }
  }
  return s;
}

// Gives the summary's link target for a problem: the first radio of a choice, or the text field. A
// missing bath leads to the bath question's first option rather than to modernisation's. The
// trailing return covers values outside the switch.
std::string FeldId(const TProblem& p) {
  switch (p.Frage) {
    case TFrage::Baualter: return "baualter-1";
    case TFrage::Wohnlage: return "wohnlage-1";
    case TFrage::Modernisierung:
      return p.Art == TProblemart::BadFehlt ? "bad-vor1980" : "modernisierung-voll";
    case TFrage::Ausstattung: return "ausstattung-1";
    case TFrage::Wohnflaeche: return "wohnflaeche";
    case TFrage::Miete: return "miete";
  }
  return "";
}

// Row numbers in errors count from 0, field names from 1, so Zeile 0 gives aenderung_datum_1.
// Zeile matters only in the two row cases.
std::string FeldId(const TEingabefehler& e) {
  const std::string zeile = std::to_string(e.Zeile + 1);
  switch (e.Feld) {
    case TErhoehungsfeld::Mietbeginn: return "mietbeginn";
    case TErhoehungsfeld::Anfangsmiete: return "anfangsmiete";
    case TErhoehungsfeld::AenderungDatum: return "aenderung_datum_" + zeile;
    case TErhoehungsfeld::AenderungMiete: return "aenderung_miete_" + zeile;
    case TErhoehungsfeld::Zugang: return "zugang";
    case TErhoehungsfeld::VerlangteMiete: return "verlangt";
    case TErhoehungsfeld::VerlangtAb: return "verlangt_ab";
    // The range comes from the evaluation, never from the form; its
    // messages lead to the check as a whole.
    case TErhoehungsfeld::SpanneUnten:
    case TErhoehungsfeld::SpanneOben: return "mietbeginn";
    // Matches the first radio of the cap group, and Erhoehungsgruppe looks its message up under
    // the same key.
    case TErhoehungsfeld::Kappungsgrenze: return "kappungsgrenze-20";
  }
  return "";
}

// For an answer sheet alone: the check part shows its defaults, kAnfangsZeilen empty rows and no
// cap chosen.
std::string FormularSeite(const TAngaben& a, const std::vector<TProblem>& probleme) {
  TFormular f;
  f.Angaben = a;
  return FormularSeite(f, probleme);
}

std::string FormularSeite(const TFormular& f, const std::vector<TProblem>& probleme,
                          const std::vector<TEingabefehler>& fehler) {
  const TAngaben& a = f.Angaben;
  // Either kind of error switches the title and adds the summary above the form.
  const bool mitFehlern = !probleme.empty() || !fehler.empty();
  std::string s = Kopf(mitFehlern ? "Fehler in Ihren Angaben" : "Ihre Angaben");
  s += "<h1>Mietspiegel für die Stadt Haldenfurt</h1>\n";
  if (mitFehlern) {
    s += "<section class=\"fehlerliste\" aria-labelledby=\"fehlerliste-titel\">\n"
         "<h2 id=\"fehlerliste-titel\">Bitte prüfen Sie Ihre Angaben</h2>\n";
    // The general note on incomplete answers is added once, before the list, when AntwortFehlt
    // says so.
    if (AntwortFehlt(probleme)) s += "<p>" + HtmlText(kAngabenUnvollstaendig) + "</p>\n";
    s += "<ul>\n";
    // Each problem links to its field by FeldId, so the ids that Auswahlgruppe and Eingabefeld
    // emit must keep those names.
    for (const TProblem& p : probleme)
      s += "<li><a href=\"#" + FeldId(p) + "\">" + HtmlText(FrageName(p.Frage)) + ": " +
           HtmlText(Meldungstext(p)) + "</a></li>\n";
    for (const TEingabefehler& e : fehler)
      s += "<li><a href=\"#" + FeldId(e) + "\">" + HtmlText(e.Meldung) + "</a></li>\n";
    s += "</ul>\n</section>\n";
  }
  s += "<p>Beantworten Sie die fünf Fragen zu Ihrer Wohnung. Dezimalzahlen schreiben Sie mit "
       "Komma, zum Beispiel „72,5“.</p>\n"
       "<form method=\"post\" action=\"/auswertung\" novalidate>\n"
       // Enter in a field presses the form's first button: it must evaluate,
       // not add a row of the check below. Hidden from eyes, tab and screen readers.
       "<button type=\"submit\" class=\"unsichtbar\" tabindex=\"-1\" "
       "aria-hidden=\"true\">Auswerten</button>\n";

  // A missing-bath problem belongs to the bath question and any other modernisation problem to the
  // modernisation group. Each goes to only one of them, so its message is shown once beside the
  // fields.
  const TProblem* modernisierung = ProblemZu(probleme, TFrage::Modernisierung);
  const bool badFehlt = modernisierung && modernisierung->Art == TProblemart::BadFehlt;
  // Built before the modernisation group because it is nested into the voll option's div, after
  // the explanation list.
  const std::string bad =
      Fragegruppe("bad", "Das Bad wurde …", badFehlt ? modernisierung : nullptr,
                  Auswahlgruppe("bad", kBad, Feldwert(a.Bad), badFehlt ? modernisierung : nullptr));
  s += Fragegruppe("baualter", "Baualter: wann wurde Ihre Wohnung bezugsfertig?",
                   ProblemZu(probleme, TFrage::Baualter),
                   Auswahlgruppe("baualter", kBaualter, Feldwert(a.Baualter),
                                 ProblemZu(probleme, TFrage::Baualter)));
  s += Fragegruppe("wohnlage", "Wohnlage: geben Sie die Qualität Ihrer Wohnlage an",
                   ProblemZu(probleme, TFrage::Wohnlage),
                   Auswahlgruppe("wohnlage", kWohnlage, Feldwert(a.Wohnlage),
                                 ProblemZu(probleme, TFrage::Wohnlage)));
  s += Fragegruppe(
      "modernisierung",
      "Modernisierung: wählen Sie den zutreffenden Modernisierungsgrad Ihrer Wohnung aus",
      badFehlt ? nullptr : modernisierung,
      Auswahlgruppe("modernisierung", kModernisierung, Feldwert(a.Modernisierung),
                    badFehlt ? nullptr : modernisierung, std::string(kVollmodernisierung) + bad));
  // The glazing checkbox sends ja when ticked; unticked, it sends nothing.
  s += Fragegruppe(
      "ausstattung", "Ausstattung: wählen Sie die Ausstattungsmerkmale Ihrer Wohnung aus",
      ProblemZu(probleme, TFrage::Ausstattung),
      Auswahlgruppe("ausstattung", kAusstattung, Feldwert(a.Ausstattung),
                    ProblemZu(probleme, TFrage::Ausstattung)) +
          "<div class=\"wahl\">\n<input type=\"checkbox\" name=\"isolierverglasung\" "
          "id=\"isolierverglasung\" value=\"ja\"" +
          (a.Isolierverglasung ? " checked" : "") +
          ">\n<label for=\"isolierverglasung\">Isolierverglasung vorhanden</label>\n</div>\n");
  s += Fragegruppe("wohnflaeche", "Wohnungsgröße: geben Sie Ihre Wohnungsgröße an",
                   ProblemZu(probleme, TFrage::Wohnflaeche),
                   Textfeld("wohnflaeche", "Wohnungsgröße in Quadratmetern", "Quadratmeter",
                            a.Wohnflaeche, ProblemZu(probleme, TFrage::Wohnflaeche), true));
  s +=
      Fragegruppe("miete", "Jetzige Miete (freiwillig): geben Sie Ihre jetzige Miete an",
                  ProblemZu(probleme, TFrage::Miete),
                  Textfeld("miete", "Ihre jetzige Nettokaltmiete (ohne Betriebs- und Heizkosten)",
                           "Euro im Monat", a.Miete, ProblemZu(probleme, TFrage::Miete), false) +
                      "<p class=\"erklaerung\">Ohne Angabe wird die Miete nicht verglichen.</p>\n");
  // The check sits inside the same form, after the questions and before the Auswerten button.
  s += Erhoehungsgruppe(f, fehler);
  s += "<div class=\"knoepfe\"><button type=\"submit\">Auswerten</button></div>\n"
       "</form>\n";
  s += kFuss;
  return s;
}

// Result for an answer sheet alone; the check's fields keep their defaults in the hidden fields.
std::string ErgebnisSeite(const TAngaben& a, const TDokument& dok) {
  TFormular f;
  f.Angaben = a;
  return ErgebnisSeite(f, dok);
}

// Each paragraph of the document becomes a p, with the bold styles wrapped in strong; a style
// outside the switch adds nothing. Both forms carry the same hidden fields: one posts back to / to
// show the filled form again, the other asks for the PDF.
std::string ErgebnisSeite(const TFormular& f, const TDokument& dok) {
  std::string s = Kopf("Auswertung");
  s += "<h1>Auswertung Ihrer Angaben:</h1>\n<div class=\"auswertung\">\n";
  for (const TAbsatz& absatz : dok.Absaetze()) {
    switch (absatz.Stil) {
      case asNormal: s += "<p>" + HtmlText(absatz.Text) + "</p>\n"; break;
      case asFett:
        s += "<p class=\"fett\"><strong>" + HtmlText(absatz.Text) + "</strong></p>\n";
        break;
      case asFettRot:
        s += "<p class=\"fett rot\"><strong>" + HtmlText(absatz.Text) + "</strong></p>\n";
        break;
    }
  }
  s += "</div>\n<div class=\"knoepfe\">\n";
  const std::string felder = VersteckteFelder(f);
  s += "<form method=\"post\" action=\"/\">\n" + felder +
       "<button type=\"submit\">Neu berechnen</button>\n</form>\n";
  s += "<form method=\"post\" action=\"/auswertung.pdf\">\n" + felder +
       "<button type=\"submit\">Als PDF herunterladen</button>\n</form>\n";
  s += "</div>\n";
  s += kFuss;
  return s;
}

// Page for refused requests: the title as h1 and the text, both escaped, and a link back to the
// start.
std::string FehlerSeite(std::string_view titel, std::string_view text) {
  std::string s = Kopf(titel);
  s += "<h1>" + HtmlText(titel) + "</h1>\n<p>" + HtmlText(text) +
       "</p>\n<p><a href=\"/\">Zum Mietspiegelrechner</a></p>\n";
  s += kFuss;
  return s;
}

// The stylesheet text for the /stil.css link that Kopf puts on every page.
std::string_view Stilvorlage() { return kStilvorlage; }

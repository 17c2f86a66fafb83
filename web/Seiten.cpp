#include "web/Seiten.h"

#include <array>

#include "web/Formular.h"
#include "web/StilvorlageDaten.h"

namespace {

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
constexpr std::array<TWahl, 3> kModernisierung = {
    {{"voll", "Vollmodernisierung", ""},
     {"teil", "Teilmodernisierung",
      "Mindestens eine der bei der Vollmodernisierung genannten Voraussetzungen liegt nicht vor."},
     {"keine", "keine Modernisierung", ""}}};
constexpr std::array<TWahl, 2> kBad = {
    {{"vor1980", "vor 1980 modernisiert", ""}, {"nach1990", "nach 1990 modernisiert", ""}}};
constexpr std::array<TWahl, 3> kAusstattung = {
    {{"1", "Wohnung ohne Heizung, ohne Bad. WC in der Wohnung", ""},
     {"2", "Wohnung ohne Heizung, mit Bad/WC oder mit Heizung, ohne Bad", ""},
     {"3", "Wohnung mit Heizung und Bad/WC", ""}}};

constexpr std::string_view kVollmodernisierung =
    "<p class=\"erklaerung\" id=\"modernisierung-voll-text\">Eine Vollmodernisierung liegt vor, "
    "wenn …</p>\n<ul class=\"erklaerung\">\n"
    "<li>ab 1980 eine Zentral- oder Etagenheizung (Therme oder Heizkessel) oder astbestfreie "
    "witterungsgeführte Nachtspeichergeräte mit Aufladeregelung in allen Räumen (im Bad "
    "Schnellheizer) eingebaut wurde,</li>\n"
    "<li>die Wohnung mit Thermofenstern (Isolierverglasung) ausgestattet ist,</li>\n"
    "<li>ab 1980 ein Bad erstmals eingebaut oder erneuert wurde (einschließlich "
    "Wandfliesen).</li>\n</ul>\n";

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

constexpr std::string_view kFuss =
    "</main>\n<footer class=\"fuss\"><p>Quartierbund e. V. · www.quartierbund-haldenfurt.de · "
    "Ihre Angaben werden nicht gespeichert.</p></footer>\n</body>\n</html>\n";

const TProblem* ProblemZu(const std::vector<TProblem>& probleme, TFrage frage) {
  for (const TProblem& p : probleme)
    if (p.Frage == frage) return &p;
  return nullptr;
}

std::string Meldungstext(const TProblem& p) {
  return p.Hinweis.empty() ? p.Meldung : p.Meldung + " " + p.Hinweis;
}

// The message beside a field, with the id its control names in aria-describedby.
std::string FeldFehler(const TProblem* p, std::string_view name) {
  if (!p) return "";
  return "<p class=\"feldfehler\" id=\"" + std::string(name) +
         "-fehler\"><span class=\"unsichtbar\">Fehler: </span>" + HtmlText(Meldungstext(*p)) +
         "</p>\n";
}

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
    if (&w == &wahlen.front()) s += nachErsterWahl;
    s += "</div>\n";
  }
  return s;
}

std::string Fragegruppe(std::string_view name, std::string_view legende, const TProblem* problem,
                        const std::string& inhalt) {
  std::string s = "<fieldset id=\"frage-" + std::string(name) + "\"";
  if (problem) s += " class=\"hat-fehler\"";
  s += ">\n<legend>" + HtmlText(legende) + "</legend>\n" + inhalt + "</fieldset>\n";
  return s;
}

std::string Textfeld(std::string_view name, std::string_view beschriftung, std::string_view einheit,
                     const std::string& wert, const TProblem* problem, bool pflicht) {
  std::string s = FeldFehler(problem, name);
  s += "<label for=\"" + std::string(name) + "\">" + HtmlText(beschriftung) + "</label>\n";
  s += "<div class=\"zahl\"><input type=\"text\" inputmode=\"decimal\" name=\"" +
       std::string(name) + "\" id=\"" + std::string(name) + "\" value=\"" + HtmlText(wert) +
       "\" maxlength=\"" + std::to_string(kLaengsterWert) + "\" autocomplete=\"off\"";
  if (pflicht) s += " aria-required=\"true\"";
  if (problem) s += " aria-invalid=\"true\" aria-describedby=\"" + std::string(name) + "-fehler\"";
  s += "> <span>" + HtmlText(einheit) + "</span></div>\n";
  return s;
}

// Every answer as a hidden field, so that a button can send the sheet on.
std::string VersteckteFelder(const TAngaben& a) {
  std::string s;
  const auto feld = [&](std::string_view name, const std::string& wert) {
    if (!wert.empty())
      s += "<input type=\"hidden\" name=\"" + std::string(name) + "\" value=\"" + HtmlText(wert) +
           "\">\n";
  };
  feld("baualter", Feldwert(a.Baualter));
  feld("wohnlage", Feldwert(a.Wohnlage));
  feld("modernisierung", Feldwert(a.Modernisierung));
  feld("bad", Feldwert(a.Bad));
  feld("ausstattung", Feldwert(a.Ausstattung));
  feld("isolierverglasung", a.Isolierverglasung ? "ja" : "");
  feld("wohnflaeche", a.Wohnflaeche);
  feld("miete", a.Miete);
  return s;
}

}  // namespace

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

std::string FormularSeite(const TAngaben& a, const std::vector<TProblem>& probleme) {
  std::string s = Kopf(probleme.empty() ? "Ihre Angaben" : "Fehler in Ihren Angaben");
  s += "<h1>Mietspiegel für die Stadt Haldenfurt</h1>\n";
  if (!probleme.empty()) {
    s += "<section class=\"fehlerliste\" aria-labelledby=\"fehlerliste-titel\">\n"
         "<h2 id=\"fehlerliste-titel\">Bitte prüfen Sie Ihre Angaben</h2>\n";
    if (AntwortFehlt(probleme)) s += "<p>" + HtmlText(kAngabenUnvollstaendig) + "</p>\n";
    s += "<ul>\n";
    for (const TProblem& p : probleme)
      s += "<li><a href=\"#" + FeldId(p) + "\">" + HtmlText(FrageName(p.Frage)) + ": " +
           HtmlText(Meldungstext(p)) + "</a></li>\n";
    s += "</ul>\n</section>\n";
  }
  s += "<p>Beantworten Sie die fünf Fragen zu Ihrer Wohnung. Dezimalzahlen schreiben Sie mit "
       "Komma, zum Beispiel „72,5“.</p>\n"
       "<form method=\"post\" action=\"/auswertung\" novalidate>\n";

  const TProblem* modernisierung = ProblemZu(probleme, TFrage::Modernisierung);
  const bool badFehlt = modernisierung && modernisierung->Art == TProblemart::BadFehlt;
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
  // Place for the optional rent-increase check (start, changes as repeatable
  // rows, receipt, rent asked for, date, cap), once the core offers it.
  s += "<div class=\"knoepfe\"><button type=\"submit\">Auswerten</button></div>\n"
       "</form>\n";
  s += kFuss;
  return s;
}

std::string ErgebnisSeite(const TAngaben& a, const TDokument& dok) {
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
  const std::string felder = VersteckteFelder(a);
  s += "<form method=\"post\" action=\"/\">\n" + felder +
       "<button type=\"submit\">Neu berechnen</button>\n</form>\n";
  s += "<form method=\"post\" action=\"/auswertung.pdf\">\n" + felder +
       "<button type=\"submit\">Als PDF herunterladen</button>\n</form>\n";
  s += "</div>\n";
  s += kFuss;
  return s;
}

std::string FehlerSeite(std::string_view titel, std::string_view text) {
  std::string s = Kopf(titel);
  s += "<h1>" + HtmlText(titel) + "</h1>\n<p>" + HtmlText(text) +
       "</p>\n<p><a href=\"/\">Zum Mietspiegelrechner</a></p>\n";
  s += kFuss;
  return s;
}

std::string_view Stilvorlage() { return kStilvorlage; }

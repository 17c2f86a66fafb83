/*
 * Turns one decoded request into a TAntwort. Beantworten checks the method, routes the path and
 * reads the form from the query or from the body. It then shows the form again, answers 422 with
 * the form and its problems, or builds the evaluation document as an HTML page or a PDF answer.
 * All pages use ',' as the decimal separator and the rent index from Haldenfurt(). Statusseite
 * serves statuses the caller decides itself.
 */
#include "web/Antworten.h"

#include <variant>

#include "core/Angabenpruefung.h"
#include "core/Auswertung.h"
#include "core/Mieterhoehung.h"
#include "core/Mietspiegel.h"
#include "web/Formular.h"
#include "web/Seiten.h"

namespace {

TAntwort Seite(int status, std::string inhalt) {
  TAntwort a;
  a.Status = status;
  a.Inhalt = std::move(inhalt);
  return a;
}

// The Allow header lists the methods the address takes, e.g. "GET, HEAD" for /gesund.
TAntwort NichtErlaubt(std::string_view erlaubt) {
  TAntwort a = Seite(
      405, FehlerSeite("Methode nicht erlaubt", "Diese Adresse kann so nicht abgerufen werden."));
  a.Kopfzeilen.emplace_back("Allow", std::string(erlaubt));
  return a;
}

TAntwort Unlesbar(TFormfehler fehler) {
  return Seite(400, FehlerSeite("Ungültige Anfrage", std::string(FormfehlerText(fehler)) +
                                                         " Bitte füllen Sie das Formular aus."));
}

// Only form encoding is taken, with or without a charset parameter.
bool IstFormular(std::string_view inhaltstyp) {
  // Parameters after ';' are dropped, spaces and tabs removed and ASCII capitals lowered, so
  // "Application/X-WWW-Form-Urlencoded ; charset=UTF-8" matches; an empty header leaves an empty
  // string and fails.
  const std::string_view art = inhaltstyp.substr(0, inhaltstyp.find(';'));
  std::string klein;
  for (const char c : art)
    if (c != ' ' && c != '\t') klein += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return klein == "application/x-www-form-urlencoded";
}

}  // namespace

TAntwort Statusseite(int status) {
  // Any status other than 413 and 404 gets the 500 page with status 500, so Statusseite(503) also
  // answers 500.
  if (status == 413)
    return Seite(413, FehlerSeite("Anfrage zu groß",
                                  "Die gesendeten Daten sind größer als erlaubt (16 KiB)."));
  if (status == 404)
    return Seite(404,
                 FehlerSeite("Seite nicht gefunden", "Unter dieser Adresse gibt es keine Seite."));
  return Seite(500, FehlerSeite("Interner Fehler",
                                "Die Auswertung konnte nicht erstellt werden. Bitte versuchen "
                                "Sie es später noch einmal."));
}

TAntwort Beantworten(std::string_view methode, std::string_view pfad, std::string_view abfrage,
                     std::string_view inhaltstyp, std::string_view koerper) {
  // The method is checked before the path, so a PUT to an unknown address gets 405 listing all
  // three methods, not 404.
  const bool lesen = methode == "GET" || methode == "HEAD";
  const bool senden = methode == "POST";
  if (!lesen && !senden) return NichtErlaubt("GET, HEAD, POST");

  if (pfad == "/gesund") {
    if (!lesen) return NichtErlaubt("GET, HEAD");
    TAntwort a = Seite(200, "gesund\n");
    a.Inhaltstyp = "text/plain; charset=utf-8";
    return a;
  }
  if (pfad == "/stil.css") {
    if (!lesen) return NichtErlaubt("GET, HEAD");
    TAntwort a = Seite(200, std::string(Stilvorlage()));
    a.Inhaltstyp = "text/css; charset=utf-8";
    a.Zwischenspeicherbar = true;
    return a;
  }
  const bool auswertung = pfad == "/auswertung";
  const bool pdf = pfad == "/auswertung.pdf";
  if (pfad != "/" && !auswertung && !pdf) return Statusseite(404);
  // The result addresses take POST only, while "/" takes all three methods; its POST is the form
  // sent back to itself.
  if ((auswertung || pdf) && !senden) return NichtErlaubt("POST");
  if (senden && !IstFormular(inhaltstyp))
    return Seite(415, FehlerSeite("Nicht unterstütztes Format",
                                  "Bitte senden Sie das Formular dieser Seite."));

  // The form is filled in from a link's query, from "Neu berechnen" or from "Weitere Zeile".
  const auto gelesen = FormularbogenLesen(senden ? koerper : abfrage);
  // An unreadable form answers 400 with the reason from FormfehlerText; an empty query or body
  // reads as an empty form.
  if (const auto* fehler = std::get_if<TFormfehler>(&gelesen)) return Unlesbar(*fehler);
  const TFormular& formular = std::get<TFormular>(gelesen);
  // On "/" the form is only shown again and nothing is checked or computed.
  if (pfad == "/") return Seite(200, FormularSeite(formular));

  const TMietspiegel& mietspiegel = Haldenfurt();
  const bool mitErhoehung = ErhoehungAngegeben(formular);
  const TMieterhoehungstexte texte = Erhoehungstexte(formular, mietspiegel.KappungsgrenzeProzent);
  const std::vector<TProblem> probleme = AngabenPruefen(formular.Angaben, ',');
  if (!probleme.empty()) {
    // The check's own faults are shown at once; only its range waits for the evaluation.
    std::vector<TEingabefehler> fehler;
    if (mitErhoehung) {
      // Without an evaluation (std::nullopt) only faults in the increase fields themselves can be
      // found; a successful result here is discarded.
      auto vorab = MieterhoehungLesen(texte, std::nullopt, ',');
      if (auto* liste = std::get_if<std::vector<TEingabefehler>>(&vorab))
        fehler = std::move(*liste);
    }
    return Seite(422, FormularSeite(formular, probleme, fehler));
  }
  const TZahlenformat format{','};
  const TAuswertung berechnet = AuswertungBerechnen(formular.Angaben, mietspiegel, format);
  std::optional<TMieterhoehungsergebnis> erhoehung;
  if (mitErhoehung) {
    // Range faults of the increase need the evaluation, so they come only now and answer 422 with
    // no flat problems beside them.
    TMieterhoehungBerechnet ergebnis = MieterhoehungAuswerten(texte, berechnet, ',');
    if (const auto* fehler = std::get_if<std::vector<TEingabefehler>>(&ergebnis))
      return Seite(422, FormularSeite(formular, {}, *fehler));
    erhoehung = std::get<TMieterhoehungsergebnis>(std::move(ergebnis));
  }
  TDokument dok = AuswertungSchreiben(berechnet, mietspiegel, format, erhoehung);
  if (auswertung) return Seite(200, ErgebnisSeite(formular, dok));
  // The PDF answer keeps status 200 and an empty Inhalt; the document travels in Pdf for the
  // caller to render, and the header has the browser save it under a fixed name.
  TAntwort a;
  a.Inhaltstyp = "application/pdf";
  a.Kopfzeilen.emplace_back("Content-Disposition",
                            "attachment; filename=\"mietspiegel-auswertung.pdf\"");
  a.Pdf = std::move(dok);
  return a;
}

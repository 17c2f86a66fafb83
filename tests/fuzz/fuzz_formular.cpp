// Any request body posted to the web form: a 400 page for what the form
// reading refuses, else the form with the check's messages or the
// evaluation; what is read writes back to the same sheet, and no input
// makes markup of its own appear on a page.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "Pruefen.h"
#include "web/Antworten.h"
#include "web/Formular.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const std::string_view koerper(reinterpret_cast<const char*>(daten), groesse);
  const auto gelesen = FormularbogenLesen(koerper);
  const bool lesbar = std::holds_alternative<TFormular>(gelesen);
  Pruefen(std::holds_alternative<TAngaben>(FormularLesen(koerper)) == lesbar);
  if (lesbar) {
    const TFormular& f = std::get<TFormular>(gelesen);
    Pruefen(f.Zeilen >= kAnfangsZeilen && f.Zeilen <= kMeisteZeilen &&
            f.Aenderungen.size() <= static_cast<size_t>(f.Zeilen));
    const auto wieder = FormularbogenLesen(FormularbogenKodieren(f));
    Pruefen(std::holds_alternative<TFormular>(wieder) && std::get<TFormular>(wieder) == f);
  }
  for (const char* pfad : {"/auswertung", "/auswertung.pdf", "/"}) {
    const TAntwort antwort =
        Beantworten("POST", pfad, "", "application/x-www-form-urlencoded", koerper);
    Pruefen(lesbar ? antwort.Status == 200 || antwort.Status == 422 : antwort.Status == 400);
    Pruefen(antwort.Inhalt.find("<script") == std::string::npos);
    Pruefen(antwort.Inhalt.find("<scr") == std::string::npos || !lesbar);
    Pruefen(antwort.Pdf.has_value() ==
            (std::string_view(pfad) == "/auswertung.pdf" && antwort.Status == 200));
  }
  // The same bytes as a link's query fill in the form or are refused.
  const TAntwort verweis = Beantworten("GET", "/", koerper, "", "");
  Pruefen(verweis.Status == (lesbar ? 200 : 400));
  return 0;
}

// The German HTML pages: the form, the evaluation, the error pages (standard C++ only).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Angaben.h"
#include "core/Angabenpruefung.h"
#include "core/Dokument.h"
#include "core/Mieterhoehung.h"
#include "web/Formular.h"

// Text made safe for HTML content and attribute values.
std::string HtmlText(std::string_view text);

// The form with the sheet's answers filled in; with problems, a summary at
// the top that links to each field concerned, and each message beside its field.
std::string FormularSeite(const TAngaben& angaben, const std::vector<TProblem>& probleme = {});

// The same with the rent-increase check's fieldset filled in and its
// messages (`fehler`, from the core's reading and check) in the summary and
// beside their fields.
std::string FormularSeite(const TFormular& formular, const std::vector<TProblem>& probleme = {},
                          const std::vector<TEingabefehler>& fehler = {});

// The evaluation paragraph for paragraph, with the forms "Neu berechnen" and
// "Als PDF herunterladen" carrying the answers.
std::string ErgebnisSeite(const TAngaben& angaben, const TDokument& dok);
std::string ErgebnisSeite(const TFormular& formular, const TDokument& dok);

// A page for a status without a form: a heading, a sentence and a link to the form.
std::string FehlerSeite(std::string_view titel, std::string_view text);

// The id of the control a problem's link leads to ("baualter-1", "wohnflaeche").
std::string FeldId(const TProblem& problem);

// The id of the rent-increase check's field a message leads to ("zugang", "aenderung_miete_2").
std::string FeldId(const TEingabefehler& fehler);

// The one stylesheet, served as /stil.css.
std::string_view Stilvorlage();

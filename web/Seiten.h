// The German HTML pages: the form, the evaluation, the error pages (standard C++ only).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Angaben.h"
#include "core/Angabenpruefung.h"
#include "core/Dokument.h"

// Text made safe for HTML content and attribute values.
std::string HtmlText(std::string_view text);

// The form with the sheet's answers filled in; with problems, a summary at
// the top that links to each field concerned, and each message beside its field.
std::string FormularSeite(const TAngaben& angaben, const std::vector<TProblem>& probleme = {});

// The evaluation paragraph for paragraph, with the forms "Neu berechnen" and
// "Als PDF herunterladen" carrying the answers.
std::string ErgebnisSeite(const TAngaben& angaben, const TDokument& dok);

// A page for a status without a form: a heading, a sentence and a link to the form.
std::string FehlerSeite(std::string_view titel, std::string_view text);

// The id of the control a problem's link leads to ("baualter-1", "wohnflaeche").
std::string FeldId(const TProblem& problem);

// The one stylesheet, served as /stil.css.
std::string_view Stilvorlage();

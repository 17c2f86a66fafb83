#include "core/Jsonausgabe.h"

#include <nlohmann/json.hpp>

#include "core/Zahlenformat.h"

namespace {

using Json = nlohmann::ordered_json;

const TZahlenformat kPunkt{'.'};

Json Spanne(const std::optional<TMietspanne>& s) {
  if (!s) return nullptr;
  return {{"von", kPunkt.Zahl(s->Untergrenze)}, {"bis", kPunkt.Zahl(s->Obergrenze)}};
}

const char* AnpassungName(TAnpassungsart art) {
  switch (art) {
    case TAnpassungsart::AbschlagIsolierverglasung: return "abschlag_isolierverglasung";
    case TAnpassungsart::AbschlagBadVor1980: return "abschlag_bad_vor1980";
    case TAnpassungsart::ZuschlagBadNach1990: return "zuschlag_bad_nach1990";
    case TAnpassungsart::AbschlagTeilmodernisierung: return "abschlag_teilmodernisierung";
  }
  return "";
}

Json Vergleich(const TMietvergleich& v) {
  Json j{{"miete", kPunkt.Betrag(v.Miete)},
         {"je_qm", nullptr},
         {"lage", nullptr},
         {"abstand", nullptr}};
  switch (v.Art) {
    case TVergleichsart::KeineWerte:
    case TVergleichsart::FlaecheNichtPositiv: return j;
    case TVergleichsart::Unterhalb: j["lage"] = "unterhalb"; break;
    case TVergleichsart::Innerhalb: j["lage"] = "innerhalb"; break;
    case TVergleichsart::Oberhalb: j["lage"] = "oberhalb"; break;
  }
  j["je_qm"] = kPunkt.Zahl(v.JeQuadratmeter);
  if (v.Art != TVergleichsart::Innerhalb) j["abstand"] = kPunkt.Zahl(v.Abstand);
  return j;
}

}  // namespace

std::string AuswertungAlsJson(const TAuswertung& a, const TMietspiegel& m) {
  static constexpr const char* kGruppen[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
  static constexpr const char* kLagen[] = {nullptr, "einfach", "mittel", "gut"};
  Json j;
  j["mietspiegel"] = m.Name;
  j["wohngruppe"] = a.Wohngruppe >= 1 && a.Wohngruppe <= kWohngruppen
                        ? Json(kGruppen[a.Wohngruppe - 1])
                        : Json(nullptr);
  j["wohnlage"] =
      a.Wohnlage == TWohnlage::OhneAngabe ? Json(nullptr) : Json(kLagen[Nummer(a.Wohnlage)]);
  j["ausstattung"] =
      a.Ausstattung == TAusstattung::OhneAngabe ? Json(nullptr) : Json(Nummer(a.Ausstattung));
  j["grundspanne_je_qm"] = Spanne(a.Grundspanne);
  j["anpassung"] = a.Anpassung ? Json{{"art", AnpassungName(a.Anpassung->Art)},
                                      {"betrag", kPunkt.Zahl(a.Anpassung->Betrag)}}
                               : Json(nullptr);
  j["spanne_je_qm"] = Spanne(a.Endspanne);
  if (a.Ergebnis) {
    j["wohnflaeche"] = kPunkt.Zahl(a.Ergebnis->Wohnflaeche);
    j["gesamtmiete"] = {{"von", kPunkt.Zahl(a.Ergebnis->GesamtUnten)},
                        {"bis", kPunkt.Zahl(a.Ergebnis->GesamtOben)}};
    j["groessenhinweis"] =
        a.Ergebnis->Groessenhinweis == TGroessenhinweis::Kleiner    ? Json("kleiner")
        : a.Ergebnis->Groessenhinweis == TGroessenhinweis::Groesser ? Json("groesser")
                                                                    : Json(nullptr);
  } else {
    j["wohnflaeche"] = nullptr;
    j["gesamtmiete"] = nullptr;
    j["groessenhinweis"] = nullptr;
  }
  if (a.Vergleich) j["vergleich"] = Vergleich(*a.Vergleich);
  return j.dump() + "\n";
}

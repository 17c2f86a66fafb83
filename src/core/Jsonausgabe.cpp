/*
 * Serialises a computed evaluation, and optionally a rent increase check, as JSON. ordered_json
 * keeps the keys in the order they are set, so the output's key order follows the code. Figures
 * are formatted through a TZahlenformat with a point and stored as strings, and enumerations
 * become fixed lower-case names. Missing figures are null, while the objects "vergleich" and
 * "mieterhoehung" are left out entirely when absent. The result is a single dump() line plus a
 * line feed.
 */
#include "core/Jsonausgabe.h"

#include <nlohmann/json.hpp>

#include "core/Zahlenformat.h"

namespace {

using Json = nlohmann::ordered_json;

// Always a point, independent of the separator the user chose for the document.
const TZahlenformat kPunkt{'.'};

// An absent range becomes JSON null rather than an object with empty fields.
Json Spanne(const std::optional<TMietspanne>& s) {
  if (!s) return nullptr;
  return {{"von", kPunkt.Zahl(s->Untergrenze)}, {"bis", kPunkt.Zahl(s->Obergrenze)}};
}

// A value outside the listed cases yields an empty string.
const char* AnpassungName(TAnpassungsart art) {
  switch (art) {
    case TAnpassungsart::AbschlagIsolierverglasung: return "abschlag_isolierverglasung";
    case TAnpassungsart::AbschlagBadVor1980: return "abschlag_bad_vor1980";
    case TAnpassungsart::ZuschlagBadNach1990: return "zuschlag_bad_nach1990";
    case TAnpassungsart::AbschlagTeilmodernisierung: return "abschlag_teilmodernisierung";
  }
  return "";
}

// All four keys are set first, so every "vergleich" object has the same keys whichever case
// applies below.
Json Vergleich(const TMietvergleich& v) {
  Json j{{"miete", kPunkt.Betrag(v.Miete)},
         {"je_qm", nullptr},
         {"lage", nullptr},
         {"abstand", nullptr}};
  switch (v.Art) {
    case TVergleichsart::KeineWerte:
    // With no values or a non-positive area, the rent is the only figure; je_qm, lage and abstand
    // stay null.
    case TVergleichsart::FlaecheNichtPositiv: return j;
    case TVergleichsart::Unterhalb: j["lage"] = "unterhalb"; break;
    case TVergleichsart::Innerhalb: j["lage"] = "innerhalb"; break;
    case TVergleichsart::Oberhalb: j["lage"] = "oberhalb"; break;
  }
  j["je_qm"] = kPunkt.Zahl(v.JeQuadratmeter);
  // Inside the range the distance stays null; below or above it is printed.
  if (v.Art != TVergleichsart::Innerhalb) j["abstand"] = kPunkt.Zahl(v.Abstand);
  return j;
}

// A value outside the listed cases yields an empty string.
const char* GrundName(TWirksamkeitsgrund grund) {
  switch (grund) {
    case TWirksamkeitsgrund::Zugang: return "zugang";
    case TWirksamkeitsgrund::Wartefrist: return "wartefrist";
    case TWirksamkeitsgrund::VerlangtAb: return "verlangt_ab";
  }
  return "";
}

// A value outside the listed cases yields an empty string.
const char* ErgebnisName(TErhoehungsergebnis ergebnis) {
  switch (ergebnis) {
    case TErhoehungsergebnis::Voll: return "voll";
    case TErhoehungsergebnis::Pruefen: return "pruefen";
    case TErhoehungsergebnis::Teilweise: return "teilweise";
    case TErhoehungsergebnis::Keine: return "keine";
    case TErhoehungsergebnis::Unwirksam: return "unwirksam";
  }
  return "";
}

}  // namespace

// Only the upper bound and the middle of the range are emitted, both null without a range; the
// deadlines use the moved end dates.
Json MieterhoehungAlsJson(const TMieterhoehungsergebnis& e) {
  const auto betrag = [](TCent cent) { return Json(kPunkt.Betrag(cent)); };
  const auto datum = [](TDatum d) { return Json(DatumIso(d)); };
  Json j;
  j["jetzige_miete"] = betrag(e.JetzigeMiete);
  j["verlangte_miete"] = betrag(e.VerlangteMiete);
  j["letzte_festsetzung"] = datum(e.LetzteFestsetzung);
  j["fruehester_zugang"] = datum(e.FruehesterZugang);
  j["sperrfrist_eingehalten"] = e.SperrfristEingehalten;
  j["wirksam_ab"] = datum(e.WirksamAb);
  j["wirksam_ab_grund"] = GrundName(e.WirksamAbGrund);
  j["zustimmung_bis"] = datum(e.Zustimmung.Ende);
  j["klage_bis"] = datum(e.Klage.Ende);
  j["kuendigung_bis"] = datum(e.KuendigungBis);
  j["mietende_bei_kuendigung"] = datum(e.MietendeBeiKuendigung);
  j["kappung_stichtag"] = datum(e.KappungStichtag);
  j["ausgangsmiete"] = betrag(e.Ausgangsmiete);
  // Written as a JSON number, unlike the amounts, which are strings.
  j["kappungsgrenze_prozent"] = e.KappungsgrenzeProzent;
  j["modernisierung_im_zeitraum"] = betrag(e.ModernisierungImZeitraum);
  j["kappungsgrenze_miete"] = betrag(e.Kappungsgrenzmiete);
  j["vergleichsmiete_obergrenze"] = e.Spanne ? betrag(e.Spanne->Oben) : Json(nullptr);
  j["vergleichsmiete_mitte"] = e.SpanneMitte ? betrag(*e.SpanneMitte) : Json(nullptr);
  j["zulaessige_miete"] = betrag(e.ZulaessigeMiete);
  j["ergebnis"] = ErgebnisName(e.Ergebnis);
  return j;
}

// Delegates with no check, so "mieterhoehung" is omitted.
std::string AuswertungAlsJson(const TAuswertung& a, const TMietspiegel& m) {
  return AuswertungAlsJson(a, m, std::nullopt);
}

std::string AuswertungAlsJson(const TAuswertung& a, const TMietspiegel& m,
                              const std::optional<TMieterhoehungsergebnis>& erhoehung) {
  // A Wohngruppe of 1 maps to "I", 2 to "II" and so on; values outside 1..kWohngruppen become
  // null.
  static constexpr const char* kGruppen[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
  // Indexed directly by Nummer(a.Wohnlage); slot 0 holds no name.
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
  // The three result keys are always present, filled from Ergebnis or null without it.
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
  // Unlike the result keys, "vergleich" is omitted rather than null when there is no comparison.
  if (a.Vergleich) j["vergleich"] = Vergleich(*a.Vergleich);
  if (erhoehung) j["mieterhoehung"] = MieterhoehungAlsJson(*erhoehung);
  // dump() with no indent writes everything on one line.
  return j.dump() + "\n";
}

/*
 * Turns the answers and the rent index into the evaluation's figures. AuswertungBerechnen fills
 * one TAuswertung in order: the group from the construction class, the base range Spanne gives,
 * the glazing case, at most one adjustment, totals from the final range times the floor area read
 * from the answers, and last the rent comparison. Anpassung and Vergleichen read fields that
 * earlier steps have set, so the order of the assignments matters. The rent is judged against the
 * totals as the format prints them.
 */
#include "core/Berechnung.h"

namespace {

// Each bound is widened to extended precision, moved by the double amount and
// rounded back to single precision, the lower bound first.
TMietspanne Verschoben(TMietspanne spanne, double betrag) {
  spanne.Untergrenze = static_cast<float>(static_cast<long double>(spanne.Untergrenze) + betrag);
  spanne.Obergrenze = static_cast<float>(static_cast<long double>(spanne.Obergrenze) + betrag);
  return spanne;
}

// Group kModernisierteGruppe gets no glazing section. Group 1, and group 2 without HeizungUndBad,
// are the cases where the index assumes no glazing; every other group, e.g. group 2 with
// HeizungUndBad, gets MitBeruecksichtigt with glazing and Abschlag without it.
TVerglasungsfall Verglasung(TWohngruppe gruppe, TAusstattung ausstattung, bool glas) {
  if (gruppe == kModernisierteGruppe) return TVerglasungsfall::KeinAbschnitt;
  // The index's values for these flats assume no insulating glazing.
  const bool ohneAngenommen =
      gruppe == 1 || (gruppe == 2 && ausstattung != TAusstattung::HeizungUndBad);
  if (ohneAngenommen)
    return glas ? TVerglasungsfall::ZuschlagNachRuecksprache
                : TVerglasungsfall::OhneBeruecksichtigt;
  return glas ? TVerglasungsfall::MitBeruecksichtigt : TVerglasungsfall::Abschlag;
}

// At most one adjustment, tried in a fixed order: the glazing deduction, which Verglasung only
// sets outside kModernisierteGruppe, then for that group the two bath cases under full
// modernisation, then partial modernisation. Any other combination leaves the range as it is.
std::optional<TAnpassung> Anpassung(const TAuswertung& a, const TMietspiegel& m,
                                    TMietspanne spanne) {
  // Betrag keeps the index's positive amount; only the shifted range takes the sign, so -1 lowers
  // both bounds.
  const auto mit = [&](TAnpassungsart art, double betrag, double vorzeichen) {
    return TAnpassung{art, betrag, Verschoben(spanne, vorzeichen * betrag)};
  };
  if (a.Verglasung == TVerglasungsfall::Abschlag)
    return mit(TAnpassungsart::AbschlagIsolierverglasung, m.AbschlagIsolierverglasung, -1);
  if (a.Wohngruppe != kModernisierteGruppe) return std::nullopt;
  if (a.Angaben.Modernisierung == moVoll && a.Angaben.Bad == bmVor1980)
    return mit(TAnpassungsart::AbschlagBadVor1980, m.BetragBad, -1);
  if (a.Angaben.Modernisierung == moVoll && a.Angaben.Bad == bmNach1990)
    return mit(TAnpassungsart::ZuschlagBadNach1990, m.BetragBad, +1);
  if (a.Angaben.Modernisierung == moTeil)
    return mit(TAnpassungsart::AbschlagTeilmodernisierung, m.AbschlagTeilmodernisierung, -1);
  return std::nullopt;
}

// The value a figure shows once printed.
long double Gedruckt(long double wert, const TZahlenformat& format) {
  // Formats the total and reads it back, so the comparison uses the rounded figure the sheet
  // shows; if the text does not read back, the unrounded value is used.
  return format.Lesen(format.Zahl(wert)).value_or(wert);
}

TMietvergleich Vergleichen(TCent miete, const TAuswertung& a, const TZahlenformat& format) {
  TMietvergleich v;
  v.Miete = miete;
  if (!a.Ergebnis) return v;  // KeineWerte
  const float flaeche = a.Ergebnis->Wohnflaeche;
  // Written as a negated comparison so that a NaN area is refused along with zero and negative
  // ones.
  if (!(flaeche > 0.0f)) {
    v.Art = TVergleichsart::FlaecheNichtPositiv;
    return v;
  }
  // The rent arrives in cents: 65000 becomes 650 euro, and with 50 m² JeQuadratmeter is 13.
  const long double euro = static_cast<long double>(miete) / 100;
  v.JeQuadratmeter = euro / flaeche;
  const long double unten = Gedruckt(a.Ergebnis->GesamtUnten, format);
  const long double oben = Gedruckt(a.Ergebnis->GesamtOben, format);
  // A rent equal to a printed bound counts as Innerhalb; Abstand is set only outside the range.
  if (euro < unten) {
    v.Art = TVergleichsart::Unterhalb;
    v.Abstand = unten - euro;
  } else if (euro > oben) {
    v.Art = TVergleichsart::Oberhalb;
    v.Abstand = euro - oben;
  } else {
    v.Art = TVergleichsart::Innerhalb;
  }
  return v;
}

}  // namespace

// A class outside 1..kBaualtersklassen gives nothing, which also keeps the array index below in
// range.
std::optional<TWohngruppe> WohngruppeErmitteln(const TAngaben& angaben,
                                               const TMietspiegel& mietspiegel) {
  const int klasse = Nummer(angaben.Baualter);
  if (klasse < 1 || klasse > kBaualtersklassen) return std::nullopt;
  const bool modernisiert = angaben.Modernisierung == moVoll || angaben.Modernisierung == moTeil;
  // Classes 1..3 are groups I..III, classes 4..6 groups V..VII.
  const bool aeltere = klasse <= 3;
  // Only an older class whose period ends no later than ModernisiertBis moves to
  // kModernisierteGruppe, and only when fully or partly modernised.
  if (aeltere && modernisiert &&
      mietspiegel.Baualtersklassen[static_cast<size_t>(klasse - 1)].Bis <=
          mietspiegel.ModernisiertBis)
    return kModernisierteGruppe;
  // Newer classes skip one group number: class 5 becomes group 6.
  return aeltere ? klasse : klasse + 1;
}

TAuswertung AuswertungBerechnen(const TAngaben& angaben, const TMietspiegel& mietspiegel,
                                const TZahlenformat& format) {
  TAuswertung a;
  a.Angaben = angaben;
  // A missing group is stored as 0, and the later steps run on whatever range Spanne gives for it.
  a.Wohngruppe = WohngruppeErmitteln(angaben, mietspiegel).value_or(0);
  a.Ausstattung = angaben.Ausstattung;
  a.Wohnlage = angaben.Wohnlage;
  a.Grundspanne = mietspiegel.Spanne(a.Wohngruppe, a.Ausstattung, a.Wohnlage);
  const std::optional<float> flaeche =
      WohnflaecheLesen(angaben.Wohnflaeche, format.Dezimaltrennzeichen);
  // Without a base range there is no adjustment, final range or totals; the comparison below can
  // still run and then reports KeineWerte.
  if (!a.Grundspanne) {
    a.Verglasung = TVerglasungsfall::KeinAbschnitt;
  } else {
    a.Verglasung = Verglasung(a.Wohngruppe, a.Ausstattung, angaben.Isolierverglasung);
    a.Anpassung = Anpassung(a, mietspiegel, *a.Grundspanne);
    a.Endspanne = a.Anpassung ? a.Anpassung->Danach : *a.Grundspanne;
    if (flaeche) {
      TGesamtergebnis e;
      e.Wohnflaeche = *flaeche;
      // Products of two singles are exact in extended precision.
      e.GesamtUnten = static_cast<long double>(a.Endspanne->Untergrenze) * e.Wohnflaeche;
      e.GesamtOben = static_cast<long double>(a.Endspanne->Obergrenze) * e.Wohnflaeche;
      // The normal-size bounds are narrowed to float to match the area; an area equal to a bound
      // gives no hint.
      e.Groessenhinweis = e.Wohnflaeche < static_cast<float>(mietspiegel.NormalgroesseVon)
                              ? TGroessenhinweis::Kleiner
                          : e.Wohnflaeche > static_cast<float>(mietspiegel.NormalgroesseBis)
                              ? TGroessenhinweis::Groesser
                              : TGroessenhinweis::Keiner;
      a.Ergebnis = e;
    }
  }
  const TBetrag miete = BetragLesen(angaben.Miete, format.Dezimaltrennzeichen);
  // Needs a valid rent and a readable area; Vergleichen itself handles a missing Ergebnis.
  if (miete.Befund == TBetragsbefund::Gueltig && flaeche)
    a.Vergleich = Vergleichen(miete.Cent, a, format);
  return a;
}

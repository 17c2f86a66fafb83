/*
 * Builds the evaluation document. AuswertungErstellen computes the evaluation and hands it to
 * AuswertungSchreiben, which writes the letterhead and then every section in a fixed order into a
 * single TDokument. The sections read only the computed TAuswertung, the rent index and the number
 * format. The rent-increase section is put in after the rent comparison only when a check result
 * is passed, and the closing words always come last.
 */
#include "core/Auswertung.h"

TDokument AuswertungErstellen(const TAngaben& angaben, const TMietspiegel& mietspiegel,
                              const TZahlenformat& format) {
  return AuswertungSchreiben(AuswertungBerechnen(angaben, mietspiegel, format), mietspiegel,
                             format);
}

TDokument AuswertungSchreiben(const TAuswertung& a, const TMietspiegel& m, const TZahlenformat& f) {
  // Behaves the same as passing no rent-increase result.
  return AuswertungSchreiben(a, m, f, std::nullopt);
}

TDokument AuswertungSchreiben(const TAuswertung& a, const TMietspiegel& m, const TZahlenformat& f,
                              const std::optional<TMieterhoehungsergebnis>& erhoehung) {
  TDokument dok;
  dok.AbsatzFett("Lindwerk");
  dok.AbsatzFett("Quartierbund e. V.");
  dok.AbsatzFett("Mieterschutverein");
  dok.AbsatzNormal("");
  dok.AbsatzNormal("");
  dok.AbsatzFett("M I E T S P I E G E L R E C H N E R");
  dok.AbsatzNormal("Berechnung der ortsüblichen Grundmiete (ohne Betriebs- und Heizungskosten)");
  dok.AbsatzNormal("");
  dok.AbsatzNormal("");
  // This is the document's order. Sections with nothing to say return without writing anything, so
  // a group-4 flat has no section V and other flats have no section VI, and the fixed Roman
  // numerals skip a number.
  AbschnittWohngruppe(dok, a, m);
  AbschnittAusstattung(dok, a, m);
  AbschnittWohnlage(dok, a);
  AbschnittMietspanne(dok, a, f);
  AbschnittIsolierverglasung(dok, a, f);
  AbschnittModernisierung(dok, a, f);
  AbschnittErgebnis(dok, a, m, f);
  AbschnittMietvergleich(dok, a, f);
  // The typed rent is passed on only when a comparison was computed, so that the increase section
  // can mention a difference from the check's current rent.
  if (erhoehung)
    AbschnittMieterhoehung(dok, *erhoehung, f,
                           a.Vergleich ? std::optional<TCent>(a.Vergleich->Miete) : std::nullopt);
  AbschnittSchlusswort(dok);
  return dok;
}

void AbschnittWohngruppe(TDokument& dok, const TAuswertung& a, const TMietspiegel& m) {
  dok.AbsatzNormal("");
  dok.AbsatzFett("I. Wohngruppe:");
  dok.AbsatzNormal(
      "Eine Unterteilung der Wohnung in Altersklassen dient der Zuordnung zu Wohngruppen. Dies "
      "ist bedeutsam, da das Alter einer Wohnung die Höhe der Miete beeinflusst.");
  // Indexed by group minus one, so group 7 reads "VII".
  static constexpr const char* kZiffern[7] = {"I", "II", "III", "IV", "V", "VI", "VII"};
  // The modernised group names no construction period; it names the index's ModernisiertBis year
  // instead.
  if (a.Wohngruppe == kModernisierteGruppe) {
    dok.AbsatzNormal("Sie wohnen in einer modernisierten Wohnung, die bis " +
                     std::to_string(m.ModernisiertBis) + " bezugsfertig wurde (Gruppe IV).");
    return;
  }
  // Groups I..III are classes 1..3, V..VII classes 4..6; a sheet without a
  // class takes the last group's sentence.
  const int gruppe = a.Wohngruppe >= 1 && a.Wohngruppe <= kWohngruppen ? a.Wohngruppe : 7;
  // Example: group 6 maps to class 5 and group 2 to class 2. The class is then cast to TBaualter,
  // whose enumerators 1 to 6 are the six construction periods.
  const int klasse = gruppe < kModernisierteGruppe ? gruppe : gruppe - 1;
  dok.AbsatzNormal("Sie wohnen in einer Wohnung, die " +
                   m.Baualterszeitraum(static_cast<TBaualter>(klasse)) +
                   " bezugsfertig wurde (Gruppe " + kZiffern[gruppe - 1] + ").");
}

void AbschnittAusstattung(TDokument& dok, const TAuswertung& a, const TMietspiegel& m) {
  dok.AbsatzNormal("");
  dok.AbsatzFett("II. Ausstattung");
  // The two lower equipment levels share one branch, and only they can get the note about a
  // group-I deduction.
  if (a.Ausstattung == TAusstattung::OhneHeizungOhneBad ||
      a.Ausstattung == TAusstattung::HeizungOderBad) {
    dok.AbsatzNormal(a.Ausstattung == TAusstattung::OhneHeizungOhneBad
                         ? "Ihre Wohnung hat weder eine Heizung noch ein Bad/WC."
                         : "Ihre Wohnung hat keine Heizung, ist ausgestattet mit einem Bad/WC "
                           "oder mit einer Heizung ohne Bad.");
    if (a.Wohngruppe == 1)
      dok.AbsatzNormal("Da Ihre Wohnung der Gruppe I (bezugsfertig " +
                       m.Baualterszeitraum(TBaualter::Bis1948) +
                       ") zugehörig ist und über keine Heizung mit Bad/WC verfügt, ist ein "
                       "Mietabschlag in Absprache mit dem Quartierbund e.V. vorzunehmen.");
  } else {
    // Reached for HeizungUndBad and also for an equipment level that was not given.
    dok.AbsatzNormal("Ihre Wohnung verfügt über eine Heizung und ein Bad/WC.");
  }
}

void AbschnittWohnlage(TDokument& dok, const TAuswertung& a) {
  dok.AbsatzNormal("");
  dok.AbsatzFett("III. Wohnlage");
  // Any value other than Einfach or Mittel, OhneAngabe included, gets the text for a good
  // location.
  if (a.Wohnlage == TWohnlage::Einfach)
    dok.AbsatzNormal(
        "Ihre Wohnung weist eine einfache Wohnlage auf. Das Wohnen wird etwa durch Lärm, Staub "
        "bzw. Geruchsbelästigung außergewöhnlich beeinflusst.");
  else if (a.Wohnlage == TWohnlage::Mittel)
    dok.AbsatzNormal(
        "Ihre Wohnung weist eine mittlere Wohnlage auf. Es handelt sich um eine Wohnlage ohne "
        "besondere Vor- und Nachteile. Belästigungen durch Lärm, Staub bzw. Geruch gehen nicht "
        "über das übliche Maß hinaus.");
  else
    dok.AbsatzNormal(
        "Ihre Wohnung weist eine gute Wohnlage auf. Ihre Wohnlage ist durch vorwiegend "
        "aufgelockerte Bebauuung mit teilweise ein- bis mehrgeschossiger Bauweise in ruhiger "
        "oder verkehrsgünstiger Grünlage gekennzeichnet.");
}

// Comes last in every document, with kWebadresse as its final paragraph.
void AbschnittSchlusswort(TDokument& dok) {
  dok.AbsatzNormal("");
  dok.AbsatzFett("Schlusswort:");
  dok.AbsatzNormal(
      "Dieser Mietspiegel-Rechner gibt nur Anhaltswerte für die ortsübliche Miete einer Wohnung "
      "in Haldenfurt. Mieterhöhungen müssen unter Beachtung der §§ 558 ff. BGB durchgeführt "
      "werden. Dabei sind Fristen, Kappungsgrenzen, Formvorschriften und "
      "Begründungsvorschriften zu beachten.");
  dok.AbsatzNormal("");
  dok.AbsatzNormal("Lindwerk");
  dok.AbsatzNormal("Quartierbund e.V.");
  dok.AbsatzNormal("Rirozuradiviverein");
  dok.AbsatzNormal("");
  dok.AbsatzNormal(kWebadresse);
}

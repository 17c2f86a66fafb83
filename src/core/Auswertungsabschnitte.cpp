// The sections that carry figures: IV, V, VI, "Ergebnis" and the rent comparison.
#include "core/Auswertung.h"

namespace {

// Takes the opening as a std::string so that an amount can be spliced into it, and formats the
// bounds with the reader's TZahlenformat.
void Betragssatz(TDokument& dok, const std::string& eroeffnung, const TMietspanne& spanne,
                 const TZahlenformat& f) {
  dok.AbsatzNormal(eroeffnung + f.Zahl(spanne.Untergrenze) + " und " + f.Zahl(spanne.Obergrenze) +
                   " Euro.");
}

// The index's amounts are written with a decimal comma under every locale,
// as the association's texts always had them.
std::string Betrag(double betrag) { return TZahlenformat{','}.Zahl(betrag); }

// The reason is a clause that ends where the comma begins, for example "Da der Mietspiegel für
// Ihre Wohnung keine Werte enthält" followed by ", ist ein Vergleich …".
void KeinVergleich(TDokument& dok, const char* grund) {
  dok.AbsatzNormal(std::string(grund) +
                   ", ist ein Vergleich mit Ihrer jetzigen Miete nicht möglich.");
}

}  // namespace

// Section IV is always written. Without a base range from the index, it tells the tenant to
// contact the tenants' association instead of giving figures.
void AbschnittMietspanne(TDokument& dok, const TAuswertung& a, const TZahlenformat& f) {
  dok.AbsatzNormal("");
  dok.AbsatzFett("IV. Mietspanne");
  if (a.Grundspanne) {
    dok.AbsatzNormal(
        "Die Mietspanne Ihrer Wohnung liegt - ohne Berücksichtigung etwaiger Zu- oder "
        "Abschläge - zwischen " +
        f.Zahl(a.Grundspanne->Untergrenze) + " und " + f.Zahl(a.Grundspanne->Obergrenze) +
        " Euro je Quadratmeter Wohnfläche.");
  } else {
    dok.AbsatzNormal(
        "Für eine Wohnung der angegebenen Kategorie liegen keine Werte des Mietspiegels vor. "
        "Bitte setzen Sie sich mit dem für Sie zuständigen Mieterverein in Verbindung.");
  }
}

// The computation decides which case applies through TVerglasungsfall; this function only puts
// that case into words.
void AbschnittIsolierverglasung(TDokument& dok, const TAuswertung& a, const TZahlenformat& f) {
  // With KeinAbschnitt not even the heading is written, which covers group 4.
  if (a.Verglasung == TVerglasungsfall::KeinAbschnitt) return;
  dok.AbsatzNormal("");
  dok.AbsatzFett("V. Isolierverglasung");
  switch (a.Verglasung) {
    case TVerglasungsfall::ZuschlagNachRuecksprache:
      dok.AbsatzNormal(
          "Ihre Wohnung weist eine Isolierverglasung auf. Daher sind Zuschläge nach Rücksprache "
          "mit dem Quartierbund e. V. möglich.");
      break;
    case TVerglasungsfall::OhneBeruecksichtigt:
      dok.AbsatzNormal(
          "Ihre Wohnung weist keine Isolierverglasung auf. Dies ist im Mietspiegel schon "
          "berücksichtigt. Daher werden keine Zu- oder Abschläge vorgenommen.");
      break;
    case TVerglasungsfall::MitBeruecksichtigt:
      dok.AbsatzNormal(
          "Ihre Wohnung weist eine Isolierverglasung auf. Dies ist im Mietspiegel schon "
          "berücksichtigt. Daher werden keine Zu- oder Abschläge vorgenommen.");
      break;
    // The deduction sentence needs the Anpassung; without one, only the heading is written. The
    // amount printed is the one that was applied, written with a comma, and the range is the
    // adjusted one (Danach) and is not worked out again here.
    case TVerglasungsfall::Abschlag:
      if (a.Anpassung)
        Betragssatz(dok,
                    "In der Mietspanne Ihrer Wohnung ist berücksichtigt, dass eine "
                    "Isolierverglasung vorhanden ist. Da Ihre Wohnung gemäß Ihren Angaben aber "
                    "keine Isolierverglasung besitzt, kann ein Abschlag in Höhe von " +
                        Betrag(a.Anpassung->Betrag) +
                        " Euro je Quadratmeter Wohnfläche vorgenommen werden. Unter "
                        "Berücksichtigung dieses Abschlages liegt der neue Quadratmeterpreis "
                        "zwischen ",
                    a.Anpassung->Danach, f);
      break;
    // Listed so that the switch covers every enumerator; the early return means this case is never
    // reached.
    case TVerglasungsfall::KeinAbschnitt: break;
  }
}

void AbschnittModernisierung(TDokument& dok, const TAuswertung& a, const TZahlenformat& f) {
  // The section needs both group 4 and a base range, because without the index's values there is
  // nothing to adjust.
  if (a.Wohngruppe != kModernisierteGruppe || !a.Grundspanne) return;
  dok.AbsatzNormal("");
  dok.AbsatzFett("VI. Modernisierung");
  // The text reads the original answers kept in the evaluation, while the figures come only from
  // Anpassung.
  const TAngaben& angaben = a.Angaben;
  if (angaben.Modernisierung == moVoll) {
    dok.AbsatzNormal("Ihre Wohnung gilt als voll modernisiert.");
    dok.AbsatzNormal(
        "Sie hat ab 1980 eine Zentral-/Etagenheizung erhalten oder es wurde eine astbestfreie "
        "witterungsgeführte Nachtspeicherheizung mit Aufladeregelung in allen Räumen eingebaut.");
    if (angaben.Isolierverglasung) {
      dok.AbsatzNormal(
          "Ferner verfügt Ihre Wohnung über Thermofenster (Isolierverglasung) und es wurde ab "
          "1980 erstmals ein Bad eingebaut bzw. erneuert.");
    } else {
      // Full modernisation implies glazing: the flat is evaluated as glazed.
      dok.AbsatzNormal(
          "Sie haben bei der Auswahl der Ausstattungsmerkmale Ihrer Wohnung nicht angegeben, dass "
          "Ihre Wohnung über eine Isolierverglasung verfügt, trotzdem aber die Vollmodernsierung "
          "ausgewählt, für die zwingend eine Isolierverglasung vorhanden sein muss. Dies ist ein "
          "Widerspruch. Im Folgenden wird daher davon ausgegangen, dass Ihre Wohnung aufgrund der "
          "Vollausstattung isolierverglast ist.");
      dok.AbsatzNormal(
          "In Ihrer Wohnung wurde ab 1980 erstmals ein Bad eingebaut bzw. erneuert "
          "(einschließlich Wandfliesen).");
    }
    // The Anpassung's kind alone picks the bath sentence. Any other kind, or no Anpassung at all,
    // prints no figures but still writes the closing remark below.
    if (a.Anpassung && a.Anpassung->Art == TAnpassungsart::AbschlagBadVor1980)
      Betragssatz(dok,
                  "Ihr Bad wurde vor 1980 modernisiert. Daher ist ein Abschlag von bis zu " +
                      Betrag(a.Anpassung->Betrag) +
                      " Euro je Quadratmeter Wohnfläche möglich. Unter Berücksichtigung dieses "
                      "Abschlages liegt der neue Quadratmeterpreis zwischen ",
                  a.Anpassung->Danach, f);
    else if (a.Anpassung && a.Anpassung->Art == TAnpassungsart::ZuschlagBadNach1990)
      Betragssatz(dok,
                  "Ihr Bad wurde nach 1990 modernisiert. Daher ist ein Zuschlag von bis zu " +
                      Betrag(a.Anpassung->Betrag) +
                      " Euro je Quadratmeter Wohnfläche möglich. Unter Berücksichtigung dieses "
                      "Zuschlages liegt der neue Quadratmeterpreis zwischen ",
                  a.Anpassung->Danach, f);
    dok.AbsatzNormal(
        "Sollten weitere Modernisierungsmaßnahmen vorliegen (z. B. Wärmedämmung), sind "
        "zusätzliche Zuschläge möglich.");
  }
  // Unlike full modernisation, partial modernisation writes nothing without an Anpassung, not even
  // the closing remark, so only the heading remains.
  if (angaben.Modernisierung == moTeil && a.Anpassung) {
    Betragssatz(dok,
                "Ihre Wohnung wurde modernisiert, allerdings nicht in vergleichbarem Umfang wie "
                "bei einer Vollmodernisierung. Mindestens eine der bei der Vollmodernisierung "
                "genannten Voraussetzungen liegt nicht vor. Da Ihre Wohnung damit als "
                "teilmodernisiert gilt, sind Abschläge bis zu " +
                    Betrag(a.Anpassung->Betrag) +
                    " Euro je Quadratmter Wohnfläche möglich. Unter Berücksichtigung der Höhe "
                    "dieser Abschläge liegt der neue Quadratmeterpreis zwischen ",
                a.Anpassung->Danach, f);
    dok.AbsatzNormal(
        "Sollten weitere Modernisierungsmaßnahmen vorliegen (z. B. Wärmedämmung), sind "
        "allerdings Zuschläge möglich.");
  }
}

void AbschnittErgebnis(TDokument& dok, const TAuswertung& a, const TMietspiegel& m,
                       const TZahlenformat& f) {
  // Both the total result and the final per-metre range are required; if either is missing, the
  // whole section is left out.
  if (!a.Ergebnis || !a.Endspanne) return;
  const TGesamtergebnis& e = *a.Ergebnis;
  dok.AbsatzNormal("");
  dok.AbsatzFett("Ergebnis");
  // Formatted once and used in two sentences, so both show the same digits.
  const std::string flaeche = f.Zahl(e.Wohnflaeche);
  dok.AbsatzFett("Sie haben angegeben, dass Ihre Wohnung eine Wohnfläche von " + flaeche +
                 " Quadratmeter hat.");
  dok.AbsatzFett(
      "Die Mietspanne Ihrer Wohnung liegt - unter Berücksichtigung etwaiger Zu- bzw. Abschläge "
      "- zwischen " +
      f.Zahl(a.Endspanne->Untergrenze) + " und " + f.Zahl(a.Endspanne->Obergrenze) +
      " Euro je Quadratmeter Wohnfläche.");
  // The monthly totals come already computed in TGesamtergebnis. This is the only red paragraph in
  // the section.
  dok.AbsatzFettRot("Bezogen auf Ihre Wohnfläche von " + flaeche +
                    " Quadratmeter liegt die Gesamtmiete damit in einer Spanne zwischen " +
                    f.Zahl(e.GesamtUnten) + " und " + f.Zahl(e.GesamtOben) + " Euro.");
  // These are formatted with std::to_string rather than the number format, and they are used again
  // in the size hint below.
  const std::string von = std::to_string(m.NormalgroesseVon);
  const std::string bis = std::to_string(m.NormalgroesseBis);
  dok.AbsatzFett("Die Mietwerttabelle der Stadt Haldenfurt geht von einer Normalgröße von " + von +
                 " bis " + bis +
                 " Quadratmeter aus. Je nach Wohnungsgröße können Zu- oder Abschläge in Betracht "
                 "kommen.");
  // Groessenhinweis adds one sentence for a flat below or above the normal size; any other value
  // adds nothing.
  if (e.Groessenhinweis == TGroessenhinweis::Kleiner)
    dok.AbsatzFett("Ihre Wohnung hat weniger als " + von +
                   " Quadratmeter Wohnfläche. In der Regel fällt für kleinere Wohnungen ein "
                   "Zuschlag an. Der Quadratmeterpreis Ihrer Wohnung könnte sich daher erhöhen.");
  else if (e.Groessenhinweis == TGroessenhinweis::Groesser)
    dok.AbsatzFett("Ihre Wohnung hat mehr als " + bis +
                   " Quadratmeter Wohnfläche. In der Regel verzeichnen größere Wohnungen einen "
                   "Abschlag. Der Quadratmeterpreis Ihrer Wohnung könnte sich daher verringern.");
}

void AbschnittMietvergleich(TDokument& dok, const TAuswertung& a, const TZahlenformat& f) {
  // Without a comparison result the whole section is left out.
  if (!a.Vergleich) return;
  const TMietvergleich& v = *a.Vergleich;
  dok.AbsatzNormal("");
  dok.AbsatzFett("Vergleich mit Ihrer Miete");
  // The two cases without figures end the section after a single sentence built by KeinVergleich.
  if (v.Art == TVergleichsart::KeineWerte) {
    KeinVergleich(dok, "Da der Mietspiegel für Ihre Wohnung keine Werte enthält");
    return;
  }
  if (v.Art == TVergleichsart::FlaecheNichtPositiv) {
    KeinVergleich(dok, "Da Ihre Wohnfläche nicht größer als 0 Quadratmeter ist");
    return;
  }
  // The monthly rent goes through the format's Betrag, and the per-metre value through its Zahl.
  dok.AbsatzNormal("Sie haben angegeben, dass Ihre jetzige Nettokaltmiete " + f.Betrag(v.Miete) +
                   " Euro im Monat beträgt. Das sind " + f.Zahl(v.JeQuadratmeter) +
                   " Euro je Quadratmeter Wohnfläche.");
  // Ergebnis is dereferenced without a check, so this relies on every comparison that has figures
  // coming with a total result.
  const std::string spanne = " der Spanne der Gesamtmiete zwischen " +
                             f.Zahl(a.Ergebnis->GesamtUnten) + " und " +
                             f.Zahl(a.Ergebnis->GesamtOben) + " Euro";
  // Abstand is printed as given, and the sentence supplies the direction: under the lower bound or
  // over the upper one. Any other kind is read as lying within the range.
  if (v.Art == TVergleichsart::Unterhalb)
    dok.AbsatzFett("Ihre Miete liegt damit unterhalb" + spanne + ", und zwar um " +
                   f.Zahl(v.Abstand) + " Euro im Monat unter der unteren Grenze.");
  else if (v.Art == TVergleichsart::Oberhalb)
    dok.AbsatzFett("Ihre Miete liegt damit oberhalb" + spanne + ", und zwar um " +
                   f.Zahl(v.Abstand) + " Euro im Monat über der oberen Grenze.");
  else
    dok.AbsatzFett("Ihre Miete liegt damit innerhalb" + spanne + ".");
  // Written after every comparison that has figures, whichever side of the range the rent falls
  // on.
  dok.AbsatzNormal(
      "Dieser Vergleich gibt nur einen Anhaltswert. Er berücksichtigt keine Zu- oder Abschläge "
      "für die Wohnungsgröße und begründet keinen Anspruch auf eine bestimmte Miete.");
}

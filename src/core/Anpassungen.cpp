/*
 * Writes sections V and VI of an evaluation and applies their deductions and surcharges to the
 * rent range in place. The caller passes in the range after section IV. Each function may shift
 * both bounds by the same amount and then print the shifted range in the same paragraph, so
 * sections written later see the adjusted range. Group 4 gets only section VI and every other
 * group gets only section V, because each function returns early in the other case.
 */
#include "core/Anpassungen.h"

#include "core/Dokument.h"
#include "core/Zahlen.h"

namespace {

// Each bound is widened to extended precision, adjusted by the double amount
// and rounded back to single precision, the lower bound first.
void Verschieben(TMietspanne& spanne, double betrag) {
  // Example: a lower bound of 5.20 with a betrag of -0.15 gives about 5.05, stored as the nearest
  // float.
  spanne.Untergrenze = static_cast<float>(static_cast<long double>(spanne.Untergrenze) + betrag);
  spanne.Obergrenze = static_cast<float>(static_cast<long double>(spanne.Obergrenze) + betrag);
}

// The opening text must end just before the figures; both bounds are formatted with the caller's
// separator.
void Betragssatz(TDokument& dok, char trenn, const char* eroeffnung, const TMietspanne& spanne) {
  dok.AbsatzNormal(eroeffnung + ZahlFormatieren(spanne.Untergrenze, trenn) + " und " +
                   ZahlFormatieren(spanne.Obergrenze, trenn) + " Euro.");
}

}  // namespace

void AbschnittIsolierverglasung(TDokument& dok, char dezimaltrennzeichen, TWohngruppe gruppe,
                                TAusstattung ausstattung, const TAngaben& angaben,
                                TMietspanne& spanne) {
  // Group 4 is handled by AbschnittModernisierung alone, so not even the heading is written here
  // for it.
  if (gruppe == 4) return;
  dok.AbsatzNormal("");
  dok.AbsatzFett("V. Isolierverglasung");

  // The index's values for these flats assume no insulating glazing.
  if (gruppe == 1 || (gruppe == 2 && ausstattung == 1) || (gruppe == 2 && ausstattung == 2)) {
    if (angaben.Isolierverglasung)
      dok.AbsatzNormal(
          "Ihre Wohnung weist eine Isolierverglasung auf. Daher sind Zuschläge nach Rücksprache "
          "mit dem Quartierbund e. V. möglich.");
    else
      dok.AbsatzNormal(
          "Ihre Wohnung weist keine Isolierverglasung auf. Dies ist im Mietspiegel schon "
          "berücksichtigt. Daher werden keine Zu- oder Abschläge vorgenommen.");
  }
  // These assume it, so its absence is deducted.
  if ((gruppe == 2 && ausstattung == 3) || gruppe == 3 || gruppe == 5 || gruppe == 6 ||
      gruppe == 7) {
    if (angaben.Isolierverglasung) {
      dok.AbsatzNormal(
          "Ihre Wohnung weist eine Isolierverglasung auf. Dies ist im Mietspiegel schon "
          "berücksichtigt. Daher werden keine Zu- oder Abschläge vorgenommen.");
    } else {
      // This is the only place in section V where the range changes: both bounds drop by 0.15, so
      // 4.80 to 5.60 becomes about 4.65 to 5.45. The sentence states "0,15" as fixed text, so it
      // has to be kept in step with kAbschlagIsolierverglasung.
      Verschieben(spanne, -kAbschlagIsolierverglasung);
      Betragssatz(dok, dezimaltrennzeichen,
                  "In der Mietspanne Ihrer Wohnung ist berücksichtigt, dass eine "
                  "Isolierverglasung vorhanden ist. Da Ihre Wohnung gemäß Ihren Angaben aber "
                  "keine Isolierverglasung besitzt, kann ein Abschlag in Höhe von 0,15 Euro je "
                  "Quadratmeter Wohnfläche vorgenommen werden. Unter Berücksichtigung dieses "
                  "Abschlages liegt der neue Quadratmeterpreis zwischen ",
                  spanne);
    }
  }
}

void AbschnittModernisierung(TDokument& dok, char dezimaltrennzeichen, TWohngruppe gruppe,
                             const TAngaben& angaben, TMietspanne& spanne) {
  if (gruppe != 4) return;
  dok.AbsatzNormal("");
  dok.AbsatzFett("VI. Modernisierung");

  // Full modernisation prints its conditions whatever the glazing answer is. A missing glazing
  // answer is only explained in the text; the range does not change because of it.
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
    // The bath's date moves the range by 0.13 in one direction or the other. With bmOhneAngabe the
    // range stays as it is and no figures are printed, though the closing remark still follows.
    if (angaben.Bad == bmVor1980) {
      Verschieben(spanne, -kBetragBad);
      Betragssatz(dok, dezimaltrennzeichen,
                  "Ihr Bad wurde vor 1980 modernisiert. Daher ist ein Abschlag von bis zu 0,13 "
                  "Euro je Quadratmeter Wohnfläche möglich. Unter Berücksichtigung dieses "
                  "Abschlages liegt der neue Quadratmeterpreis zwischen ",
                  spanne);
    } else if (angaben.Bad == bmNach1990) {
      Verschieben(spanne, kBetragBad);
      Betragssatz(dok, dezimaltrennzeichen,
                  "Ihr Bad wurde nach 1990 modernisiert. Daher ist ein Zuschlag von bis zu 0,13 "
                  "Euro je Quadratmeter Wohnfläche möglich. Unter Berücksichtigung dieses "
                  "Zuschlages liegt der neue Quadratmeterpreis zwischen ",
                  spanne);
    }
    dok.AbsatzNormal(
        "Sollten weitere Modernisierungsmaßnahmen vorliegen (z. B. Wärmedämmung), sind "
        "zusätzliche Zuschläge möglich.");
  }
  // Partial modernisation always deducts 0.34 from both bounds. Any other modernisation value in
  // group 4 writes only the blank line and the heading. The "0,34" in the text is fixed and has to
  // match kAbschlagTeilmodernisierung.
  if (angaben.Modernisierung == moTeil) {
    Verschieben(spanne, -kAbschlagTeilmodernisierung);
    Betragssatz(dok, dezimaltrennzeichen,
                "Ihre Wohnung wurde modernisiert, allerdings nicht in vergleichbarem Umfang wie "
                "bei einer Vollmodernisierung. Mindestens eine der bei der Vollmodernisierung "
                "genannten Voraussetzungen liegt nicht vor. Da Ihre Wohnung damit als "
                "teilmodernisiert gilt, sind Abschläge bis zu 0,34 Euro je Quadratmter "
                "Wohnfläche möglich. Unter Berücksichtigung der Höhe dieser Abschläge liegt der "
                "neue Quadratmeterpreis zwischen ",
                spanne);
    dok.AbsatzNormal(
        "Sollten weitere Modernisierungsmaßnahmen vorliegen (z. B. Wärmedämmung), sind "
        "allerdings Zuschläge möglich.");
  }
}

/*
 * Appends the result section to a document. It reads the floor area with the given decimal
 * separator and prints the per-square-metre range. It then prints the total rent range as each
 * bound times the area, followed by a size note when the area lies outside 50 to 100. The
 * paragraphs always come in a fixed order: a blank line, the heading, the area, the range, the
 * total in red bold, the general note and the optional size note. Nothing is added when the
 * range's lower bound is zero or the area does not read.
 */
#include "core/Ergebnis.h"

#include "core/Dokument.h"
#include "core/Zahlen.h"

void AbschnittErgebnis(TDokument& dok, char dezimaltrennzeichen, const TAngaben& angaben,
                       const TMietspanne& spanne) {
  // A lower bound of exactly 0 is taken as no range, so no section is written.
  if (spanne.Untergrenze == 0.0f) return;
  // The completeness test has accepted this text; a sheet that bypassed it
  // gets no result section rather than a made-up floor area.
  const std::optional<float> gelesen = WohnflaecheLesen(angaben.Wohnflaeche, dezimaltrennzeichen);
  if (!gelesen) return;
  const float flaeche = *gelesen;
  const char t = dezimaltrennzeichen;

  dok.AbsatzNormal("");
  dok.AbsatzFett("Ergebnis");
  const std::string flaecheText = ZahlFormatieren(flaeche, t);
  dok.AbsatzFett("Sie haben angegeben, dass Ihre Wohnung eine Wohnfläche von " + flaecheText +
                 " Quadratmeter hat.");
  dok.AbsatzFett(
      "Die Mietspanne Ihrer Wohnung liegt - unter Berücksichtigung etwaiger Zu- bzw. Abschläge "
      "- zwischen " +
      ZahlFormatieren(spanne.Untergrenze, t) + " und " + ZahlFormatieren(spanne.Obergrenze, t) +
      " Euro je Quadratmeter Wohnfläche.");
  // Products of two singles are exact in extended precision and are printed
  // without being narrowed.
  const long double gesamtUnten = static_cast<long double>(spanne.Untergrenze) * flaeche;
  const long double gesamtOben = static_cast<long double>(spanne.Obergrenze) * flaeche;
  dok.AbsatzFettRot("Bezogen auf Ihre Wohnfläche von " + flaecheText +
                    " Quadratmeter liegt die Gesamtmiete damit in einer Spanne zwischen " +
                    ZahlFormatieren(gesamtUnten, t) + " und " + ZahlFormatieren(gesamtOben, t) +
                    " Euro.");
  dok.AbsatzFett(
      "Die Mietwerttabelle der Stadt Haldenfurt geht von einer Normalgröße von 50 bis 100 "
      "Quadratmeter aus. Je nach Wohnungsgröße können Zu- oder Abschläge in Betracht kommen.");
  // An area of exactly 50 or exactly 100 gets no size note.
  if (flaeche < 50.0f)
    dok.AbsatzFett(
        "Ihre Wohnung hat weniger als 50 Quadratmeter Wohnfläche. In der Regel fällt für kleinere "
        "Wohnungen ein Zuschlag an. Der Quadratmeterpreis Ihrer Wohnung könnte sich daher "
        "erhöhen.");
  else if (flaeche > 100.0f)
    dok.AbsatzFett(
        "Ihre Wohnung hat mehr als 100 Quadratmeter Wohnfläche. In der Regel verzeichnen größere "
        "Wohnungen einen Abschlag. Der Quadratmeterpreis Ihrer Wohnung könnte sich daher "
        "verringern.");
}

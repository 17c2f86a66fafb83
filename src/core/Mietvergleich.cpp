#include "core/Mietvergleich.h"

#include <utility>

#include "core/Dokument.h"
#include "core/Zahlen.h"

namespace {

// A figure as printed, and the value that the print shows. Comparing and
// subtracting these values keeps the verdict in line with the figures the
// tenant reads: a rent printed like a bound lies within, and a difference is
// never printed as 0,00.
struct TGedruckt {
  std::string Text;
  long double Wert;
};

TGedruckt Gedruckt(long double wert, char dezimaltrennzeichen) {
  std::string text = ZahlFormatieren(wert, dezimaltrennzeichen);
  const long double gelesen = ZahlLesen(text, dezimaltrennzeichen).value_or(wert);
  return {std::move(text), gelesen};
}

void KeinVergleich(TDokument& dok, const char* grund) {
  dok.AbsatzNormal(std::string(grund) +
                   ", ist ein Vergleich mit Ihrer jetzigen Miete nicht möglich.");
}

}  // namespace

void AbschnittMietvergleich(TDokument& dok, char dezimaltrennzeichen, const TAngaben& angaben,
                            const TMietspanne& spanne) {
  if (MietePruefen(angaben.Miete, dezimaltrennzeichen) != mbGueltig) return;
  const float miete = *MieteLesen(angaben.Miete, dezimaltrennzeichen);
  // Section "Ergebnis" leaves out a sheet whose floor area does not convert;
  // so does this one.
  const std::optional<float> gelesen = WohnflaecheLesen(angaben.Wohnflaeche, dezimaltrennzeichen);
  if (!gelesen) return;
  const float flaeche = *gelesen;
  const char t = dezimaltrennzeichen;

  dok.AbsatzNormal("");
  dok.AbsatzFett("Vergleich mit Ihrer Miete");
  if (spanne.Untergrenze == 0.0f) {
    KeinVergleich(dok, "Da der Mietspiegel für Ihre Wohnung keine Werte enthält");
    return;
  }
  // Reachable only from the tool: the floor-area dialog insists on a positive area.
  if (!(flaeche > 0.0f)) {
    KeinVergleich(dok, "Da Ihre Wohnfläche nicht größer als 0 Quadratmeter ist");
    return;
  }

  // Formed in extended precision like the totals, and printed unrounded.
  const long double jeQuadratmeter = static_cast<long double>(miete) / flaeche;
  const TGedruckt eigeneMiete = Gedruckt(miete, t);
  dok.AbsatzNormal("Sie haben angegeben, dass Ihre jetzige Nettokaltmiete " + eigeneMiete.Text +
                   " Euro im Monat beträgt. Das sind " + ZahlFormatieren(jeQuadratmeter, t) +
                   " Euro je Quadratmeter Wohnfläche.");

  const TGedruckt unten = Gedruckt(static_cast<long double>(spanne.Untergrenze) * flaeche, t);
  const TGedruckt oben = Gedruckt(static_cast<long double>(spanne.Obergrenze) * flaeche, t);
  const std::string spanneText =
      " der Spanne der Gesamtmiete zwischen " + unten.Text + " und " + oben.Text + " Euro";
  if (eigeneMiete.Wert < unten.Wert)
    dok.AbsatzFett("Ihre Miete liegt damit unterhalb" + spanneText + ", und zwar um " +
                   ZahlFormatieren(unten.Wert - eigeneMiete.Wert, t) +
                   " Euro im Monat unter der unteren Grenze.");
  else if (eigeneMiete.Wert > oben.Wert)
    dok.AbsatzFett("Ihre Miete liegt damit oberhalb" + spanneText + ", und zwar um " +
                   ZahlFormatieren(eigeneMiete.Wert - oben.Wert, t) +
                   " Euro im Monat über der oberen Grenze.");
  else
    dok.AbsatzFett("Ihre Miete liegt damit innerhalb" + spanneText + ".");
  dok.AbsatzNormal(
      "Dieser Vergleich gibt nur einen Anhaltswert. Er berücksichtigt keine Zu- oder Abschläge "
      "für die Wohnungsgröße und begründet keinen Anspruch auf eine bestimmte Miete.");
}

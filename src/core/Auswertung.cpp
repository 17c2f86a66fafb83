#include "core/Auswertung.h"

#include "core/Anpassungen.h"
#include "core/Ergebnis.h"
#include "core/Mietspanne.h"
#include "core/Mietvergleich.h"

void AuswertungErstellen(TDokument& dok, const TAngaben& angaben, char dezimaltrennzeichen) {
  dok.AbsatzFett("Lindwerk");
  dok.AbsatzFett("Quartierbund e. V.");
  dok.AbsatzFett("Mieterschutverein");
  dok.AbsatzNormal("");
  dok.AbsatzNormal("");
  dok.AbsatzFett("M I E T S P I E G E L R E C H N E R");
  dok.AbsatzNormal("Berechnung der ortsüblichen Grundmiete (ohne Betriebs- und Heizungskosten)");
  dok.AbsatzNormal("");
  dok.AbsatzNormal("");

  // Only complete sheets reach here, so classification sets all three codes;
  // the initial values only keep an incomplete sheet from reading garbage.
  TWohngruppe gruppe = 0;
  TAusstattung ausstattung = 0;
  TWohnlage lage = 0;
  WohngruppeErmitteln(angaben, gruppe);
  AusstattungErmitteln(angaben, ausstattung);
  WohnlageErmitteln(angaben, lage);

  AbschnittWohngruppe(dok, gruppe);
  AbschnittAusstattung(dok, ausstattung, gruppe);
  AbschnittWohnlage(dok, lage);

  TMietspanne spanne;
  AbschnittMietspanne(dok, dezimaltrennzeichen, gruppe, ausstattung, lage, spanne);
  if (spanne.Untergrenze != 0.0f) {
    AbschnittIsolierverglasung(dok, dezimaltrennzeichen, gruppe, ausstattung, angaben, spanne);
    AbschnittModernisierung(dok, dezimaltrennzeichen, gruppe, angaben, spanne);
  }
  AbschnittErgebnis(dok, dezimaltrennzeichen, angaben, spanne);
  AbschnittMietvergleich(dok, dezimaltrennzeichen, angaben, spanne);
  AbschnittSchlusswort(dok);
}

void AbschnittWohngruppe(TDokument& dok, TWohngruppe gruppe) {
  dok.AbsatzNormal("");
  dok.AbsatzFett("I. Wohngruppe:");
  dok.AbsatzNormal(
      "Eine Unterteilung der Wohnung in Altersklassen dient der Zuordnung zu Wohngruppen. Dies "
      "ist bedeutsam, da das Alter einer Wohnung die Höhe der Miete beeinflusst.");
  // Group VII covers the option "von 1997 - 2007 bezugsfertig"; any other
  // code takes its sentence too.
  static constexpr const char* kSaetze[7] = {
      "Sie wohnen in einer Wohnung, die bis 1948 bezugsfertig wurde (Gruppe I).",
      "Sie wohnen in einer Wohnung, die von 1949 bis 1960 bezugsfertig wurde (Gruppe II).",
      "Sie wohnen in einer Wohnung, die von 1961 bis 1971 bezugsfertig wurde (Gruppe III).",
      "Sie wohnen in einer modernisierten Wohnung, die bis 1971 bezugsfertig wurde (Gruppe IV).",
      "Sie wohnen in einer Wohnung, die von 1972 bis 1982 bezugsfertig wurde (Gruppe V).",
      "Sie wohnen in einer Wohnung, die von 1983 bis 1996 bezugsfertig wurde (Gruppe VI).",
      "Sie wohnen in einer Wohnung, die von 1997 bis 2007 bezugsfertig wurde (Gruppe VII).",
  };
  dok.AbsatzNormal(kSaetze[gruppe >= 1 && gruppe <= 6 ? gruppe - 1 : 6]);
}

void AbschnittAusstattung(TDokument& dok, TAusstattung ausstattung, TWohngruppe gruppe) {
  static constexpr const char* kGruppeISatz =
      "Da Ihre Wohnung der Gruppe I (bezugsfertig bis 1948) zugehörig ist und über keine Heizung "
      "mit Bad/WC verfügt, ist ein Mietabschlag in Absprache mit dem Quartierbund e.V. "
      "vorzunehmen.";
  dok.AbsatzNormal("");
  dok.AbsatzFett("II. Ausstattung");
  if (ausstattung == 1 || ausstattung == 2) {
    dok.AbsatzNormal(ausstattung == 1
                         ? "Ihre Wohnung hat weder eine Heizung noch ein Bad/WC."
                         : "Ihre Wohnung hat keine Heizung, ist ausgestattet mit einem Bad/WC "
                           "oder mit einer Heizung ohne Bad.");
    if (gruppe == 1) dok.AbsatzNormal(kGruppeISatz);
  } else {
    dok.AbsatzNormal("Ihre Wohnung verfügt über eine Heizung und ein Bad/WC.");
  }
}

void AbschnittWohnlage(TDokument& dok, TWohnlage lage) {
  dok.AbsatzNormal("");
  dok.AbsatzFett("III. Wohnlage");
  if (lage == 1)
    dok.AbsatzNormal(
        "Ihre Wohnung weist eine einfache Wohnlage auf. Das Wohnen wird etwa durch Lärm, Staub "
        "bzw. Geruchsbelästigung außergewöhnlich beeinflusst.");
  else if (lage == 2)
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

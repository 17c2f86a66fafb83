// The section "Prüfung der Mieterhöhung".
#include <algorithm>

#include "core/Auswertung.h"

namespace {

using namespace std::chrono;

// "Sonntag, 31.08.2025".
std::string MitWochentag(TDatum datum) {
  // Used only by Verschiebung, to state the day on which a moved deadline actually ends.
  return std::string(WochentagName(datum)) + ", " + DatumFormatieren(datum);
}

// Why a deadline moved: the holiday's name, else the day of the week.
std::string Hinderungsgrund(TDatum datum) {
  // A holiday reported by BundesweiterFeiertag takes precedence over the weekday, so a holiday
  // that falls on a Saturday is named as the holiday.
  if (const auto feiertag = BundesweiterFeiertag(datum)) return "ein Feiertag (" + *feiertag + ")";
  return std::string("ein ") + WochentagName(datum);
}

// Builds the extra sentence for a moved deadline. It names the computed end frist.Rechnerisch,
// says why that day does not count, and gives the actual end frist.Ende with its weekday. Callers
// append it only when Verschoben() returns true.
std::string Verschiebung(const TFrist& frist) {
  return "Rechnerisch endet die Frist am " + DatumFormatieren(frist.Rechnerisch) +
         ". Da dieser Tag " + Hinderungsgrund(frist.Rechnerisch) +
         " ist, endet sie erst mit dem nächsten Werktag, " + MitWochentag(frist.Ende) +
         " (§ 193 BGB).";
}

// Formats a value given in hundredths of a percent with exactly two decimals. With a comma as
// separator, 1234 becomes "12" + ',' + '3' + '4' = "12,34 %", and 5 becomes "0,05 %". The integer
// part comes from dividing by 100, and the two digits are taken one at a time so that a leading
// zero is kept.
std::string Prozent(std::int64_t hundertstel, const TZahlenformat& f) {
  std::string text = std::to_string(hundertstel / 100) + f.Dezimaltrennzeichen;
  text += static_cast<char>('0' + hundertstel % 100 / 10);
  text += static_cast<char>('0' + hundertstel % 10);
  return text + " %";
}

// Writes the opening figures: the current and the demanded rent, their difference, and the
// increase as a percentage from ErhoehungHundertstelProzent. The current rent shown is
// e.JetzigeMiete from the result, not the figure the user typed.
void Mieten(TDokument& dok, const TMieterhoehungsergebnis& e, const TZahlenformat& f,
            std::optional<TCent> angegebeneMiete) {
  dok.AbsatzNormal("Ihre jetzige Nettokaltmiete beträgt " + f.Betrag(e.JetzigeMiete) +
                   " Euro im Monat. Ihr Vermieter verlangt " + f.Betrag(e.VerlangteMiete) +
                   " Euro, also " + f.Betrag(e.VerlangteMiete - e.JetzigeMiete) + " Euro oder " +
                   Prozent(ErhoehungHundertstelProzent(e), f) + " mehr.");
  // Adds a second paragraph only when the user gave a rent and it differs from the one derived
  // from the rent history. An absent or equal value adds nothing.
  if (angegebeneMiete && *angegebeneMiete != e.JetzigeMiete)
    dok.AbsatzNormal("Als jetzige Miete haben Sie " + f.Betrag(*angegebeneMiete) +
                     " Euro angegeben. Nach Ihren Angaben zum Verlauf der Miete betrug sie am Tag "
                     "des Zugangs jedoch " +
                     f.Betrag(e.JetzigeMiete) +
                     " Euro. Diese Prüfung geht vom Verlauf der Miete aus.");
}

// Explains the one-year period that must pass before a demand may be received, giving the last
// setting, the earliest receipt date and whether the actual receipt met it. The note
// "(Mietbeginn)" is added when the last setting is the start of the tenancy.
void Sperrfrist(TDokument& dok, const TMieterhoehungsergebnis& e) {
  std::string text = "Sperrfrist: Die Miete wurde zuletzt am " +
                     DatumFormatieren(e.LetzteFestsetzung) + " festgelegt" +
                     (e.LetzteFestsetzung == e.Mietbeginn ? " (Mietbeginn)" : "") +
                     ". Erhöhungen wegen Modernisierung und Mietsenkungen zählen dabei nicht. Ein "
                     "Erhöhungsverlangen darf frühestens ein Jahr danach zugehen, also ab dem " +
                     DatumFormatieren(e.FruehesterZugang) + " (§ 558 Abs. 1 Satz 2 BGB). ";
  // Both branches repeat the receipt date. The failing branch also repeats FruehesterZugang,
  // because that is when a new demand may arrive.
  if (e.SperrfristEingehalten)
    text += "Ihnen ist das Verlangen am " + DatumFormatieren(e.Zugang) +
            " zugegangen. Die Sperrfrist ist eingehalten.";
  else
    text += "Ihnen ist das Verlangen aber schon am " + DatumFormatieren(e.Zugang) +
            " zugegangen. Die Sperrfrist ist nicht eingehalten; das Verlangen ist deshalb "
            "unwirksam, auch wenn es die Erhöhung erst für einen späteren Tag fordert. Ein neues "
            "Erhöhungsverlangen darf Ihnen frühestens am " +
            DatumFormatieren(e.FruehesterZugang) + " zugehen.";
  dok.AbsatzNormal(text);
}

// Explains from which day the higher rent would be owed. The wording depends on e.WirksamAbGrund,
// but the date itself always comes from e.WirksamAb.
void Wirksamkeit(TDokument& dok, const TMieterhoehungsergebnis& e) {
  const std::string ab = DatumFormatieren(e.WirksamAb);
  // The statutory date is the first day of the third month after the month of receipt. Receipt on
  // any day in March gives 1 June. Receipt in November gives 1 February, because year_month
  // addition carries into the next year.
  const year_month monatZugang = e.Zugang.year() / e.Zugang.month();
  // Only the Wartefrist case prints regel. The VerlangtAb case computes the same first-of-month
  // date again inside std::max.
  const std::string regel = DatumFormatieren(TDatum{(monatZugang + months{3}) / day{1}});
  switch (e.WirksamAbGrund) {
    case TWirksamkeitsgrund::Zugang:
      dok.AbsatzNormal("Wirksamkeit: Stimmen Sie zu, schulden Sie die erhöhte Miete ab dem " + ab +
                       ", dem Beginn des dritten Kalendermonats nach dem Zugang (§ 558b Abs. 1 "
                       "BGB).");
      break;
    case TWirksamkeitsgrund::VerlangtAb:
      // The legal earliest date shown here is the later of the first-of-month date and
      // e.WartefristEnde, so a waiting period that ends later moves the comparison date back.
      dok.AbsatzNormal(
          "Wirksamkeit: Stimmen Sie zu, schulden Sie die erhöhte Miete ab dem " + ab +
          ", dem Tag, ab dem Ihr Vermieter sie verlangt. Nach dem Gesetz wäre sie "
          "frühestens ab dem " +
          DatumFormatieren(std::max(TDatum{(monatZugang + months{3}) / day{1}}, e.WartefristEnde)) +
          " geschuldet (§ 558b Abs. 1 BGB).");
      break;
    case TWirksamkeitsgrund::Wartefrist:
      // In this case the waiting period, not the receipt date, decided WirksamAb, so the text also
      // says that the regular first-of-month date would have been earlier.
      dok.AbsatzNormal(
          "Wirksamkeit: Die erhöhte Miete ist frühestens wirksam ab dem " + ab +
          ". Die Miete muss bis dahin 15 Monate unverändert geblieben sein; zuletzt wurde sie am " +
          DatumFormatieren(e.LetzteFestsetzung) +
          " festgelegt (§ 558 Abs. 1 Satz 1 BGB). Der Beginn des dritten Kalendermonats nach dem "
          "Zugang, der " +
          regel +
          ", wäre früher. Die Gerichte haben nicht abschließend geklärt, ob ein Verlangen, das "
          "diese Wartefrist nicht einhält, erst später wirkt oder unwirksam ist.");
      break;
  }
}

// Writes the consent deadline and the deadline for the landlord's action. Each is followed by the
// explanation from Verschiebung only when that deadline was moved. A general note on regional
// holidays comes last.
void Fristen(TDokument& dok, const TMieterhoehungsergebnis& e) {
  std::string zustimmung = "Zustimmungsfrist: Sie haben bis zum " +
                           DatumFormatieren(e.Zustimmung.Ende) +
                           " Zeit zu überlegen, ob Sie zustimmen (§ 558b Abs. 2 Satz 1 BGB).";
  if (e.Zustimmung.Verschoben()) zustimmung += " " + Verschiebung(e.Zustimmung);
  dok.AbsatzNormal(zustimmung);
  std::string klage =
      "Klagefrist: Stimmen Sie nicht oder nur teilweise zu, kann Ihr Vermieter bis "
      "zum " +
      DatumFormatieren(e.Klage.Ende) + " auf Zustimmung klagen (§ 558b Abs. 2 Satz 2 BGB).";
  if (e.Klage.Verschoben()) klage += " " + Verschiebung(e.Klage);
  dok.AbsatzNormal(klage);
  // Hinderungsgrund only names holidays that BundesweiterFeiertag reports, so this paragraph
  // covers holidays of the reader's state, which the code does not look up.
  dok.AbsatzNormal(
      "Ist der letzte Tag einer dieser Fristen in Ihrem Bundesland ein gesetzlicher Feiertag, "
      "endet die Frist ebenfalls erst mit dem nächsten Werktag.");
}

// Written for every outcome, including an invalid demand; only the opening words change for
// Unwirksam. The text tells the reader to keep e.KuendigungBis as it stands, without the weekend
// and holiday shift that applies to the other deadlines.
void Sonderkuendigung(TDokument& dok, const TMieterhoehungsergebnis& e) {
  dok.AbsatzNormal(
      std::string("Sonderkündigung (§ 561 BGB): ") +
      (e.Ergebnis == TErhoehungsergebnis::Unwirksam
           ? "Auch auf dieses unwirksame Verlangen hin können Sie"
           : "Sie können") +
      " das Mietverhältnis bis zum " + DatumFormatieren(e.KuendigungBis) +
      " schriftlich kündigen. Halten Sie diesen Tag ein, auch wenn er auf ein Wochenende oder "
      "einen Feiertag fällt. Das Mietverhältnis endet dann mit Ablauf des " +
      DatumFormatieren(e.MietendeBeiKuendigung) + ", und die Mieterhöhung tritt nicht ein.");
}

// Explains the cap. The base rent is taken either at the reference date or, when the tenancy began
// later, at its start; modernisation increases in the period are added, and KappungsgrenzeProzent
// is applied. All figures arrive precomputed in e; this function only words them.
void Kappungsgrenze(TDokument& dok, const TMieterhoehungsergebnis& e, const TZahlenformat& f) {
  // KappungsgrenzeProzent is a whole number, so a value of 20 prints as "20 %" with no decimals,
  // unlike the output of Prozent.
  const std::string prozent = std::to_string(e.KappungsgrenzeProzent) + " %";
  std::string text =
      "Kappungsgrenze (§ 558 Abs. 3 BGB): Innerhalb von drei Jahren darf die Miete, abgesehen von "
      "Erhöhungen wegen Modernisierung, um höchstens " +
      prozent + " steigen. Stichtag ist der " + DatumFormatieren(e.KappungStichtag) +
      ", drei Jahre vor dem Wirksamwerden. ";
  if (e.MietbeginnNachStichtag)
    text += "Da Ihr Mietverhältnis erst am " + DatumFormatieren(e.Mietbeginn) +
            " begonnen hat, ist die Ausgangsmiete die Miete bei Mietbeginn: " +
            f.Betrag(e.Ausgangsmiete) + " Euro. ";
  else
    text += "Am Stichtag betrug die Miete " + f.Betrag(e.Ausgangsmiete) +
            " Euro; das ist die Ausgangsmiete. ";
  // The modernisation sentence and the matching part of the closing parenthesis both appear only
  // when ModernisierungImZeitraum is non-zero. The sentence names either the start of tenancy or
  // the reference date, to match the branch above.
  if (e.ModernisierungImZeitraum != 0)
    text += "Erhöhungen wegen Modernisierung seit " +
            std::string(e.MietbeginnNachStichtag ? "Mietbeginn" : "dem Stichtag") +
            " betragen zusammen " + f.Betrag(e.ModernisierungImZeitraum) +
            " Euro und kommen hinzu. ";
  text += "Die Kappungsgrenze liegt damit bei " + f.Betrag(e.Kappungsgrenzmiete) + " Euro (" +
          f.Betrag(e.Ausgangsmiete) + " Euro zuzüglich " + prozent + ", auf volle Cent abgerundet" +
          (e.ModernisierungImZeitraum != 0
               ? ", und " + f.Betrag(e.ModernisierungImZeitraum) + " Euro Modernisierung"
               : std::string()) +
          ").";
  dok.AbsatzNormal(text);
}

void Vergleichsmiete(TDokument& dok, const TMieterhoehungsergebnis& e, const TZahlenformat& f) {
  // The range paragraph needs both Spanne and SpanneMitte. Otherwise the text says no range
  // applies and that only the cap was checked.
  if (e.Spanne && e.SpanneMitte)
    dok.AbsatzNormal(
        "Mietspiegel: Die Gesamtmiete Ihrer Wohnung liegt in einer Spanne von " +
        f.Betrag(e.Spanne->Unten) + " bis " + f.Betrag(e.Spanne->Oben) +
        " Euro. Eine Miete über der Obergrenze von " + f.Betrag(e.Spanne->Oben) +
        " Euro ist nicht gerechtfertigt. Die Mitte der Spanne beträgt " + f.Betrag(*e.SpanneMitte) +
        " Euro; sie gilt für eine Wohnung, deren Merkmale nicht näher bekannt sind. Eine höhere "
        "Miete ist nur berechtigt, wenn die Merkmale Ihrer Wohnung sie entsprechend hoch in der "
        "Spanne einordnen.");
  else
    dok.AbsatzNormal(
        "Mietspiegel: Für Ihre Wohnung gibt der Mietspiegel keine Spanne an. Ob die verlangte "
        "Miete die ortsübliche Vergleichsmiete übersteigt, kann diese Prüfung daher nicht "
        "beurteilen; sie berücksichtigt nur die Kappungsgrenze.");
  // The parenthesis is chosen by e.Spanne alone. With a range, the allowed rent is described as
  // the smaller of the cap and the upper bound; without one, as the cap.
  dok.AbsatzNormal("Zulässig ist damit höchstens eine Miete von " + f.Betrag(e.ZulaessigeMiete) +
                   " Euro" +
                   (e.Spanne ? " (der kleinere Betrag aus Kappungsgrenze und Obergrenze der "
                               "Spanne)."
                             : " (die Kappungsgrenze)."));
}

// Writes the verdict for each of the five outcomes. The bold headline is red for Teilweise, Keine
// and Unwirksam. It is followed by a plain paragraph saying what to do and by when, using the
// consent deadline e.Zustimmung.Ende.
void Ergebnis(TDokument& dok, const TMieterhoehungsergebnis& e, const TZahlenformat& f) {
  const std::string verlangt = f.Betrag(e.VerlangteMiete) + " Euro";
  const std::string zulaessig = f.Betrag(e.ZulaessigeMiete) + " Euro";
  const std::string bis = DatumFormatieren(e.Zustimmung.Ende);
  switch (e.Ergebnis) {
    case TErhoehungsergebnis::Voll:
      dok.AbsatzFett("Ergebnis: Die verlangte Miete von " + verlangt +
                     " hält die Kappungsgrenze ein und liegt nicht über der Mitte der Spanne. Das "
                     "Verlangen ist voraussichtlich berechtigt.");
      dok.AbsatzNormal("Wenn Ihre Angaben zutreffen, sollten Sie bis zum " + bis +
                       " schriftlich zustimmen. Die neue Miete zahlen Sie dann ab dem " +
                       DatumFormatieren(e.WirksamAb) + ".");
      break;
    case TErhoehungsergebnis::Pruefen:
      // Without a midpoint, the sentence ends after the cap and says that the local comparison
      // rent cannot be checked.
      dok.AbsatzFett(
          "Ergebnis: Die verlangte Miete von " + verlangt + " hält die Kappungsgrenze ein" +
          (e.SpanneMitte ? " und liegt innerhalb der Spanne, aber über ihrer Mitte von " +
                               f.Betrag(*e.SpanneMitte) +
                               " Euro. Sie ist nur berechtigt, wenn die Merkmale Ihrer Wohnung "
                               "eine so hohe Einordnung tragen."
                         : ". Ohne Mietspanne lässt sich nicht prüfen, ob sie die ortsübliche "
                           "Vergleichsmiete einhält."));
      dok.AbsatzNormal(
          "Lassen Sie das Verlangen prüfen, bevor Sie zustimmen, am besten in der Beratung des "
          "Quartierbund e. V. Ihre Zustimmung muss bis zum " +
          bis + " vorliegen.");
      break;
    case TErhoehungsergebnis::Teilweise:
      dok.AbsatzFettRot("Ergebnis: Die verlangte Miete von " + verlangt +
                        " übersteigt die zulässige Miete von " + zulaessig + " um " +
                        f.Betrag(e.VerlangteMiete - e.ZulaessigeMiete) +
                        " Euro. Sie sollten nur teilweise zustimmen.");
      // The extra warning appears only when a midpoint exists and the allowed rent lies above it.
      dok.AbsatzNormal(
          "Stimmen Sie bis zum " + bis + " schriftlich einer Miete von höchstens " + zulaessig +
          " ab dem " + DatumFormatieren(e.WirksamAb) + " zu und lehnen Sie den Rest ab." +
          (e.SpanneMitte && e.ZulaessigeMiete > *e.SpanneMitte
               ? " Da dieser Betrag über der Mitte der Spanne liegt, lassen Sie vorher "
                 "prüfen, ob die Merkmale Ihrer Wohnung ihn rechtfertigen."
               : std::string()));
      break;
    case TErhoehungsergebnis::Keine:
      dok.AbsatzFettRot("Ergebnis: Die zulässige Miete von " + zulaessig +
                        " ist nicht höher als Ihre jetzige Miete von " + f.Betrag(e.JetzigeMiete) +
                        " Euro. Eine Erhöhung ist nicht berechtigt.");
      dok.AbsatzNormal(
          "Sie sollten nicht zustimmen. Teilen Sie Ihrem Vermieter am besten bis zum " + bis +
          " schriftlich mit, dass Sie die Zustimmung verweigern.");
      break;
    case TErhoehungsergebnis::Unwirksam:
      // No amounts are shown for an invalid demand, only the earliest date for a new one.
      dok.AbsatzFettRot(
          "Ergebnis: Das Erhöhungsverlangen ist unwirksam, weil es Ihnen vor Ablauf der "
          "Sperrfrist zugegangen ist.");
      dok.AbsatzNormal(
          "Sie müssen diesem Verlangen nicht zustimmen. Ein neues Verlangen darf Ihnen frühestens "
          "am " +
          DatumFormatieren(e.FruehesterZugang) + " zugehen.");
      break;
  }
}

// Fixed notes that are written after the verdict for every outcome.
void Hinweise(TDokument& dok) {
  dok.AbsatzNormal("Bitte beachten Sie:");
  dok.AbsatzNormal(
      "Eine Erhöhung auf die ortsübliche Vergleichsmiete (§ 558 BGB) ist ausgeschlossen, solange "
      "eine Staffel- oder Indexmiete vereinbart ist (§§ 557a, 557b BGB), wenn der Mietvertrag "
      "Erhöhungen ausschließt, und bei preisgebundenem Wohnraum (Sozialwohnung).");
  dok.AbsatzNormal(
      "Eine Kappungsgrenze von 15 % gilt nur, wenn eine Verordnung Ihres Landes sie für die Stadt "
      "festlegt; sonst beträgt sie 20 %.");
  dok.AbsatzNormal(
      "Alle Fristen richten sich nach dem Tag, an dem Ihnen das Verlangen zugegangen ist. Ein "
      "Brief, der erst spät am Abend in den Briefkasten gelangt, gilt als am nächsten Tag "
      "zugegangen.");
  dok.AbsatzNormal(
      "Schweigen ist keine Zustimmung. Wer die erhöhte Miete aber ohne Vorbehalt zahlt, stimmt "
      "damit unter Umständen stillschweigend zu.");
  dok.AbsatzNormal(
      "Die Form des Verlangens prüft diese Auswertung nicht: Textform, Erklärung aller Vermieter "
      "gegenüber allen Mietern und die Begründung (§ 558a BGB).");
  dok.AbsatzNormal(
      "Eine Sonderkündigung muss schriftlich erfolgen und kann nicht zurückgenommen werden.");
}

}  // namespace

// Writes the whole rent-increase section in a fixed order. For the Unwirksam outcome, the
// paragraphs on the effective date, the deadlines, the cap and the rent index are left out. The
// special-termination paragraph, the verdict and the notes still appear. angegebeneMiete is passed
// on to Mieten only.
void AbschnittMieterhoehung(TDokument& dok, const TMieterhoehungsergebnis& e,
                            const TZahlenformat& f, std::optional<TCent> angegebeneMiete) {
  // The empty paragraph separates this section from whatever dok already holds.
  dok.AbsatzNormal("");
  dok.AbsatzFett("Prüfung der Mieterhöhung");
  Mieten(dok, e, f, angegebeneMiete);
  Sperrfrist(dok, e);
  if (e.Ergebnis != TErhoehungsergebnis::Unwirksam) {
    Wirksamkeit(dok, e);
    Fristen(dok, e);
  }
  Sonderkuendigung(dok, e);
  if (e.Ergebnis != TErhoehungsergebnis::Unwirksam) {
    Kappungsgrenze(dok, e, f);
    Vergleichsmiete(dok, e, f);
  }
  Ergebnis(dok, e, f);
  Hinweise(dok);
  dok.AbsatzNormal(
      "Diese Prüfung ist eine Orientierungshilfe und keine Rechtsberatung. Bevor Sie antworten, "
      "lassen Sie sich bitte in der Mieterberatung des Quartierbund e. V. beraten.");
}

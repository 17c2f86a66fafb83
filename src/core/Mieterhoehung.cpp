/*
 * Reads, checks and computes a landlord's request to raise the rent. MieterhoehungLesen parses the
 * typed texts through a TFehlerliste, recording one message per unreadable field. Only when all
 * fields read does it run MieterhoehungPruefen for contradictions between fields.
 * MieterhoehungBerechnen runs those checks again and then derives the lock, the effective date,
 * the deadlines, the cap and the allowed rent. All amounts are whole cents held in TCent, and
 * messages name the field and row in field order. MieterhoehungAuswerten chains reading and
 * computing, using the range printed for an evaluation.
 */
#include "core/Mieterhoehung.h"

#include <algorithm>

#include "core/Zahlenformat.h"

namespace {

using namespace std::chrono;

// Rows count from 0 internally and are shown from 1; only the two change fields use the number.
std::string Feldname(TErhoehungsfeld feld, int zeile) {
  const std::string nummer = std::to_string(zeile + 1);
  switch (feld) {
    case TErhoehungsfeld::Mietbeginn: return "Mietbeginn";
    case TErhoehungsfeld::Anfangsmiete: return "Miete bei Mietbeginn";
    case TErhoehungsfeld::AenderungDatum: return "Datum der Änderung " + nummer;
    case TErhoehungsfeld::AenderungMiete: return "Neue Miete der Änderung " + nummer;
    case TErhoehungsfeld::Zugang: return "Zugang des Erhöhungsverlangens";
    case TErhoehungsfeld::VerlangteMiete: return "Verlangte Miete";
    case TErhoehungsfeld::VerlangtAb: return "Verlangt ab";
    case TErhoehungsfeld::SpanneUnten: return "Untergrenze der Mietspanne";
    case TErhoehungsfeld::SpanneOben: return "Obergrenze der Mietspanne";
    case TErhoehungsfeld::Kappungsgrenze: return "Kappungsgrenze";
  }
  return "";
}

// "(01.09.2025)"; built by appending, since GCC 12 warns wrongly about
// inserting into a temporary string at -O3.
std::string InKlammern(const TDatum& datum) {
  std::string text = "(";
  text += DatumFormatieren(datum);
  text += ')';
  return text;
}

// Collects input problems in the order reported; trenn_ is the decimal separator used for amounts
// and examples in the messages.
class TFehlerliste {
public:
  explicit TFehlerliste(char trenn) : trenn_(trenn) {}

  void Melden(TErhoehungsfeld feld, int zeile, const std::string& rest) {
    // Each message begins with the field's name in German quotation marks, followed by the
    // specific text.
    fehler_.push_back({feld, zeile, "„" + Feldname(feld, zeile) + "“ " + rest});
  }
  std::string Betrag(TCent cent) const { return BetragFormatieren(cent, trenn_) + " Euro"; }

  // An amount the calculation was handed: positive and within the largest amount.
  void BetragPruefen(TErhoehungsfeld feld, int zeile, TCent cent) {
    // Uses the same wording as BetragLesen below for non-positive and too large amounts, so typed
    // and passed-in amounts read alike.
    if (cent <= 0)
      Melden(feld, zeile, "muss größer als 0 sein.");
    else if (cent > kHoechstbetrag)
      Melden(feld, zeile, "ist zu groß; höchstens " + Betrag(kHoechstbetrag) + " sind möglich.");
  }

  // A text the tenant typed, for a required amount.
  std::optional<TCent> BetragLesen(TErhoehungsfeld feld, int zeile, const std::string& text) {
    // The global qualifier selects the free parser rather than this member function.
    const TBetrag betrag = ::BetragLesen(text, trenn_);
    switch (betrag.Befund) {
      case TBetragsbefund::Gueltig: return betrag.Cent;
      case TBetragsbefund::OhneAngabe: Melden(feld, zeile, "fehlt."); break;
      case TBetragsbefund::KeineZahl:
        Melden(feld, zeile,
               std::string("ist keine Zahl. Schreiben Sie den Betrag in Euro, zum Beispiel „600") +
                   trenn_ + "00“.");
        break;
      case TBetragsbefund::NichtPositiv: Melden(feld, zeile, "muss größer als 0 sein."); break;
      case TBetragsbefund::ZuVieleNachkommastellen:
        Melden(feld, zeile, "darf höchstens zwei Nachkommastellen haben.");
        break;
      case TBetragsbefund::ZuGross:
        Melden(feld, zeile, "ist zu groß; höchstens " + Betrag(kHoechstbetrag) + " sind möglich.");
        break;
    }
    return std::nullopt;
  }

  std::optional<TDatum> DatumLesen(TErhoehungsfeld feld, int zeile, const std::string& text) {
    // A blanks-only text is reported as missing, not as an invalid date.
    if (text.find_first_not_of(' ') == std::string::npos) {
      Melden(feld, zeile, "fehlt.");
      return std::nullopt;
    }
    const std::optional<TDatum> datum = ::DatumLesen(text);
    if (!datum) Melden(feld, zeile, kKeinDatum);
    return datum;
  }

  static constexpr const char* kKeinDatum =
      "ist kein gültiges Datum. Schreiben Sie es als TT.MM.JJJJ, zum Beispiel „01.09.2025“.";

  size_t Anzahl() const { return fehler_.size(); }
  // Rvalue-qualified so that it moves the list out; callers use std::move(f).Fehler().
  std::vector<TEingabefehler> Fehler() && { return std::move(fehler_); }

private:
  char trenn_;
  std::vector<TEingabefehler> fehler_;
};

// The rent owed on `tag`, the changes sorted by date.
TCent MieteAm(const TMieterhoehungsangaben& a, TDatum tag) {
  // Relies on sorted changes: the last change dated on or before tag wins, and a change dated
  // exactly on tag already counts; for example, start 500 and a change to 550 on 01.03 give 550 on
  // 01.03.
  TCent miete = a.Anfangsmiete;
  for (const TMietaenderung& c : a.Aenderungen)
    if (c.Datum <= tag) miete = c.Miete;
  return miete;
}

}  // namespace

std::vector<TEingabefehler> MieterhoehungPruefen(const TMieterhoehungsangaben& a,
                                                 char dezimaltrennzeichen) {
  TFehlerliste f(dezimaltrennzeichen);
  using F = TErhoehungsfeld;
  const auto datumGueltig = [&](TErhoehungsfeld feld, int zeile, TDatum d) {
    // Accepts only real calendar dates in the years 1 to 9999.
    if (!d.ok() || d.year() < year{1} || d.year() > year{9999}) {
      f.Melden(feld, zeile, TFehlerliste::kKeinDatum);
      return false;
    }
    return true;
  };
  const bool beginnGueltig = datumGueltig(F::Mietbeginn, -1, a.Mietbeginn);
  f.BetragPruefen(F::Anfangsmiete, -1, a.Anfangsmiete);
  // Only ok() is checked here, because the Zugang field itself is reported further down, in field
  // order.
  const bool zugangGueltig = a.Zugang.ok();
  for (size_t n = 0; n < a.Aenderungen.size(); ++n) {
    const TMietaenderung& c = a.Aenderungen[n];
    const int zeile = static_cast<int>(n);
    if (datumGueltig(F::AenderungDatum, zeile, c.Datum)) {
      // Only the first change is compared with the start; each later one is compared with its
      // predecessor, so the chain keeps every change after the start. The else-if chain gives at
      // most one date message per row.
      if (n == 0 && beginnGueltig && c.Datum <= a.Mietbeginn)
        f.Melden(F::AenderungDatum, zeile,
                 InKlammern(c.Datum) + " muss nach dem Mietbeginn (" +
                     DatumFormatieren(a.Mietbeginn) + ") liegen.");
      else if (n > 0 && a.Aenderungen[n - 1].Datum.ok() && c.Datum <= a.Aenderungen[n - 1].Datum)
        f.Melden(F::AenderungDatum, zeile,
                 InKlammern(c.Datum) + " muss nach dem Datum der vorigen Änderung (" +
                     DatumFormatieren(a.Aenderungen[n - 1].Datum) + ") liegen.");
      else if (zugangGueltig && c.Datum > a.Zugang)
        f.Melden(F::AenderungDatum, zeile,
                 InKlammern(c.Datum) + " liegt nach dem Zugang des Erhöhungsverlangens (" +
                     DatumFormatieren(a.Zugang) + "); es zählen nur Änderungen bis zum Zugang.");
    }
    f.BetragPruefen(F::AenderungMiete, zeile, c.Miete);
  }
  if (datumGueltig(F::Zugang, -1, a.Zugang) && beginnGueltig && a.Zugang < a.Mietbeginn)
    f.Melden(F::Zugang, -1,
             InKlammern(a.Zugang) + " liegt vor dem Mietbeginn (" + DatumFormatieren(a.Mietbeginn) +
                 ").");
  // The comparison with the current rent runs only when the requested amount passed its own check
  // and the receipt date can index the changes.
  const size_t vorBetrag = f.Anzahl();
  f.BetragPruefen(F::VerlangteMiete, -1, a.VerlangteMiete);
  if (f.Anzahl() == vorBetrag && zugangGueltig) {
    const TCent jetzige = MieteAm(a, a.Zugang);
    if (a.VerlangteMiete <= jetzige)
      f.Melden(F::VerlangteMiete, -1,
               "(" + f.Betrag(a.VerlangteMiete) + ") muss höher sein als die jetzige Miete (" +
                   f.Betrag(jetzige) + ").");
  }
  // An absent VerlangtAb is never checked; when present it must be valid and after the receipt.
  if (a.VerlangtAb && datumGueltig(F::VerlangtAb, -1, *a.VerlangtAb) && zugangGueltig &&
      *a.VerlangtAb <= a.Zugang)
    f.Melden(F::VerlangtAb, -1,
             InKlammern(*a.VerlangtAb) + " muss nach dem Zugang des Erhöhungsverlangens (" +
                 DatumFormatieren(a.Zugang) + ") liegen.");
  if (a.Spanne) {
    const size_t vorSpanne = f.Anzahl();
    f.BetragPruefen(F::SpanneUnten, -1, a.Spanne->Unten);
    f.BetragPruefen(F::SpanneOben, -1, a.Spanne->Oben);
    // The bounds are compared only when both passed their own checks; equal bounds are accepted.
    if (f.Anzahl() == vorSpanne && a.Spanne->Unten > a.Spanne->Oben)
      f.Melden(F::SpanneUnten, -1,
               "(" + f.Betrag(a.Spanne->Unten) + ") liegt über der Obergrenze (" +
                   f.Betrag(a.Spanne->Oben) + ").");
  }
  if (a.KappungsgrenzeProzent != 15 && a.KappungsgrenzeProzent != 20)
    f.Melden(F::Kappungsgrenze, -1, "muss 15 oder 20 Prozent betragen.");
  return std::move(f).Fehler();
}

TMieterhoehungBerechnet MieterhoehungBerechnen(const TMieterhoehungsangaben& a,
                                               char dezimaltrennzeichen) {
  std::vector<TEingabefehler> fehler = MieterhoehungPruefen(a, dezimaltrennzeichen);
  // Any problem returns the list in the variant and no figures are computed.
  if (!fehler.empty()) return fehler;
  TMieterhoehungsergebnis e;
  e.JetzigeMiete = MieteAm(a, a.Zugang);
  e.VerlangteMiete = a.VerlangteMiete;
  e.Mietbeginn = a.Mietbeginn;
  e.Zugang = a.Zugang;
  e.VerlangtAb = a.VerlangtAb;

  // Only increases under § 558 and agreed ones start the lock and the wait
  // anew (§ 558 Abs. 1 S. 3).
  e.LetzteFestsetzung = a.Mietbeginn;
  // Modernisations and reductions leave LetzteFestsetzung unchanged; the last Erhoehung in list
  // order sets it.
  for (const TMietaenderung& c : a.Aenderungen)
    if (c.Art == TAenderungsart::Erhoehung) e.LetzteFestsetzung = c.Datum;
  e.FruehesterZugang = MonateAddieren(e.LetzteFestsetzung, 12, TFehlenderTag::ErsterDesFolgemonats);
  // A receipt exactly on FruehesterZugang keeps the lock.
  e.SperrfristEingehalten = a.Zugang >= e.FruehesterZugang;

  // On equal dates the receipt, then the landlord's date, count as the reason:
  // the 15-month wait only decides when it alone moves the date.
  const year_month monatZugang = a.Zugang.year() / a.Zugang.month();
  // Receipt 15.05.2025 gives monatZugang 2025-05, so WirksamAb starts at 01.08.2025.
  e.WirksamAb = TDatum{(monatZugang + months{3}) / day{1}};
  e.WirksamAbGrund = TWirksamkeitsgrund::Zugang;
  // Strictly later only, so a landlord's date equal to the computed one keeps the reason Zugang.
  if (a.VerlangtAb && *a.VerlangtAb > e.WirksamAb) {
    e.WirksamAb = *a.VerlangtAb;
    e.WirksamAbGrund = TWirksamkeitsgrund::VerlangtAb;
  }
  e.WartefristEnde = MonateAddieren(e.LetzteFestsetzung, 15, TFehlenderTag::ErsterDesFolgemonats);
  if (e.WartefristEnde > e.WirksamAb) {
    e.WirksamAb = e.WartefristEnde;
    e.WirksamAbGrund = TWirksamkeitsgrund::Wartefrist;
  }

  // Last day of the second month after receipt: 15.05.2025 gives 31.07.2025.
  const TDatum zustimmung = Monatsletzter(monatZugang + months{2});
  e.Zustimmung = {zustimmung, NaechsterWerktag(zustimmung)};
  // When the consent deadline was moved, the action deadline runs three months from the moved end;
  // otherwise it is the last day of the fifth month, 31.10.2025 in the example.
  const TDatum klage = e.Zustimmung.Verschoben()
                           ? MonateAddieren(e.Zustimmung.Ende, 3, TFehlenderTag::Monatsletzter)
                           : Monatsletzter(monatZugang + months{5});
  e.Klage = {klage, NaechsterWerktag(klage)};
  e.KuendigungBis = zustimmung;
  // The last day of the fourth month after receipt, 30.09.2025 for a receipt in May 2025.
  e.MietendeBeiKuendigung = Monatsletzter(monatZugang + months{4});

  // The cap looks back 36 months from the effective date.
  e.KappungStichtag = MonateAddieren(e.WirksamAb, -36, TFehlenderTag::Monatsletzter);
  // A tenancy starting on or after the reference day uses the starting rent as base; otherwise the
  // rent in force on that day is the base.
  e.MietbeginnNachStichtag = a.Mietbeginn >= e.KappungStichtag;
  e.Ausgangsmiete = e.MietbeginnNachStichtag ? a.Anfangsmiete : MieteAm(a, e.KappungStichtag);
  e.KappungsgrenzeProzent = a.KappungsgrenzeProzent;
  // vorher follows every change, so each modernisation adds only its own step: 500 raised by a
  // modernisation to 560 adds 60.
  TCent vorher = a.Anfangsmiete;
  for (const TMietaenderung& c : a.Aenderungen) {
    // Every change lies after the start, so "after the reference day" covers
    // the younger tenancy too.
    if (c.Art == TAenderungsart::Modernisierung && c.Datum > e.KappungStichtag &&
        c.Datum <= e.WirksamAb)
      e.ModernisierungImZeitraum += c.Miete - vorher;
    vorher = c.Miete;
  }
  // Integer division truncates to whole cents: 51 234 × 115 / 100 gives 58 919.
  e.Kappungsgrenzmiete =
      e.Ausgangsmiete * (100 + a.KappungsgrenzeProzent) / 100 + e.ModernisierungImZeitraum;

  e.Spanne = a.Spanne;
  e.ZulaessigeMiete = e.Kappungsgrenzmiete;
  if (a.Spanne) {
    // The middle is truncated to whole cents: bounds 101 and 102 give 101.
    e.SpanneMitte = (a.Spanne->Unten + a.Spanne->Oben) / 2;
    // The allowed rent is the lower of the cap and the range's upper bound; without a range the
    // cap alone applies.
    e.ZulaessigeMiete = std::min(e.Kappungsgrenzmiete, a.Spanne->Oben);
  }

  // The order decides: the lock comes before every amount test. Without a range, an admissible
  // request ends in Pruefen, never Voll.
  if (!e.SperrfristEingehalten)
    e.Ergebnis = TErhoehungsergebnis::Unwirksam;
  else if (e.ZulaessigeMiete <= e.JetzigeMiete)
    e.Ergebnis = TErhoehungsergebnis::Keine;
  else if (e.VerlangteMiete > e.ZulaessigeMiete)
    e.Ergebnis = TErhoehungsergebnis::Teilweise;
  else if (e.SpanneMitte && e.VerlangteMiete <= *e.SpanneMitte)
    e.Ergebnis = TErhoehungsergebnis::Voll;
  else
    e.Ergebnis = TErhoehungsergebnis::Pruefen;
  return e;
}

TMieterhoehungGelesen MieterhoehungLesen(const TMieterhoehungstexte& t,
                                         const std::optional<TGesamtspanne>& spanne,
                                         char dezimaltrennzeichen) {
  TFehlerliste f(dezimaltrennzeichen);
  using F = TErhoehungsfeld;
  TMieterhoehungsangaben a;
  // Fields are read in field order, so the messages come out in that order.
  const auto beginn = f.DatumLesen(F::Mietbeginn, -1, t.Mietbeginn);
  const auto anfangsmiete = f.BetragLesen(F::Anfangsmiete, -1, t.Anfangsmiete);
  if (beginn) a.Mietbeginn = *beginn;
  if (anfangsmiete) a.Anfangsmiete = *anfangsmiete;
  for (size_t n = 0; n < t.Aenderungen.size(); ++n) {
    const int zeile = static_cast<int>(n);
    const auto datum = f.DatumLesen(F::AenderungDatum, zeile, t.Aenderungen[n].Datum);
    const auto miete = f.BetragLesen(F::AenderungMiete, zeile, t.Aenderungen[n].Miete);
    // An unreadable row still gets a placeholder date and 0, so the row indices stay aligned; the
    // early return below keeps these placeholders from being checked.
    a.Aenderungen.push_back({datum.value_or(TDatum{}), miete.value_or(0), t.Aenderungen[n].Art});
  }
  const auto zugang = f.DatumLesen(F::Zugang, -1, t.Zugang);
  if (zugang) a.Zugang = *zugang;
  const auto verlangt = f.BetragLesen(F::VerlangteMiete, -1, t.VerlangteMiete);
  if (verlangt) a.VerlangteMiete = *verlangt;
  // A blanks-only text leaves VerlangtAb empty. A text that does not read records a problem, and
  // the empty result it returns is stored.
  if (t.VerlangtAb.find_first_not_of(' ') != std::string::npos)
    a.VerlangtAb = f.DatumLesen(F::VerlangtAb, -1, t.VerlangtAb);
  a.Spanne = spanne;
  a.KappungsgrenzeProzent = t.KappungsgrenzeProzent;
  // Reading problems alone are returned; the comparisons between fields wait until every field
  // reads.
  if (f.Anzahl() > 0) return std::move(f).Fehler();
  std::vector<TEingabefehler> fehler = MieterhoehungPruefen(a, dezimaltrennzeichen);
  if (!fehler.empty()) return fehler;
  return a;
}

// Formats each total with a point and reads it back as an amount, so the cents match the printed
// figures; a bound that does not read as a valid amount gives none.
std::optional<TGesamtspanne> GedruckteGesamtspanne(const TAuswertung& auswertung) {
  if (!auswertung.Ergebnis) return std::nullopt;
  const TZahlenformat punkt{'.'};
  const TBetrag unten = BetragLesen(punkt.Zahl(auswertung.Ergebnis->GesamtUnten), '.');
  const TBetrag oben = BetragLesen(punkt.Zahl(auswertung.Ergebnis->GesamtOben), '.');
  if (unten.Befund != TBetragsbefund::Gueltig || oben.Befund != TBetragsbefund::Gueltig)
    return std::nullopt;
  return TGesamtspanne{unten.Cent, oben.Cent};
}

// Doubling then halving with +1 rounds half up: 540,00 to 580,68 gives 4 068 × 20 000 / 54 000 = 1
// 506, then (1 506 + 1) / 2 = 753, that is 7,53 %.
std::int64_t ErhoehungHundertstelProzent(const TMieterhoehungsergebnis& e) {
  // A non-positive current rent gives 0, which also avoids dividing by zero.
  if (e.JetzigeMiete <= 0) return 0;
  return ((e.VerlangteMiete - e.JetzigeMiete) * 20'000 / e.JetzigeMiete + 1) / 2;
}

TMieterhoehungBerechnet MieterhoehungAuswerten(const TMieterhoehungstexte& texte,
                                               const TAuswertung& auswertung,
                                               char dezimaltrennzeichen) {
  TMieterhoehungGelesen gelesen =
      MieterhoehungLesen(texte, GedruckteGesamtspanne(auswertung), dezimaltrennzeichen);
  // Reading problems are passed on unchanged, and the calculation is skipped.
  if (auto* fehler = std::get_if<std::vector<TEingabefehler>>(&gelesen)) return std::move(*fehler);
  return MieterhoehungBerechnen(std::get<TMieterhoehungsangaben>(gelesen), dezimaltrennzeichen);
}

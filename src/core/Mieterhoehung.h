// The check of a landlord's request to raise the rent to the comparative rent (§§ 558-561 BGB).
#pragma once

// How the layers use it:
//   1. Collect the typed texts in a TMieterhoehungstexte and read them with
//      MieterhoehungLesen (or fill TMieterhoehungsangaben directly);
//      GedruckteGesamtspanne gives the range of a computed evaluation.
//   2. MieterhoehungBerechnen checks the figures against each other and
//      computes every date and amount; both steps name the field at fault.
//   3. AbschnittMieterhoehung (Auswertung.h) writes the section,
//      MieterhoehungAlsJson (Jsonausgabe.h) the JSON object.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/Berechnung.h"
#include "core/Datum.h"
#include "core/Geldbetrag.h"

enum class TAenderungsart {
  Erhoehung,       // an increase under § 558 or any agreed increase
  Modernisierung,  // an increase under §§ 559-559b, or agreed for a modernisation
  Senkung          // an agreed lower rent (not a reduction for defects)
};

// A change of the monthly net cold rent: from `Datum` on it is `Miete`.
struct TMietaenderung {
  TDatum Datum;
  TCent Miete = 0;
  TAenderungsart Art = TAenderungsart::Erhoehung;

  bool operator==(const TMietaenderung&) const = default;
};

// The evaluation's total range as printed, in cents.
struct TGesamtspanne {
  TCent Unten = 0;
  TCent Oben = 0;

  bool operator==(const TGesamtspanne&) const = default;
};

struct TMieterhoehungsangaben {
  TDatum Mietbeginn;  // the day rent was first owed
  TCent Anfangsmiete = 0;
  std::vector<TMietaenderung> Aenderungen;  // strictly increasing, after the start
  TDatum Zugang;                            // the day the request reached the tenant
  TCent VerlangteMiete = 0;
  std::optional<TDatum> VerlangtAb;     // the date in the letter, if any
  std::optional<TGesamtspanne> Spanne;  // none: the rent table has no range
  int KappungsgrenzeProzent = 20;       // 15 or 20

  bool operator==(const TMieterhoehungsangaben&) const = default;
};

// The fields a dialog shows; Zeile counts the rows of the change list from 0.
enum class TErhoehungsfeld {
  Mietbeginn,
  Anfangsmiete,
  AenderungDatum,
  AenderungMiete,
  Zugang,
  VerlangteMiete,
  VerlangtAb,
  SpanneUnten,
  SpanneOben,
  Kappungsgrenze
};

struct TEingabefehler {
  TErhoehungsfeld Feld;
  int Zeile = -1;       // the row with AenderungDatum and AenderungMiete, else -1
  std::string Meldung;  // German, names the field

  bool operator==(const TEingabefehler&) const = default;
};

// Which of the three dates set the effective date.
enum class TWirksamkeitsgrund {
  Zugang,      // the start of the third month after the receipt
  Wartefrist,  // 15 months after the last fixing
  VerlangtAb   // the date the landlord asked for
};

enum class TErhoehungsergebnis {
  Voll,       // within the cap, not above the middle of the range
  Pruefen,    // within cap and range, above its middle or without a range
  Teilweise,  // above the allowed rent: agree up to it at most
  Keine,      // the allowed rent is not above the current one
  Unwirksam   // received before the one-year lock ran out
};

// A deadline as computed and after moving it past a weekend or public holiday.
struct TFrist {
  TDatum Rechnerisch;
  TDatum Ende;

  bool Verschoben() const { return Ende != Rechnerisch; }
  bool operator==(const TFrist&) const = default;
};

struct TMieterhoehungsergebnis {
  TCent JetzigeMiete = 0;  // in force on the day of receipt
  TCent VerlangteMiete = 0;
  TDatum Mietbeginn;
  TDatum Zugang;

  TDatum LetzteFestsetzung;
  TDatum FruehesterZugang;
  bool SperrfristEingehalten = false;

  TDatum WirksamAb;
  TWirksamkeitsgrund WirksamAbGrund = TWirksamkeitsgrund::Zugang;
  TDatum WartefristEnde;  // the last fixing plus 15 months
  std::optional<TDatum> VerlangtAb;

  TFrist Zustimmung;
  TFrist Klage;
  TDatum KuendigungBis;  // not moved, so that the tenant never acts too late
  TDatum MietendeBeiKuendigung;

  TDatum KappungStichtag;
  bool MietbeginnNachStichtag = false;  // the base is then the starting rent
  TCent Ausgangsmiete = 0;
  int KappungsgrenzeProzent = 20;
  TCent ModernisierungImZeitraum = 0;
  TCent Kappungsgrenzmiete = 0;

  std::optional<TGesamtspanne> Spanne;
  std::optional<TCent> SpanneMitte;
  TCent ZulaessigeMiete = 0;

  TErhoehungsergebnis Ergebnis = TErhoehungsergebnis::Unwirksam;

  bool operator==(const TMieterhoehungsergebnis&) const = default;
};

// Every figure that contradicts another, in the order of the fields; empty
// when the figures can be checked. Amounts in the messages use the separator.
std::vector<TEingabefehler> MieterhoehungPruefen(const TMieterhoehungsangaben& angaben,
                                                 char dezimaltrennzeichen = ',');

using TMieterhoehungBerechnet = std::variant<TMieterhoehungsergebnis, std::vector<TEingabefehler>>;

// The whole check; the problems of MieterhoehungPruefen instead when there are any.
TMieterhoehungBerechnet MieterhoehungBerechnen(const TMieterhoehungsangaben& angaben,
                                               char dezimaltrennzeichen = ',');

// The answers as typed.
struct TMietaenderungstext {
  std::string Datum;
  std::string Miete;
  TAenderungsart Art = TAenderungsart::Erhoehung;
};

struct TMieterhoehungstexte {
  std::string Mietbeginn;
  std::string Anfangsmiete;
  std::vector<TMietaenderungstext> Aenderungen;
  std::string Zugang;
  std::string VerlangteMiete;
  std::string VerlangtAb;  // blanks only: not given
  int KappungsgrenzeProzent = 20;
};

using TMieterhoehungGelesen = std::variant<TMieterhoehungsangaben, std::vector<TEingabefehler>>;

// Reads dates (TT.MM.JJJJ or JJJJ-MM-TT) and amounts (with the separator,
// whole cents) and then checks them with MieterhoehungPruefen. Each field
// that does not read gives one problem; the figures are compared only when
// all of them read.
TMieterhoehungGelesen MieterhoehungLesen(const TMieterhoehungstexte& texte,
                                         const std::optional<TGesamtspanne>& spanne,
                                         char dezimaltrennzeichen);

// Reads the typed texts against the printed range of a computed evaluation and
// computes the check: what the tool, the report form and the web server need.
TMieterhoehungBerechnet MieterhoehungAuswerten(const TMieterhoehungstexte& texte,
                                               const TAuswertung& auswertung,
                                               char dezimaltrennzeichen);

// The total range of a computed evaluation in cents, as the document prints
// it; none when the index has no values or a bound is not a positive amount.
std::optional<TGesamtspanne> GedruckteGesamtspanne(const TAuswertung& auswertung);

// The increase from the current to the requested rent in hundredths of a
// percent, rounded half up: 753 for 7,53 %.
std::int64_t ErhoehungHundertstelProzent(const TMieterhoehungsergebnis& ergebnis);

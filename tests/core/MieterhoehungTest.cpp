// The check of a rent increase: its rules' edges through the calculation, the
// worked example whole, bad input, the section and the JSON object.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Auswertung.h"
#include "core/Jsonausgabe.h"
#include "core/Mieterhoehung.h"

namespace {

using Art = TAenderungsart;

// A date that cannot be parsed is recorded as a failure, and the default TDatum is returned so the
// case still runs to its own checks.
TDatum D(const char* text) {
  const auto datum = DatumLesen(text);
  EXPECT_TRUE(datum.has_value()) << text;
  return datum.value_or(TDatum{});
}

// Formats dates as "dd.mm.yyyy", so that expectations can be written as plain strings.
std::string T(TDatum datum) { return DatumFormatieren(datum); }

TMietaenderung A(const char* datum, TCent miete, Art art) { return {D(datum), miete, art}; }

// The worked example: start 1 Sep 2022 at 480,00, an increase to 528,00 from
// 1 Mar 2024, a modernisation to 558,00 from 1 Jan 2025, 600,00 asked on
// 10 Jun 2025, the range 520,00 to 594,00, the cap at 15 %.
TMieterhoehungsangaben Beispiel() {
  // The fields set here are exactly the ones RechenbeispielAusTexten expects MieterhoehungLesen to
  // produce from the texts, spanne included.
  TMieterhoehungsangaben a;
  a.Mietbeginn = D("01.09.2022");
  a.Anfangsmiete = 48000;
  a.Aenderungen = {A("01.03.2024", 52800, Art::Erhoehung),
                   A("01.01.2025", 55800, Art::Modernisierung)};
  a.Zugang = D("10.06.2025");
  a.VerlangteMiete = 60000;
  // Amounts are in cents: 52000 is 520,00.
  a.Spanne = TGesamtspanne{52000, 59400};
  a.KappungsgrenzeProzent = 15;
  return a;
}

// Unwraps the variant. When the input is refused, the first message is reported and a default
// result is returned, so the later EXPECTs fail visibly instead of crashing.
TMieterhoehungsergebnis Berechnet(const TMieterhoehungsangaben& a) {
  const TMieterhoehungBerechnet r = MieterhoehungBerechnen(a);
  if (const auto* fehler = std::get_if<std::vector<TEingabefehler>>(&r)) {
    ADD_FAILURE() << "refused: " << (fehler->empty() ? "" : fehler->front().Meldung);
    return {};
  }
  return std::get<TMieterhoehungsergebnis>(r);
}

// A tenancy since 1960 at 500,00 with the given changes and receipt, 1000,00 asked.
TMieterhoehungsangaben Verlauf(std::vector<TMietaenderung> aenderungen, const char* zugang) {
  // A start in 1960 keeps the tenancy's start out of the lock and wait rules, so only the given
  // changes count. The percentage is left unset; the expectations that use this helper
  // (500,00→600,00 and 600,00→720,00) match 20 %.
  TMieterhoehungsangaben a;
  a.Mietbeginn = D("01.01.1960");
  a.Anfangsmiete = 50000;
  a.Aenderungen = std::move(aenderungen);
  a.Zugang = D(zugang);
  a.VerlangteMiete = 100000;
  return a;
}

}  // namespace

// Trace: the current rent is 558,00 and the last increase was 01.03.2024, so the earliest receipt
// is 01.03.2025. Receipt on 10.06.2025 gives the third month, 01.09.2025, which beats the wait end
// 01.06.2025. Consent runs to 31.08.2025, a Sunday, so it moves to 01.09.2025. The cap is
// 480,00×1,15=552,00 plus the modernisation's 30,00, which is 582,00. The middle is
// (520+594)/2=557,00.
TEST(Mieterhoehung, RechenbeispielGanz) {
  const TMieterhoehungsergebnis e = Berechnet(Beispiel());
  EXPECT_EQ(e.JetzigeMiete, 55800);
  EXPECT_EQ(e.VerlangteMiete, 60000);
  EXPECT_EQ(T(e.LetzteFestsetzung), "01.03.2024");
  EXPECT_EQ(T(e.FruehesterZugang), "01.03.2025");
  EXPECT_TRUE(e.SperrfristEingehalten);
  EXPECT_EQ(T(e.WirksamAb), "01.09.2025");
  EXPECT_EQ(e.WirksamAbGrund, TWirksamkeitsgrund::Zugang);
  EXPECT_EQ(T(e.WartefristEnde), "01.06.2025");
  EXPECT_EQ(T(e.Zustimmung.Rechnerisch), "31.08.2025");
  EXPECT_EQ(T(e.Zustimmung.Ende), "01.09.2025");
  EXPECT_TRUE(e.Zustimmung.Verschoben());
  EXPECT_EQ(T(e.Klage.Ende), "01.12.2025");
  EXPECT_FALSE(e.Klage.Verschoben());
  EXPECT_EQ(T(e.KuendigungBis), "31.08.2025");
  EXPECT_EQ(T(e.MietendeBeiKuendigung), "31.10.2025");
  EXPECT_EQ(T(e.KappungStichtag), "01.09.2022");
  EXPECT_TRUE(e.MietbeginnNachStichtag);
  EXPECT_EQ(e.Ausgangsmiete, 48000);
  EXPECT_EQ(e.KappungsgrenzeProzent, 15);
  EXPECT_EQ(e.ModernisierungImZeitraum, 3000);
  EXPECT_EQ(e.Kappungsgrenzmiete, 58200);
  EXPECT_EQ(e.SpanneMitte, std::optional<TCent>(55700));
  EXPECT_EQ(e.ZulaessigeMiete, 58200);
  EXPECT_EQ(e.Ergebnis, TErhoehungsergebnis::Teilweise);
  // The value is a percentage in hundredths, rounded from 7,5268 to 753.
  EXPECT_EQ(ErhoehungHundertstelProzent(e), 753);  // 42 / 558 = 7,5268 %
}

// The reader accepts ISO dates, dates without leading zeros, whole euros, one decimal and
// surrounding spaces. It must give exactly the typed example.
TEST(Mieterhoehung, RechenbeispielAusTexten) {
  TMieterhoehungstexte t;
  t.Mietbeginn = "01.09.2022";
  t.Anfangsmiete = "480,00";
  t.Aenderungen = {{"2024-03-01", "528", Art::Erhoehung},
                   {"1.1.2025", "558,0", Art::Modernisierung}};
  t.Zugang = " 10.06.2025 ";
  t.VerlangteMiete = "600,00";
  t.KappungsgrenzeProzent = 15;
  const TMieterhoehungGelesen g = MieterhoehungLesen(t, TGesamtspanne{52000, 59400}, ',');
  ASSERT_TRUE(std::holds_alternative<TMieterhoehungsangaben>(g));
  EXPECT_EQ(std::get<TMieterhoehungsangaben>(g), Beispiel());
}

// The lock year runs from the last increase only. The cases pin the border day and a 29 February
// whose anniversary falls on 1 March. They show that modernisations and lowerings do not restart
// the lock, but an increase after a modernisation does.
TEST(Mieterhoehung, SperrfristAbDerLetztenFestsetzung) {
  struct Fall {
    const char* name;
    std::vector<TMietaenderung> aenderungen;
    const char* zugang;
    const char* letzteFestsetzung;
    const char* fruehesterZugang;
    bool eingehalten;
  };
  const Fall faelle[] = {
      {"TagVorDemJahrestag",
       {A("01.03.2024", 55000, Art::Erhoehung)},
       "28.02.2025",
       "01.03.2024",
       "01.03.2025",
       false},
      {"AmJahrestag",
       {A("01.03.2024", 55000, Art::Erhoehung)},
       "01.03.2025",
       "01.03.2024",
       "01.03.2025",
       true},
      {"NeunundzwanzigsterFebruarVorher",
       {A("29.02.2024", 55000, Art::Erhoehung)},
       "28.02.2025",
       "29.02.2024",
       "01.03.2025",
       false},
      {"NeunundzwanzigsterFebruarAmErstenMaerz",
       {A("29.02.2024", 55000, Art::Erhoehung)},
       "01.03.2025",
       "29.02.2024",
       "01.03.2025",
       true},
      {"ModernisierungZaehltNicht",
       {A("01.03.2023", 55000, Art::Erhoehung), A("01.03.2025", 60000, Art::Modernisierung)},
       "10.03.2025",
       "01.03.2023",
       "01.03.2024",
       true},
      {"SenkungZaehltNicht",
       {A("01.03.2023", 55000, Art::Erhoehung), A("01.01.2025", 52000, Art::Senkung)},
       "10.01.2025",
       "01.03.2023",
       "01.03.2024",
       true},
      {"ErhoehungNachModernisierung",
       {A("01.03.2023", 55000, Art::Modernisierung), A("01.06.2024", 58000, Art::Erhoehung)},
       "31.05.2025",
       "01.06.2024",
       "01.06.2025",
       false},
      {"NurMietbeginn", {}, "10.06.2025", "01.01.1960", "01.01.1961", true},
  };
  // An increase is Unwirksam exactly when the lock is broken, in every case here.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto e = Berechnet(Verlauf(f.aenderungen, f.zugang));
    EXPECT_EQ(T(e.LetzteFestsetzung), f.letzteFestsetzung);
    EXPECT_EQ(T(e.FruehesterZugang), f.fruehesterZugang);
    EXPECT_EQ(e.SperrfristEingehalten, f.eingehalten);
    EXPECT_EQ(e.Ergebnis == TErhoehungsergebnis::Unwirksam, !f.eingehalten);
  }
}

// A young tenancy's lock runs from the start: 14.06.2025 is one day too early. On 15.06.2025 the
// wait end (15.06.2024 + 15 months) is 15.09.2025, later than the receipt rule's 01.09.2025, so
// the wait decides.
TEST(Mieterhoehung, JungesMietverhaeltnisSperrfristAbMietbeginn) {
  TMieterhoehungsangaben a = Verlauf({}, "14.06.2025");
  a.Mietbeginn = D("15.06.2024");
  EXPECT_EQ(Berechnet(a).Ergebnis, TErhoehungsergebnis::Unwirksam);
  a.Zugang = D("15.06.2025");
  const auto e = Berechnet(a);
  EXPECT_TRUE(e.SperrfristEingehalten);
  EXPECT_EQ(T(e.WirksamAb), "15.09.2025");  // 15 months after the start
  EXPECT_EQ(e.WirksamAbGrund, TWirksamkeitsgrund::Wartefrist);
}

// A later requested start does not count toward the lock; only the receipt date is tested against
// it.
TEST(Mieterhoehung, EinSpaeteresVerlangtAbRettetKeinVerfruehtesVerlangen) {
  TMieterhoehungsangaben a = Beispiel();
  a.Zugang = D("28.02.2025");
  a.VerlangtAb = D("01.06.2026");
  const auto e = Berechnet(a);
  EXPECT_FALSE(e.SperrfristEingehalten);
  EXPECT_EQ(e.Ergebnis, TErhoehungsergebnis::Unwirksam);
}

// WirksamAb is the latest of three dates: the third month after receipt, 15 months after the last
// increase, and the requested start. A missing day rolls on to the 1st, as 31.01.2024 + 15 months
// gives 01.05.2025. On ties, Zugang wins over the others and VerlangtAb wins over Wartefrist.
TEST(Mieterhoehung, WirksamAbUndSeinGrund) {
  struct Fall {
    const char* name;
    const char* festsetzung;  // an increase, the tenancy began in 1960
    const char* zugang;
    const char* verlangtAb;  // nullptr: not given
    const char* wirksamAb;
    TWirksamkeitsgrund grund;
  };
  using G = TWirksamkeitsgrund;
  const Fall faelle[] = {
      {"DritterMonatNachZugang", "01.03.2024", "10.06.2025", nullptr, "01.09.2025", G::Zugang},
      {"ZugangAmMonatsende", "01.03.2024", "30.06.2025", nullptr, "01.09.2025", G::Zugang},
      {"EinunddreissigsterJanuar", "31.01.2024", "31.01.2025", nullptr, "01.05.2025",
       G::Wartefrist},
      {"EinunddreissigsterMaerz", "31.03.2024", "31.03.2025", nullptr, "01.07.2025", G::Wartefrist},
      {"EinunddreissigsterOktober", "31.10.2023", "31.10.2024", nullptr, "31.01.2025",
       G::Wartefrist},
      {"DreissigsterNovember", "30.11.2023", "30.11.2024", nullptr, "01.03.2025", G::Wartefrist},
      {"WartefristGleichZugangsregel", "30.11.2023", "02.12.2024", nullptr, "01.03.2025",
       G::Zugang},
      {"WartefristBisNeunundzwanzigsterFebruar", "29.11.2022", "29.11.2023", nullptr, "29.02.2024",
       G::Wartefrist},
      {"VerlangtAbVorher", "01.03.2024", "10.06.2025", "01.08.2025", "01.09.2025", G::Zugang},
      {"VerlangtAbAmTagNachZugang", "01.03.2024", "10.06.2025", "11.06.2025", "01.09.2025",
       G::Zugang},
      {"VerlangtAbGleich", "01.03.2024", "10.06.2025", "01.09.2025", "01.09.2025", G::Zugang},
      {"VerlangtAbNachher", "01.03.2024", "10.06.2025", "02.09.2025", "02.09.2025", G::VerlangtAb},
      {"VerlangtAbVorWartefrist", "31.01.2024", "31.01.2025", "15.04.2025", "01.05.2025",
       G::Wartefrist},
      {"VerlangtAbGleichWartefrist", "31.01.2024", "31.01.2025", "01.05.2025", "01.05.2025",
       G::VerlangtAb},
      {"VerlangtAbNachWartefrist", "31.01.2024", "31.01.2025", "02.05.2025", "02.05.2025",
       G::VerlangtAb},
  };
  // Every case keeps the lock, so only the date and its reason vary.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TMieterhoehungsangaben a = Verlauf({A(f.festsetzung, 55000, Art::Erhoehung)}, f.zugang);
    if (f.verlangtAb) a.VerlangtAb = D(f.verlangtAb);
    const auto e = Berechnet(a);
    EXPECT_TRUE(e.SperrfristEingehalten);
    EXPECT_EQ(T(e.WirksamAb), f.wirksamAb);
    EXPECT_EQ(e.WirksamAbGrund, f.grund);
  }
}

// Consent ends on the last day of the second month after receipt and moves to the next working
// day. The suit ends three months after that. The notice date is the unmoved consent day, and the
// tenancy ends two months later, at the end of a month. For example, receipt on 15.03.2025 gives
// 31.05.2025, a Saturday, which moves to 02.06.2025; the suit then runs to 02.09.2025.
TEST(Mieterhoehung, FristenUndIhreVerschiebung) {
  struct Fall {
    const char* name;
    const char* zugang;
    const char* zustimmungRechnerisch;
    const char* zustimmungBis;
    const char* klageBis;
    const char* mietende;
  };
  // The consent deadline is a month's last day, moved at most a few days:
  // 3 October and 25 December can never be one (see DatumTest for them).
  const Fall faelle[] = {
      {"NichtsVerschoben", "10.07.2025", "30.09.2025", "30.09.2025", "31.12.2025", "30.11.2025"},
      {"Samstag", "15.03.2025", "31.05.2025", "02.06.2025", "02.09.2025", "31.07.2025"},
      {"Sonntag", "10.06.2025", "31.08.2025", "01.09.2025", "01.12.2025", "31.10.2025"},
      {"SamstagVorNeujahrKlageAmSonntag", "10.10.2022", "31.12.2022", "02.01.2023", "03.04.2023",
       "28.02.2023"},
      {"Karfreitag1972", "05.01.1972", "31.03.1972", "04.04.1972", "04.07.1972", "31.05.1972"},
      {"Karfreitag2051", "20.01.2051", "31.03.2051", "04.04.2051", "04.07.2051", "31.05.2051"},
      {"Karfreitag2056", "20.01.2056", "31.03.2056", "04.04.2056", "04.07.2056", "31.05.2056"},
      {"SamstagVorOstermontag", "01.01.2018", "31.03.2018", "03.04.2018", "03.07.2018",
       "31.05.2018"},
      {"Pfingstmontag2004", "10.03.2004", "31.05.2004", "01.06.2004", "01.09.2004", "31.07.2004"},
      {"SonntagVorPfingstmontag2009", "10.03.2009", "31.05.2009", "02.06.2009", "02.09.2009",
       "31.07.2009"},
      {"SamstagVorPfingsten2031", "10.03.2031", "31.05.2031", "03.06.2031", "03.09.2031",
       "31.07.2031"},
      {"SonntagVorDemErstenMai", "10.02.2023", "30.04.2023", "02.05.2023", "02.08.2023",
       "30.06.2023"},
      {"KlageAnNeujahr", "10.07.2018", "30.09.2018", "01.10.2018", "02.01.2019", "30.11.2018"},
      {"NurKlageAmSamstag", "10.08.2025", "31.10.2025", "31.10.2025", "02.02.2026", "31.12.2025"},
      {"ZugangAmTagDerDeutschenEinheit", "03.10.2025", "31.12.2025", "31.12.2025", "31.03.2026",
       "28.02.2026"},
      {"ZugangAmWeihnachtstag", "25.12.2025", "28.02.2026", "02.03.2026", "02.06.2026",
       "30.04.2026"},
  };
  // Each case starts from a history without changes, so only the receipt date drives the
  // deadlines.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto e = Berechnet(Verlauf({}, f.zugang));
    EXPECT_EQ(T(e.Zustimmung.Rechnerisch), f.zustimmungRechnerisch);
    EXPECT_EQ(T(e.Zustimmung.Ende), f.zustimmungBis);
    EXPECT_EQ(T(e.Klage.Ende), f.klageBis);
    // Notice is advised by the unmoved day.
    EXPECT_EQ(T(e.KuendigungBis), f.zustimmungRechnerisch);
    EXPECT_EQ(T(e.MietendeBeiKuendigung), f.mietende);
  }
}

// For the 15th of every month from 1990 to 2100, each deadline must end on a working day and every
// day it skipped must be a non-working day.
TEST(Mieterhoehung, FristenEndenImmerAmErstenWerktag) {
  using namespace std::chrono;
  for (int jahr = 1990; jahr <= 2100; ++jahr) {
    for (unsigned monat = 1; monat <= 12; ++monat) {
      const TDatum zugang{year{jahr}, month{monat}, day{15}};
      const auto e = Berechnet(Verlauf({}, T(zugang).c_str()));
      for (const TFrist& frist : {e.Zustimmung, e.Klage}) {
        SCOPED_TRACE(T(zugang) + " " + T(frist.Rechnerisch));
        EXPECT_TRUE(IstWerktag(frist.Ende));
        // Steps day by day through sys_days, from the calculated day up to the end day itself,
        // which is not included.
        for (TDatum tag = frist.Rechnerisch; tag < frist.Ende;
             tag = TDatum{sys_days{tag} + days{1}})
          EXPECT_FALSE(IstWerktag(tag));
      }
      // Unmoved, three months after the consent deadline's month; moved,
      // three months after the moved day.
      const TDatum klage =
          e.Zustimmung.Verschoben()
              ? MonateAddieren(e.Zustimmung.Ende, 3, TFehlenderTag::Monatsletzter)
              : Monatsletzter(year_month{zugang.year() / zugang.month()} + months{5});
      // The suit's calculated day follows one of two rules, depending on whether the consent
      // deadline moved.
      EXPECT_EQ(e.Klage.Rechnerisch, klage) << T(zugang);
    }
  }
}

// The reference day is WirksamAb minus three years. The base is the rent in force on that day, or
// the start rent for a younger tenancy. Modernisations after the day are added as their step.
// Example: 430,00×1,15=494,50 plus 490,00−470,00 gives 514,50. From 29.02.2028 the reference day
// falls back to 28.02.2025, and a modernisation on that day belongs to the base:
// 560,00×1,2+20,00=692,00.
TEST(Mieterhoehung, KappungsgrenzeAusStichtagAusgangsmieteUndModernisierung) {
  struct Fall {
    const char* name;
    const char* mietbeginn;
    TCent anfangsmiete;
    std::vector<TMietaenderung> aenderungen;
    const char* zugang;
    const char* verlangtAb;
    int prozent;
    const char* stichtag;
    TCent ausgangsmiete;
    TCent modernisierung;
    TCent kappungsgrenzmiete;
  };
  const Fall faelle[] = {
      {"JuengerAlsDreiJahre",
       "01.01.2023",
       50000,
       {A("01.03.2024", 55000, Art::Erhoehung)},
       "10.06.2025",
       nullptr,
       20,
       "01.09.2022",
       50000,
       0,
       60000},
      {"AelterAlsDreiJahre",
       "01.01.2015",
       40000,
       {A("01.01.2022", 45000, Art::Erhoehung), A("01.01.2024", 50000, Art::Erhoehung)},
       "10.06.2025",
       nullptr,
       20,
       "01.09.2022",
       45000,
       0,
       54000},
      {"ErhoehungAmStichtag",
       "01.01.2015",
       40000,
       {A("01.09.2022", 45000, Art::Erhoehung)},
       "10.06.2025",
       nullptr,
       20,
       "01.09.2022",
       45000,
       0,
       54000},
      {"ModernisierungVorDemStichtagUndImZeitraum",
       "01.01.2015",
       40000,
       {A("01.06.2022", 43000, Art::Modernisierung), A("01.01.2024", 47000, Art::Erhoehung),
        A("01.01.2025", 49000, Art::Modernisierung)},
       "10.06.2025",
       nullptr,
       15,
       "01.09.2022",
       43000,
       2000,
       51450},
      {"ModernisierungAmStichtagGehoertZurAusgangsmiete",
       "01.01.2015",
       40000,
       {A("01.09.2022", 43000, Art::Modernisierung)},
       "10.06.2025",
       nullptr,
       20,
       "01.09.2022",
       43000,
       0,
       51600},
      {"ModernisierungNachSenkung",
       "01.01.2015",
       50000,
       {A("01.01.2024", 45000, Art::Senkung), A("01.06.2024", 47000, Art::Modernisierung)},
       "10.06.2025",
       nullptr,
       20,
       "01.09.2022",
       50000,
       2000,
       62000},
      {"StichtagVomNeunundzwanzigstenFebruar",
       "01.01.2015",
       50000,
       {A("01.01.2024", 55000, Art::Erhoehung), A("28.02.2025", 56000, Art::Modernisierung),
        A("01.03.2025", 58000, Art::Modernisierung)},
       "10.06.2025",
       "29.02.2028",
       20,
       "28.02.2025",
       56000,
       2000,
       69200},
      {"StichtagAusWartefrist",
       "01.01.2015",
       50000,
       {A("31.10.2023", 55000, Art::Erhoehung)},
       "31.10.2024",
       nullptr,
       20,
       "31.01.2022",
       50000,
       0,
       60000},
      {"AbrundenBeiFuenfzehnProzent",  // 333,33 × 1,15 = 383,3295
       "01.01.2015",
       33333,
       {},
       "10.06.2025",
       nullptr,
       15,
       "01.09.2022",
       33333,
       0,
       38332},
      {"AbrundenBeiZwanzigProzent",  // 333,33 × 1,2 = 399,996
       "01.01.2015",
       33333,
       {},
       "10.06.2025",
       nullptr,
       20,
       "01.09.2022",
       33333,
       0,
       39999},
  };
  // The requested rent of 1000,00 always exceeds the cap, so the cap itself becomes the permitted
  // rent.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TMieterhoehungsangaben a;
    a.Mietbeginn = D(f.mietbeginn);
    a.Anfangsmiete = f.anfangsmiete;
    a.Aenderungen = f.aenderungen;
    a.Zugang = D(f.zugang);
    if (f.verlangtAb) a.VerlangtAb = D(f.verlangtAb);
    a.VerlangteMiete = 100000;
    a.KappungsgrenzeProzent = f.prozent;
    const auto e = Berechnet(a);
    EXPECT_EQ(T(e.KappungStichtag), f.stichtag);
    EXPECT_EQ(e.Ausgangsmiete, f.ausgangsmiete);
    EXPECT_EQ(e.ModernisierungImZeitraum, f.modernisierung);
    EXPECT_EQ(e.Kappungsgrenzmiete, f.kappungsgrenzmiete);
    EXPECT_EQ(e.ZulaessigeMiete, f.kappungsgrenzmiete);  // no range
  }
}

// Trace: 600,00×1,2=720,00 is the cap, although the rent has since dropped to 540,00.
TEST(Mieterhoehung, SenkungZwischenStichtagUndZugang) {
  // The lowered rent is the current one; the base is the rent on the
  // reference day, and the lowering neither starts the lock nor the wait.
  const auto e = Berechnet(
      Verlauf({A("01.01.2021", 60000, Art::Erhoehung), A("01.01.2024", 54000, Art::Senkung)},
              "10.06.2025"));
  EXPECT_EQ(e.JetzigeMiete, 54000);
  EXPECT_EQ(T(e.LetzteFestsetzung), "01.01.2021");
  EXPECT_EQ(T(e.WirksamAb), "01.09.2025");
  EXPECT_EQ(e.Ausgangsmiete, 60000);
  EXPECT_EQ(e.Kappungsgrenzmiete, 72000);
}

// A change dated on the day of receipt already counts as the current rent.
TEST(Mieterhoehung, AenderungAmTagDesZugangsIstDieJetzigeMiete) {
  const auto e = Berechnet(Verlauf({A("10.06.2025", 52000, Art::Senkung)}, "10.06.2025"));
  EXPECT_EQ(e.JetzigeMiete, 52000);
}

// The middle is (lower+upper)/2 rounded down, so 54001 and 62000 give 58000. The permitted rent is
// the smaller of cap and upper border. Up to the middle the result is Voll, up to the permitted
// rent Pruefen, and above it Teilweise. A permitted rent not above the current 558,00 means Keine.
TEST(Mieterhoehung, JedeErgebnisart) {
  struct Fall {
    const char* name;
    TCent verlangt;
    std::optional<TGesamtspanne> spanne;
    std::optional<TCent> mitte;
    TCent zulaessig;
    TErhoehungsergebnis ergebnis;
  };
  using E = TErhoehungsergebnis;
  // The worked example's history: current rent 558,00, cap rent 582,00.
  const Fall faelle[] = {
      {"UeberKappungsgrenze", 60000, TGesamtspanne{52000, 59400}, 55700, 58200, E::Teilweise},
      {"UeberObergrenze", 58000, TGesamtspanne{52000, 57000}, 54500, 57000, E::Teilweise},
      {"UnterDerMitte", 56000, TGesamtspanne{54000, 62000}, 58000, 58200, E::Voll},
      {"AufDerMitte", 58000, TGesamtspanne{54000, 62000}, 58000, 58200, E::Voll},
      {"EinenCentUeberDerMitte", 58001, TGesamtspanne{54000, 62000}, 58000, 58200, E::Pruefen},
      {"MitteAbgerundet", 58001, TGesamtspanne{54001, 62000}, 58000, 58200, E::Pruefen},
      {"GenauZulaessig", 58200, TGesamtspanne{54000, 62000}, 58000, 58200, E::Pruefen},
      {"ObergrenzeGleichJetzigerMiete", 56000, TGesamtspanne{50000, 55800}, 52900, 55800, E::Keine},
      {"ObergrenzeUnterJetzigerMiete", 56000, TGesamtspanne{50000, 55000}, 52500, 55000, E::Keine},
      {"OhneSpanneInnerhalbDerKappung", 58200, std::nullopt, std::nullopt, 58200, E::Pruefen},
      {"OhneSpanneUeberDerKappung", 58201, std::nullopt, std::nullopt, 58200, E::Teilweise},
  };
  // Each case reuses the worked example's history, so the cap stays 582,00 and only the request
  // and the range vary.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TMieterhoehungsangaben a = Beispiel();
    a.VerlangteMiete = f.verlangt;
    a.Spanne = f.spanne;
    const auto e = Berechnet(a);
    EXPECT_EQ(e.SpanneMitte, f.mitte);
    EXPECT_EQ(e.ZulaessigeMiete, f.zulaessig);
    EXPECT_EQ(e.Ergebnis, f.ergebnis);
  }
}

// 500,00×1,2=600,00 is below the current 620,00, so nothing may be raised, though the permitted
// rent is still reported.
TEST(Mieterhoehung, KappungsgrenzeUnterJetzigerMieteErlaubtKeineErhoehung) {
  // 500,00 three years ago, 620,00 now after an agreed increase: 20 % allow 600,00.
  const auto e = Berechnet(Verlauf({A("01.01.2024", 62000, Art::Erhoehung)}, "10.06.2025"));
  EXPECT_EQ(e.ZulaessigeMiete, 60000);
  EXPECT_EQ(e.Ergebnis, TErhoehungsergebnis::Keine);
}

namespace {

// The changing step is a captureless lambda stored as a function pointer. In felder, -1 marks a
// field outside the change rows; otherwise the number is the 0-based change row, which the message
// counts from 1.
struct TFehlerfall {
  const char* name;
  void (*aendern)(TMieterhoehungstexte&, std::optional<TGesamtspanne>&);
  std::vector<std::pair<TErhoehungsfeld, int>> felder;  // every problem, in order
  const char* meldung;                                  // the first problem's message
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const TFehlerfall& fall, std::ostream* aus) { *aus << fall.name; }

// The valid texts that every error case starts from. BeispielTexteSindGueltig checks that they
// pass unchanged.
TMieterhoehungstexte BeispielTexte() {
  TMieterhoehungstexte t;
  t.Mietbeginn = "01.09.2022";
  t.Anfangsmiete = "480,00";
  t.Aenderungen = {{"01.03.2024", "528,00", Art::Erhoehung},
                   {"01.01.2025", "558,00", Art::Modernisierung}};
  t.Zugang = "10.06.2025";
  t.VerlangteMiete = "600,00";
  t.KappungsgrenzeProzent = 15;
  return t;
}

using F = TErhoehungsfeld;
using S = std::optional<TGesamtspanne>;

// Each case breaks one input and expects the field list in field order, plus the start of the
// first message. A date that does not exist in the calendar, such as 29.02.2026, is reported as
// invalid rather than rolled on.
const TFehlerfall kFehlerfaelle[] = {
    {"AnfangsmieteKeineZahl",
     [](auto& t, S&) { t.Anfangsmiete = "vierhundert"; },
     {{F::Anfangsmiete, -1}},
     "„Miete bei Mietbeginn“ ist keine Zahl. Schreiben Sie den Betrag in Euro, zum Beispiel "
     "„600,00“."},
    {"PunktStattKomma",
     [](auto& t, S&) { t.VerlangteMiete = "600.00"; },
     {{F::VerlangteMiete, -1}},
     "„Verlangte Miete“ ist keine Zahl."},
    {"AnfangsmieteNull",
     [](auto& t, S&) { t.Anfangsmiete = "0,00"; },
     {{F::Anfangsmiete, -1}},
     "„Miete bei Mietbeginn“ muss größer als 0 sein."},
    {"AnfangsmieteNegativ",
     [](auto& t, S&) { t.Anfangsmiete = "-480"; },
     {{F::Anfangsmiete, -1}},
     "„Miete bei Mietbeginn“ muss größer als 0 sein."},
    {"DreiNachkommastellen",
     [](auto& t, S&) { t.VerlangteMiete = "600,001"; },
     {{F::VerlangteMiete, -1}},
     "„Verlangte Miete“ darf höchstens zwei Nachkommastellen haben."},
    {"VerlangteMieteFehlt",
     [](auto& t, S&) { t.VerlangteMiete = " "; },
     {{F::VerlangteMiete, -1}},
     "„Verlangte Miete“ fehlt."},
    {"NeueMieteZuGross",
     [](auto& t, S&) { t.Aenderungen[1].Miete = "10000000"; },
     {{F::AenderungMiete, 1}},
     "„Neue Miete der Änderung 2“ ist zu groß"},
    {"MietbeginnGibtEsNicht",
     [](auto& t, S&) { t.Mietbeginn = "31.02.2022"; },
     {{F::Mietbeginn, -1}},
     "„Mietbeginn“ ist kein gültiges Datum."},
    {"ZugangGibtEsNicht",
     [](auto& t, S&) { t.Zugang = "2025-06-31"; },
     {{F::Zugang, -1}},
     "„Zugang des Erhöhungsverlangens“ ist kein gültiges Datum."},
    {"ZugangFehlt",
     [](auto& t, S&) { t.Zugang = ""; },
     {{F::Zugang, -1}},
     "„Zugang des Erhöhungsverlangens“ fehlt."},
    {"VerlangtAbGibtEsNicht",
     [](auto& t, S&) { t.VerlangtAb = "29.02.2026"; },
     {{F::VerlangtAb, -1}},
     "„Verlangt ab“ ist kein gültiges Datum."},
    {"ZweistelligesJahr",
     [](auto& t, S&) { t.Aenderungen[0].Datum = "01.03.24"; },
     {{F::AenderungDatum, 0}},
     "„Datum der Änderung 1“ ist kein gültiges Datum."},
    {"JedesFeldEinmal",
     [](auto& t, S&) {
       // Two broken fields give two entries in field order, and the first message is the one
       // named.
       t.Anfangsmiete = "x";
       t.Zugang = "";
     },
     {{F::Anfangsmiete, -1}, {F::Zugang, -1}},
     "„Miete bei Mietbeginn“ ist keine Zahl."},
    {"AenderungAmMietbeginn",
     [](auto& t, S&) { t.Aenderungen[0].Datum = "01.09.2022"; },
     {{F::AenderungDatum, 0}},
     "„Datum der Änderung 1“ (01.09.2022) muss nach dem Mietbeginn (01.09.2022) liegen."},
    {"AenderungVorMietbeginn",
     [](auto& t, S&) { t.Aenderungen[0].Datum = "31.08.2022"; },
     {{F::AenderungDatum, 0}},
     "„Datum der Änderung 1“ (31.08.2022) muss nach dem Mietbeginn"},
    {"AenderungAmTagDerVorigen",
     [](auto& t, S&) { t.Aenderungen[1].Datum = "01.03.2024"; },
     {{F::AenderungDatum, 1}},
     "„Datum der Änderung 2“ (01.03.2024) muss nach dem Datum der vorigen Änderung (01.03.2024) "
     "liegen."},
    {"AenderungVorDerVorigen",
     [](auto& t, S&) { t.Aenderungen[1].Datum = "01.02.2024"; },
     {{F::AenderungDatum, 1}},
     "„Datum der Änderung 2“ (01.02.2024) muss nach dem Datum"},
    {"AenderungNachZugang",
     [](auto& t, S&) { t.Aenderungen[1].Datum = "11.06.2025"; },
     {{F::AenderungDatum, 1}},
     "„Datum der Änderung 2“ (11.06.2025) liegt nach dem Zugang des Erhöhungsverlangens "
     "(10.06.2025)"},
    {"ZugangVorMietbeginn",
     [](auto& t, S&) {
       // The changes are cleared so that only the receipt-before-start error remains; the old
       // changes would otherwise lie after the receipt as well.
       t.Aenderungen.clear();
       t.Zugang = "31.08.2022";
     },
     {{F::Zugang, -1}},
     "„Zugang des Erhöhungsverlangens“ (31.08.2022) liegt vor dem Mietbeginn (01.09.2022)."},
    {"VerlangtAbAmZugang",
     [](auto& t, S&) { t.VerlangtAb = "10.06.2025"; },
     {{F::VerlangtAb, -1}},
     "„Verlangt ab“ (10.06.2025) muss nach dem Zugang des Erhöhungsverlangens (10.06.2025) "
     "liegen."},
    {"VerlangtAbVorZugang",
     [](auto& t, S&) { t.VerlangtAb = "01.06.2025"; },
     {{F::VerlangtAb, -1}},
     "„Verlangt ab“ (01.06.2025) muss nach dem Zugang"},
    {"VerlangtGleichJetzig",
     [](auto& t, S&) { t.VerlangteMiete = "558"; },
     {{F::VerlangteMiete, -1}},
     "„Verlangte Miete“ (558,00 Euro) muss höher sein als die jetzige Miete (558,00 Euro)."},
    {"VerlangtUnterJetzig",
     [](auto& t, S&) { t.VerlangteMiete = "500,00"; },
     {{F::VerlangteMiete, -1}},
     "„Verlangte Miete“ (500,00 Euro) muss höher sein"},
    {"KappungsgrenzeAchtzehn",
     [](auto& t, S&) { t.KappungsgrenzeProzent = 18; },
     {{F::Kappungsgrenze, -1}},
     "„Kappungsgrenze“ muss 15 oder 20 Prozent betragen."},
    {"SpanneVerkehrt",
     [](auto&, S& s) {
       // A reversed range is reported at its lower border, with both amounts in the message.
       s = TGesamtspanne{59400, 52000};
     },
     {{F::SpanneUnten, -1}},
     "„Untergrenze der Mietspanne“ (594,00 Euro) liegt über der Obergrenze (520,00 Euro)."},
    {"SpanneNull",
     [](auto&, S& s) {
       // A lower border of zero is refused before the order of the borders is compared.
       s = TGesamtspanne{0, 52000};
     },
     {{F::SpanneUnten, -1}},
     "„Untergrenze der Mietspanne“ muss größer als 0 sein."},
};

class Fehleingabe : public ::testing::TestWithParam<TFehlerfall> {};

}  // namespace

// Applies the case's change to valid texts and requires refusal. It compares every (field, row)
// pair, then checks the first message's start with rfind at position 0.
TEST_P(Fehleingabe, NenntDasFeld) {
  const TFehlerfall& fall = GetParam();
  TMieterhoehungstexte t = BeispielTexte();
  std::optional<TGesamtspanne> spanne = TGesamtspanne{52000, 59400};
  fall.aendern(t, spanne);
  const TMieterhoehungGelesen g = MieterhoehungLesen(t, spanne, ',');
  ASSERT_TRUE(std::holds_alternative<std::vector<TEingabefehler>>(g));
  const auto& fehler = std::get<std::vector<TEingabefehler>>(g);
  std::vector<std::pair<TErhoehungsfeld, int>> felder;
  felder.reserve(fehler.size());
  for (const TEingabefehler& f : fehler) felder.emplace_back(f.Feld, f.Zeile);
  EXPECT_EQ(felder, fall.felder);
  ASSERT_FALSE(fehler.empty());
  EXPECT_EQ(fehler.front().Meldung.rfind(fall.meldung, 0), 0u) << fehler.front().Meldung;
}

// Each case is named after its name field, so a failure shows which broken input it was.
INSTANTIATE_TEST_SUITE_P(Mieterhoehung, Fehleingabe, ::testing::ValuesIn(kFehlerfaelle),
                         [](const auto& zeile) { return std::string(zeile.param.name); });

TEST(Mieterhoehung, BeispielTexteSindGueltig) {
  EXPECT_TRUE(std::holds_alternative<TMieterhoehungsangaben>(
      MieterhoehungLesen(BeispielTexte(), TGesamtspanne{52000, 59400}, ',')));
}

// Values given directly, without texts, pass through the same checks. The '.' argument sets the
// separator used in the message's maximum, 9999999.99.
TEST(Mieterhoehung, GetippteAngabenOhneTexteWerdenAuchGeprueft) {
  TMieterhoehungsangaben a = Beispiel();
  a.Mietbeginn = TDatum{std::chrono::year{2022}, std::chrono::February, std::chrono::day{30}};
  a.VerlangteMiete = kHoechstbetrag + 1;
  const auto r = MieterhoehungBerechnen(a, '.');
  ASSERT_TRUE(std::holds_alternative<std::vector<TEingabefehler>>(r));
  const auto& fehler = std::get<std::vector<TEingabefehler>>(r);
  ASSERT_EQ(fehler.size(), 2u);
  EXPECT_EQ(fehler[0].Feld, TErhoehungsfeld::Mietbeginn);
  EXPECT_EQ(fehler[1].Feld, TErhoehungsfeld::VerlangteMiete);
  EXPECT_EQ(fehler[1].Meldung,
            "„Verlangte Miete“ ist zu groß; höchstens 9999999.99 Euro sind möglich.");
}

namespace {

// Writes only the check's section into an empty document. angegeben is the rent stated elsewhere,
// compared with the history's current rent.
TDokument Abschnitt(const TMieterhoehungsergebnis& e, char trenn = ',',
                    std::optional<TCent> angegeben = std::nullopt) {
  TDokument dok;
  AbschnittMieterhoehung(dok, e, TZahlenformat{trenn}, angegeben);
  return dok;
}

// The paragraph that begins with `anfang`; a failure names it when missing.
TAbsatz Absatz(const TDokument& dok, const std::string& anfang) {
  // Returns the first paragraph that starts with the prefix. On a miss it records a failure and
  // returns an empty paragraph, so a chained .Text.find yields npos and a != "" check fails as
  // well.
  for (const TAbsatz& a : dok.Absaetze())
    if (a.Text.rfind(anfang, 0) == 0) return a;
  ADD_FAILURE() << "no paragraph begins with: " << anfang << "\n" << dok.MitStilnamen();
  return {};
}

bool Enthaelt(const TDokument& dok, const std::string& teil) {
  return std::any_of(dok.Absaetze().begin(), dok.Absaetze().end(),
                     [&](const TAbsatz& a) { return a.Text.find(teil) != std::string::npos; });
}

}  // namespace

// The section opens with an empty normal paragraph and the bold heading. It then states the
// current rent, the request and the increase (42,00, 7,53 %) before the rule paragraphs.
TEST(MieterhoehungAbschnitt, RechenbeispielKernsaetze) {
  const TDokument dok = Abschnitt(Berechnet(Beispiel()));
  const auto& p = dok.Absaetze();
  ASSERT_GE(p.size(), 3u);
  EXPECT_EQ(p[0], (TAbsatz{"", asNormal}));
  EXPECT_EQ(p[1], (TAbsatz{"Prüfung der Mieterhöhung", asFett}));
  EXPECT_EQ(p[2].Text,
            "Ihre jetzige Nettokaltmiete beträgt 558,00 Euro im Monat. Ihr Vermieter verlangt "
            "600,00 Euro, also 42,00 Euro oder 7,53 % mehr.");
  EXPECT_NE(Absatz(dok, "Sperrfrist:").Text.find("zuletzt am 01.03.2024 festgelegt. "),
            std::string::npos);
  EXPECT_NE(Absatz(dok, "Sperrfrist:").Text.find("Die Sperrfrist ist eingehalten."),
            std::string::npos);
  EXPECT_EQ(Absatz(dok, "Wirksamkeit:").Text,
            "Wirksamkeit: Stimmen Sie zu, schulden Sie die erhöhte Miete ab dem 01.09.2025, dem "
            "Beginn des dritten Kalendermonats nach dem Zugang (§ 558b Abs. 1 BGB).");
  EXPECT_EQ(Absatz(dok, "Zustimmungsfrist:").Text,
            "Zustimmungsfrist: Sie haben bis zum 01.09.2025 Zeit zu überlegen, ob Sie zustimmen "
            "(§ 558b Abs. 2 Satz 1 BGB). Rechnerisch endet die Frist am 31.08.2025. Da dieser Tag "
            "ein Sonntag ist, endet sie erst mit dem nächsten Werktag, Montag, 01.09.2025 (§ 193 "
            "BGB).");
  EXPECT_NE(Absatz(dok, "Klagefrist:").Text.find("bis zum 01.12.2025 auf Zustimmung klagen"),
            std::string::npos);
  EXPECT_NE(Absatz(dok, "Ist der letzte Tag einer dieser Fristen in Ihrem Bundesland").Text, "");
  EXPECT_NE(Absatz(dok,
                   "Sonderkündigung (§ 561 BGB): Sie können das Mietverhältnis bis zum "
                   "31.08.2025 schriftlich kündigen.")
                .Text.find("endet dann mit Ablauf des 31.10.2025, und die Mieterhöhung tritt "
                           "nicht ein."),
            std::string::npos);
  // Each piece of the cap paragraph traces the sum: 15 % on 480,00, plus 30,00 of modernisation,
  // gives 582,00.
  const std::string kappung = Absatz(dok, "Kappungsgrenze (§ 558 Abs. 3 BGB):").Text;
  for (const char* teil : {"um höchstens 15 % steigen", "Stichtag ist der 01.09.2022",
                           "ist die Ausgangsmiete die Miete bei Mietbeginn: 480,00 Euro",
                           "zusammen 30,00 Euro und kommen hinzu", "liegt damit bei 582,00 Euro"})
    EXPECT_NE(kappung.find(teil), std::string::npos) << teil;
  const std::string spiegel = Absatz(dok, "Mietspiegel:").Text;
  EXPECT_NE(spiegel.find("Obergrenze von 594,00 Euro ist nicht gerechtfertigt"), std::string::npos);
  EXPECT_NE(spiegel.find("Die Mitte der Spanne beträgt 557,00 Euro"), std::string::npos);
  EXPECT_EQ(Absatz(dok, "Zulässig ist").Text,
            "Zulässig ist damit höchstens eine Miete von 582,00 Euro (der kleinere Betrag aus "
            "Kappungsgrenze und Obergrenze der Spanne).");
  EXPECT_EQ(Absatz(dok, "Ergebnis:"),
            (TAbsatz{"Ergebnis: Die verlangte Miete von 600,00 Euro übersteigt die zulässige "
                     "Miete von 582,00 Euro um 18,00 Euro. Sie sollten nur teilweise zustimmen.",
                     asFettRot}));
  EXPECT_NE(Absatz(dok,
                   "Stimmen Sie bis zum 01.09.2025 schriftlich einer Miete von höchstens "
                   "582,00 Euro ab dem 01.09.2025 zu")
                .Text,
            "");
  for (const char* hinweis :
       {"Staffel- oder Indexmiete", "Kappungsgrenze von 15 % gilt nur", "spät am Abend",
        "Schweigen ist keine Zustimmung", "Textform", "kann nicht zurückgenommen werden"})
    EXPECT_TRUE(Enthaelt(dok, hinweis)) << hinweis;
  // The section always closes with the advice paragraph in normal style.
  EXPECT_EQ(p.back(),
            (TAbsatz{"Diese Prüfung ist eine Orientierungshilfe und keine Rechtsberatung. Bevor "
                     "Sie antworten, lassen Sie sich bitte in der Mieterberatung des Quartierbund "
                     "e. V. beraten.",
                     asNormal}));
  // Every character must exist in the Windows-1252 plain-text output.
  for (const TAbsatz& a : p)
    EXPECT_EQ(NachWindows1252(a.Text).find('?'), std::string::npos) << a.Text;
}

// The result paragraph is red only when the tenant should not simply agree: partial consent, no
// increase or an invalid request. In every case exactly two paragraphs, heading and result, are
// not normal.
TEST(MieterhoehungAbschnitt, ErgebnisFettUndRotNurWennNichtVollZuzustimmenIst) {
  struct Fall {
    TCent verlangt;
    std::optional<TGesamtspanne> spanne;
    const char* zugang;
    TAbsatzstil stil;
    const char* ergebnisAnfang;
  };
  const Fall faelle[] = {
      {56000, TGesamtspanne{54000, 62000}, "10.06.2025", asFett,
       "Ergebnis: Die verlangte Miete von 560,00 Euro hält die Kappungsgrenze ein und liegt "
       "nicht über der Mitte der Spanne."},
      {58100, TGesamtspanne{54000, 62000}, "10.06.2025", asFett,
       "Ergebnis: Die verlangte Miete von 581,00 Euro hält die Kappungsgrenze ein und liegt "
       "innerhalb der Spanne, aber über ihrer Mitte von 580,00 Euro."},
      {58100, std::nullopt, "10.06.2025", asFett,
       "Ergebnis: Die verlangte Miete von 581,00 Euro hält die Kappungsgrenze ein. Ohne "
       "Mietspanne"},
      {60000, TGesamtspanne{52000, 59400}, "10.06.2025", asFettRot,
       "Ergebnis: Die verlangte Miete von 600,00 Euro übersteigt"},
      {56000, TGesamtspanne{50000, 55000}, "10.06.2025", asFettRot,
       "Ergebnis: Die zulässige Miete von 550,00 Euro ist nicht höher als Ihre jetzige Miete von "
       "558,00 Euro."},
      {60000, TGesamtspanne{52000, 59400}, "28.02.2025", asFettRot,
       "Ergebnis: Das Erhöhungsverlangen ist unwirksam"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ergebnisAnfang);
    TMieterhoehungsangaben a = Beispiel();
    a.VerlangteMiete = f.verlangt;
    a.Spanne = f.spanne;
    a.Zugang = D(f.zugang);
    const TDokument dok = Abschnitt(Berechnet(a));
    const TAbsatz ergebnis = Absatz(dok, f.ergebnisAnfang);
    EXPECT_EQ(ergebnis.Stil, f.stil);
    // Only the heading and the result are bold.
    EXPECT_EQ(std::count_if(dok.Absaetze().begin(), dok.Absaetze().end(),
                            [](const TAbsatz& p) { return p.Stil != asNormal; }),
              2);
  }
}

// Receipt on 28.02.2025 breaks the lock, so the section offers notice and the next possible
// receipt date but drops the consent and suit deadlines.
TEST(MieterhoehungAbschnitt, UnwirksamesVerlangen) {
  TMieterhoehungsangaben a = Beispiel();
  a.Zugang = D("28.02.2025");
  const TDokument dok = Abschnitt(Berechnet(a));
  EXPECT_NE(Absatz(dok, "Sperrfrist:")
                .Text.find("Die Sperrfrist ist nicht eingehalten; das Verlangen ist deshalb "
                           "unwirksam"),
            std::string::npos);
  EXPECT_NE(Absatz(dok,
                   "Sie müssen diesem Verlangen nicht zustimmen. Ein neues Verlangen darf "
                   "Ihnen frühestens am 01.03.2025 zugehen.")
                .Text,
            "");
  // Notice is still possible; consent and the suit do not arise.
  EXPECT_NE(Absatz(dok,
                   "Sonderkündigung (§ 561 BGB): Auch auf dieses unwirksame Verlangen hin "
                   "können Sie das Mietverhältnis bis zum 30.04.2025")
                .Text,
            "");
  EXPECT_FALSE(Enthaelt(dok, "Zustimmungsfrist:"));
  EXPECT_FALSE(Enthaelt(dok, "Klagefrist:"));
}

// After the last increase on 31.01.2024, the wait end of 01.05.2025 is later than the receipt
// rule's 01.04.2025. The paragraph names both dates and calls the question open.
TEST(MieterhoehungAbschnitt, WartefristIstStrittig) {
  TMieterhoehungsangaben a = Verlauf({A("31.01.2024", 55000, Art::Erhoehung)}, "31.01.2025");
  const TDokument dok = Abschnitt(Berechnet(a));
  const std::string text = Absatz(dok, "Wirksamkeit:").Text;
  EXPECT_NE(text.find("frühestens wirksam ab dem 01.05.2025"), std::string::npos) << text;
  EXPECT_NE(text.find("zuletzt wurde sie am 31.01.2024 festgelegt"), std::string::npos) << text;
  EXPECT_NE(text.find("der 01.04.2025, wäre früher"), std::string::npos) << text;
  EXPECT_NE(text.find("nicht abschließend geklärt"), std::string::npos) << text;
}

// The rent on the reference day 01.09.2022 is 550,00 from the 2022 increase, so the cap is
// 550,00×1,2=660,00. Without a range, the cap alone sets the permitted rent.
TEST(MieterhoehungAbschnitt, VerlangtAbUndAeltereMiete) {
  TMieterhoehungsangaben a =
      Verlauf({A("01.01.2022", 55000, Art::Erhoehung), A("01.01.2024", 58000, Art::Erhoehung)},
              "10.06.2025");
  a.VerlangtAb = D("01.10.2025");
  const TDokument dok = Abschnitt(Berechnet(a));
  EXPECT_NE(Absatz(dok, "Wirksamkeit:")
                .Text.find("ab dem 01.10.2025, dem Tag, ab dem Ihr Vermieter sie verlangt. Nach "
                           "dem Gesetz wäre sie frühestens ab dem 01.09.2025 geschuldet"),
            std::string::npos);
  EXPECT_NE(Absatz(dok, "Kappungsgrenze").Text.find("Am Stichtag betrug die Miete 550,00 Euro"),
            std::string::npos);
  EXPECT_NE(Absatz(dok, "Kappungsgrenze")
                .Text.find("(550,00 Euro zuzüglich 20 %, auf volle Cent "
                           "abgerundet)."),
            std::string::npos);
  EXPECT_NE(Absatz(dok, "Mietspiegel: Für Ihre Wohnung gibt der Mietspiegel keine Spanne an.").Text,
            "");
  EXPECT_NE(Absatz(dok,
                   "Zulässig ist damit höchstens eine Miete von 660,00 Euro (die "
                   "Kappungsgrenze).")
                .Text,
            "");
}

// The separator reaches every amount and percentage. A stated rent equal to the history adds
// nothing; a different one inserts the note as the fourth paragraph.
TEST(MieterhoehungAbschnitt, TrennzeichenUndAbweichendeAngabe) {
  const TMieterhoehungsergebnis e = Berechnet(Beispiel());
  const TDokument punkt = Abschnitt(e, '.');
  EXPECT_TRUE(Enthaelt(punkt, "Miete von höchstens 582.00 Euro"));
  EXPECT_TRUE(Enthaelt(punkt, "oder 7.53 % mehr"));
  EXPECT_FALSE(Enthaelt(punkt, "582,00"));

  EXPECT_FALSE(Enthaelt(Abschnitt(e, ',', 55800), "Als jetzige Miete haben Sie"));
  const TDokument abweichend = Abschnitt(e, ',', 55000);
  EXPECT_EQ(abweichend.Absaetze().at(3).Text,
            "Als jetzige Miete haben Sie 550,00 Euro angegeben. Nach Ihren Angaben zum Verlauf der "
            "Miete betrug sie am Tag des Zugangs jedoch 558,00 Euro. Diese Prüfung geht vom "
            "Verlauf der Miete aus.");
}

// The check's section sits between the rent comparison and the closing words. Removing it from the
// empty paragraph before its heading up to the one before "Schlusswort:" must leave the document
// written without it.
TEST(MieterhoehungAbschnitt, InDerAuswertungNachDemMietvergleich) {
  TAngaben angaben;
  angaben.Baualter = TBaualter::Von1983;
  angaben.Wohnlage = TWohnlage::Mittel;
  angaben.Modernisierung = moKeine;
  angaben.Ausstattung = TAusstattung::HeizungUndBad;
  angaben.Wohnflaeche = "75";
  angaben.Miete = "550";
  const TZahlenformat format{','};
  const TAuswertung auswertung = AuswertungBerechnen(angaben, Haldenfurt(), format);
  const TDokument ohne = AuswertungSchreiben(auswertung, Haldenfurt(), format);
  EXPECT_EQ(AuswertungSchreiben(auswertung, Haldenfurt(), format, std::nullopt).Absaetze(),
            ohne.Absaetze());

  const TMieterhoehungsergebnis e = Berechnet(Beispiel());
  const TDokument mit = AuswertungSchreiben(auswertung, Haldenfurt(), format, e);
  const auto& p = mit.Absaetze();
  const auto kopf = std::find(p.begin(), p.end(), TAbsatz{"Prüfung der Mieterhöhung", asFett});
  ASSERT_NE(kopf, p.end());
  const auto vergleich =
      std::find(p.begin(), p.end(), TAbsatz{"Vergleich mit Ihrer Miete", asFett});
  const auto schluss = std::find(p.begin(), p.end(), TAbsatz{"Schlusswort:", asFett});
  EXPECT_LT(vergleich, kopf);
  EXPECT_LT(kopf, schluss);
  // The sheet's rent of 550,00 differs from the history's 558,00.
  EXPECT_TRUE(Enthaelt(mit, "Als jetzige Miete haben Sie 550,00 Euro angegeben."));
  // Everything else is the document without the check.
  std::vector<TAbsatz> rest(p.begin(), kopf - 1);
  rest.insert(rest.end(), schluss - 1, p.end());
  EXPECT_EQ(rest, ohne.Absaetze());
}

// Keys keep their written order; dates are ISO and amounts use a point.
TEST(MieterhoehungJson, SchluesselUndWerteDesRechenbeispiels) {
  const nlohmann::ordered_json j = MieterhoehungAlsJson(Berechnet(Beispiel()));
  EXPECT_EQ(j.dump(), R"({"jetzige_miete":"558.00","verlangte_miete":"600.00",)"
                      R"("letzte_festsetzung":"2024-03-01","fruehester_zugang":"2025-03-01",)"
                      R"("sperrfrist_eingehalten":true,"wirksam_ab":"2025-09-01",)"
                      R"("wirksam_ab_grund":"zugang","zustimmung_bis":"2025-09-01",)"
                      R"("klage_bis":"2025-12-01","kuendigung_bis":"2025-08-31",)"
                      R"("mietende_bei_kuendigung":"2025-10-31","kappung_stichtag":"2022-09-01",)"
                      R"("ausgangsmiete":"480.00","kappungsgrenze_prozent":15,)"
                      R"("modernisierung_im_zeitraum":"30.00","kappungsgrenze_miete":"582.00",)"
                      R"("vergleichsmiete_obergrenze":"594.00","vergleichsmiete_mitte":"557.00",)"
                      R"("zulaessige_miete":"582.00","ergebnis":"teilweise"})");
}

// Every variant has all 20 keys, with null where there is no range. The reasons follow the
// WirksamAb rules: receipt on 28.02.2025 gives 01.05.2025 by receipt, but 01.06.2025 by wait.
TEST(MieterhoehungJson, OhneSpanneNullUndAndereNamen) {
  struct Fall {
    TMieterhoehungsangaben angaben;
    const char* grund;
    const char* ergebnis;
  };
  TMieterhoehungsangaben ohneSpanne = Beispiel();
  ohneSpanne.Spanne.reset();
  ohneSpanne.VerlangteMiete = 58000;
  TMieterhoehungsangaben verlangtAb = Beispiel();
  verlangtAb.VerlangtAb = D("01.10.2025");
  verlangtAb.VerlangteMiete = 55900;
  verlangtAb.Spanne = TGesamtspanne{54000, 62000};
  TMieterhoehungsangaben wartefrist =
      Verlauf({A("31.01.2024", 55000, Art::Erhoehung)}, "31.01.2025");
  TMieterhoehungsangaben verfrueht = Beispiel();
  verfrueht.Zugang = D("28.02.2025");
  TMieterhoehungsangaben keine = Beispiel();
  keine.Spanne = TGesamtspanne{50000, 55000};
  const Fall faelle[] = {{ohneSpanne, "zugang", "pruefen"},
                         {verlangtAb, "verlangt_ab", "voll"},
                         {wartefrist, "wartefrist", "teilweise"},
                         {verfrueht, "wartefrist", "unwirksam"},
                         {keine, "zugang", "keine"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.grund) + " " + f.ergebnis);
    const nlohmann::ordered_json j = MieterhoehungAlsJson(Berechnet(f.angaben));
    EXPECT_EQ(j.at("wirksam_ab_grund").get<std::string>(), f.grund);
    EXPECT_EQ(j.at("ergebnis").get<std::string>(), f.ergebnis);
    EXPECT_EQ(j.size(), 20u);
  }
  const nlohmann::ordered_json j = MieterhoehungAlsJson(Berechnet(ohneSpanne));
  EXPECT_TRUE(j.at("vergleichsmiete_obergrenze").is_null());
  EXPECT_TRUE(j.at("vergleichsmiete_mitte").is_null());
  EXPECT_EQ(j.at("zulaessige_miete"), "582.00");
  EXPECT_EQ(MieterhoehungAlsJson(Berechnet(verfrueht)).at("sperrfrist_eingehalten"), false);
}

// The check is appended as the last key, "mieterhoehung". Removing it gives the JSON line written
// without it.
TEST(MieterhoehungJson, InDerAuswertungAlsLetzterSchluessel) {
  TAngaben angaben;
  angaben.Baualter = TBaualter::Von1983;
  angaben.Wohnlage = TWohnlage::Mittel;
  angaben.Modernisierung = moKeine;
  angaben.Ausstattung = TAusstattung::HeizungUndBad;
  angaben.Wohnflaeche = "75";
  const TAuswertung auswertung = AuswertungBerechnen(angaben, Haldenfurt(), TZahlenformat{','});
  const std::string ohne = AuswertungAlsJson(auswertung, Haldenfurt());
  EXPECT_EQ(AuswertungAlsJson(auswertung, Haldenfurt(), std::nullopt), ohne);
  const auto mit = nlohmann::ordered_json::parse(
      AuswertungAlsJson(auswertung, Haldenfurt(), Berechnet(Beispiel())));
  EXPECT_EQ(mit.back(), MieterhoehungAlsJson(Berechnet(Beispiel())));
  nlohmann::ordered_json rest = mit;
  rest.erase("mieterhoehung");
  EXPECT_EQ(rest.dump() + "\n", ohne);
}

// The range's cents, printed as amounts, read the same as the evaluation's totals printed as
// numbers, so the range holds the amounts the sheet prints. An empty evaluation gives no range.
TEST(GedruckteGesamtspanne, WieGedruckt) {
  TAngaben angaben;
  angaben.Baualter = TBaualter::Von1983;
  angaben.Wohnlage = TWohnlage::Mittel;
  angaben.Modernisierung = moKeine;
  angaben.Ausstattung = TAusstattung::HeizungUndBad;
  angaben.Wohnflaeche = "75";
  const TAuswertung auswertung = AuswertungBerechnen(angaben, Haldenfurt(), TZahlenformat{','});
  ASSERT_TRUE(auswertung.Ergebnis.has_value());
  const auto spanne = GedruckteGesamtspanne(auswertung);
  ASSERT_TRUE(spanne.has_value());
  const TZahlenformat punkt{'.'};
  EXPECT_EQ(punkt.Betrag(spanne->Unten), punkt.Zahl(auswertung.Ergebnis->GesamtUnten));
  EXPECT_EQ(punkt.Betrag(spanne->Oben), punkt.Zahl(auswertung.Ergebnis->GesamtOben));
  EXPECT_FALSE(GedruckteGesamtspanne(TAuswertung{}).has_value());
}

// Calendar days: reading, writing, month arithmetic, Easter, holidays, working days.
#include <gtest/gtest.h>

#include "core/Datum.h"

namespace {

// Parses a test date and, if it is refused, fails the current test with the text. It then returns
// a default TDatum through value_or, so the test goes on instead of throwing from value() on an
// empty optional.
TDatum D(const char* text) {
  const auto datum = DatumLesen(text);
  EXPECT_TRUE(datum.has_value()) << text;
  return datum.value_or(TDatum{});
}

}  // namespace

// Each case pairs an input with its ISO form, or nullptr when it must be refused. Accepted dotted
// and ISO spellings are both compared through DatumIso, so they must land on the same day. The
// cases cover leap rules, day or month 0, year 0000, years with other than four digits,
// surrounding blanks (accepted) and trailing text (refused).
TEST(DatumLesen, NimmtBeideSchreibweisenUndNurBestehendeTage) {
  struct Fall {
    const char* text;
    const char* iso;  // nullptr: refused
  };
  const Fall faelle[] = {
      {"01.09.2025", "2025-09-01"},
      {"1.9.2025", "2025-09-01"},
      {"  01.09.2025 ", "2025-09-01"},
      {"2025-09-01", "2025-09-01"},
      {"29.02.2024", "2024-02-29"},
      {"2000-02-29", "2000-02-29"},
      {"31.12.9999", "9999-12-31"},
      {"29.02.2025", nullptr},  // no leap year
      {"1900-02-29", nullptr},  // a century not divisible by 400
      {"31.04.2025", nullptr},
      {"2025-02-30", nullptr},
      {"00.01.2025", nullptr},
      {"01.13.2025", nullptr},
      {"01.00.2025", nullptr},
      {"01.01.0000", nullptr},
      {"01.09.25", nullptr},  // two-digit years are ambiguous
      {"01.09.20255", nullptr},
      {"2025-9-1", nullptr},
      {"01-09-2025", nullptr},
      {"01.09.2025x", nullptr},
      {"01..2025", nullptr},
      {"-1.09.2025", nullptr},
      {"", nullptr},
      {"   ", nullptr},
  };
  for (const Fall& f : faelle) {
    const auto datum = DatumLesen(f.text);
    // An accepted case uses ASSERT so that *datum is never read from an empty optional. ASSERT
    // returns from the whole test, so one wrongly refused date stops the remaining cases.
    if (f.iso == nullptr) {
      EXPECT_FALSE(datum.has_value()) << f.text;
    } else {
      ASSERT_TRUE(datum.has_value()) << f.text;
      EXPECT_EQ(DatumIso(*datum), f.iso) << f.text;
    }
  }
}

// Years below 1000 keep four digits in both formats: 0999-01-05 prints as "05.01.0999", and
// "5.1.0999" reads back as "0999-01-05".
TEST(DatumFormatieren, SchreibtZweistelligeTageUndVierstelligeJahre) {
  EXPECT_EQ(DatumFormatieren(D("2025-09-01")), "01.09.2025");
  EXPECT_EQ(DatumFormatieren(D("0999-01-05")), "05.01.0999");
  EXPECT_EQ(DatumIso(D("5.1.0999")), "0999-01-05");
  EXPECT_STREQ(WochentagName(D("31.08.2025")), "Sonntag");
  EXPECT_STREQ(WochentagName(D("01.09.2025")), "Montag");
  EXPECT_STREQ(WochentagName(D("06.09.2025")), "Samstag");
}

// Each start date is shifted by the same count under both missing-day policies. The two expected
// columns differ only when the target month lacks the start day. For example, 31.01.2025 + 1
// targets 31 February 2025, which does not exist, so ErsterDesFolgemonats gives 01.03.2025 and
// Monatsletzter gives 28.02.2025. Negative counts go backwards the same way: 31.12.2025 - 10 also
// targets 31 February 2025.
TEST(MonateAddieren, FehlenderTagWirdErsterDesFolgemonatsOderMonatsletzter) {
  struct Fall {
    const char* von;
    int monate;
    const char* ersterDesFolgemonats;
    const char* monatsletzter;
  };
  const Fall faelle[] = {
      {"15.11.2024", 3, "15.02.2025", "15.02.2025"},  // over the turn of the year
      {"31.01.2024", 1, "01.03.2024", "29.02.2024"},
      {"31.01.2025", 1, "01.03.2025", "28.02.2025"},
      {"29.02.2024", 12, "01.03.2025", "28.02.2025"},
      {"29.02.2024", 48, "29.02.2028", "29.02.2028"},
      {"31.01.2024", 15, "01.05.2025", "30.04.2025"},
      {"31.10.2023", 15, "31.01.2025", "31.01.2025"},
      {"30.11.2023", 15, "01.03.2025", "28.02.2025"},
      {"29.11.2022", 15, "29.02.2024", "29.02.2024"},
      {"29.02.2028", -36, "01.03.2025", "28.02.2025"},
      {"31.05.2025", -36, "31.05.2022", "31.05.2022"},
      {"31.12.2025", -10, "01.03.2025", "28.02.2025"},
      {"01.09.2025", -36, "01.09.2022", "01.09.2022"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(
        DatumFormatieren(MonateAddieren(D(f.von), f.monate, TFehlenderTag::ErsterDesFolgemonats)),
        f.ersterDesFolgemonats)
        << f.von << " + " << f.monate;
    EXPECT_EQ(DatumFormatieren(MonateAddieren(D(f.von), f.monate, TFehlenderTag::Monatsletzter)),
              f.monatsletzter)
        << f.von << " + " << f.monate;
  }
}

// Monatsletzter takes a year_month and returns its last day. 2000 is a leap year because it is
// divisible by 400; 2100 is not.
TEST(Monatsletzter, KenntSchaltjahre) {
  using namespace std::chrono;
  EXPECT_EQ(DatumFormatieren(Monatsletzter(year{2024} / February)), "29.02.2024");
  EXPECT_EQ(DatumFormatieren(Monatsletzter(year{2025} / February)), "28.02.2025");
  EXPECT_EQ(DatumFormatieren(Monatsletzter(year{2000} / February)), "29.02.2000");
  EXPECT_EQ(DatumFormatieren(Monatsletzter(year{2100} / February)), "28.02.2100");
  EXPECT_EQ(DatumFormatieren(Monatsletzter(year{2025} / April)), "30.04.2025");
  EXPECT_EQ(DatumFormatieren(Monatsletzter(year{2025} / December)), "31.12.2025");
}

// Each expected date is parsed only to take its year; Ostersonntag for that year must then give
// back the same ISO text. 1818 and 2285 fall on 22 March, and 1943 and 2038 on 25 April.
TEST(Ostersonntag, TrifftBekannteDaten) {
  // Including the earliest (22 March) and the latest (25 April) possible dates.
  const char* const daten[] = {"1818-03-22", "1943-04-25", "1972-04-02", "2000-04-23", "2008-03-23",
                               "2011-04-24", "2018-04-01", "2019-04-21", "2024-03-31", "2025-04-20",
                               "2038-04-25", "2051-04-02", "2285-03-22"};
  for (const char* iso : daten) {
    const TDatum erwartet = D(iso);
    EXPECT_EQ(DatumIso(Ostersonntag(erwartet.year())), iso);
  }
}

// Movable feasts are checked in several years so that they follow each year's Easter. With Easter
// 2025 on 20 April, Good Friday is 18 April, Ascension (39 days later) is 29 May and Whit Monday
// (50 days later) is 9 June.
TEST(BundesweiterFeiertag, NurDieFeiertageAllerLaender) {
  struct Fall {
    const char* datum;
    const char* name;  // nullptr: no nationwide holiday
  };
  const Fall faelle[] = {
      {"01.01.2025", "Neujahr"},
      {"18.04.2025", "Karfreitag"},
      {"21.04.2025", "Ostermontag"},
      {"01.05.2025", "Tag der Arbeit"},
      {"29.05.2025", "Christi Himmelfahrt"},
      {"09.06.2025", "Pfingstmontag"},
      {"03.10.2025", "Tag der Deutschen Einheit"},
      {"25.12.2025", "1. Weihnachtstag"},
      {"26.12.2025", "2. Weihnachtstag"},
      {"29.03.2024", "Karfreitag"},
      {"01.04.2024", "Ostermontag"},
      {"09.05.2024", "Christi Himmelfahrt"},
      {"20.05.2024", "Pfingstmontag"},
      {"31.03.2051", "Karfreitag"},
      {"31.05.2004", "Pfingstmontag"},
      {"20.04.2025", nullptr},  // Easter Sunday is a Sunday, not in the list
      {"08.06.2025", nullptr},  // Whit Sunday likewise
      {"06.01.2025", nullptr},  // Epiphany: only some Länder
      {"19.06.2025", nullptr},  // Corpus Christi: only some Länder
      {"31.10.2025", nullptr},  // Reformation Day: only some Länder
      {"01.11.2025", nullptr},
      {"24.12.2025", nullptr},
      {"31.12.2025", nullptr},
      {"17.04.2025", nullptr},
      {"22.04.2025", nullptr},
  };
  for (const Fall& f : faelle) {
    const auto name = BundesweiterFeiertag(D(f.datum));
    // value_or("-") avoids reading an empty optional when an expected holiday is missing; the "-"
    // then shows up in the failure message.
    if (f.name == nullptr)
      EXPECT_FALSE(name.has_value()) << f.datum;
    else
      EXPECT_EQ(name.value_or("-"), f.name) << f.datum;
  }
}

// A working day maps to itself; any other day moves to the first later day that is neither a
// weekend day nor in the nationwide list. For example, Thursday 25.12.2025 skips both Christmas
// days and the weekend and lands on Monday 29.12.
TEST(NaechsterWerktag, UeberspringtWochenendenUndFeiertage) {
  struct Fall {
    const char* von;
    const char* bis;
  };
  const Fall faelle[] = {
      {"02.09.2025", "02.09.2025"},  // a Tuesday stays
      {"06.09.2025", "08.09.2025"},  // Saturday
      {"07.09.2025", "08.09.2025"},  // Sunday
      {"03.10.2024", "04.10.2024"},  // Thursday, 3 October
      {"03.10.2025", "06.10.2025"},  // Friday, 3 October, then a weekend
      {"03.10.2026", "05.10.2026"},  // Saturday, 3 October
      {"03.10.2027", "04.10.2027"},  // Sunday, 3 October
      {"25.12.2024", "27.12.2024"},  // Wednesday: both Christmas days
      {"25.12.2025", "29.12.2025"},  // Thursday: Christmas, then a weekend
      {"25.12.2026", "28.12.2026"},  // Friday
      {"25.12.2027", "27.12.2027"},  // Saturday
      {"18.04.2025", "22.04.2025"},  // Good Friday to Easter Monday
      {"29.05.2025", "30.05.2025"},  // Ascension Day
      {"09.06.2025", "10.06.2025"},  // Whit Monday
      {"31.05.2031", "03.06.2031"},  // Saturday before Whitsun
      {"31.12.2022", "02.01.2023"},  // Saturday, then New Year on a Sunday
      {"30.04.2023", "02.05.2023"},  // Sunday, then 1 May
  };
  // Each result is also checked with IstWerktag, so the two functions must agree on what counts as
  // a working day.
  for (const Fall& f : faelle) {
    EXPECT_EQ(DatumFormatieren(NaechsterWerktag(D(f.von))), f.bis) << f.von;
    EXPECT_TRUE(IstWerktag(D(f.bis))) << f.bis;
  }
}

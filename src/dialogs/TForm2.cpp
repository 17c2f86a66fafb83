/*
 * Builds the construction-period question as one TAuswahlDialog of six stacked options and maps
 * the chosen option to a TBaualter and back. The caption of each option comes from the rent index,
 * so the dialog shows the period names the evaluation uses. Baualter and AntwortZeigen map between
 * the options' positions and TBaualter through AusNummer and Nummer.
 */
#include "dialogs/TForm2.h"

#include "core/Mietspiegel.h"

namespace {

// One option at x 24 and height 17 in the frame; only its top and width vary.
TOptionsknopf Baualtersknopf(int y, int breite, TBaualter baualter) {
  return {{24, y, breite, 17}, QString::fromStdString(Haldenfurt().Baualtersoption(baualter))};
}

}  // namespace

// Options step down by 24 pixels, from 32 to 152, inside the 185-pixel-high frame.
TForm2::TForm2(QWidget* eltern, char dezimaltrennzeichen)
    : TAuswahlDialog(eltern, dezimaltrennzeichen,
                     {.Frage = TFrage::Baualter,
                      .Titel = QStringLiteral("Mietspiegel: Baualter"),
                      .Groesse = {289, 253},
                      .Rahmen = {16, 16, 257, 185},
                      .Rahmentext = QStringLiteral("wann wurde Ihre Wohnung bezugsfertig"),
                      .Optionen = {Baualtersknopf(32, 145, TBaualter::Bis1948),
                                   Baualtersknopf(56, 185, TBaualter::Von1949),
                                   Baualtersknopf(80, 185, TBaualter::Von1961),
                                   Baualtersknopf(104, 177, TBaualter::Von1972),
                                   Baualtersknopf(128, 177, TBaualter::Von1983),
                                   Baualtersknopf(152, 185, TBaualter::Von1997)},
                      .Fett = false,
                      .Ok = {200, 216},
                      .OkZuerst = true}),
      RadioButton1(Option(1)),
      RadioButton2(Option(2)),
      RadioButton3(Option(3)),
      RadioButton4(Option(4)),
      RadioButton5(Option(5)),
      RadioButton6(Option(6)) {}

// Turns the chosen option's number into a period, bounded by kBaualtersklassen.
TBaualter TForm2::Baualter() const { return AusNummer<TBaualter>(Gewaehlt(), kBaualtersklassen); }

void TForm2::AntwortEintragen(TAngaben& angaben) const { angaben.Baualter = Baualter(); }

// Inverse of Baualter: selects the option whose number the stored period has.
void TForm2::AntwortZeigen(const TAngaben& angaben) { Waehlen(Nummer(angaben.Baualter)); }

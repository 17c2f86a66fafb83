/*
 * Asks which equipment class the flat has, as three exclusive options, plus a separate glazing
 * check box. The shared option frame, the options and OK come from TAuswahlDialog's description;
 * this constructor then adds the check box and a rule below the options. The answer goes onto the
 * sheet as two fields, and AntwortZeigen puts both back into the controls.
 */
#include "dialogs/TForm8.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>

#include "widgets/Fensterhilfen.h"

TForm8::TForm8(QWidget* eltern, char dezimaltrennzeichen)
    : TAuswahlDialog(
          eltern, dezimaltrennzeichen,
          {.Frage = TFrage::Ausstattung,
           .Titel = QStringLiteral("Mietspiegel: Ausstattung"),
           .Groesse = {425, 229},
           .Rahmen = {16, 16, 393, 161},
           .Rahmentext = QStringLiteral("wählen Sie die Ausstattungsmerkmale Ihrer Wohnung aus"),
           .Optionen = {{{32, 40, 329, 17},
                         QStringLiteral("Wohnung ohne Heizung, ohne Bad. WC in der Wohnung")},
                        {{32, 64, 345, 17},
                         QStringLiteral(
                             "Wohnung ohne Heizung, mit Bad/WC oder mit Heizung, ohne Bad")},
                        {{32, 88, 353, 17}, QStringLiteral("Wohnung mit Heizung und Bad/WC")}},
           .Fett = false,
           .Ok = {336, 192},
           .OkZuerst = true}),
      RadioButton1(Option(1)),
      RadioButton2(Option(2)),
      RadioButton3(Option(3)) {
  // The check box goes into the options' frame: its accessible name is its own text, so a screen
  // reader reads the same words that are shown.
  CheckBox1 = new QCheckBox(QStringLiteral("Isolierverglasung vorhanden"), GroupBox1);
  CheckBox1->setAccessibleName(CheckBox1->text());
  CheckBox1->setFont(Schrift(11));
  CheckBox1->setGeometry(32, 128, 169, 17);
  // The rule sits between the last option (y 88, 17 high, so it ends at 105) and the check box at
  // 128; 115 leaves room on both sides.
  Bevel1 = new QFrame(GroupBox1);
  Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Bevel1->setGeometry(24, 115, 345, 2);
}

// Gewaehlt's option number is turned into the enum value, with 3 as the number of options.
TAusstattung TForm8::Ausstattung() const { return AusNummer<TAusstattung>(Gewaehlt(), 3); }

bool TForm8::Isolierverglasung() const { return CheckBox1->isChecked(); }

// Only these two fields are written; the rest of the sheet stays as it was.
void TForm8::AntwortEintragen(TAngaben& angaben) const {
  angaben.Ausstattung = Ausstattung();
  angaben.Isolierverglasung = Isolierverglasung();
}

void TForm8::AntwortZeigen(const TAngaben& angaben) {
  Waehlen(Nummer(angaben.Ausstattung));
  CheckBox1->setChecked(angaben.Isolierverglasung);
}

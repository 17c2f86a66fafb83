/*
 * Builds the residential-location question as a TAuswahlDialog of three options, each followed by
 * indented lines that explain it. The options sit far enough apart to leave room for those lines:
 * two below the first, six below the second, three below the third. The choice is read as a
 * TWohnlage and shown again from stored answers through option numbers.
 */
#include "dialogs/TForm3.h"

#include <QGroupBox>
#include <QLabel>

#include "widgets/Fensterhilfen.h"

// The gaps between the options' tops (32, 96, 224) are sized to the explanation lines that follow
// each.
TForm3::TForm3(QWidget* eltern, char dezimaltrennzeichen)
    : TAuswahlDialog(eltern, dezimaltrennzeichen,
                     {.Frage = TFrage::Wohnlage,
                      .Titel = QStringLiteral("Mietspiegel: Wohnlage"),
                      .Groesse = {449, 362},
                      .Rahmen = {16, 16, 417, 305},
                      .Rahmentext = QStringLiteral("geben Sie die Qualität Ihrer Wohnlage an"),
                      .Optionen = {{{24, 32, 201, 17}, QStringLiteral("Einfache Wohnlage")},
                                   {{24, 96, 193, 17}, QStringLiteral("Mittlere Wohnlage")},
                                   {{24, 224, 113, 17}, QStringLiteral("Gute Wohnlage")}},
                      .Fett = true,
                      .Ok = {360, 328},
                      .OkZuerst = false}),
      RadioButton1(Option(1)),
      RadioButton2(Option(2)),
      RadioButton3(Option(3)) {
  // Each explanation line sits at x 40, indented past the option's x 24, in the group box.
  auto zeile = [this](int y, const char* text) {
    return Textlabel(GroupBox1, 40, y, QString::fromUtf8(text), 11);
  };
  // Lines follow at a 16-pixel pitch, starting 16 pixels below their option; each text begins with
  // a blank.
  Label1 = zeile(48, " Eine einfache Wohnlage ist gegeben, wenn das Wohnen außergewöhnlich");
  Label2 = zeile(64, " beeinflusst wird, z. B. durch Lärm, Staub und Geruchsbelästigung.");
  Label3 = zeile(112, " Bei der mittleren Wohnlage, die auch als normale Wohnlage bezeichnet");
  Label4 = zeile(128, " werden kann, handelt es sich um Wohnlagen ohne besondere Vor- und");
  Label5 = zeile(144, " Nachteile. Die meinsten Wohnungen innerhalb des Stadtgebietes liegen in");
  Label6 = zeile(160, " normalen Wohnlagen. Die Wohngebiete sind meist dicht oder geschlossen");
  Label7 = zeile(176, " gebaut. Belästigungen durch Lärm, Staub oder Geruch gehen nicht über");
  Label8 = zeile(192, " das normale Maß hinaus.");
  Label9 = zeile(240, " Die guten Wohnlagen sind durch vorwiegend aufgelockerte Bebauung mit");
  Label10 = zeile(256, " teilweise ein- bis mehrgeschossiger Bauweise in ruhiger oder verkehrs-");
  Label11 = zeile(272, " günstiger Grünlage gekennzeichnet.");
}

// Three options, so option numbers 1 to 3 are the range AusNummer maps.
TWohnlage TForm3::Wohnlage() const { return AusNummer<TWohnlage>(Gewaehlt(), 3); }

void TForm3::AntwortEintragen(TAngaben& angaben) const { angaben.Wohnlage = Wohnlage(); }

// Selects the option whose number the stored location has, the inverse of Wohnlage.
void TForm3::AntwortZeigen(const TAngaben& angaben) { Waehlen(Nummer(angaben.Wohnlage)); }

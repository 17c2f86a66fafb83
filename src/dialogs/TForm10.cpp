/*
 * Sets up the rent question as a number dialog. It hands the base class the dialog's layout, its
 * texts, and the member of TAngaben that the answer belongs to.
 */
#include "dialogs/TForm10.h"

// Label1 and Label2 are copied from the base's Beschreibung and Einheit. Base classes are built
// before members, so the base constructor has run by then.
TForm10::TForm10(QWidget* eltern, char dezimaltrennzeichen)
    : TZahlenDialog(eltern, dezimaltrennzeichen,
                    {.Frage = TFrage::Miete,
                     .Antwort = &TAngaben::Miete,
                     .Titel = QStringLiteral("Mietspiegel: Jetzige Miete"),
                     .Groesse = {377, 166},
                     .Rahmen = {16, 16, 345, 97},
                     .Rahmentext = QStringLiteral("geben Sie Ihre jetzige Miete an"),
                     .Beschreibung = QStringLiteral(
                         "Ihre jetzige Nettokaltmiete (ohne Betriebs- und Heizkosten)"),
                     .BeschreibungsOrt = {16, 24},
                     .Feld = {16, 48, 73, 21},  // ten digits in the dialog font
                     .Feldname = QStringLiteral("Jetzige Nettokaltmiete in Euro im Monat"),
                     .Einheit = QStringLiteral("Euro im Monat"),
                     .EinheitsOrt = {96, 51},
                     .Ok = {288, 128},
                     // Never said: blanks are no rent.
                     .LeerMeldung = {}}),
      Label1(Beschreibung),
      Label2(Einheit) {}

/*
 * Asks for the floor area as one number field, built entirely from the TZahlenfrage description,
 * and stores the typed text in the sheet's Wohnflaeche.
 */
#include "dialogs/TForm9.h"

// The base class is built first, so Einheit already exists when Label1 is set to that same label.
TForm9::TForm9(QWidget* eltern, char dezimaltrennzeichen)
    : TZahlenDialog(
          eltern, dezimaltrennzeichen,
          {.Frage = TFrage::Wohnflaeche,
           .Antwort = &TAngaben::Wohnflaeche,
           .Titel = QStringLiteral("Mietspiegel: Wohnungsgröße"),
           .Groesse = {265, 158},
           .Rahmen = {16, 16, 233, 89},
           .Rahmentext = QStringLiteral("geben Sie Ihre Wohnungsgröße an"),
           .Beschreibung = {},
           .BeschreibungsOrt = {},
           .Feld = {16, 40, 73, 21},  // ten digits in the dialog font
           .Feldname = QStringLiteral("Wohnungsgröße in Quadratmetern"),
           .Einheit = QStringLiteral("Quadratmeter"),
           .EinheitsOrt = {96, 43},
           .Ok = {176, 120},
           .LeerMeldung = QStringLiteral("Geben Sie eine korrekte Quadratmeterzahl ein!")}),
      Label1(Einheit) {}

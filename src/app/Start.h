// Start-up: the display, the application's settings and Qt's German texts.
#pragma once

class QString;

// Qt ends a program whose display it cannot reach with an English message and
// abort(). Called right before the application object is made, this turns that
// into a short German message on stderr and exit code 1; Qt's notes from the
// attempt are held back and passed on by AnzeigeGefunden() once it succeeded.
void OhneAnzeigeDeutschBeenden();
void AnzeigeGefunden();

// The application's title, icon, dialog font and Qt's German texts, and a
// UTF-8 character set for the C library; needs the application object.
void AnwendungEinrichten();

// Loads Qt's German texts (context menus, print, page set-up and file
// dialogs) from `verzeichnis`, whatever language the environment names; the
// number format stays the locale's. Without the file Qt stays English and the
// program runs all the same; returns whether it was loaded.
bool QtUebersetzungLaden(const QString& verzeichnis);

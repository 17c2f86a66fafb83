// The message-box layer: every message of the program goes through Meldung.
#pragma once

#include <QString>
#include <functional>

// Windows message-box flag values the program uses, and the Yes result.
inline constexpr int MB_OK_AUSRUFEZEICHEN = 48;  // exclamation icon, OK
inline constexpr int MB_JANEIN_FRAGE = 36;       // question icon, Yes and No
inline constexpr int MB_OK_STOP = 16;            // stop icon, OK
inline constexpr int ID_OK = 1;
inline constexpr int ID_JA = 6;
inline constexpr int ID_NEIN = 7;

// Shows a modal message box and returns the button pressed (ID_OK, ID_JA, ID_NEIN).
int Meldung(const QString& text, const QString& caption, int flags);

// Tests replace the message box to read and answer it; an empty function
// restores the real one.
using TMeldungsfunktion =
    std::function<int(const QString& text, const QString& caption, int flags)>;
void MeldungErsetzen(TMeldungsfunktion funktion);

// The message-box layer: every message of the program goes through Meldung.
#pragma once

#include <QString>

#include <functional>

// The kinds of message box the program shows; the values are the Windows
// message-box flags each kind stands for.
enum class TMeldungsart {
  OkStop = 16,            // stop icon, OK
  JaNeinFrage = 36,       // question icon, Yes and No
  OkAusrufezeichen = 48,  // exclamation icon, OK
};

// The button pressed, with the Windows result values.
enum class TMeldungsantwort { Ok = 1, Ja = 6, Nein = 7 };

// Shows a modal message box and returns the button pressed.
TMeldungsantwort Meldung(const QString& text, const QString& caption, TMeldungsart art);

// Tests replace the message box to read and answer it; an empty function
// restores the real one.
using TMeldungsfunktion =
    std::function<TMeldungsantwort(const QString& text, const QString& caption, TMeldungsart art)>;
void MeldungErsetzen(TMeldungsfunktion funktion);

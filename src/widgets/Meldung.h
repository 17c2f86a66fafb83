// The message-box layer: every message of the program goes through Meldung.
#pragma once

#include <QString>

#include <functional>
#include <optional>

// The kinds of message box the program shows; the values are the Windows
// message-box flags each kind stands for.
enum class TMeldungsart {
  OkStop = 16,            // stop icon, OK
  JaNeinFrage = 36,       // question icon, Yes and No
  OkAusrufezeichen = 48,  // exclamation icon, OK
};

// The button pressed, with the Windows result values.
enum class TMeldungsantwort { Ok = 1, Ja = 6, Nein = 7 };

// Shows a modal message box and returns the button pressed. Enter presses
// `standard`, one of the box's buttons; without it, the first (Ja or OK).
TMeldungsantwort Meldung(const QString& text, const QString& caption, TMeldungsart art,
                         std::optional<TMeldungsantwort> standard = std::nullopt);

// Tests replace the message box to read and answer it; an empty function
// restores the real one. `standard` is the button Enter would press.
using TMeldungsfunktion = std::function<TMeldungsantwort(
    const QString& text, const QString& caption, TMeldungsart art, TMeldungsantwort standard)>;
void MeldungErsetzen(TMeldungsfunktion funktion);

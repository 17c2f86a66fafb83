// How the windows behave on a desktop beyond what Qt does by itself: the
// keyboard habits of the users' desktop and the window manager's title-bar
// functions.
#pragma once

class QWidget;

// Enter and Return press the push button that has the focus, without any
// button being the default.
void EingabetasteDruecktKnopf(QWidget* fenster);

// The arrow keys in an option group select the next or previous option, as a
// click would (with every reaction to it), and wrap around at the ends.
void PfeiltastenWaehlen(QWidget* fenster);

// A modal window that the window manager minimises comes straight back, and
// stays with the window it was opened from: minimised alone it would leave
// that window blocked behind nothing to see.
void NichtMinimierbar(QWidget* fenster);

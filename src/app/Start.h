// Creates and destroys the program's nine windows.
#pragma once

// The application's title, icon and dialog font; needs the application object.
void AnwendungEinrichten();

// Creates TForm1, TForm2, TForm3, TForm4, TForm5, TForm7, TForm8, TForm9 and
// TForm10 in this order and stores each in its global pointer. Nothing is
// shown.
void FensterErzeugen();

// Destroys them in the reverse order and clears the pointers.
void FensterFreigeben();

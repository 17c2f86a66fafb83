// Puts an answer sheet into the question dialogs' controls directly, without clicks.
#pragma once

#include "Fenster.h"
#include "core/Angaben.h"
#include "dialogs/Fragebogen.h"

// Every dialog of the list shows the sheet's answer, the rent's too; what the
// sheet leaves open is cleared.
inline void AngabenSetzen(const TAngaben& a) { Hauptfenster()->Fragebogen.AngabenZeigen(a); }

// The sheet as the dialogs hold it.
inline TAngaben AngabenLesen() { return AngabenLesen(Hauptfenster()->Fragebogen); }

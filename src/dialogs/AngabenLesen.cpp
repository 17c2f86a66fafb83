#include "dialogs/AngabenLesen.h"

// Placeholder until the question dialogs exist.
TAngaben AngabenLesen() { return TAngaben{}; }

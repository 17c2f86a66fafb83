// Takes the answer sheet from the question dialogs' controls.
#pragma once

#include "core/Angaben.h"

// Reads Form2, Form3, Form4, Form8, Form9 and Form10 as they stand; changes
// nothing.
TAngaben AngabenLesen();

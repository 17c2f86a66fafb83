/*
 * Builds the answer sheet by asking each of the global question dialogs for its answer. Form4 and
 * Form8 each supply two fields; the others supply one each.
 */
#include "dialogs/AngabenLesen.h"

#include "dialogs/TForm10.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"

// Starts from a default sheet; each field is set only from its own dialog.
TAngaben AngabenLesen() {
  TAngaben angaben;
  angaben.Baualter = Form2->Baualter();
  angaben.Wohnlage = Form3->Wohnlage();
  angaben.Modernisierung = Form4->Modernisierung();
  angaben.Bad = Form4->Bad();
  angaben.Ausstattung = Form8->Ausstattung();
  angaben.Isolierverglasung = Form8->Isolierverglasung();
  angaben.Wohnflaeche = Form9->Wohnflaeche();
  angaben.Miete = Form10->Miete();
  return angaben;
}

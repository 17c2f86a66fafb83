#include "report/TForm5.h"

#include "core/Auswertung.h"
#include "dialogs/AngabenLesen.h"
#include "pages/Dezimaltrennzeichen.h"
#include "report/Vorschaufenster.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : QWidget(parent) { FormCreate(this); }

void TForm5::FormCreate(QObject* /*Sender*/) {
  setWindowTitle(QStringLiteral("Mietspiegel: Auswertung"));
  resize(217, 140);
}

void TForm5::SpeedButton1Click(QObject* /*Sender*/) {
  RichEdit1.Leeren();
  AuswertungErstellen(RichEdit1, AngabenLesen(), SystemDezimaltrennzeichen());
  QuickRep1Vorschau();
}

void TForm5::QuickRep1Vorschau() {
  auto* fenster = new TVorschaufenster(RichEdit1);
  // Raised when this window closes; with two previews open, the wait below
  // for the first one returns only after the second has closed.
  connect(fenster, &TVorschaufenster::Geschlossen, this, [this] { QuickRep1AfterPreview(this); });
  fenster->Zeigen();
  AufSchliessenWarten(fenster);
}

void TForm5::QuickRep1AfterPreview(QObject* /*Sender*/) { close(); }

#include "report/TForm5.h"

#include "core/Auswertung.h"
#include "core/Mieterhoehung.h"
#include "core/Mietspiegel.h"
#include "core/Zahlenformat.h"
#include "dialogs/Fragebogen.h"
#include "dialogs/TForm11.h"
#include "pages/Dezimaltrennzeichen.h"
#include "report/Vorschaufenster.h"

// A window of its own (never shown), not a control inside its parent.
TForm5::TForm5(const TFragebogen& fragebogen, TForm11& pruefung, QWidget* parent)
    : QWidget(parent, Qt::Window), fragebogen_(fragebogen), pruefung_(pruefung) {
  FormCreate(this);
}

void TForm5::FormCreate(QObject* /*Sender*/) {
  setWindowTitle(QStringLiteral("Mietspiegel: Auswertung"));
  resize(217, 140);
}

void TForm5::SpeedButton1Click(QObject* /*Sender*/) {
  const char trenn = SystemDezimaltrennzeichen();
  const TZahlenformat format{trenn};
  const TAuswertung auswertung =
      AuswertungBerechnen(AngabenLesen(fragebogen_), Haldenfurt(), format);
  std::optional<TMieterhoehungsergebnis> erhoehung;
  if (pruefung_.Angegeben()) {
    TMieterhoehungBerechnet berechnet =
        MieterhoehungAuswerten(pruefung_.Texte(), auswertung, trenn);
    if (auto* fehler = std::get_if<std::vector<TEingabefehler>>(&berechnet)) {
      if (!fehler->empty()) pruefung_.FehlerZeigenUndOeffnen(fehler->front());
      return;
    }
    erhoehung = std::get<TMieterhoehungsergebnis>(std::move(berechnet));
  }
  RichEdit1 = AuswertungSchreiben(auswertung, Haldenfurt(), format, erhoehung);
  QuickRep1Vorschau();
}

void TForm5::QuickRep1Vorschau() {
  // A new evaluation replaces the previous one: its preview closes, so that
  // no window with the old figures stays behind. Its wait, further down the
  // stack, returns once this one has.
  if (vorschau_ != nullptr) vorschau_->close();
  auto* fenster = new TVorschaufenster(RichEdit1);
  vorschau_ = fenster;
  connect(fenster, &TVorschaufenster::Geschlossen, this, [this] { QuickRep1AfterPreview(this); });
  fenster->Zeigen();
  AufSchliessenWarten(fenster);
}

void TForm5::QuickRep1AfterPreview(QObject* /*Sender*/) { close(); }

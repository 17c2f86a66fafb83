/*
 * Runs the modal dialog in which the tenant enters the history of a rent increase: the tenancy
 * start and first rent, a list of later changes, the landlord's demand and the cap. The change
 * list is a scroll area whose rows are created and destroyed at run time. After each such change,
 * ZeilenOrdnen places and renames the rows, and TabfolgeSetzen then rebuilds the tab order. Texte
 * and TexteZeigen move every field to and from a TMieterhoehungstexte. OK checks that value with
 * MieterhoehungLesen, and Cancel restores the copy taken in showEvent.
 */
#include "dialogs/TForm11.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include "widgets/Bedienung.h"
#include "widgets/Datumsfeld.h"
#include "widgets/Fensterhilfen.h"
#include "widgets/Meldung.h"

namespace {

// The vertical step between rows, in pixels. A row's controls are 21 high, which leaves a gap of
// 6.
constexpr int kZeilenhoehe = 27;

// The kinds in the order of the list's choice.
constexpr TAenderungsart kArten[] = {TAenderungsart::Erhoehung, TAenderungsart::Modernisierung,
                                     TAenderungsart::Senkung};

// The index of `art` in kArten, which is also its place in each row's combo box; a kind not found
// gives 0, the increase.
int ArtNummer(TAenderungsart art) {
  for (int i = 0; i < 3; ++i)
    if (kArten[i] == art) return i;
  return 0;
}

// A field holding only blanks counts as empty.
bool Leer(const QString& text) { return text.trimmed().isEmpty(); }

std::string Utf8(const QString& text) { return text.toStdString(); }

// Row 0 with "Datum" gives "Datum der Änderung 1": rows are counted from 1 for the user.
QString Zeilenname(int zeile, const char* was) {
  return QStringLiteral("%1 der Änderung %2").arg(QString::fromUtf8(was)).arg(zeile + 1);
}

}  // namespace

// Creates every fixed control with absolute geometry, leaves the change list empty, and ends in
// Zuruecksetzen, so the cap option starts at `kappungsgrenze`.
TForm11::TForm11(QWidget* eltern, char dezimaltrennzeichen, int kappungsgrenze)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      dezimaltrennzeichen_(dezimaltrennzeichen),
      kappungsgrenze_(kappungsgrenze) {
  setWindowTitle(QStringLiteral("Mietspiegel: Mieterhöhung prüfen"));
  setFont(Schrift(11));
  setFixedSize(560, 470);
  setModal(true);
  Zentrieren(this);
  NichtMinimierbar(this);

  QGroupBox* beginn =
      Rahmen(this, {16, 16, 528, 56}, QStringLiteral("der Beginn des Mietverhältnisses"), 11);
  QLabel* l = Textlabel(beginn, 16, 27, QStringLiteral("&Mietbeginn:"), 11);
  Mietbeginn = new TDatumsfeld(beginn, {96, 24, 112, 21}, QStringLiteral("Mietbeginn"));
  l->setBuddy(Mietbeginn->Edit);
  l = Textlabel(beginn, 232, 27, QStringLiteral("M&iete bei Mietbeginn:"), 11);
  Anfangsmiete = Zahlenfeld(beginn, {366, 24, 72, 21},
                            QStringLiteral("Miete bei Mietbeginn in Euro im Monat"));
  l->setBuddy(Anfangsmiete);
  Textlabel(beginn, 444, 27, QStringLiteral("Euro im Monat"), 11);

  QGroupBox* aenderungen =
      Rahmen(this, {16, 80, 528, 208},
             QStringLiteral("spätere Änderungen der Nettokaltmiete, die älteste zuerst"), 11);
  Textlabel(aenderungen, 16, 22, QStringLiteral("Nr."), 11);
  Textlabel(aenderungen, 44, 22, QStringLiteral("gültig ab"), 11);
  Textlabel(aenderungen, 166, 22, QStringLiteral("Miete in Euro"), 11);
  Textlabel(aenderungen, 258, 22, QStringLiteral("Art der Änderung"), 11);
  liste_ = new QScrollArea(aenderungen);
  liste_->setGeometry(12, 40, 504, 124);
  liste_->setFocusPolicy(Qt::NoFocus);
  liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  liste_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  liste_->setAccessibleName(QStringLiteral("Spätere Änderungen der Miete"));
  zeilenflaeche_ = new QWidget;
  // The row area starts at the viewport's width and zero height; ZeilenOrdnen sets its height from
  // the number of rows, which lets the area scroll.
  zeilenflaeche_->resize(liste_->viewport()->width(), 0);
  liste_->setWidget(zeilenflaeche_);
  Hinzufuegen = Knopf(aenderungen, {12, 172, 170, 25}, QStringLiteral("Änderung &hinzufügen"), 11);
  Hinzufuegen->setAccessibleName(QStringLiteral("Änderung hinzufügen"));
  connect(Hinzufuegen, &QPushButton::clicked, this, [this] { ZeileHinzufuegen(); });
  Textlabel(aenderungen, 194, 177,
            QStringLiteral("Eine Minderung wegen Mängeln gehört nicht hierher."), 11);

  QGroupBox* verlangen = Rahmen(this, {16, 296, 528, 108},
                                QStringLiteral("das Erhöhungsverlangen des Vermieters"), 11);
  l = Textlabel(verlangen, 16, 27, QStringLiteral("&Zugang des Erhöhungsverlangens:"), 11);
  Zugang = new TDatumsfeld(verlangen, {232, 24, 112, 21},
                           QStringLiteral("Zugang des Erhöhungsverlangens"));
  Zugang->Edit->setAccessibleDescription(
      QStringLiteral("Der Tag, an dem das Schreiben Sie erreicht hat, als TT.MM.JJJJ; "
                     "Alt+Pfeil nach unten öffnet den Kalender"));
  l->setBuddy(Zugang->Edit);
  l = Textlabel(verlangen, 16, 53, QStringLiteral("&Verlangte Miete:"), 11);
  VerlangteMiete =
      Zahlenfeld(verlangen, {232, 50, 72, 21}, QStringLiteral("Verlangte Miete in Euro im Monat"));
  l->setBuddy(VerlangteMiete);
  Textlabel(verlangen, 310, 53, QStringLiteral("Euro im Monat"), 11);
  l = Textlabel(verlangen, 16, 79, QStringLiteral("Verlangt &ab (falls im Schreiben genannt):"),
                11);
  VerlangtAb = new TDatumsfeld(verlangen, {232, 76, 112, 21},
                               QStringLiteral("Verlangt ab, falls im Schreiben genannt"));
  l->setBuddy(VerlangtAb->Edit);

  QGroupBox* kappung = Rahmen(this, {16, 412, 330, 46}, QStringLiteral("die Kappungsgrenze"), 11);
  Kappung20 = Optionsknopf(kappung, {16, 20, 60, 17}, QStringLiteral("&20 %"), 11, false);
  Kappung20->setAccessibleName(QStringLiteral("Kappungsgrenze 20 %"));
  Kappung15 = Optionsknopf(kappung, {84, 20, 236, 17},
                           QStringLiteral("1&5 % (nach Landesverordnung)"), 11, false);
  Kappung15->setAccessibleName(QStringLiteral("Kappungsgrenze 15 % (nach Landesverordnung)"));

  Button1 = Knopf(this, {388, 433, 75, 25}, QStringLiteral("OK"), 11);
  Button2 = Knopf(this, {469, 433, 75, 25}, QStringLiteral("Abbrechen"), 11);
  // Enter is handled in keyPressEvent: no button is the default.
  for (QPushButton* knopf : {Hinzufuegen, Button1, Button2}) knopf->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });

  Zuruecksetzen();
}

// A row's kind is read back through kArten by the combo's index, the inverse of ArtNummer. The cap
// reads 15 only while that option is checked, and 20 otherwise.
TMieterhoehungstexte TForm11::Texte() const {
  TMieterhoehungstexte t;
  t.Mietbeginn = Utf8(Mietbeginn->Text());
  t.Anfangsmiete = Utf8(Anfangsmiete->text());
  for (const TZeile& z : Zeilen)
    t.Aenderungen.push_back(
        {Utf8(z.Datum->Text()), Utf8(z.Miete->text()), kArten[z.Art->currentIndex()]});
  t.Zugang = Utf8(Zugang->Text());
  t.VerlangteMiete = Utf8(VerlangteMiete->text());
  t.VerlangtAb = Utf8(VerlangtAb->Text());
  t.KappungsgrenzeProzent = Kappung15->isChecked() ? 15 : 20;
  return t;
}

void TForm11::TexteZeigen(const TMieterhoehungstexte& t) {
  while (!Zeilen.empty()) ZeileEntfernen(static_cast<int>(Zeilen.size()) - 1);
  Mietbeginn->TextSetzen(QString::fromStdString(t.Mietbeginn));
  Anfangsmiete->setText(QString::fromStdString(t.Anfangsmiete));
  // One row per stored change. Each new row is ordered and takes part in the tab order before its
  // fields are filled.
  for (const TMietaenderungstext& a : t.Aenderungen) {
    ZeileHinzufuegen();
    Zeilen.back().Datum->TextSetzen(QString::fromStdString(a.Datum));
    Zeilen.back().Miete->setText(QString::fromStdString(a.Miete));
    Zeilen.back().Art->setCurrentIndex(ArtNummer(a.Art));
  }
  Zugang->TextSetzen(QString::fromStdString(t.Zugang));
  VerlangteMiete->setText(QString::fromStdString(t.VerlangteMiete));
  VerlangtAb->TextSetzen(QString::fromStdString(t.VerlangtAb));
  (t.KappungsgrenzeProzent == 15 ? Kappung15 : Kappung20)->setChecked(true);
  TabfolgeSetzen();
}

void TForm11::Zuruecksetzen() {
  TMieterhoehungstexte leer;
  // A blank sheet, except that the cap is the one given to the constructor and not the struct's
  // own default.
  leer.KappungsgrenzeProzent = kappungsgrenze_;
  TexteZeigen(leer);
}

// True as soon as any text field, or any row's date or rent, holds more than blanks. The kind
// combos and the cap options never count, because they always hold a value.
bool TForm11::Angegeben() const {
  bool angegeben = !Leer(Mietbeginn->Text()) || !Leer(Anfangsmiete->text()) ||
                   !Leer(Zugang->Text()) || !Leer(VerlangteMiete->text()) ||
                   !Leer(VerlangtAb->Text());
  for (const TZeile& z : Zeilen)
    angegeben = angegeben || !Leer(z.Datum->Text()) || !Leer(z.Miete->text());
  return angegeben;
}

void TForm11::ZeileHinzufuegen() {
  const int n = static_cast<int>(Zeilen.size());
  TZeile z{};
  // The row is built at y 0; ZeilenOrdnen then moves it to its place and gives it its number and
  // names.
  z.Nummer = Textlabel(zeilenflaeche_, 4, 0, {}, 11);
  z.Datum = new TDatumsfeld(zeilenflaeche_, {28, 0, 112, 21}, {});
  z.Miete = Zahlenfeld(zeilenflaeche_, {152, 0, 80, 21}, {});
  z.Art = new QComboBox(zeilenflaeche_);
  z.Art->setFont(Schrift(11));
  z.Art->addItems({QStringLiteral("Erhöhung oder Vereinbarung"), QStringLiteral("Modernisierung"),
                   QStringLiteral("Senkung")});
  z.Art->setGeometry(244, 0, 170, 21);
  z.Entfernen = Knopf(zeilenflaeche_, {420, 0, 64, 21}, QStringLiteral("Entfernen"), 11);
  z.Entfernen->setAutoDefault(false);
  QPushButton* knopf = z.Entfernen;
  // The slot finds its row by the button pointer at click time, because a row's index shifts
  // whenever an earlier row is removed.
  connect(knopf, &QPushButton::clicked, this, [this, knopf] {
    for (size_t i = 0; i < Zeilen.size(); ++i)
      if (Zeilen[i].Entfernen == knopf) {
        ZeileEntfernen(static_cast<int>(i));
        return;
      }
  });
  // The filter lets eventFilter scroll a row into view when one of these controls gains focus.
  for (QWidget* w : {static_cast<QWidget*>(z.Datum->Edit), static_cast<QWidget*>(z.Miete),
                     static_cast<QWidget*>(z.Art), static_cast<QWidget*>(z.Entfernen)})
    w->installEventFilter(this);
  Zeilen.push_back(z);
  // Children added to a parent that is already shown stay hidden until they are shown explicitly.
  for (QWidget* w : {static_cast<QWidget*>(z.Nummer), static_cast<QWidget*>(z.Datum),
                     static_cast<QWidget*>(z.Miete), static_cast<QWidget*>(z.Art),
                     static_cast<QWidget*>(z.Entfernen)})
    w->show();
  ZeilenOrdnen();
  TabfolgeSetzen();
  // Focusing the new date field also scrolls the row into view through eventFilter.
  Zeilen[static_cast<size_t>(n)].Datum->Edit->setFocus();
}

void TForm11::ZeileEntfernen(int zeile) {
  // An index outside the list is ignored.
  if (zeile < 0 || zeile >= static_cast<int>(Zeilen.size())) return;
  // A copy, because the erase below destroys the vector element while its widgets still need
  // handling.
  const TZeile z = Zeilen[static_cast<size_t>(zeile)];
  // Checked before the widgets are hidden, because hiding a focused widget moves the focus
  // elsewhere.
  const bool hatteFokus = z.Entfernen->hasFocus() || z.Datum->Edit->hasFocus() ||
                          z.Miete->hasFocus() || z.Art->hasFocus();
  Zeilen.erase(Zeilen.begin() + zeile);
  // The button may be the sender of the click that got here.
  for (QWidget* w : {static_cast<QWidget*>(z.Nummer), static_cast<QWidget*>(z.Datum),
                     static_cast<QWidget*>(z.Miete), static_cast<QWidget*>(z.Art),
                     static_cast<QWidget*>(z.Entfernen)}) {
    w->hide();
    w->removeEventFilter(this);
    w->deleteLater();
  }
  // The date field's inner edit carries the filter, not the TDatumsfeld itself, so the filter is
  // removed there separately.
  z.Datum->Edit->removeEventFilter(this);
  ZeilenOrdnen();
  TabfolgeSetzen();
  if (!hatteFokus) return;
  // The focus stays in the list: on the row that moved up, else on the one above.
  if (zeile < static_cast<int>(Zeilen.size()))
    Zeilen[static_cast<size_t>(zeile)].Entfernen->setFocus();
  else if (!Zeilen.empty())
    Zeilen.back().Entfernen->setFocus();
  else
    Hinzufuegen->setFocus();
}

// Row n sits at y = 27n + 3, so the third row (n 2) sits at 57, with its number label 3 pixels
// lower to line up with the field text. The area's height becomes rows × 27 + 6, which is 87 for
// three rows.
void TForm11::ZeilenOrdnen() {
  for (size_t i = 0; i < Zeilen.size(); ++i) {
    const int n = static_cast<int>(i);
    const int y = n * kZeilenhoehe + 3;
    TZeile& z = Zeilen[i];
    z.Nummer->setText(QStringLiteral("%1.").arg(n + 1));
    z.Nummer->adjustSize();
    z.Nummer->move(4, y + 3);
    z.Datum->move(28, y);
    z.Miete->move(152, y);
    z.Art->move(244, y);
    z.Entfernen->move(420, y);
    // The names the check's messages use, so that both say the same.
    z.Datum->Benennen(Zeilenname(n, "Datum"));
    z.Miete->setAccessibleName(Zeilenname(n, "Neue Miete") + QStringLiteral(" in Euro im Monat"));
    z.Art->setAccessibleName(Zeilenname(n, "Art"));
    z.Entfernen->setAccessibleName(QStringLiteral("Änderung %1 entfernen").arg(n + 1));
  }
  zeilenflaeche_->resize(liste_->viewport()->width(),
                         static_cast<int>(Zeilen.size()) * kZeilenhoehe + 6);
}

// Chains setTabOrder over the whole dialog from top to bottom, with each row's four controls in
// turn. Without it, rows created later would follow OK and Cancel in the tab order.
void TForm11::TabfolgeSetzen() {
  std::vector<QWidget*> folge = {Mietbeginn->Edit, Anfangsmiete};
  for (const TZeile& z : Zeilen)
    folge.insert(folge.end(), {z.Datum->Edit, z.Miete, z.Art, z.Entfernen});
  folge.insert(folge.end(), {Hinzufuegen, Zugang->Edit, VerlangteMiete, VerlangtAb->Edit, Kappung20,
                             Kappung15, Button1, Button2});
  for (size_t i = 1; i < folge.size(); ++i) setTabOrder(folge[i - 1], folge[i]);
}

// Maps the field named by a check error to its widget. A row field whose index is outside the list
// gives nullptr.
QWidget* TForm11::Feld(TErhoehungsfeld feld, int zeile) const {
  const bool zeileGueltig = zeile >= 0 && zeile < static_cast<int>(Zeilen.size());
  switch (feld) {
    case TErhoehungsfeld::Mietbeginn: return Mietbeginn->Edit;
    case TErhoehungsfeld::Anfangsmiete: return Anfangsmiete;
    case TErhoehungsfeld::AenderungDatum:
      return zeileGueltig ? Zeilen[static_cast<size_t>(zeile)].Datum->Edit : nullptr;
    case TErhoehungsfeld::AenderungMiete:
      return zeileGueltig ? Zeilen[static_cast<size_t>(zeile)].Miete : nullptr;
    case TErhoehungsfeld::Zugang: return Zugang->Edit;
    case TErhoehungsfeld::VerlangteMiete: return VerlangteMiete;
    case TErhoehungsfeld::VerlangtAb: return VerlangtAb->Edit;
    // For the cap, the option that is currently checked.
    case TErhoehungsfeld::Kappungsgrenze: return Kappung15->isChecked() ? Kappung15 : Kappung20;
    // The range comes from the evaluation; the dialog has no field for it.
    case TErhoehungsfeld::SpanneUnten:
    case TErhoehungsfeld::SpanneOben: return nullptr;
  }
  return nullptr;
}

// A field without a widget falls back to the tenancy start. A widget inside the row area is also
// scrolled into view.
void TForm11::FeldFokussieren(TErhoehungsfeld feld, int zeile) {
  QWidget* ziel = Feld(feld, zeile);
  if (!ziel) ziel = Mietbeginn->Edit;
  ziel->setFocus();
  if (ziel->parentWidget() && zeilenflaeche_->isAncestorOf(ziel)) liste_->ensureWidgetVisible(ziel);
}

void TForm11::FehlerZeigen(const TEingabefehler& fehler) {
  Meldung(QString::fromStdString(fehler.Meldung), QStringLiteral("Mietspiegel-Rechner"),
          TMeldungsart::OkStop);
  // The message comes first and is modal, so the focus is set after the tenant has closed it.
  FeldFokussieren(fehler.Feld, fehler.Zeile);
}

void TForm11::Button1Click(QObject*) {
  if (Angegeben()) {
    // The range is not known before the evaluation; every other rule is
    // checked here already, with the evaluation's own reading.
    const TMieterhoehungGelesen gelesen =
        MieterhoehungLesen(Texte(), std::nullopt, dezimaltrennzeichen_);
    // A result holding errors stops at the first one and focuses its field. Any other result, an
    // empty error list included, lets the dialog close as accepted.
    if (const auto* fehler = std::get_if<std::vector<TEingabefehler>>(&gelesen)) {
      if (!fehler->empty()) {
        FehlerZeigen(fehler->front());
        return;
      }
    }
  } else {
    // Blank rows alone are no answer: the list starts empty next time.
    while (!Zeilen.empty()) ZeileEntfernen(static_cast<int>(Zeilen.size()) - 1);
  }
  // done ends exec directly; reject does nothing here, so Escape and the close button cannot end
  // the dialog.
  done(QDialog::Accepted);
}

void TForm11::Button2Click(QObject*) {
  // Puts back the texts as they stood when the dialog was last shown, so edits made since then are
  // dropped.
  TexteZeigen(beimOeffnen_);
  done(QDialog::Rejected);
}

// For errors found later by the evaluation. The message comes first, then the dialog opens
// modally, and showEvent focuses the faulty field and clears the stored error.
void TForm11::FehlerZeigenUndOeffnen(const TEingabefehler& fehler) {
  Meldung(QString::fromStdString(fehler.Meldung), QStringLiteral("Mietspiegel-Rechner"),
          TMeldungsart::OkStop);
  fokusBeimOeffnen_ = fehler;
  exec();
}

// Left empty, so Escape and closing the window cannot dismiss the dialog; only OK and Cancel end
// it, through done.
void TForm11::reject() {}

void TForm11::showEvent(QShowEvent* ereignis) {
  // On the first showing only, Einpassen is applied to the fixed labels, which skips the row
  // labels that ZeilenOrdnen sizes itself, and arrow-key selection is set up.
  if (!eingepasst_) {
    for (QLabel* label : findChildren<QLabel*>())
      if (!zeilenflaeche_->isAncestorOf(label)) Einpassen(label);
    PfeiltastenWaehlen(this);
    eingepasst_ = true;
  }
  QDialog::showEvent(ereignis);
  // Taken on every showing, after the base class has run, as the state that Cancel returns to.
  beimOeffnen_ = Texte();
  // A pending error from FehlerZeigenUndOeffnen takes the focus once; later showings start at the
  // tenancy start again.
  if (fokusBeimOeffnen_) {
    FeldFokussieren(fokusBeimOeffnen_->Feld, fokusBeimOeffnen_->Zeile);
    fokusBeimOeffnen_.reset();
  } else {
    Mietbeginn->Edit->setFocus();
  }
}

bool TForm11::eventFilter(QObject* ziel, QEvent* ereignis) {
  // A row reached by Tab scrolls into view.
  if (ereignis->type() == QEvent::FocusIn)
    if (auto* w = qobject_cast<QWidget*>(ziel); w && zeilenflaeche_->isAncestorOf(w))
      liste_->ensureWidgetVisible(w);
  // The event is never consumed, so the focused control still gets it.
  return QDialog::eventFilter(ziel, ereignis);
}

void TForm11::keyPressEvent(QKeyEvent* ereignis) {
  switch (ereignis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A focused button does its own work; anywhere else Enter is OK.
      if (auto* knopf = qobject_cast<QPushButton*>(focusWidget()))
        knopf->click();
      else
        Button1->click();
      return;
    // Swallowed instead of passed to QDialog, which would otherwise call reject.
    case Qt::Key_Escape: return;
    default: QDialog::keyPressEvent(ereignis);
  }
}

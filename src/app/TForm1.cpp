#include "app/TForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

#include "core/Angaben.h"
#include "core/Angabenpruefung.h"
#include "core/Mietspiegel.h"
#include "dialogs/TForm11.h"
#include "dialogs/TForm7.h"
#include "dialogs/TFrageDialog.h"
#include "pages/Dezimaltrennzeichen.h"
#include "report/TForm5.h"
#include "widgets/Bedienung.h"
#include "widgets/Fensterhilfen.h"
#include "widgets/Meldung.h"
#include "widgets/Zustandsaktion.h"

namespace {

constexpr int kBreite = 337;
constexpr int kHoehe = 448;
// The question buttons' pitch; the window grows by it for each button beyond five.
constexpr int kFrageabstand = 56;
constexpr int kFrageknoepfe = 5;

QPushButton* Bildtraeger(QWidget* eltern, QRect geometrie, const QString& bild) {
  auto* traeger = new QPushButton(eltern);
  traeger->setGeometry(geometrie);
  const QPixmap pixmap(bild);
  traeger->setIcon(QIcon(pixmap));
  traeger->setIconSize(pixmap.size());
  traeger->hide();
  // A window of its own that is never shown: screen readers list hidden
  // children, but no window that was never opened.
  traeger->setWindowFlag(Qt::Window);
  return traeger;
}

// A button's mnemonic clicks it only 100 ms after the key, and input queued
// while a dialog opens is handled inside that dialog's loop: a click or menu
// command reaching the main window while a question dialog or message box is
// open was meant for before it opened, and is dropped.
bool KeinModalesFensterOffen() { return QApplication::activeModalWidget() == nullptr; }

// What the picture tells, for screen readers.
void Beschreiben(QPushButton* frage, bool beantwortet) {
  frage->setAccessibleDescription(beantwortet ? QStringLiteral("beantwortet")
                                              : QStringLiteral("noch nicht beantwortet"));
}

}  // namespace

void BildZuweisen(QPushButton* ziel, const QPushButton* traeger) {
  ziel->setIcon(traeger->icon());
  ziel->setIconSize(traeger->iconSize());
}

TForm1::TForm1()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      Fragebogen(this, SystemDezimaltrennzeichen()) {
  setWindowTitle(QStringLiteral("Quartierbund e. V. - Mietspiegel"));
  setFont(Schrift(11));

  int knoepfe = 0;
  for (const auto& frage : Fragebogen.Fragen())
    knoepfe += frage.Eintrag->Angebot == TAngebot::Knopf;
  const int zusatz = kFrageabstand * std::max(0, knoepfe - kFrageknoepfe);

  MainMenu1 = menuBar();
  Datei1 = MainMenu1->addMenu(QStringLiteral("&Datei"));
  Beenden1 = Datei1->addAction(QStringLiteral("&Beenden"));
  Extras1 = MainMenu1->addMenu(QStringLiteral("&Extras"));
  auto* flaeche = new QWidget(this);
  setCentralWidget(flaeche);
  Panel1 = new QLabel(QStringLiteral("Mietspiegel für die Stadt Haldenfurt"), flaeche);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setAlignment(Qt::AlignCenter);
  Panel1->setFont(Schrift(11));
  Panel1->setGeometry(0, 0, kBreite, 33);
  N1 = MainMenu1->addMenu(QStringLiteral("&?"));
  Info1 = N1->addAction(QStringLiteral("&Info"));
  GroupBox1 = Rahmen(flaeche, {16, 48, 305, 385 + zusatz},
                     QStringLiteral("bearbeiten Sie die folgenden Punkte"), 11);
  int y = 40;
  for (const auto& frage : Fragebogen.Fragen()) {
    const TFragenEintrag& eintrag = *frage.Eintrag;
    TFrageDialog* dialog = frage.Dialog;
    if (eintrag.Angebot == TAngebot::Knopf) {
      QPushButton* knopf = Frageknopf(y, eintrag.Einrueckung, eintrag.Text);
      y += kFrageabstand;
      Verbinden(knopf, &QPushButton::clicked, &TForm1::FrageClick);
      connect(dialog, &TFrageDialog::Beantwortet, this, [this, knopf] { FrageBeantwortet(knopf); });
      ausloeser_.push_back(knopf);
    } else {
      auto* aktion = new TZustandsaktion(QString::fromUtf8(eintrag.Text), Extras1);
      Extras1->addAction(aktion);
      Verbinden(aktion, &QAction::triggered, &TForm1::FrageClick);
      connect(dialog, &TFrageDialog::Beantwortet, this,
              [this, aktion, dialog] { ZustandZeigen(aktion, dialog); });
      ZustandZeigen(aktion, dialog);
      ausloeser_.push_back(aktion);
    }
  }
  Button1 = Knopf(GroupBox1, {16, 344 + zusatz, 129, 25}, QStringLiteral("A&uswerten"), 11);
  SpeedButton4 =
      Bildtraeger(GroupBox1, {248, 32, 41, 41}, QStringLiteral(":/fenster/fragezeichen.png"));
  SpeedButton5 = Bildtraeger(GroupBox1, {248, 80, 41, 41}, QStringLiteral(":/fenster/haken.png"));
  Button2 =
      Knopf(GroupBox1, {160, 344 + zusatz, 129, 25}, QStringLiteral("Werte &zurücksetzen"), 11);
  // Reading order: the questions from the top, then the two actions.
  QWidget* davor = nullptr;
  for (QObject* ausloeser : ausloeser_)
    if (auto* knopf = qobject_cast<QPushButton*>(ausloeser)) {
      if (davor) setTabOrder(davor, knopf);
      davor = knopf;
    }
  if (davor) setTabOrder(davor, Button1);
  setTabOrder(Button1, Button2);
  EingabetasteDruecktKnopf(this);

  SpeedButton1 = qobject_cast<QPushButton*>(Ausloeser(TFrage::Baualter));
  SpeedButton2 = qobject_cast<QPushButton*>(Ausloeser(TFrage::Wohnlage));
  SpeedButton3 = qobject_cast<QPushButton*>(Ausloeser(TFrage::Modernisierung));
  SpeedButton6 = qobject_cast<QPushButton*>(Ausloeser(TFrage::Ausstattung));
  SpeedButton7 = qobject_cast<QPushButton*>(Ausloeser(TFrage::Wohnflaeche));
  JetzigeMiete1 = qobject_cast<TZustandsaktion*>(Ausloeser(TFrage::Miete));

  pruefung_ = new TForm11(this, SystemDezimaltrennzeichen(), Haldenfurt().KappungsgrenzeProzent);
  Mieterhoehung1 = new TZustandsaktion(QStringLiteral("Mieterhöhung &prüfen…"), Extras1);
  Extras1->addAction(Mieterhoehung1);
  Verbinden(Mieterhoehung1, &QAction::triggered, &TForm1::Mieterhoehung1Click);
  ZustandZeigen(Mieterhoehung1, pruefung_->Angegeben());
  auswertung_ = new TForm5(Fragebogen, *pruefung_, this);
  info_ = new TForm7(this);

  Verbinden(Button1, &QPushButton::clicked, &TForm1::Button1Click);
  Verbinden(Button2, &QPushButton::clicked, &TForm1::Button2Click);
  Verbinden(Beenden1, &QAction::triggered, &TForm1::Beenden1Click);
  Verbinden(Info1, &QAction::triggered, &TForm1::Info1Click);

  // The client area below the menu is fixed; the menu adds its own height.
  flaeche->setFixedSize(kBreite, kHoehe + zusatz);
  setFixedSize(kBreite, kHoehe + zusatz + MainMenu1->sizeHint().height());
  Zentrieren(this);
  FormCreate(this);
}

QPushButton* TForm1::Frageknopf(int y, int blanks, const char* text) {
  QPushButton* knopf = Knopf(GroupBox1, {48, y, 209, 49},
                             QString(blanks, QLatin1Char(' ')) + QString::fromUtf8(text), 11);
  knopf->setFont(Schrift(11));
  // The blanks only push the caption to the right of the picture.
  knopf->setAccessibleName(QString::fromUtf8(text).remove(QLatin1Char('&')));
  knopf->setAutoDefault(false);
  return knopf;
}

template <typename TQuelle, typename TSignal>
void TForm1::Verbinden(TQuelle* quelle, TSignal signal, void (TForm1::*handler)(QObject*)) {
  connect(quelle, signal, this, [this, quelle, handler] {
    if (KeinModalesFensterOffen()) (this->*handler)(quelle);
  });
}

void TForm1::FormCreate(QObject*) {
  for (size_t i = 0; i < ausloeser_.size(); ++i)
    if (auto* frage = qobject_cast<QPushButton*>(ausloeser_[i])) {
      BildZuweisen(frage, SpeedButton4);
      Beschreiben(frage, false);
    }
}

void TForm1::FrageBeantwortet(QPushButton* frage) {
  BildZuweisen(frage, SpeedButton5);
  Beschreiben(frage, true);
}

QObject* TForm1::Ausloeser(TFrage frage) const {
  const auto& fragen = Fragebogen.Fragen();
  for (size_t i = 0; i < fragen.size() && i < ausloeser_.size(); ++i)
    if (fragen[i].Eintrag->Frage == frage) return ausloeser_[i];
  return nullptr;
}

void TForm1::ZustandZeigen(TZustandsaktion* eintrag, const TFrageDialog* dialog) {
  ZustandZeigen(eintrag, dialog->Angegeben());
}

void TForm1::ZustandZeigen(TZustandsaktion* eintrag, bool angegeben) {
  eintrag->ZustandSetzen(angegeben ? QStringLiteral("angegeben")
                                   : QStringLiteral("nicht angegeben"));
}

void TForm1::FrageClick(QObject* Sender) {
  for (size_t i = 0; i < ausloeser_.size(); ++i)
    if (ausloeser_[i] == Sender) Fragebogen.Fragen()[i].Dialog->exec();
  // Back on the question just answered: an accelerator opens a dialog
  // without moving the focus, which would return to wherever it was, such
  // as "Werte zurücksetzen".
  if (auto* knopf = qobject_cast<QPushButton*>(Sender)) knopf->setFocus(Qt::OtherFocusReason);
}

void TForm1::Info1Click(QObject*) { info_->exec(); }

void TForm1::Mieterhoehung1Click(QObject*) {
  pruefung_->exec();
  // OK, Abbrechen, or an empty dialog: the state is read afresh in any case.
  ZustandZeigen(Mieterhoehung1, pruefung_->Angegeben());
}

void TForm1::Button1Click(QObject* Sender) {
  const std::vector<TProblem> probleme =
      AngabenPruefen(AngabenLesen(Fragebogen), SystemDezimaltrennzeichen());
  if (AntwortFehlt(probleme)) {
    Meldung(QString::fromUtf8(kAngabenUnvollstaendig), QStringLiteral("Mietspiegel"),
            TMeldungsart::OkAusrufezeichen);
    return;
  }
  if (!probleme.empty()) {
    Meldung(QString::fromStdString(probleme.front().Meldung), QStringLiteral("Mietspiegel"),
            TMeldungsart::OkAusrufezeichen);
    return;
  }
  auswertung_->SpeedButton1Click(Sender);
  // The evaluation may have opened the check's dialog on a bad field.
  ZustandZeigen(Mieterhoehung1, pruefung_->Angegeben());
}

void TForm1::Button2Click(QObject*) {
  if (Meldung(
          QStringLiteral(
              "Wollen Sie wirklich alle Daten zurücksetzen? Ihre bisherigen Eingaben gehen dann "
              "verloren."),
          QStringLiteral("Mietspiegel"), TMeldungsart::JaNeinFrage,
          TMeldungsantwort::Nein) != TMeldungsantwort::Ja)
    return;
  FormCreate(this);  // the unanswered picture again, on every button
  Fragebogen.AngabenZeigen(TAngaben{});
  for (size_t i = 0; i < ausloeser_.size(); ++i)
    if (auto* eintrag = qobject_cast<TZustandsaktion*>(ausloeser_[i]))
      ZustandZeigen(eintrag, Fragebogen.Fragen()[i].Dialog);
  pruefung_->Zuruecksetzen();
  ZustandZeigen(Mieterhoehung1, false);
  SpeedButton1->setFocus(Qt::OtherFocusReason);  // the blank sheet starts at the first question
}

void TForm1::Beenden1Click(QObject*) { close(); }

void TForm1::closeEvent(QCloseEvent* ereignis) {
  ereignis->accept();
  // Leaves every event loop, also the nested one of an open preview.
  QCoreApplication::quit();
}

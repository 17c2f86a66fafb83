#include "app/TForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "core/Angaben.h"
#include "dialogs/AngabenLesen.h"
#include "dialogs/TForm10.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm7.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"
#include "pages/Dezimaltrennzeichen.h"
#include "report/TForm5.h"
#include "widgets/Bedienung.h"
#include "widgets/Fensterhilfen.h"
#include "widgets/Meldung.h"
#include "widgets/Zustandsaktion.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int kBreite = 337;
constexpr int kHoehe = 448;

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
                               Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Quartierbund e. V. - Mietspiegel"));
  setFont(Schrift(11));

  MainMenu1 = menuBar();
  Datei1 = MainMenu1->addMenu(QStringLiteral("&Datei"));
  Beenden1 = Datei1->addAction(QStringLiteral("&Beenden"));
  Extras1 = MainMenu1->addMenu(QStringLiteral("&Extras"));
  JetzigeMiete1 = new TZustandsaktion(QStringLiteral("Jetzige &Miete…"), Extras1);
  JetzigeMiete1->ZustandSetzen(QStringLiteral("nicht angegeben"));
  Extras1->addAction(JetzigeMiete1);
  auto* flaeche = new QWidget(this);
  setCentralWidget(flaeche);
  Panel1 = new QLabel(QStringLiteral("Mietspiegel für die Stadt Haldenfurt"), flaeche);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setAlignment(Qt::AlignCenter);
  Panel1->setFont(Schrift(11));
  Panel1->setGeometry(0, 0, kBreite, 33);
  N1 = MainMenu1->addMenu(QStringLiteral("&?"));
  Info1 = N1->addAction(QStringLiteral("&Info"));
  GroupBox1 = Rahmen(flaeche, {16, 48, 305, 385},
                     QStringLiteral("bearbeiten Sie die folgenden Punkte"), 11);
  SpeedButton1 = Frageknopf(40, 32, "&Baualter", &TForm1::SpeedButton1Click);
  SpeedButton2 = Frageknopf(96, 29, "&Wohnlage", &TForm1::SpeedButton2Click);
  SpeedButton3 = Frageknopf(152, 13, "&Modernisierungsgrad", &TForm1::SpeedButton3Click);
  Button1 = Knopf(GroupBox1, {16, 344, 129, 25}, QStringLiteral("A&uswerten"), 11);
  SpeedButton4 =
      Bildtraeger(GroupBox1, {248, 32, 41, 41}, QStringLiteral(":/fenster/fragezeichen.png"));
  SpeedButton5 = Bildtraeger(GroupBox1, {248, 80, 41, 41}, QStringLiteral(":/fenster/haken.png"));
  SpeedButton6 = Frageknopf(208, 27, "&Ausstattung", &TForm1::SpeedButton6Click);
  SpeedButton7 = Frageknopf(264, 19, "Wohnungs&größe", &TForm1::SpeedButton7Click);
  Button2 = Knopf(GroupBox1, {160, 344, 129, 25}, QStringLiteral("Werte &zurücksetzen"), 11);
  setTabOrder(Button1, Button2);
  EingabetasteDruecktKnopf(this);

  Verbinden(Button1, &QPushButton::clicked, &TForm1::Button1Click);
  Verbinden(Button2, &QPushButton::clicked, &TForm1::Button2Click);
  Verbinden(Beenden1, &QAction::triggered, &TForm1::Beenden1Click);
  Verbinden(Info1, &QAction::triggered, &TForm1::Info1Click);
  Verbinden(JetzigeMiete1, &QAction::triggered, &TForm1::JetzigeMiete1Click);

  // The client area below the menu is fixed; the menu adds its own height.
  flaeche->setFixedSize(kBreite, kHoehe);
  setFixedSize(kBreite, kHoehe + MainMenu1->sizeHint().height());
  Zentrieren(this);
  FormCreate(this);
}

QPushButton* TForm1::Frageknopf(int y, int blanks, const char* text,
                                void (TForm1::*handler)(QObject*)) {
  QPushButton* knopf = Knopf(GroupBox1, {48, y, 209, 49},
                             QString(blanks, QLatin1Char(' ')) + QString::fromUtf8(text), 11);
  knopf->setFont(Schrift(11));
  // The blanks only push the caption to the right of the picture.
  knopf->setAccessibleName(QString::fromUtf8(text).remove(QLatin1Char('&')));
  knopf->setFocusPolicy(Qt::NoFocus);
  knopf->setAutoDefault(false);
  Verbinden(knopf, &QPushButton::clicked, handler);
  return knopf;
}

template <typename TQuelle, typename TSignal>
void TForm1::Verbinden(TQuelle* quelle, TSignal signal, void (TForm1::*handler)(QObject*)) {
  connect(quelle, signal, this, [this, quelle, handler] {
    if (KeinModalesFensterOffen()) (this->*handler)(quelle);
  });
}

void TForm1::FormCreate(QObject*) {
  for (QPushButton* frage :
       {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton6, SpeedButton7}) {
    BildZuweisen(frage, SpeedButton4);
    Beschreiben(frage, false);
  }
}

void TForm1::FrageBeantwortet(QPushButton* frage) {
  BildZuweisen(frage, SpeedButton5);
  Beschreiben(frage, true);
}

void TForm1::DialogeVerbinden() {
  const std::pair<TFrageDialog*, QPushButton*> paare[] = {{Form2, SpeedButton1},
                                                          {Form3, SpeedButton2},
                                                          {Form4, SpeedButton3},
                                                          {Form8, SpeedButton6},
                                                          {Form9, SpeedButton7}};
  for (const auto& paar : paare) {
    QPushButton* frage = paar.second;
    connect(paar.first, &TFrageDialog::Beantwortet, this,
            [this, frage] { FrageBeantwortet(frage); });
  }
  connect(Form10, &TFrageDialog::Beantwortet, this, [this] { MieteZustandZeigen(); });
}

void TForm1::MieteZustandZeigen() {
  JetzigeMiete1->ZustandSetzen(Form10->MieteAngegeben() ? QStringLiteral("angegeben")
                                                        : QStringLiteral("nicht angegeben"));
}

void TForm1::SpeedButton1Click(QObject*) { Form2->exec(); }
void TForm1::SpeedButton2Click(QObject*) { Form3->exec(); }
void TForm1::SpeedButton3Click(QObject*) { Form4->exec(); }
void TForm1::SpeedButton6Click(QObject*) { Form8->exec(); }
void TForm1::SpeedButton7Click(QObject*) { Form9->exec(); }
void TForm1::Info1Click(QObject*) { Form7->exec(); }
void TForm1::JetzigeMiete1Click(QObject*) { Form10->exec(); }

void TForm1::Button1Click(QObject* Sender) {
  if (!AngabenVollstaendig(AngabenLesen(), SystemDezimaltrennzeichen())) {
    Meldung(QString::fromUtf8(kAngabenUnvollstaendig), QStringLiteral("Mietspiegel"),
            TMeldungsart::OkAusrufezeichen);
    return;
  }
  Form5->SpeedButton1Click(Sender);
}

void TForm1::Button2Click(QObject*) {
  if (Meldung(
          QStringLiteral(
              "Wollen Sie wirklich alle Daten zurücksetzen? Ihre bisherigen Eingaben gehen dann "
              "verloren."),
          QStringLiteral("Mietspiegel"), TMeldungsart::JaNeinFrage) != TMeldungsantwort::Ja)
    return;
  FormCreate(this);  // the unanswered picture again, on all five
  for (TFrageDialog* dialog :
       std::initializer_list<TFrageDialog*>{Form2, Form3, Form4, Form8, Form9, Form10})
    dialog->Zuruecksetzen();
  MieteZustandZeigen();
}

void TForm1::Beenden1Click(QObject*) { close(); }

void TForm1::closeEvent(QCloseEvent* ereignis) {
  ereignis->accept();
  // Leaves every event loop, also the nested one of an open preview.
  QCoreApplication::quit();
}

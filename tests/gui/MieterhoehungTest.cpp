// The rent-increase check's dialog: its menu item, bad input and the focus on
// the field at fault, the keyboard alone, the reset, and its section in the
// evaluation.
#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include <algorithm>

#include "Angabensetzen.h"
#include "Oberflaeche.h"
#include "Vorschauen.h"
#include "core/Auswertung.h"
#include "core/Mieterhoehung.h"
#include "dialogs/TForm10.h"
#include "dialogs/TForm11.h"
#include "widgets/Datumsfeld.h"
#include "widgets/Zustandsaktion.h"

namespace {

// Shorthand for the increase dialog's window, looked up afresh on each call.
TForm11* Dialog() { return Fenster<TForm11>(); }

// The letter of the worked example: start 01.09.2022 at 480,00, an increase
// to 528,00 from 01.03.2024, a modernisation to 558,00 from 01.01.2025, the
// request for 600,00 received on 10.06.2025, the cap at 15 %.
TMieterhoehungstexte Beispiel() {
  // VerlangtAb stays empty, and a cap of 15 corresponds to the Kappung15 radio button rather than
  // the default Kappung20.
  return {.Mietbeginn = "01.09.2022",
          .Anfangsmiete = "480,00",
          .Aenderungen = {{"01.03.2024", "528,00", TAenderungsart::Erhoehung},
                          {"01.01.2025", "558,00", TAenderungsart::Modernisierung}},
          .Zugang = "10.06.2025",
          .VerlangteMiete = "600,00",
          .VerlangtAb = "",
          .KappungsgrenzeProzent = 15};
}

// Every text empty and no rows; the tests expect Leer(20) as the dialog's state when nothing is
// accepted, matching the default Kappung20.
TMieterhoehungstexte Leer(int kappungsgrenze) {
  TMieterhoehungstexte leer;
  leer.KappungsgrenzeProzent = kappungsgrenze;
  return leer;
}

// Compares the answers field by field; the rows are turned into tuples of date, rent and kind, so
// only those three members of each row count.
bool Gleich(const TMieterhoehungstexte& a, const TMieterhoehungstexte& b) {
  const auto zeilen = [](const TMieterhoehungstexte& t) {
    std::vector<std::tuple<std::string, std::string, TAenderungsart>> z;
    // Row order matters: the same rows in another order compare unequal.
    for (const TMietaenderungstext& c : t.Aenderungen) z.emplace_back(c.Datum, c.Miete, c.Art);
    return z;
  };
  return a.Mietbeginn == b.Mietbeginn && a.Anfangsmiete == b.Anfangsmiete &&
         zeilen(a) == zeilen(b) && a.Zugang == b.Zugang && a.VerlangteMiete == b.VerlangteMiete &&
         a.VerlangtAb == b.VerlangtAb && a.KappungsgrenzeProzent == b.KappungsgrenzeProzent;
}

// A flat whose range (527,93 to 597,36 Euro) lies above the example's cap
// rent, so that the cap decides the allowed rent as in the worked example.
const TAntworten kWohnung = {
    .Baualter = 1, .Wohnlage = 2, .Modernisierung = 3, .Ausstattung = 3, .Wohnflaeche = "131"};

// Fixture for the increase dialog: it fills and confirms the dialog, reads the menu item's state,
// evaluates, and sends keys to whatever has focus.
class Mieterhoehung : public Oberflaeche {
protected:
  // Opens the dialog through its menu item, shows `texte` in it as if typed
  // and presses OK; `danach` runs inside the dialog after OK.
  static void Eingeben(
      const TMieterhoehungstexte& texte, const std::function<void()>& danach = [] {}) {
    // `texte` and `danach` are captured by copy so that the handler does not depend on the
    // caller's arguments, such as the temporary from `Beispiel()`, still being alive.
    ImNaechstenDialog([texte, danach] {
      // The fields are filled directly rather than typed; rows are created to match the number of
      // changes.
      Dialog()->TexteZeigen(texte);
      Klicken(Dialog()->Button1);
      danach();
    });
    Hauptfenster()->Mieterhoehung1->trigger();
  }

  // The menu item's state as a screen reader reads it, found through the menu bar.
  static std::string Vorgelesen() {
    // A missing accessible interface simply ends the loop, and the function then reports "(nicht
    // gefunden)".
    QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(Hauptfenster()->MainMenu1);
    for (int i = 0; leiste && i < leiste->childCount(); ++i) {
      QAccessibleInterface* menue = leiste->child(i);
      if (!menue || menue->text(QAccessible::Name) != QStringLiteral("Extras")) continue;
      QAccessibleInterface* liste = menue->childCount() > 0 ? menue->child(0) : nullptr;
      for (int j = 0; liste && j < liste->childCount(); ++j)
        if (QAccessibleInterface* eintrag = liste->child(j);
            eintrag && eintrag->text(QAccessible::Name) == QStringLiteral("Mieterhöhung prüfen…"))
          return eintrag->text(QAccessible::Description).toStdString();
    }
    return "(nicht gefunden)";
  }

  // Presses Auswerten and returns the document the preview showed.
  static std::vector<TAbsatz> Auswerten() {
    std::vector<TAbsatz> gezeigt;
    // The watcher must be set before the click because the click returns only once the preview is
    // closed; if several previews are open, the last one read wins and all of them are closed.
    Sobald([] { return !OffeneVorschauen().empty(); },
           [&] {
             for (TVorschaufenster* v : OffeneVorschauen()) {
               gezeigt = v->Dokument().Absaetze();
               v->close();
             }
           });
    Klicken(Hauptfenster()->Button1);  // returns when the preview has closed
    return gezeigt;
  }

  static void Taste(Qt::Key taste, Qt::KeyboardModifiers mit = Qt::NoModifier) {
    // Keys go to the widget that has focus in the dialog, so the keyboard test moves through the
    // dialog as a user's keys would.
    QTest::keyClick(Dialog()->focusWidget(), taste, mit);
  }
  static void Tippen(const char* text) {
    QTest::keyClicks(Dialog()->focusWidget(), QString::fromUtf8(text));
  }
};

}  // namespace

TEST_F(Mieterhoehung, MenueeintragNachDerJetzigenMiete) {
  ASSERT_EQ(Hauptfenster()->Extras1->actions().size(), 2);
  EXPECT_EQ(Hauptfenster()->Extras1->actions()[0], Hauptfenster()->JetzigeMiete1);
  EXPECT_EQ(Hauptfenster()->Extras1->actions()[1], Hauptfenster()->Mieterhoehung1);
  EXPECT_EQ(Hauptfenster()->Mieterhoehung1->text().toStdString(), "Mieterhöhung &prüfen…");
  EXPECT_EQ(Vorgelesen(), "nicht angegeben");
  EXPECT_EQ(Hauptfenster()->centralWidget()->size(), QSize(337, 448)) << "the client area stays";
}

TEST_F(Mieterhoehung, DialogImRahmenDerAnderenUndJedesFeldHatEinenNamen) {
  // Looked up before the dialog is ever opened, so the checks on its title, flags and default
  // radio do not need it to be shown.
  TForm11* d = Dialog();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle().toStdString(), "Mietspiegel: Mieterhöhung prüfen");
  EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(d->minimumSize(), d->maximumSize()) << "fixed size";
  EXPECT_EQ(d->Button1->text().toStdString(), "OK");
  EXPECT_EQ(d->Button2->text().toStdString(), "Abbrechen");
  EXPECT_TRUE(d->Kappung20->isChecked()) << "Haldenfurt's cap";
  // No change rows exist until answers with changes are shown.
  EXPECT_TRUE(d->Zeilen.empty());

  std::vector<std::string> namenlos;
  ImNaechstenDialog([&] {
    d->TexteZeigen(Beispiel());
    // Collects visible focusable widgets that have no accessible name; buttons are left out, as
    // their visible text is what a screen reader reads.
    for (QWidget* w : d->findChildren<QWidget*>())
      if (w->isVisible() && w->focusPolicy() != Qt::NoFocus && w->accessibleName().isEmpty() &&
          !qobject_cast<QAbstractButton*>(w))
        namenlos.push_back(w->metaObject()->className());
    // Row index 1 exists because `Beispiel` has two changes; the names carry the 1-based row
    // number.
    EXPECT_EQ(d->Zeilen[1].Miete->accessibleName().toStdString(),
              "Neue Miete der Änderung 2 in Euro im Monat");
    EXPECT_EQ(d->Zeilen[1].Entfernen->accessibleName().toStdString(), "Änderung 2 entfernen");
    // Every control inside the window's frame.
    for (QWidget* w : d->findChildren<QWidget*>())
      if (w->isVisible() && !w->isWindow()) {
        // Each widget's origin is mapped into the dialog's coordinates, and the whole rectangle
        // must lie inside the dialog.
        const QRect r(w->mapTo(d, QPoint(0, 0)), w->size());
        EXPECT_TRUE(d->rect().contains(r)) << w->metaObject()->className();
      }
    // Escape and a close request must both leave the dialog open; only Abbrechen, pressed last,
    // dismisses it and lets the trigger return.
    QTest::keyClick(d->Mietbeginn->Edit, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible()) << "Escape keeps the answers";
    d->close();
    EXPECT_TRUE(d->isVisible()) << "the window manager's close request too";
    Klicken(d->Button2);
  });
  Hauptfenster()->Mieterhoehung1->trigger();
  // `front()` is only reached when the list is non-empty, because Google Test builds the streamed
  // message only when the expectation fails.
  EXPECT_TRUE(namenlos.empty()) << namenlos.front();
  // The `Beispiel` answers shown inside the handler were never confirmed, so Abbrechen restores
  // the empty state with the default cap of 20.
  EXPECT_TRUE(Gleich(d->Texte(), Leer(20))) << "Abbrechen goes back to the answers from before";
  EXPECT_EQ(Vorgelesen(), "nicht angegeben");
}

// One bad-input case: `name` becomes the test name, `aendern` turns `Beispiel` into the bad
// answers, `meldung` is the expected message, and `feld` picks the widget that must receive focus.
struct TFehlerfall {
  const char* name;
  std::function<void(TMieterhoehungstexte&)> aendern;
  const char* meldung;
  // A function rather than a widget pointer, since the row widgets exist only after the dialog has
  // shown the answers, and must be looked up at check time.
  QWidget* (*feld)(TForm11*);
};

class FalscheEingabe : public Mieterhoehung, public ::testing::WithParamInterface<TFehlerfall> {};

TEST_P(FalscheEingabe, MeldetSieUndSetztDenFokusAufsFeld) {
  TMieterhoehungstexte texte = Beispiel();
  GetParam().aendern(texte);
  QWidget* fokus = nullptr;
  bool offen = false;
  // The handler confirms the bad answers, records that the dialog stayed open and where focus
  // went, checks that the texts are unchanged, then cancels so the trigger returns.
  ImNaechstenDialog([&] {
    Dialog()->TexteZeigen(texte);
    Klicken(Dialog()->Button1);
    offen = Dialog()->isVisible();
    fokus = Dialog()->focusWidget();
    EXPECT_EQ(fokus, GetParam().feld(Dialog()));
    EXPECT_TRUE(Gleich(Dialog()->Texte(), texte)) << "the rejected text stays";
    Klicken(Dialog()->Button2);
  });
  Hauptfenster()->Mieterhoehung1->trigger();
  EXPECT_TRUE(offen);
  // Exactly one message: each rejection reports only the first problem it finds.
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(meldungen_[0].Text, GetParam().meldung);
  EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel-Rechner");
  EXPECT_EQ(meldungen_[0].Art, TMeldungsart::OkStop);
  EXPECT_EQ(Vorgelesen(), "nicht angegeben") << "nothing accepted";
}

// Each case changes one answer. A change dated on Mietbeginn, or VerlangtAb on the day of Zugang,
// is rejected, so those dates must be strictly later. A demand of 558,00 is rejected because it
// equals the last change's rent.
INSTANTIATE_TEST_SUITE_P(
    Mieterhoehung, FalscheEingabe,
    ::testing::Values(
        TFehlerfall{"OhneMietbeginn", [](TMieterhoehungstexte& e) { e.Mietbeginn = "  "; },
                    "„Mietbeginn“ fehlt.",
                    [](TForm11* d) -> QWidget* { return d->Mietbeginn->Edit; }},
        TFehlerfall{"MietbeginnGibtEsNicht",
                    [](TMieterhoehungstexte& e) { e.Mietbeginn = "29.02.2023"; },
                    "„Mietbeginn“ ist kein gültiges Datum. Schreiben Sie es als TT.MM.JJJJ, zum "
                    "Beispiel „01.09.2025“.",
                    [](TForm11* d) -> QWidget* { return d->Mietbeginn->Edit; }},
        TFehlerfall{"AnfangsmieteMitPunkt",
                    [](TMieterhoehungstexte& e) { e.Anfangsmiete = "480.00"; },
                    "„Miete bei Mietbeginn“ ist keine Zahl. Schreiben Sie den Betrag in Euro, zum "
                    "Beispiel „600,00“.",
                    [](TForm11* d) -> QWidget* { return d->Anfangsmiete; }},
        TFehlerfall{"AnfangsmieteNegativ", [](TMieterhoehungstexte& e) { e.Anfangsmiete = "-480"; },
                    "„Miete bei Mietbeginn“ muss größer als 0 sein.",
                    [](TForm11* d) -> QWidget* { return d->Anfangsmiete; }},
        TFehlerfall{"ZweiteAenderungOhneMiete",
                    [](TMieterhoehungstexte& e) { e.Aenderungen[1].Miete = ""; },
                    "„Neue Miete der Änderung 2“ fehlt.",
                    [](TForm11* d) -> QWidget* { return d->Zeilen.at(1).Miete; }},
        TFehlerfall{"ErsteAenderungVorDemMietbeginn",
                    [](TMieterhoehungstexte& e) { e.Aenderungen[0].Datum = "01.09.2022"; },
                    "„Datum der Änderung 1“ (01.09.2022) muss nach dem Mietbeginn (01.09.2022) "
                    "liegen.",
                    [](TForm11* d) -> QWidget* { return d->Zeilen.at(0).Datum->Edit; }},
        TFehlerfall{"ZweiteAenderungVorDerErsten",
                    [](TMieterhoehungstexte& e) { e.Aenderungen[1].Datum = "29.02.2024"; },
                    "„Datum der Änderung 2“ (29.02.2024) muss nach dem Datum der vorigen Änderung "
                    "(01.03.2024) liegen.",
                    [](TForm11* d) -> QWidget* { return d->Zeilen.at(1).Datum->Edit; }},
        TFehlerfall{"AenderungNachDemZugang",
                    [](TMieterhoehungstexte& e) { e.Aenderungen[1].Datum = "11.06.2025"; },
                    "„Datum der Änderung 2“ (11.06.2025) liegt nach dem Zugang des "
                    "Erhöhungsverlangens (10.06.2025); es zählen nur Änderungen bis zum Zugang.",
                    [](TForm11* d) -> QWidget* { return d->Zeilen.at(1).Datum->Edit; }},
        TFehlerfall{"ZugangVorDemMietbeginn",
                    [](TMieterhoehungstexte& e) {
                      // The rows are cleared so that the only date out of order is Zugang; the
                      // rows' 2024 and 2025 dates would otherwise also lie after it.
                      e.Aenderungen.clear();
                      e.Zugang = "31.08.2022";
                    },
                    "„Zugang des Erhöhungsverlangens“ (31.08.2022) liegt vor dem Mietbeginn "
                    "(01.09.2022).",
                    [](TForm11* d) -> QWidget* { return d->Zugang->Edit; }},
        TFehlerfall{"VerlangteMieteNichtHoeher",
                    [](TMieterhoehungstexte& e) { e.VerlangteMiete = "558,00"; },
                    "„Verlangte Miete“ (558,00 Euro) muss höher sein als die jetzige Miete (558,00 "
                    "Euro).",
                    [](TForm11* d) -> QWidget* { return d->VerlangteMiete; }},
        TFehlerfall{"VerlangteMieteFeinerAlsCent",
                    [](TMieterhoehungstexte& e) { e.VerlangteMiete = "600,001"; },
                    "„Verlangte Miete“ darf höchstens zwei Nachkommastellen haben.",
                    [](TForm11* d) -> QWidget* { return d->VerlangteMiete; }},
        TFehlerfall{"VerlangtAbAmZugangstag",
                    [](TMieterhoehungstexte& e) { e.VerlangtAb = "10.06.2025"; },
                    "„Verlangt ab“ (10.06.2025) muss nach dem Zugang des Erhöhungsverlangens "
                    "(10.06.2025) liegen.",
                    [](TForm11* d) -> QWidget* { return d->VerlangtAb->Edit; }},
        TFehlerfall{"NurDerMietbeginn",
                    [](TMieterhoehungstexte& e) {
                      // Only Mietbeginn is given, and the message names Miete bei Mietbeginn, the
                      // next field in the dialog's order.
                      e = Leer(20);
                      e.Mietbeginn = "01.09.2022";
                    },
                    "„Miete bei Mietbeginn“ fehlt.",
                    [](TForm11* d) -> QWidget* { return d->Anfangsmiete; }}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST_F(Mieterhoehung, AllesMitDerTastatur) {
  std::vector<QWidget*> tabfolge;
  std::string kalender;
  bool fertig = false;
  ImNaechstenDialog([&] {
    TForm11* d = Dialog();
    // Mnemonics reach only the active window; under load it may not be yet.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    EXPECT_EQ(d->focusWidget(), d->Mietbeginn->Edit);
    // Focus starts in Mietbeginn, so the keys type the example's answers in reading order.
    Tippen("01.09.2022");
    Taste(Qt::Key_Tab);
    Tippen("480,00");
    // Änderung &hinzufügen; a mnemonic clicks its button 100 ms later.
    Taste(Qt::Key_H, Qt::AltModifier);
    // Waited for because the mnemonic clicks its button only after a delay.
    ASSERT_TRUE(QTest::qWaitFor([d] { return d->Zeilen.size() == 1u; }));
    EXPECT_EQ(d->focusWidget(), d->Zeilen[0].Datum->Edit);
    Tippen("01.03.2024");
    Taste(Qt::Key_Tab);
    Tippen("528,00");
    Taste(Qt::Key_Tab);
    Taste(Qt::Key_Tab);  // the kind stays Erhöhung oder Vereinbarung
    Taste(Qt::Key_Tab);
    // Date, rent and kind of the first row are passed, which leaves focus on the add button.
    EXPECT_EQ(d->focusWidget(), d->Hinzufuegen);
    Taste(Qt::Key_Return);  // a focused button does its own work
    // Checked at once, because Return on a focused button acts immediately, unlike the delayed
    // mnemonic.
    ASSERT_EQ(d->Zeilen.size(), 2u);
    Tippen("01.01.2025");
    Taste(Qt::Key_Tab);
    Tippen("558,00");
    Taste(Qt::Key_Tab);
    // Down in the kind box moves from the default kind to Modernisierung.
    Taste(Qt::Key_Down);
    EXPECT_EQ(d->Zeilen[1].Art->currentText().toStdString(), "Modernisierung");
    // A third row added by mistake, taken away by its own button.
    Taste(Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([d] { return d->Zeilen.size() == 3u; }));
    // Three Tabs from the new row's date pass its rent and kind and reach its remove button.
    Taste(Qt::Key_Tab);
    Taste(Qt::Key_Tab);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(d->focusWidget(), d->Zeilen[2].Entfernen);
    // Space presses the focused remove button and drops the third row.
    Taste(Qt::Key_Space);
    EXPECT_EQ(d->Zeilen.size(), 2u);
    // Alt+Z jumps straight to the Zugang field.
    Taste(Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(d->focusWidget(), d->Zugang->Edit);
    // The calendar opens on the typed day; an arrow key and Enter pick the next one.
    Tippen("09.06.2025");
    // Alt+Down opens the calendar; if it does not open, the keys are skipped and the later check
    // on `kalender` fails.
    Taste(Qt::Key_Down, Qt::AltModifier);
    QCalendarWidget* blatt = d->Zugang->Kalender();
    if (blatt) {
      // The keys go to the calendar's focused child when it has one, else to the calendar itself;
      // 09.06.2025 plus Right gives 10.06.2025.
      QTest::keyClick(blatt->focusWidget() ? blatt->focusWidget() : blatt, Qt::Key_Right);
      QTest::keyClick(blatt->focusWidget() ? blatt->focusWidget() : blatt, Qt::Key_Return);
    }
    kalender = d->Zugang->Text().toStdString();
    EXPECT_EQ(d->Zugang->Kalender(), nullptr) << "closed after choosing";
    EXPECT_EQ(d->focusWidget(), d->Zugang->Edit);
    Taste(Qt::Key_Tab);
    Tippen("600,00");
    Taste(Qt::Key_Tab);
    EXPECT_EQ(d->focusWidget(), d->VerlangtAb->Edit) << "left empty";
    Taste(Qt::Key_Tab);
    EXPECT_EQ(d->focusWidget(), d->Kappung20);
    // An arrow key inside the radio group moves to Kappung15 and checks it.
    Taste(Qt::Key_Right);
    EXPECT_TRUE(d->Kappung15->isChecked());

    // One round of Tab from the first field, in reading order.
    d->Mietbeginn->Edit->setFocus();
    // Seventeen Tabs, one per stop in `erwartet`, so the list records a full round back to the
    // start.
    for (int i = 0; i < 17; ++i) {
      tabfolge.push_back(d->focusWidget());
      Taste(Qt::Key_Tab);
    }
    d->VerlangteMiete->setFocus();
    // Return in a field confirms the dialog, with the answers now equal to `Beispiel`.
    Taste(Qt::Key_Return);  // Enter in a field is OK
    fertig = true;
  });
  Sobald([] { return Hauptfenster()->Extras1->isVisible(); },
         [] { QTest::keyClick(Hauptfenster()->Extras1, Qt::Key_P); });
  Hauptfenster()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Hauptfenster()));
  QTest::keyClick(Hauptfenster(), Qt::Key_E, Qt::AltModifier);
  // An assert, since every check below reads the closed dialog's final state.
  ASSERT_TRUE(QTest::qWaitFor([&] { return fertig && !Dialog()->isVisible(); }));

  EXPECT_EQ(kalender, "10.06.2025");
  TForm11* d = Dialog();
  // Kappung15 stands in the Tab order and Kappung20 does not, because only the checked button of
  // an exclusive radio group takes Tab focus.
  const std::vector<QWidget*> erwartet = {d->Mietbeginn->Edit,
                                          d->Anfangsmiete,
                                          d->Zeilen[0].Datum->Edit,
                                          d->Zeilen[0].Miete,
                                          d->Zeilen[0].Art,
                                          d->Zeilen[0].Entfernen,
                                          d->Zeilen[1].Datum->Edit,
                                          d->Zeilen[1].Miete,
                                          d->Zeilen[1].Art,
                                          d->Zeilen[1].Entfernen,
                                          d->Hinzufuegen,
                                          d->Zugang->Edit,
                                          d->VerlangteMiete,
                                          d->VerlangtAb->Edit,
                                          d->Kappung15,
                                          d->Button1,
                                          d->Button2};
  EXPECT_EQ(tabfolge, erwartet);
  EXPECT_TRUE(meldungen_.empty());
  // The typed keys must produce exactly the example's answers, including the cap of 15.
  EXPECT_TRUE(Gleich(d->Texte(), Beispiel()));
  EXPECT_EQ(Vorgelesen(), "angegeben");
}

TEST_F(Mieterhoehung, ZuruecksetzenLeertDenDialogUndDenMenuezustand) {
  Eingeben(Beispiel());
  EXPECT_EQ(Vorgelesen(), "angegeben");
  // The preset answer replies to the confirmation that Button2 shows before resetting.
  antwort_ = TMeldungsantwort::Nein;
  Klicken(Hauptfenster()->Button2);
  EXPECT_TRUE(Gleich(Dialog()->Texte(), Beispiel())) << "No keeps the answers";
  EXPECT_EQ(Vorgelesen(), "angegeben");
  antwort_ = TMeldungsantwort::Ja;
  Klicken(Hauptfenster()->Button2);
  // Yes empties the dialog back to its default state, cap 20 included.
  EXPECT_TRUE(Gleich(Dialog()->Texte(), Leer(20)));
  EXPECT_TRUE(Dialog()->Zeilen.empty());
  EXPECT_EQ(Vorgelesen(), "nicht angegeben");

  // Emptied by hand, the answers are taken back too; blank rows are no answer.
  meldungen_.clear();
  Eingeben(Beispiel());
  TMieterhoehungstexte leereZeile = Leer(15);
  leereZeile.Aenderungen = {{"", " ", TAenderungsart::Senkung}};
  // A row with an empty date and a blank rent, together with a cap of 15 alone, counts as no
  // answer: the dialog accepts, drops the row and sets the menu state back.
  Eingeben(leereZeile);
  EXPECT_EQ(Vorgelesen(), "nicht angegeben");
  EXPECT_TRUE(Dialog()->Zeilen.empty());
  EXPECT_TRUE(meldungen_.empty());
}

TEST_F(Mieterhoehung, AuswertungEnthaeltDiePruefungUndOhneSieDasBisherigeDokument) {
  Beantworten(kWohnung);
  ImNaechstenDialog([] {
    // A fresh fixture leaves the rent field empty, so the keys type just "530".
    QTest::keyClicks(Fenster<TForm10>()->Edit1, QStringLiteral("530"));
    Klicken(Fenster<TForm10>()->Button1);
  });
  Hauptfenster()->JetzigeMiete1->trigger();
  const TAngaben bogen = AngabenLesen();
  ASSERT_EQ(bogen.Miete, "530");
  const std::vector<TAbsatz> ohne = Auswerten();
  // Without the check, the preview must equal the core's document for the same sheet.
  EXPECT_EQ(ohne, AuswertungErstellen(bogen, Haldenfurt(), TZahlenformat{','}).Absaetze());

  Eingeben(Beispiel());
  const std::vector<TAbsatz> mit = Auswerten();
  EXPECT_TRUE(meldungen_.empty());
  const auto enthaelt = [&](const std::string& teil) {
    return std::any_of(mit.begin(), mit.end(),
                       [&](const TAbsatz& a) { return a.Text.find(teil) != std::string::npos; });
  };
  // The worked example's figures.
  for (const char* teil :
       {"Prüfung der Mieterhöhung", "Ihre jetzige Nettokaltmiete beträgt 558,00 Euro",
        "ab dem 01.09.2025", "Rechnerisch endet die Frist am 31.08.2025", "01.12.2025",
        "31.10.2025", "Stichtag ist der 01.09.2022", "480,00 Euro", "zusammen 30,00 Euro",
        "liegt damit bei 582,00 Euro", "höchstens eine Miete von 582,00 Euro",
        "Sie sollten nur teilweise zustimmen",
        // The tenant's typed rent differs from the rent on the day of receipt.
        "Als jetzige Miete haben Sie 530,00 Euro angegeben"})
    EXPECT_TRUE(enthaelt(teil)) << teil;
  // Everything before the section is the document without it.
  ASSERT_GE(mit.size(), ohne.size());
  // The section starts at its heading; all paragraphs before it must equal the document without
  // the check.
  const auto abschnitt = std::find_if(mit.begin(), mit.end(), [](const TAbsatz& a) {
    return a.Text.find("Prüfung der Mieterhöhung") != std::string::npos;
  });
  EXPECT_TRUE(std::equal(mit.begin(), abschnitt, ohne.begin()));

  // Taken back, the document is the one without the check again.
  Eingeben(Leer(15));
  EXPECT_EQ(Auswerten(), ohne);
}

TEST_F(Mieterhoehung, FehlerBeimAuswertenOeffnetDenDialogAufDemFeld) {
  Beantworten(kWohnung);
  // Answers the dialog never accepted (the tests' way of filling it in): the
  // evaluation checks them itself.
  TMieterhoehungstexte texte = Beispiel();
  texte.Aenderungen[1].Miete = "abc";
  Dialog()->TexteZeigen(texte);
  QWidget* fokus = nullptr;
  // The evaluation reopens the dialog on the bad field; the handler records the focus, corrects
  // the rent and confirms.
  ImNaechstenDialog([&] {
    fokus = Dialog()->focusWidget();
    Dialog()->Zeilen[1].Miete->setText(QStringLiteral("558,00"));
    Klicken(Dialog()->Button1);
  });
  // Evaluate is clicked with the bad row still in place, which opens the dialog instead of a
  // preview.
  Klicken(Hauptfenster()->Button1);
  EXPECT_EQ(fokus, Dialog()->Zeilen.at(1).Miete);
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(meldungen_[0].Text,
            "„Neue Miete der Änderung 2“ ist keine Zahl. Schreiben Sie den Betrag in Euro, zum "
            "Beispiel „600,00“.");
  // No preview may be left open after the click.
  EXPECT_TRUE(OffeneVorschauen().empty()) << "no evaluation with a bad field";
  // The corrected answers were confirmed in the dialog, so the menu reads them as given.
  EXPECT_EQ(Vorgelesen(), "angegeben");
}

TEST_F(Mieterhoehung, AbbrechenBehaeltDieAngenommenenAntwortenUndEntfernenNummeriertNeu) {
  Eingeben(Beispiel());
  ImNaechstenDialog([] {
    TForm11* d = Dialog();
    // A third row is added. Removing the middle row moves it to index 1, so its date and
    // accessible names must now say row 2.
    d->ZeileHinzufuegen();
    d->Zeilen[2].Datum->TextSetzen(QStringLiteral("01.05.2025"));
    Klicken(d->Zeilen[1].Entfernen);  // the middle row
    ASSERT_EQ(d->Zeilen.size(), 2u);
    EXPECT_EQ(d->Zeilen[1].Datum->Text().toStdString(), "01.05.2025");
    EXPECT_EQ(d->Zeilen[1].Datum->Edit->accessibleName().toStdString(), "Datum der Änderung 2");
    EXPECT_EQ(d->Zeilen[1].Entfernen->accessibleName().toStdString(), "Änderung 2 entfernen");
    // Zugang and the rows are changed, then Abbrechen discards all of it, leaving the answers
    // accepted before.
    d->Zugang->TextSetzen(QStringLiteral("11.06.2025"));
    Klicken(d->Button2);
  });
  Hauptfenster()->Mieterhoehung1->trigger();
  EXPECT_TRUE(Gleich(Dialog()->Texte(), Beispiel()));
  EXPECT_EQ(Vorgelesen(), "angegeben");
  EXPECT_TRUE(meldungen_.empty());
}

TEST_F(Mieterhoehung, EinFehlerInEinerVerdecktenZeileRolltSieInsBild) {
  TMieterhoehungstexte texte = Beispiel();
  texte.Aenderungen = {};
  // Eight rows dated 01.01.2024 to 01.08.2024 with rents 501,00 to 508,00; month 3, for example,
  // gives "01.03.2024" and "503,00".
  for (int monat = 1; monat <= 8; ++monat)
    texte.Aenderungen.push_back({"01.0" + std::to_string(monat) + ".2024",
                                 std::to_string(500 + monat) + ",00", TAenderungsart::Erhoehung});
  // Only the last row is bad, so the error lands on row 8 (index 7), which the test expects to be
  // out of view until the dialog scrolls.
  texte.Aenderungen.back().Miete = "viel";
  bool sichtbar = false;
  ImNaechstenDialog([&] {
    TForm11* d = Dialog();
    d->TexteZeigen(texte);
    // Focus is put on the first field so that the check below proves OK moved it to the bad field.
    d->Mietbeginn->Edit->setFocus();
    Klicken(d->Button1);
    QWidget* feld = d->Zeilen.at(7).Miete;
    EXPECT_EQ(d->focusWidget(), feld);
    QWidget* flaeche = feld->parentWidget()->parentWidget();  // the list's viewport
    const QRect imBild(feld->mapTo(flaeche, QPoint(0, 0)), feld->size());
    // The field counts as visible only if its whole rectangle lies inside the viewport's.
    sichtbar = flaeche->rect().contains(imBild);
    Klicken(d->Button2);
  });
  Hauptfenster()->Mieterhoehung1->trigger();
  EXPECT_TRUE(sichtbar) << "the bad row is scrolled into view";
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(meldungen_[0].Text,
            "„Neue Miete der Änderung 8“ ist keine Zahl. Schreiben Sie den Betrag in Euro, zum "
            "Beispiel „600,00“.");
}

// The optional rent question: the menu "Extras", the rent dialog, the state a
// screen reader reads on the menu item, and the evaluation that compares.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "Angabensetzen.h"
#include "Oberflaeche.h"
#include "core/Auswertung.h"
#include "dialogs/TForm10.h"
#include "report/Vorschaufenster.h"
#include "widgets/Zustandsaktion.h"

namespace {

class Miete : public Oberflaeche {
protected:
  // Opens the rent dialog through the menu item, types `text` and presses OK;
  // `danach` runs inside the dialog after OK, while it may still be open.
  static void MieteEingeben(
      const char* text, const std::function<void()>& danach = [] {}) {
    // The handler is registered before the trigger because the trigger is what opens the dialog,
    // and the handler has to be waiting for it; the checks after `MieteEingeben` rely on the
    // dialog being answered by then.
    ImNaechstenDialog([text, danach] {
      // Selecting all and deleting first makes the typed text replace any rent accepted before, so
      // `MieteEingeben("")` after "450" leaves the field empty and takes the rent back.
      Fenster<TForm10>()->Edit1->selectAll();
      QTest::keyClick(Fenster<TForm10>()->Edit1, Qt::Key_Delete);
      QTest::keyClicks(Fenster<TForm10>()->Edit1, QString::fromUtf8(text));
      // OK is pressed before `danach`, so `danach` sees either the rejection message with the
      // dialog still open or the dialog already closed.
      Klicken(Fenster<TForm10>()->Button1);
      danach();
    });
    Hauptfenster()->JetzigeMiete1->trigger();
  }

  // The menu item as a screen reader finds it: menu bar, menu "Extras", item.
  static QAccessibleInterface* Menueeintrag() {
    // The query can yield null, for example when no accessible interface can be made for the menu
    // bar, so the search stops at once instead of dereferencing it.
    QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(Hauptfenster()->MainMenu1);
    if (!leiste) return nullptr;
    for (int i = 0; i < leiste->childCount(); ++i) {
      QAccessibleInterface* menue = leiste->child(i);
      // The accessible name is compared without the ampersand that the action text "&Extras"
      // carries.
      if (!menue || menue->text(QAccessible::Name) != QStringLiteral("Extras")) continue;
      // The menu's first child is taken as the popup list that holds the items; a menu with no
      // children gives null, and the inner loop then does not run.
      QAccessibleInterface* liste = menue->childCount() > 0 ? menue->child(0) : nullptr;
      // The item is matched on "Jetzige Miete…" with a single ellipsis character; the mnemonic
      // marker of "Jetzige &Miete…" is not part of the name.
      for (int j = 0; liste && j < liste->childCount(); ++j)
        if (QAccessibleInterface* eintrag = liste->child(j);
            eintrag && eintrag->text(QAccessible::Name) == QStringLiteral("Jetzige Miete…"))
          return eintrag;
    }
    // Null means not found; one test asserts on this, and `Vorgelesen` turns it into a marker
    // string.
    return nullptr;
  }

  static std::string Vorgelesen() {
    QAccessibleInterface* eintrag = Menueeintrag();
    // "(nicht gefunden)" makes a missing item show up as a mismatched string in the expectations
    // rather than as a null dereference.
    return eintrag ? eintrag->text(QAccessible::Description).toStdString() : "(nicht gefunden)";
  }
};

}  // namespace

TEST_F(Miete, ExtrasStehtZwischenDateiUndFragezeichen) {
  QStringList menues;
  for (QAction* a : Hauptfenster()->MainMenu1->actions()) menues << a->text();
  EXPECT_EQ(menues, (QStringList{"&Datei", "&Extras", "&?"}));
  // An assert rather than an expect, so that the index [0] below is only read when the menu really
  // holds two actions.
  ASSERT_EQ(Hauptfenster()->Extras1->actions().size(), 2) << "the rent, then the increase check";
  EXPECT_EQ(Hauptfenster()->Extras1->actions()[0], Hauptfenster()->JetzigeMiete1);
  EXPECT_EQ(Hauptfenster()->JetzigeMiete1->text().toStdString(), "Jetzige &Miete…");
  EXPECT_EQ(Hauptfenster()->centralWidget()->size(), QSize(337, 448)) << "the client area stays";

  // Reached from the keyboard: Alt+E opens the menu, M the item.
  bool geoeffnet = false;
  // The handler records that the open dialog is TForm10 and presses OK, which closes the dialog so
  // that the keyboard path can finish.
  ImNaechstenDialog([&] {
    geoeffnet = OffenerDialog() == Fenster<TForm10>();
    Klicken(Fenster<TForm10>()->Button1);
  });
  // M must wait until the Extras popup is visible, because Alt+E only opens the popup; pressed
  // earlier, M would go to the main window.
  Sobald([] { return Hauptfenster()->Extras1->isVisible(); },
         [] { QTest::keyClick(Hauptfenster()->Extras1, Qt::Key_M); });
  Hauptfenster()->activateWindow();
  // Alt shortcuts reach only the active window, so the test stops here if the main window never
  // becomes active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Hauptfenster()));
  QTest::keyClick(Hauptfenster(), Qt::Key_E, Qt::AltModifier);
  // Polls until both steps have happened: the dialog was opened by M, and OK has closed it again.
  EXPECT_TRUE(QTest::qWaitFor([&] { return geoeffnet && !Fenster<TForm10>()->isVisible(); }));
}

TEST_F(Miete, DialogImRahmenDerAnderen) {
  EXPECT_EQ(Fenster<TForm10>()->windowTitle().toStdString(), "Mietspiegel: Jetzige Miete");
  EXPECT_FALSE(Fenster<TForm10>()->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(Fenster<TForm10>()->windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(Fenster<TForm10>()->minimumSize(), Fenster<TForm10>()->maximumSize()) << "fixed size";
  EXPECT_TRUE(Fenster<TForm10>()->GroupBox1->font().bold());
  EXPECT_EQ(Fenster<TForm10>()->findChildren<QPushButton*>(),
            QList<QPushButton*>{Fenster<TForm10>()->Button1});
  EXPECT_EQ(Fenster<TForm10>()->Button1->text().toStdString(), "OK");
  EXPECT_TRUE(Fenster<TForm10>()->Button1->font().bold());
  EXPECT_FALSE(Fenster<TForm10>()->Button1->isDefault());
  EXPECT_EQ(Fenster<TForm10>()->Label1->text().toStdString(),
            "Ihre jetzige Nettokaltmiete (ohne Betriebs- und Heizkosten)");
  EXPECT_EQ(Fenster<TForm10>()->Label2->text().toStdString(), "Euro im Monat");

  // These values are filled inside the dialog handler and checked after the trigger returns, when
  // the dialog is already closed.
  QRect label1, label2;
  QWidget* fokus = nullptr;
  ImNaechstenDialog([&] {
    // Labels take their size when first shown.
    label1 = Fenster<TForm10>()->Label1->geometry();
    label2 = Fenster<TForm10>()->Label2->geometry();
    fokus = Fenster<TForm10>()->focusWidget();
    // Neither Escape nor a close request may dismiss the dialog; only OK does, and OK is pressed
    // last so that the trigger can return.
    QTest::keyClick(Fenster<TForm10>()->Edit1, Qt::Key_Escape);
    EXPECT_TRUE(Fenster<TForm10>()->isVisible()) << "Escape";
    Fenster<TForm10>()->close();  // what the window manager's close request does
    EXPECT_TRUE(Fenster<TForm10>()->isVisible()) << "close";
    Klicken(Fenster<TForm10>()->Button1);
  });
  Hauptfenster()->JetzigeMiete1->trigger();
  EXPECT_EQ(fokus, Fenster<TForm10>()->Edit1);
  EXPECT_LE(label1.right(), Fenster<TForm10>()->GroupBox1->width() - 8)
      << "the question fits its frame";
  EXPECT_LE(label2.right(), Fenster<TForm10>()->GroupBox1->width() - 8);
  // The unit label must start to the right of the edit field, so that the amount reads before
  // "Euro im Monat".
  EXPECT_GT(label2.left(), Fenster<TForm10>()->Edit1->geometry().right());
}

TEST_F(Miete, FalscheEingabeMeldetUndLaesstDenDialogOffen) {
  const std::string korrekt = "Geben Sie einen korrekten Mietbetrag ein!";
  const std::string positiv = "Die Miete muss positiv sein!";
  // Beyond a whole cent and beyond the largest amount: the answer check's own words.
  const std::string zuGross = "Die Miete darf höchstens 9999999,99 Euro betragen!";
  const std::string zuFein = "Die Miete darf höchstens zwei Nachkommastellen haben (ganze Cent)!";
  // One table row per input: the text to type, the expected message, and the state read on the
  // menu item afterwards.
  struct Fall {
    const char* text;
    std::string meldung;  // empty: accepted
    const char* zustand;  // afterwards, on the menu item
  };
  // Empty and blank input are accepted and mean no rent, and surrounding spaces are accepted. A
  // dot as decimal mark or a trailing word gets the generic message. "1e39" is rejected as too
  // large and "1e-50" as finer than a cent.
  const Fall faelle[] = {
      {"", "", "nicht angegeben"},   {"   ", "", "nicht angegeben"}, {"450", "", "angegeben"},
      {" 612,80 ", "", "angegeben"}, {"abc", korrekt, ""},           {"450.80", korrekt, ""},
      {"450 Euro", korrekt, ""},     {"1e39", zuGross, ""},          {"0", positiv, ""},
      {"-450", positiv, ""},         {"1e-50", zuFein, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::string("\"") + fall.text + "\"");
    // All cases run in one test body, so the fixture is set up again for each one; otherwise
    // messages and the rent from the previous case would carry over.
    SetUp();
    MieteEingeben(fall.text, [&] {
      // Accepted input closes the dialog on the first OK, so there is nothing more to do here.
      if (fall.meldung.empty()) return;
      ASSERT_EQ(meldungen_.size(), 1u);
      EXPECT_EQ(meldungen_[0].Text, fall.meldung);
      EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel-Rechner");
      EXPECT_EQ(meldungen_[0].Art, TMeldungsart::OkStop);
      EXPECT_TRUE(Fenster<TForm10>()->isVisible());
      EXPECT_EQ(Fenster<TForm10>()->Edit1->text().toStdString(), fall.text)
          << "the rejected text stays";
      EXPECT_EQ(Fenster<TForm10>()->focusWidget(), Fenster<TForm10>()->Edit1);
      EXPECT_EQ(Vorgelesen(), "nicht angegeben") << "nothing accepted yet";
      // The field is emptied and OK pressed again so that the dialog closes with an accepted empty
      // rent and the trigger returns.
      Fenster<TForm10>()->Edit1->clear();
      Klicken(Fenster<TForm10>()->Button1);
    });
    if (fall.meldung.empty()) {
      EXPECT_TRUE(meldungen_.empty());
      // The rent is stored as typed, so " 612,80 " keeps its spaces.
      EXPECT_EQ(AngabenLesen().Miete, fall.text) << "kept as typed";
      EXPECT_EQ(Vorgelesen(), fall.zustand);
    }
    // Every case, accepted or rejected, must end with the dialog closed.
    EXPECT_FALSE(Fenster<TForm10>()->isVisible());
  }
}

TEST_F(Miete, BildschirmleserHoertObEineMieteAngegebenIst) {
  QAccessibleInterface* eintrag = Menueeintrag();
  ASSERT_NE(eintrag, nullptr) << "menu item not reachable through the menu bar";
  EXPECT_EQ(eintrag->role(), QAccessible::MenuItem);
  EXPECT_EQ(eintrag->object(), Hauptfenster()->JetzigeMiete1);
  // The expected accelerator is built from the platform's native name for Alt plus "M", so the
  // comparison holds on each platform.
  EXPECT_EQ(eintrag->text(QAccessible::Accelerator).toStdString(),
            QKeySequence(Qt::ALT).toString(QKeySequence::NativeText).toStdString() + "M");
  EXPECT_EQ(Vorgelesen(), "nicht angegeben");

  MieteEingeben("450");
  EXPECT_EQ(Vorgelesen(), "angegeben");
  MieteEingeben("");  // taking the rent back
  EXPECT_EQ(Vorgelesen(), "nicht angegeben");

  // Reset: No keeps the rent, Yes clears it.
  MieteEingeben("450");
  // `antwort_` answers in advance the confirmation that Button2 asks for before it resets.
  antwort_ = TMeldungsantwort::Nein;
  Klicken(Hauptfenster()->Button2);
  EXPECT_EQ(Vorgelesen(), "angegeben");
  EXPECT_EQ(AngabenLesen().Miete, "450");
  antwort_ = TMeldungsantwort::Ja;
  Klicken(Hauptfenster()->Button2);
  EXPECT_EQ(Vorgelesen(), "nicht angegeben");
  // Yes clears the whole sheet back to a default TAngaben, not only the rent.
  EXPECT_EQ(AngabenLesen(), TAngaben{});

  // Pressing the item through its accessible action opens the dialog.
  bool geoeffnet = false;
  ImNaechstenDialog([&] {
    geoeffnet = OffenerDialog() == Fenster<TForm10>();
    Klicken(Fenster<TForm10>()->Button1);
  });
  // The action interface is what a screen reader uses to press the item; a null cast stops the
  // test before `doAction`.
  auto* aktion = static_cast<QAccessibleActionInterface*>(
      Menueeintrag()->interface_cast(QAccessible::ActionInterface));
  ASSERT_NE(aktion, nullptr);
  aktion->doAction(QAccessibleActionInterface::pressAction());
  // The flag is checked right after `doAction`, so the press must open the dialog and finish the
  // handler before it returns.
  EXPECT_TRUE(geoeffnet);
}

TEST_F(Miete, AuswertungVergleichtDieMieteMitDerSpanne) {
  Beantworten(
      {.Baualter = 4, .Wohnlage = 2, .Modernisierung = 3, .Ausstattung = 3, .Wohnflaeche = "75"});
  MieteEingeben("450");
  // `bogen` states the enum values that the indices passed to `Beantworten` are expected to turn
  // into, plus the typed area and rent.
  TAngaben bogen{.Baualter = TBaualter::Von1972,
                 .Wohnlage = TWohnlage::Mittel,
                 .Modernisierung = moKeine,
                 .Ausstattung = TAusstattung::HeizungUndBad,
                 .Wohnflaeche = "75",
                 .Miete = "450"};
  ASSERT_EQ(AngabenLesen(), bogen);
  // The expected document comes straight from the core with the same sheet, Haldenfurt and the
  // comma as decimal mark, so the preview must show exactly it.
  const TDokument erwartet = AuswertungErstellen(bogen, Haldenfurt(), TZahlenformat{','});
  std::vector<TAbsatz> gezeigt;
  // The watcher is set up before the click because the click returns only once the preview has
  // closed; the watcher copies the paragraphs and then closes the preview.
  Sobald(
      [] {
        // The preview is looked for among the top-level widgets because it is a window of its own.
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* v = qobject_cast<TVorschaufenster*>(w); v && v->isVisible()) return true;
        return false;
      },
      [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* v = qobject_cast<TVorschaufenster*>(w); v && v->isVisible()) {
            gezeigt = v->Dokument().Absaetze();
            v->close();
          }
      });
  Klicken(Hauptfenster()->Button1);  // returns when the preview has closed
  EXPECT_TRUE(meldungen_.empty());
  EXPECT_EQ(gezeigt, erwartet.Absaetze());
  const bool vergleich = std::any_of(gezeigt.begin(), gezeigt.end(), [](const TAbsatz& a) {
    // The comparison sentence must appear in some paragraph, matched as a substring.
    return a.Text.find("um 42,00 Euro im Monat über der oberen Grenze.") != std::string::npos;
  });
  EXPECT_TRUE(vergleich);

  // Without the rent the document is the one of the sheet without it.
  MieteEingeben("");
  // Only the rent is cleared in the expected sheet, so the comparison also proves that taking the
  // rent back leaves the other answers alone.
  bogen.Miete.clear();
  EXPECT_EQ(AngabenLesen(), bogen);
}

// The optional rent question: the menu "Extras", the rent dialog, the state a
// screen reader reads on the menu item, and the evaluation that compares.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "Oberflaeche.h"
#include "core/Auswertung.h"
#include "dialogs/AngabenLesen.h"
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
    ImNaechstenDialog([text, danach] {
      Form10->Edit1->selectAll();
      QTest::keyClick(Form10->Edit1, Qt::Key_Delete);
      QTest::keyClicks(Form10->Edit1, QString::fromUtf8(text));
      Klicken(Form10->Button1);
      danach();
    });
    Form1->JetzigeMiete1->trigger();
  }

  // The menu item as a screen reader finds it: menu bar, menu "Extras", item.
  static QAccessibleInterface* Menueeintrag() {
    QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(Form1->MainMenu1);
    if (!leiste) return nullptr;
    for (int i = 0; i < leiste->childCount(); ++i) {
      QAccessibleInterface* menue = leiste->child(i);
      if (!menue || menue->text(QAccessible::Name) != QStringLiteral("Extras")) continue;
      QAccessibleInterface* liste = menue->childCount() > 0 ? menue->child(0) : nullptr;
      for (int j = 0; liste && j < liste->childCount(); ++j)
        if (QAccessibleInterface* eintrag = liste->child(j);
            eintrag && eintrag->text(QAccessible::Name) == QStringLiteral("Jetzige Miete…"))
          return eintrag;
    }
    return nullptr;
  }

  static std::string Vorgelesen() {
    QAccessibleInterface* eintrag = Menueeintrag();
    return eintrag ? eintrag->text(QAccessible::Description).toStdString() : "(nicht gefunden)";
  }
};

}  // namespace

TEST_F(Miete, ExtrasStehtZwischenDateiUndFragezeichen) {
  QStringList menues;
  for (QAction* a : Form1->MainMenu1->actions()) menues << a->text();
  EXPECT_EQ(menues, (QStringList{"&Datei", "&Extras", "&?"}));
  ASSERT_EQ(Form1->Extras1->actions().size(), 1);
  EXPECT_EQ(Form1->Extras1->actions()[0], Form1->JetzigeMiete1);
  EXPECT_EQ(Form1->JetzigeMiete1->text().toStdString(), "Jetzige &Miete…");
  EXPECT_EQ(Form1->centralWidget()->size(), QSize(337, 448)) << "the client area stays";

  // Reached from the keyboard: Alt+E opens the menu, M the item.
  bool geoeffnet = false;
  ImNaechstenDialog([&] {
    geoeffnet = OffenerDialog() == Form10;
    Klicken(Form10->Button1);
  });
  Sobald([] { return Form1->Extras1->isVisible(); },
         [] { QTest::keyClick(Form1->Extras1, Qt::Key_M); });
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  QTest::keyClick(Form1, Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return geoeffnet && !Form10->isVisible(); }));
}

TEST_F(Miete, DialogImRahmenDerAnderen) {
  EXPECT_EQ(Form10->windowTitle().toStdString(), "Mietspiegel: Jetzige Miete");
  EXPECT_FALSE(Form10->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(Form10->windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(Form10->minimumSize(), Form10->maximumSize()) << "fixed size";
  EXPECT_TRUE(Form10->GroupBox1->font().bold());
  EXPECT_EQ(Form10->findChildren<QPushButton*>(), QList<QPushButton*>{Form10->Button1});
  EXPECT_EQ(Form10->Button1->text().toStdString(), "OK");
  EXPECT_TRUE(Form10->Button1->font().bold());
  EXPECT_FALSE(Form10->Button1->isDefault());
  EXPECT_EQ(Form10->Label1->text().toStdString(),
            "Ihre jetzige Nettokaltmiete (ohne Betriebs- und Heizkosten)");
  EXPECT_EQ(Form10->Label2->text().toStdString(), "Euro im Monat");

  QRect label1, label2;
  QWidget* fokus = nullptr;
  ImNaechstenDialog([&] {
    // Labels take their size when first shown.
    label1 = Form10->Label1->geometry();
    label2 = Form10->Label2->geometry();
    fokus = Form10->focusWidget();
    QTest::keyClick(Form10->Edit1, Qt::Key_Escape);
    EXPECT_TRUE(Form10->isVisible()) << "Escape";
    Form10->close();  // what the window manager's close request does
    EXPECT_TRUE(Form10->isVisible()) << "close";
    Klicken(Form10->Button1);
  });
  Form1->JetzigeMiete1->trigger();
  EXPECT_EQ(fokus, Form10->Edit1);
  EXPECT_LE(label1.right(), Form10->GroupBox1->width() - 8) << "the question fits its frame";
  EXPECT_LE(label2.right(), Form10->GroupBox1->width() - 8);
  EXPECT_GT(label2.left(), Form10->Edit1->geometry().right());
}

TEST_F(Miete, FalscheEingabeMeldetUndLaesstDenDialogOffen) {
  const std::string korrekt = "Geben Sie einen korrekten Mietbetrag ein!";
  const std::string positiv = "Die Miete muss positiv sein!";
  struct Fall {
    const char* text;
    std::string meldung;  // empty: accepted
    const char* zustand;  // afterwards, on the menu item
  };
  const Fall faelle[] = {
      {"", "", "nicht angegeben"},   {"   ", "", "nicht angegeben"}, {"450", "", "angegeben"},
      {" 612,80 ", "", "angegeben"}, {"abc", korrekt, ""},           {"450.80", korrekt, ""},
      {"450 Euro", korrekt, ""},     {"1e39", korrekt, ""},          {"0", positiv, ""},
      {"-450", positiv, ""},         {"1e-50", positiv, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::string("\"") + fall.text + "\"");
    SetUp();
    MieteEingeben(fall.text, [&] {
      if (fall.meldung.empty()) return;
      ASSERT_EQ(meldungen_.size(), 1u);
      EXPECT_EQ(meldungen_[0].Text, fall.meldung);
      EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel-Rechner");
      EXPECT_EQ(meldungen_[0].Art, TMeldungsart::OkStop);
      EXPECT_TRUE(Form10->isVisible());
      EXPECT_EQ(Form10->Edit1->text().toStdString(), fall.text) << "the rejected text stays";
      EXPECT_EQ(Form10->focusWidget(), Form10->Edit1);
      EXPECT_EQ(Vorgelesen(), "nicht angegeben") << "nothing accepted yet";
      Form10->Edit1->clear();
      Klicken(Form10->Button1);
    });
    if (fall.meldung.empty()) {
      EXPECT_TRUE(meldungen_.empty());
      EXPECT_EQ(AngabenLesen().Miete, fall.text) << "kept as typed";
      EXPECT_EQ(Vorgelesen(), fall.zustand);
    }
    EXPECT_FALSE(Form10->isVisible());
  }
}

TEST_F(Miete, BildschirmleserHoertObEineMieteAngegebenIst) {
  QAccessibleInterface* eintrag = Menueeintrag();
  ASSERT_NE(eintrag, nullptr) << "menu item not reachable through the menu bar";
  EXPECT_EQ(eintrag->role(), QAccessible::MenuItem);
  EXPECT_EQ(eintrag->object(), Form1->JetzigeMiete1);
  EXPECT_EQ(eintrag->text(QAccessible::Accelerator).toStdString(),
            QKeySequence(Qt::ALT).toString(QKeySequence::NativeText).toStdString() + "M");
  EXPECT_EQ(Vorgelesen(), "nicht angegeben");

  MieteEingeben("450");
  EXPECT_EQ(Vorgelesen(), "angegeben");
  MieteEingeben("");  // taking the rent back
  EXPECT_EQ(Vorgelesen(), "nicht angegeben");

  // Reset: No keeps the rent, Yes clears it.
  MieteEingeben("450");
  antwort_ = TMeldungsantwort::Nein;
  Klicken(Form1->Button2);
  EXPECT_EQ(Vorgelesen(), "angegeben");
  EXPECT_EQ(AngabenLesen().Miete, "450");
  antwort_ = TMeldungsantwort::Ja;
  Klicken(Form1->Button2);
  EXPECT_EQ(Vorgelesen(), "nicht angegeben");
  EXPECT_EQ(AngabenLesen(), TAngaben{});

  // Pressing the item through its accessible action opens the dialog.
  bool geoeffnet = false;
  ImNaechstenDialog([&] {
    geoeffnet = OffenerDialog() == Form10;
    Klicken(Form10->Button1);
  });
  auto* aktion = static_cast<QAccessibleActionInterface*>(
      Menueeintrag()->interface_cast(QAccessible::ActionInterface));
  ASSERT_NE(aktion, nullptr);
  aktion->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(geoeffnet);
}

TEST_F(Miete, AuswertungVergleichtDieMieteMitDerSpanne) {
  Beantworten(
      {.Baualter = 4, .Wohnlage = 2, .Modernisierung = 3, .Ausstattung = 3, .Wohnflaeche = "75"});
  MieteEingeben("450");
  TAngaben bogen{.Baualter = 4,
                 .Wohnlage = 2,
                 .Modernisierung = moKeine,
                 .Ausstattung = 3,
                 .Wohnflaeche = "75",
                 .Miete = "450"};
  ASSERT_EQ(AngabenLesen(), bogen);
  TDokument erwartet;
  AuswertungErstellen(erwartet, bogen, ',');
  std::vector<TAbsatz> gezeigt;
  Sobald(
      [] {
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
  Klicken(Form1->Button1);  // returns when the preview has closed
  EXPECT_TRUE(meldungen_.empty());
  EXPECT_EQ(gezeigt, erwartet.Absaetze());
  const bool vergleich = std::any_of(gezeigt.begin(), gezeigt.end(), [](const TAbsatz& a) {
    return a.Text.find("um 42,00 Euro im Monat über der oberen Grenze.") != std::string::npos;
  });
  EXPECT_TRUE(vergleich);

  // Without the rent the document is the one of the sheet without it.
  MieteEingeben("");
  bogen.Miete.clear();
  EXPECT_EQ(AngabenLesen(), bogen);
}

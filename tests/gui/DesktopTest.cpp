// What a tenant meets on a real desktop beyond the program's own texts: Qt's
// German texts, keyboard habits, title-bar functions, the modernisation text
// inside its bevel, and what a screen reader reads.
#include <QAccessible>
#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "Angabensetzen.h"
#include "Oberflaeche.h"
#include "app/Start.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm7.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"
#include "pages/Dezimaltrennzeichen.h"

namespace {

// Takes ownership of the menu and deletes it, so pass it a freshly created one. A shortcut after a
// tab is cut off, so "&Kopieren\tCtrl+C" yields "&Kopieren".
QStringList Eintraege(QMenu* menue) {
  QStringList texte;
  for (const QAction* a : menue->actions())
    if (!a->isSeparator()) texte << a->text().section(QLatin1Char('\t'), 0, 0);
  delete menue;
  return texte;
}

QString Name(QObject* objekt) {
  // The name a screen reader announces for the object.
  return QAccessible::queryAccessibleInterface(objekt)->text(QAccessible::Name);
}
QString Beschreibung(QObject* objekt) {
  return QAccessible::queryAccessibleInterface(objekt)->text(QAccessible::Description);
}

}  // namespace

TEST(QtTexte, KontextmenuesUndDateidialogSindDeutschDieZahlenBleibenBeimGebietsschema) {
  // The test program, like the program, set up the application with
  // AnwendungEinrichten; its locale names German numbers.
  const QStringList feld = Eintraege(Fenster<TForm9>()->Edit1->createStandardContextMenu());
  // The edit menu must hold exactly these German entries, in this order.
  EXPECT_EQ(feld, (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren",
                               "Einf&ügen", "Löschen", "Alles auswählen"}))
      << feld.join(QLatin1Char('|')).toStdString();
  const QStringList info = Eintraege(Fenster<TForm7>()->Memo1->createStandardContextMenu());
  EXPECT_TRUE(info.contains(QStringLiteral("&Kopieren"))) << info.join('|').toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("Alles auswählen"))) << info.join('|').toStdString();

  struct Text {
    const char* kontext;
    const char* englisch;
  };
  for (const Text& t : {Text{"QFileDialog", "Look in:"}, Text{"QFileDialog", "File &name:"},
                        Text{"QPlatformTheme", "Save"}, Text{"QPlatformTheme", "Cancel"},
                        Text{"QPrintDialog", "Print"}, Text{"QPageSetupWidget", "Paper"}}) {
    SCOPED_TRACE(t.englisch);
    // translate returns the source text when no translation is found, so a different text shows
    // that Qt's German catalog is loaded.
    EXPECT_NE(QCoreApplication::translate(t.kontext, t.englisch), QString::fromUtf8(t.englisch));
  }
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
  EXPECT_EQ(SystemDezimaltrennzeichen(), ',');
}

TEST(QtTexte, OhneUebersetzungsdateiStartetDasProgrammTrotzdem) {
  // Loading from a missing directory reports failure, but the translations already loaded keep
  // answering.
  EXPECT_FALSE(QtUebersetzungLaden(QStringLiteral("/nicht/vorhanden")));
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Kopieren"));
}

// Return on the focused Button1 with nothing answered must yield only the incomplete-answers
// message.
TEST_F(Oberflaeche, EnterDruecktDenKnopfMitDemFokusOhneStandardknopf) {
  Hauptfenster()->Button1->setFocus();
  QTest::keyClick(Hauptfenster()->Button1, Qt::Key_Return);
  ASSERT_EQ(meldungen_.size(), 1u);
  EXPECT_EQ(meldungen_[0].Text, kUnvollstaendig);

  // A building age is answered first, so that the reset has something to clear.
  Beantworten({.Baualter = 2});
  antwort_ = TMeldungsantwort::Ja;
  Hauptfenster()->Button2->setFocus();
  QTest::keyClick(Hauptfenster()->Button2, Qt::Key_Enter);
  ASSERT_EQ(meldungen_.size(), 2u);
  EXPECT_EQ(meldungen_[1].Art, TMeldungsart::JaNeinFrage);
  EXPECT_FALSE(Fenster<TForm2>()->RadioButton2->isChecked());
  EXPECT_FALSE(Beantwortet(Hauptfenster()->SpeedButton1));
  // No push button in the main window is default or auto-default, so Enter acts only on the button
  // with the focus.
  for (QPushButton* knopf : Hauptfenster()->centralWidget()->findChildren<QPushButton*>()) {
    EXPECT_FALSE(knopf->isDefault()) << knopf->text().toStdString();
    EXPECT_FALSE(knopf->autoDefault()) << knopf->text().toStdString();
  }
}

TEST_F(Oberflaeche, PfeiltastenWaehlenInDerGruppeWieEinKlick) {
  struct Fall {
    const char* name;
    QPushButton* frage;
    std::function<void()> tasten;  // inside the open dialog
    std::function<TAngaben()> erwartet;
  };
  auto taste = [](QRadioButton* option, Qt::Key k) {
    option->setFocus();
    QTest::keyClick(option, k);
  };
  // Each case presses a key in one dialog, closes it with its first push button, and names the
  // answers it expects; every field not set stays at its default.
  const Fall faelle[] = {
      {"Baualter: abwärts vom ersten, ohne Auswahl", Hauptfenster()->SpeedButton1,
       [&] { taste(Fenster<TForm2>()->RadioButton1, Qt::Key_Down); },
       [] {
         TAngaben a;
         a.Baualter = TBaualter::Von1949;
         return a;
       }},
      {"Baualter: aufwärts vom ersten, rundherum", Hauptfenster()->SpeedButton1,
       [&] { taste(Fenster<TForm2>()->RadioButton1, Qt::Key_Up); },
       [] {
         TAngaben a;
         a.Baualter = TBaualter::Von1997;
         return a;
       }},
      {"Wohnlage: rechts", Hauptfenster()->SpeedButton2,
       [&] { taste(Fenster<TForm3>()->RadioButton2, Qt::Key_Right); },
       [] {
         TAngaben a;
         a.Wohnlage = TWohnlage::Gut;
         return a;
       }},
      {"Ausstattung: links", Hauptfenster()->SpeedButton6,
       [&] { taste(Fenster<TForm8>()->RadioButton2, Qt::Key_Left); },
       [] {
         TAngaben a;
         a.Ausstattung = TAusstattung::OhneHeizungOhneBad;
         return a;
       }},
      {"Bad per Pfeil wählt die Vollmodernisierung", Hauptfenster()->SpeedButton3,
       [&] {
         Waehlen(Fenster<TForm4>()->RadioButton4);
         taste(Fenster<TForm4>()->RadioButton2, Qt::Key_Down);
       },
       [] {
         TAngaben a;
         a.Modernisierung = moVoll;
         a.Bad = bmNach1990;
         return a;
       }},
      {"keine Modernisierung per Pfeil löscht das Bad", Hauptfenster()->SpeedButton3,
       [&] {
         Waehlen(Fenster<TForm4>()->RadioButton1);
         Waehlen(Fenster<TForm4>()->RadioButton2);
         taste(Fenster<TForm4>()->RadioButton4, Qt::Key_Down);
       },
       [] {
         TAngaben a;
         a.Modernisierung = moKeine;
         return a;
       }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Each case starts from the fixture's starting state, so earlier answers do not leak in.
    SetUp();
    ImNaechstenDialog([&] {
      fall.tasten();
      QWidget* dialog = OffenerDialog();
      dialog->findChild<QPushButton*>()->click();
    });
    Klicken(fall.frage);
    // Only the five option fields are compared; the texts are not touched by these cases.
    const TAngaben ist = AngabenLesen();
    const TAngaben soll = fall.erwartet();
    EXPECT_EQ(ist.Baualter, soll.Baualter);
    EXPECT_EQ(ist.Wohnlage, soll.Wohnlage);
    EXPECT_EQ(ist.Modernisierung, soll.Modernisierung);
    EXPECT_EQ(ist.Bad, soll.Bad);
    EXPECT_EQ(ist.Ausstattung, soll.Ausstattung);
  }
}

TEST_F(Oberflaeche, ModernisierungTabulatorFolgtDerLeserichtung) {
  // Qt lets only the selected option of a group take the focus by Tab; the
  // chain itself holds them all.
  const std::vector<QWidget*> erwartet = {
      Fenster<TForm4>()->RadioButton1, Fenster<TForm4>()->RadioButton2,
      Fenster<TForm4>()->RadioButton3, Fenster<TForm4>()->RadioButton4,
      Fenster<TForm4>()->RadioButton5, Fenster<TForm4>()->Button1};
  std::vector<QWidget*> reihe;
  QWidget* w = Fenster<TForm4>()->RadioButton1;
  // Walks the focus chain once around from RadioButton1, keeping only the listed widgets in the
  // order they are met.
  do {
    if (std::find(erwartet.begin(), erwartet.end(), w) != erwartet.end()) reihe.push_back(w);
    w = w->nextInFocusChain();
  } while (w != Fenster<TForm4>()->RadioButton1);
  EXPECT_EQ(reihe, erwartet);
}

TEST_F(Oberflaeche, FrageDialogeUndMeldungenKommenNachDemMinimierenZurueck) {
  for (TFrageDialog* dialog :
       std::initializer_list<TFrageDialog*>{Fenster<TForm2>(), Fenster<TForm9>()}) {
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    const Qt::WindowFlags flaggen = dialog->windowFlags();
    // The question dialogs carry no title-bar buttons at all.
    EXPECT_FALSE(flaggen & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                            Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    bool zurueck = false;
    ImNaechstenDialog([&] {
      dialog->setWindowState(Qt::WindowMinimized);
      // The minimised dialog must come back visible by itself, within qWaitFor's default timeout.
      zurueck = QTest::qWaitFor([&] { return !dialog->isMinimized() && dialog->isVisible(); });
      EXPECT_EQ(dialog->windowHandle()->transientParent(), Hauptfenster()->windowHandle());
      // The floor-area dialog closes on OK only with a valid area, so "60" is typed first.
      if (dialog == Fenster<TForm9>()) FlaecheEintippen("60");
      dialog->findChild<QPushButton*>()->click();
    });
    QTest::mouseClick(
        dialog == Fenster<TForm2>() ? Hauptfenster()->SpeedButton1 : Hauptfenster()->SpeedButton7,
        Qt::LeftButton);
    EXPECT_TRUE(zurueck);
  }
}

TEST(Meldungen, OhneMinimierenUndMitIhremTextFuerBildschirmleser) {
  // The real message box, not the fixture's recorder.
  bool geprueft = false;
  // Meldung blocks until the box is answered, so a 1 ms timer polls for the real box and stops on
  // the first one it finds.
  auto* abfrage = new QTimer;
  abfrage->setInterval(1);
  QObject::connect(abfrage, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    abfrage->stop();
    abfrage->deleteLater();
    EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                       Qt::WindowSystemMenuHint));
    EXPECT_EQ(Beschreibung(box), QStringLiteral("Die Quadratmeterzahl muss positiv sein!"));
    box->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box->isMinimized(); }));
    geprueft = true;
    // Clicking the first button ends Meldung; geprueft proves the checks ran before that.
    box->buttons().front()->click();
  });
  abfrage->start();
  Meldung(QStringLiteral("Die Quadratmeterzahl muss positiv sein!"),
          QStringLiteral("Mietspiegel-Rechner"), TMeldungsart::OkStop);
  EXPECT_TRUE(geprueft);
}

TEST_F(Oberflaeche, ModernisierungstextBleibtInDerVertiefungInDerSchriftDesDialogs) {
  ImNaechstenDialog([&] {
    const QRect bevel = Fenster<TForm4>()->Bevel1->geometry();
    // The labels are checked from top to bottom; those left of the bevel or below its bottom edge
    // are skipped.
    QList<QLabel*> labels =
        Fenster<TForm4>()->GroupBox1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    QStringList zeilen;
    for (QLabel* label : labels) {
      if (label->x() < bevel.left() || label->y() > bevel.bottom()) continue;
      zeilen << label->text();
      SCOPED_TRACE(label->text().toStdString());
      EXPECT_TRUE(label->isVisible());
      EXPECT_LT(label->geometry().right(), bevel.right() - Fenster<TForm4>()->Bevel1->frameWidth());
      EXPECT_EQ(label->font(), Fenster<TForm4>()->Label1->font());
      EXPECT_EQ(label->font().letterSpacing(), 0.0);
      // A height of at most the line height plus 2 px means each label holds a single line.
      EXPECT_LE(label->height(), label->fontMetrics().height() + 2);
    }
    // Lines do not overlap one another or the bath question.
    std::vector<QLabel*> sortiert;
    // The labels between RadioButton1 and Label9, which is the bath question, are compared
    // pairwise by their edges.
    for (QLabel* label :
         Fenster<TForm4>()->GroupBox1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      if (label->y() < Fenster<TForm4>()->Label9->y() &&
          label->y() > Fenster<TForm4>()->RadioButton1->y())
        sortiert.push_back(label);
    std::sort(sortiert.begin(), sortiert.end(),
              [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    for (size_t i = 1; i < sortiert.size(); ++i)
      EXPECT_LE(sortiert[i - 1]->geometry().bottom(), sortiert[i]->y())
          << sortiert[i]->text().toStdString();
    ASSERT_FALSE(sortiert.empty());
    EXPECT_LT(sortiert.back()->geometry().bottom(), Fenster<TForm4>()->Label9->y());
    // Every word is still there, in its order.
    const QString alles = zeilen.join(QLatin1Char(' ')).simplified();
    for (const char* stueck :
         {"(Therme oder Heizkessel) oder astbestfreie", "Nachtspeichergeräte mit Auflade",
          "ausgestattet ist,", "erneuert wurde (einschließlich Wandfliesen)."})
      EXPECT_TRUE(alles.contains(QString::fromUtf8(stueck))) << stueck << "\n"
                                                             << alles.toStdString();
    Fenster<TForm4>()->Button1->click();
  });
  Klicken(Hauptfenster()->SpeedButton3);
}

TEST_F(Oberflaeche, BildschirmleserLiestNamenZustandUndRolleDerFragen) {
  const std::pair<QPushButton*, const char*> fragen[] = {
      {Hauptfenster()->SpeedButton1, "Baualter"},
      {Hauptfenster()->SpeedButton2, "Wohnlage"},
      {Hauptfenster()->SpeedButton3, "Modernisierungsgrad"},
      {Hauptfenster()->SpeedButton6, "Ausstattung"},
      {Hauptfenster()->SpeedButton7, "Wohnungsgröße"}};
  // For each question button: its name, its answered state as the description, and the role
  // Button.
  auto pruefen = [&](const char* wann, bool beantwortet) {
    for (const auto& [knopf, name] : fragen) {
      SCOPED_TRACE(std::string(wann) + ": " + name);
      EXPECT_EQ(Name(knopf), QString::fromUtf8(name));
      EXPECT_EQ(Beschreibung(knopf), beantwortet ? QStringLiteral("beantwortet")
                                                 : QStringLiteral("noch nicht beantwortet"));
      EXPECT_EQ(QAccessible::queryAccessibleInterface(knopf)->role(), QAccessible::Button);
    }
  };
  pruefen("nach dem Start", false);
  Beantworten(
      {.Baualter = 1, .Wohnlage = 2, .Modernisierung = 3, .Ausstattung = 1, .Wohnflaeche = "50"});
  pruefen("beantwortet", true);
  // The reset's yes/no question is answered "Ja", so every answer, and with it every description,
  // is cleared.
  antwort_ = TMeldungsantwort::Ja;
  Klicken(Hauptfenster()->Button2);
  pruefen("zurückgesetzt", false);

  // The picture carriers are not in the tree.
  QAccessibleInterface* rahmen = QAccessible::queryAccessibleInterface(Hauptfenster()->GroupBox1);
  // SpeedButton4 and SpeedButton5 must not show up among the frame's accessible children.
  for (int i = 0; i < rahmen->childCount(); ++i) {
    QObject* kind = rahmen->child(i)->object();
    EXPECT_NE(kind, Hauptfenster()->SpeedButton4);
    EXPECT_NE(kind, Hauptfenster()->SpeedButton5);
  }
}

TEST(Bildschirmleser, JedeEingabeHatEinenNamen) {
  EXPECT_EQ(Name(Fenster<TForm9>()->Edit1), QStringLiteral("Wohnungsgröße in Quadratmetern"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Fenster<TForm9>()->Edit1)->role(),
            QAccessible::EditableText);
  EXPECT_EQ(Name(Fenster<TForm8>()->CheckBox1), QStringLiteral("Isolierverglasung vorhanden"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Fenster<TForm8>()->CheckBox1)->role(),
            QAccessible::CheckBox);
  for (QWidget* dialog : std::initializer_list<QWidget*>{Fenster<TForm2>(), Fenster<TForm3>(),
                                                         Fenster<TForm4>(), Fenster<TForm8>()})
    for (QRadioButton* option : dialog->findChildren<QRadioButton*>()) {
      SCOPED_TRACE(option->text().toStdString());
      // Each option's accessible name is its visible text with the blanks at either end removed.
      EXPECT_EQ(Name(option), option->text().trimmed());
      EXPECT_EQ(QAccessible::queryAccessibleInterface(option)->role(), QAccessible::RadioButton);
    }
}

// The window icon holds every size the package installs, so a task bar or
// a window switcher asking for 256 px gets a sharp picture, not 32 px scaled up.
TEST(Fenstersymbol, HatJedeInstallierteGroesseBis256) {
  const QIcon symbol = QApplication::windowIcon();
  const QList<QSize> groessen = symbol.availableSizes();
  // Each size the package installs must be in the icon itself.
  for (const int groesse : {16, 32, 48, 64, 128, 256})
    EXPECT_TRUE(groessen.contains(QSize(groesse, groesse))) << groesse;
  // Asking for 256 px returns a full 256 px picture, and 16 px returns 16 px.
  EXPECT_EQ(symbol.pixmap(QSize(256, 256)).size(), QSize(256, 256));
  EXPECT_EQ(symbol.pixmap(QSize(16, 16)).size(), QSize(16, 16));
}

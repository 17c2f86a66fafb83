// Where the focus is when a question dialog opens and after its messages, Enter in
// the number fields, their width, and what a screen reader reads in the
// modernisation and information dialogs.
#include <QAccessible>
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "Angabensetzen.h"
#include "Oberflaeche.h"
#include "dialogs/TForm10.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm7.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"

namespace {

// Opens the question's dialog through its button or menu item.
void Oeffnen(TFrage frage) {
  // A question is reached through either a push button or a menu action, so both types are tried.
  // With neither, the test fails and no dialog opens.
  QObject* ausloeser = Hauptfenster()->Ausloeser(frage);
  if (auto* knopf = qobject_cast<QPushButton*>(ausloeser))
    Oberflaeche::Klicken(knopf);
  else if (auto* aktion = qobject_cast<QAction*>(ausloeser))
    aktion->trigger();
  else
    ADD_FAILURE() << "no button or menu item for " << FrageName(frage);
}

// The main window's Fragebogen hands out the dialog that belongs to each question.
TFrageDialog* Dialog(TFrage frage) { return Hauptfenster()->Fragebogen.Dialog(frage); }

// Gives nullptr for the option dialogs, which are not TZahlenDialog; only the area and rent
// questions yield a dialog here.
TZahlenDialog* Zahlendialog(TFrage frage) { return qobject_cast<TZahlenDialog*>(Dialog(frage)); }

// The interface that Qt's accessibility layer reports to a screen reader for this object.
QAccessibleInterface* Zugang(QObject* objekt) {
  return QAccessible::queryAccessibleInterface(objekt);
}

struct TAnfangsfall {
  const char* name;
  TFrage frage;
  TAngaben bogen;                  // what the dialog shows when it opens
  // Called from inside the open dialog, not when the case list is built.
  std::function<QWidget*()> ziel;  // the control that has the focus then
};

// Google Test prints a parameter through this overload, so failure messages show the case name
// rather than the raw bytes of the struct.
void PrintTo(const TAnfangsfall& f, std::ostream* aus) { *aus << f.name; }

class Anfangsfokus : public Oberflaeche, public ::testing::WithParamInterface<TAnfangsfall> {};

// Fills the sheet, opens the question's dialog, and records which widget has the focus. The
// expected target is the chosen option, the first option when nothing is chosen, or the field in a
// number dialog.
TEST_P(Anfangsfokus, LiegtAufDerGewaehltenOderDerErstenOption) {
  AngabenSetzen(GetParam().bogen);
  QWidget* fokus = nullptr;
  QWidget* ziel = nullptr;
  ImNaechstenDialog([&] {
    fokus = OffenerDialog()->focusWidget();
    ziel = GetParam().ziel();
    Klicken(Dialog(GetParam().frage)->Button1);
  });
  Oeffnen(GetParam().frage);
  // A null target here means the lambda never ran, because no dialog opened.
  ASSERT_NE(ziel, nullptr);
  EXPECT_EQ(fokus, ziel) << (fokus ? fokus->accessibleName().toStdString() : "nothing")
                         << " instead of " << ziel->accessibleName().toStdString();
}

// Builds a sheet from its default and one setter. The setter is a function pointer, so only
// captureless lambdas fit, which is enough for writing fixed values inline in the case list.
TAngaben Bogen(void (*setzen)(TAngaben&)) {
  TAngaben a;
  setzen(a);
  return a;
}

// Von1972 expects Option(4), Gut Option(3), HeizungUndBad Option(3) and moTeil GradOption(2). Full
// modernisation with a bath after 1990 still expects GradOption(1), the degree option rather than
// the bath option.
INSTANTIATE_TEST_SUITE_P(
    Dialoge, Anfangsfokus,
    ::testing::Values(
        TAnfangsfall{"BaualterOhneAuswahl",
                     TFrage::Baualter,
                     {},
                     [] { return Fenster<TForm2>()->Option(1); }},
        TAnfangsfall{"BaualterGewaehlt", TFrage::Baualter,
                     Bogen([](TAngaben& a) { a.Baualter = TBaualter::Von1972; }),
                     [] { return Fenster<TForm2>()->Option(4); }},
        TAnfangsfall{"WohnlageOhneAuswahl",
                     TFrage::Wohnlage,
                     {},
                     [] { return Fenster<TForm3>()->Option(1); }},
        TAnfangsfall{"WohnlageGewaehlt", TFrage::Wohnlage,
                     Bogen([](TAngaben& a) { a.Wohnlage = TWohnlage::Gut; }),
                     [] { return Fenster<TForm3>()->Option(3); }},
        TAnfangsfall{"ModernisierungOhneAuswahl",
                     TFrage::Modernisierung,
                     {},
                     [] { return Fenster<TForm4>()->GradOption(1); }},
        TAnfangsfall{"Teilmodernisierung", TFrage::Modernisierung,
                     Bogen([](TAngaben& a) { a.Modernisierung = moTeil; }),
                     [] { return Fenster<TForm4>()->GradOption(2); }},
        TAnfangsfall{"VollmodernisierungMitBad", TFrage::Modernisierung, Bogen([](TAngaben& a) {
                       a.Modernisierung = moVoll;
                       a.Bad = bmNach1990;
                     }),
                     [] { return Fenster<TForm4>()->GradOption(1); }},
        TAnfangsfall{"AusstattungOhneAuswahl",
                     TFrage::Ausstattung,
                     {},
                     [] { return Fenster<TForm8>()->Option(1); }},
        TAnfangsfall{"AusstattungGewaehlt", TFrage::Ausstattung,
                     Bogen([](TAngaben& a) { a.Ausstattung = TAusstattung::HeizungUndBad; }),
                     [] { return Fenster<TForm8>()->Option(3); }},
        TAnfangsfall{"Wohnflaeche", TFrage::Wohnflaeche,
                     Bogen([](TAngaben& a) { a.Wohnflaeche = "50"; }),
                     [] { return Fenster<TForm9>()->Edit1; }},
        TAnfangsfall{"Miete", TFrage::Miete, {}, [] { return Fenster<TForm10>()->Edit1; }}),
    [](const auto& fall) { return std::string(fall.param.name); });

// After the bath message, the focus must be on the first bath option, even though the click had
// put it on OK.
TEST_F(Oberflaeche, NachDerFrageNachDemBadLiegtDerFokusAufDerErstenBadoption) {
  QWidget* fokus = nullptr;
  ImNaechstenDialog([&] {
    Waehlen(Fenster<TForm4>()->GradOption(1));
    Klicken(Fenster<TForm4>()->Button1);  // the click puts the focus on OK
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(meldungen_[0].Text, "Geben Sie bitte an, wann das Bad modernisiert wurde.");
    // Read after the message, so it shows where the dialog moved the focus and not where the click
    // left it.
    fokus = Fenster<TForm4>()->focusWidget();
    Waehlen(Fenster<TForm4>()->BadOption(1));
    Klicken(Fenster<TForm4>()->Button1);
  });
  Klicken(Hauptfenster()->SpeedButton3);
  EXPECT_EQ(fokus, Fenster<TForm4>()->BadOption(1));
}

// One case: the question, the text typed into the empty field, the key that should act as OK, and
// the message expected on rejection.
struct TEnterfall {
  const char* name;
  TFrage frage;
  const char* text;
  Qt::Key taste;
  const char* meldung;  // empty: accepted, the dialog closes
};

void PrintTo(const TEnterfall& f, std::ostream* aus) { *aus << f.name; }

class EnterImZahlenfeld : public Oberflaeche, public ::testing::WithParamInterface<TEnterfall> {};

// Types into the field and presses the key. A closed dialog means the entry was accepted.
// Otherwise the focus must be back in the field, and "50" with OK closes the dialog.
TEST_P(EnterImZahlenfeld, DruecktOk) {
  const TEnterfall& fall = GetParam();
  TZahlenDialog* dialog = Zahlendialog(fall.frage);
  ASSERT_NE(dialog, nullptr);
  bool geschlossen = false;
  ImNaechstenDialog([&] {
    // Clears the field first, so the typed text is its whole content whatever answer was shown.
    dialog->Edit1->clear();
    QTest::keyClicks(dialog->Edit1, QString::fromUtf8(fall.text));
    QTest::keyClick(dialog->Edit1, fall.taste);
    // Read straight after the key press, before anything else can close the dialog.
    geschlossen = !dialog->isVisible();
    if (geschlossen) return;
    EXPECT_EQ(dialog->focusWidget(), dialog->Edit1) << "back in the field after the message";
    // "50" is accepted by both number dialogs, so Button1 closes the dialog and Oeffnen returns.
    dialog->Edit1->setText(QStringLiteral("50"));
    Klicken(dialog->Button1);
  });
  Oeffnen(fall.frage);
  const std::string meldung = fall.meldung;
  EXPECT_EQ(geschlossen, meldung.empty());
  if (meldung.empty()) {
    EXPECT_TRUE(meldungen_.empty());
    TAngaben bogen;
    // The dialog writes only its own field into a fresh sheet. For the area case "72,5", the
    // untouched rent must leave the sum equal to "72,5".
    dialog->AntwortEintragen(bogen);
    EXPECT_EQ(bogen.Wohnflaeche + bogen.Miete, fall.text);
  } else {
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(meldungen_[0].Text, meldung);
  }
}

// Key_Return is the main keyboard key and Key_Enter is the one on the numeric keypad; both must
// act as OK. A rejected text gets the message of its own field.
INSTANTIATE_TEST_SUITE_P(
    Dialoge, EnterImZahlenfeld,
    ::testing::Values(TEnterfall{"Wohnflaeche", TFrage::Wohnflaeche, "72,5", Qt::Key_Return, ""},
                      TEnterfall{"WohnflaecheZiffernblock", TFrage::Wohnflaeche, "72,5",
                                 Qt::Key_Enter, ""},
                      TEnterfall{"WohnflaecheLeer", TFrage::Wohnflaeche, "", Qt::Key_Return,
                                 "Geben Sie eine korrekte Quadratmeterzahl ein!"},
                      TEnterfall{"Miete", TFrage::Miete, "612,80", Qt::Key_Return, ""},
                      TEnterfall{"MieteKeineZahl", TFrage::Miete, "abc", Qt::Key_Enter,
                                 "Geben Sie einen korrekten Mietbetrag ein!"}),
    [](const auto& fall) { return std::string(fall.param.name); });

struct TFeldfall {
  const char* name;
  TFrage frage;
  // The exact pixel size is compared, so any change to the layout shows up here.
  QSize groesse;  // the dialog's, as it was drawn
};

void PrintTo(const TFeldfall& f, std::ostream* aus) { *aus << f.name; }

class Zahlenfeld : public Oberflaeche, public ::testing::WithParamInterface<TFeldfall> {};

// Ten of the widest characters, the largest rent's length: the text does not
// scroll when the cursor goes to its end.
TEST_P(Zahlenfeld, ZeigtZehnZeichenOhneDasLayoutZuVerschieben) {
  TZahlenDialog* dialog = Zahlendialog(GetParam().frage);
  // Ten nines are used, the length of the largest rent.
  const QString text = QStringLiteral("9999999999");
  int anfang = 0;
  int ende = 0;
  ImNaechstenDialog([&] {
    QLineEdit* feld = dialog->Edit1;
    feld->setText(text);
    // Moves the cursor to a position and returns its x in field coordinates. Painting with grab()
    // makes the field apply its scroll offset first.
    auto cursorX = [feld](int stelle) {
      feld->setCursorPosition(stelle);
      feld->grab();  // the field scrolls while it paints
      return feld->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    anfang = cursorX(0);
    ende = cursorX(static_cast<int>(text.size()));
    EXPECT_LT(ende, feld->width());
    feld->setText(QStringLiteral("50"));
    Klicken(dialog->Button1);
  });
  Oeffnen(GetParam().frage);
  // Each measurement scrolls the field to show the cursor. Without scrolling, the distance between
  // the first and last cursor position is the full width of the text. If the end had scrolled into
  // view, the distance would come out smaller.
  EXPECT_GE(ende - anfang, dialog->Edit1->fontMetrics().horizontalAdvance(text))
      << "the field scrolled: " << dialog->Edit1->width() << " px wide";
  EXPECT_EQ(dialog->Edit1->font(), dialog->font()) << "the dialog font";
  EXPECT_EQ(dialog->size(), GetParam().groesse);
  // The unit follows the field at the old distance and stays inside the frame.
  EXPECT_EQ(dialog->Einheit->x() - dialog->Edit1->geometry().right(), 8);
  // The label's last column must stay at least 8 pixels inside the group box.
  EXPECT_LE(dialog->Einheit->geometry().right(), dialog->GroupBox1->width() - 8);
}

INSTANTIATE_TEST_SUITE_P(
    Dialoge, Zahlenfeld,
    ::testing::Values(TFeldfall{"Wohnflaeche", TFrage::Wohnflaeche, {265, 158}},
                      TFeldfall{"Miete", TFrage::Miete, {377, 166}}),
    [](const auto& fall) { return std::string(fall.param.name); });

}  // namespace

// Shows the dialog once before checking. Each option must carry its full explanation as its
// accessible description. The at least 12 line labels in the group must stay visible but have an
// empty name and description, so a screen reader reads the explanation once and not line by line.
TEST_F(Oberflaeche, ModernisierungLiestDieErklaerungBeiIhrerOptionUndDieZeilenNichtEinzeln) {
  // The dialog once shown: the lines are broken again then.
  ImNaechstenDialog([] { Klicken(Fenster<TForm4>()->Button1); });
  Klicken(Hauptfenster()->SpeedButton3);
  TForm4* f = Fenster<TForm4>();
  const std::pair<QWidget*, const char*> beschreibungen[] = {
      {f->GradOption(1),
       "Eine Vollmodernisierung liegt vor, wenn... ab 1980 eine Zentral- oder Etagenheizung "
       "(Therme oder Heizkessel) oder astbestfreie witterungsgeführte Nachtspeichergeräte mit "
       "Aufladeregelung in allen Räumen (im Bad Schnellheizer) eingebaut wurde, die Wohnung mit "
       "Thermofenstern (Isolierverglasung) ausgestattet ist, ab 1980 ein Bad erstmals eingebaut "
       "oder erneuert wurde (einschließlich Wandfliesen)."},
      {f->BadOption(1), "Das Bad wurde vor 1980 modernisiert."},
      {f->BadOption(2), "Das Bad wurde nach 1990 modernisiert."},
      {f->GradOption(2),
       "Mindestens eine der bei der Vollmodernisierung genannten Voraussetzungen liegt nicht "
       "vor."},
      {f->GradOption(3), "Die Wohnung wurde nicht modernisiert."}};
  for (const auto& [option, text] : beschreibungen) {
    SCOPED_TRACE(option->accessibleName().toStdString());
    EXPECT_EQ(Zugang(option)->text(QAccessible::Description).toStdString(), text);
  }
  // findChildren searches recursively by default, so labels nested anywhere in the group box
  // count.
  const QList<QLabel*> zeilen = f->GroupBox1->findChildren<QLabel*>();
  EXPECT_GE(zeilen.size(), 12);
  for (QLabel* zeile : zeilen) {
    SCOPED_TRACE(zeile->text().toStdString());
    EXPECT_FALSE(zeile->text().trimmed().isEmpty()) << "still shown on screen";
    EXPECT_EQ(Zugang(zeile)->text(QAccessible::Name), QString());
    EXPECT_EQ(Zugang(zeile)->text(QAccessible::Description), QString());
  }
}

// A plain TEST without the Oberflaeche fixture. The accessible names of the bevels, the panel and
// the memo are compared directly.
TEST(Bildschirmleser, RahmenUndTextfelderHabenEigeneNamen) {
  const std::pair<QObject*, const char*> namen[] = {
      {Fenster<TForm4>()->Bevel1, "Vollmodernisierung"},
      {Fenster<TForm4>()->Bevel2, "Teilmodernisierung"},
      {Fenster<TForm4>()->Bevel3, "keine Modernisierung"},
      {Fenster<TForm4>()->Panel1, "Das Bad wurde"},
      {Fenster<TForm7>()->Memo1, "Information zum Mietspiegel und zum Programm"}};
  for (const auto& [objekt, name] : namen)
    EXPECT_EQ(Zugang(objekt)->text(QAccessible::Name).toStdString(), name);
  // The bevels in the order they stand, from the top.
  QStringList rahmen;
  QAccessibleInterface* gruppe = Zugang(Fenster<TForm4>()->GroupBox1);
  // Walks the group's accessible children and keeps only the ones with the Border role, so the
  // joined names give the bevels' order.
  for (int i = 0; i < gruppe->childCount(); ++i)
    if (gruppe->child(i)->role() == QAccessible::Border)
      rahmen << gruppe->child(i)->text(QAccessible::Name);
  EXPECT_EQ(rahmen.join(u'|').toStdString(),
            "Vollmodernisierung|Teilmodernisierung|keine Modernisierung");
}

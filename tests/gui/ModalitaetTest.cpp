// Input for the main window that is still queued when a question dialog or a
// message box opens must not act on the main window: fast typing, replayed by
// posting every event before the first one is handled.
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>

#include "Oberflaeche.h"
#include "report/Vorschaufenster.h"

namespace {

struct TEingabe {
  Qt::Key taste = Qt::Key_unknown;        // with Alt, meant for the main window
  QPushButton* TForm1::*knopf = nullptr;  // or a click on this button
};

// Everything modal that is visible, the question dialogs and message boxes.
QStringList OffeneModaleFenster() {
  QStringList titel;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->isModal()) titel << w->windowTitle();
  titel.sort();
  return titel;
}

int OffeneVorschauen() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TVorschaufenster*>(w) && w->isVisible()) ++n;
  return n;
}

void Einreihen(const std::vector<TEingabe>& eingaben) {
  for (const TEingabe& e : eingaben) {
    if (e.knopf) {
      QPushButton* knopf = Hauptfenster()->*e.knopf;
      const QPointF mitte = QRectF(knopf->rect()).center();
      for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            knopf, new QMouseEvent(art, mitte, knopf->mapToGlobal(mitte), Qt::LeftButton,
                                   art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                   Qt::NoModifier));
      continue;
    }
    const QString text = QKeySequence(e.taste).toString().toLower();
    for (const QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease})
      QCoreApplication::postEvent(Hauptfenster(),
                                  new QKeyEvent(art, e.taste, Qt::AltModifier, text));
  }
}

bool KeinKnopfGedrueckt() {
  for (QPushButton* k : Hauptfenster()->centralWidget()->findChildren<QPushButton*>())
    if (k->isDown()) return false;
  return true;
}

struct TFall {
  const char* name;
  std::vector<TEingabe> eingaben;
  QStringList offen;  // the one window open once the input is used up
};

void PrintTo(const TFall& f, std::ostream* aus) { *aus << f.name; }

class Modalitaet : public Oberflaeche, public ::testing::WithParamInterface<TFall> {
protected:
  void SetUp() override {
    Oberflaeche::SetUp();
    // A real modal box for every message, as the program shows it; the test
    // closes it once it has seen what is open.
    MeldungErsetzen([this](const QString& text, const QString& caption, TMeldungsart art,
                           TMeldungsantwort /*standard*/) {
      meldungen_.push_back({text.toStdString(), caption.toStdString(), art});
      QDialog box;
      box.setWindowTitle(QStringLiteral("Meldung"));
      box.setModal(true);
      box.exec();
      return art == TMeldungsart::JaNeinFrage ? TMeldungsantwort::Nein : TMeldungsantwort::Ok;
    });
  }
};

TEST_P(Modalitaet,
       EingabenInDerWarteschlangeErreichenDasHauptfensterNichtWaehrendEinDialogOffenIst) {
  QStringList offen;
  bool fertig = false;
  Sobald([] { return OffenerDialog() && KeinKnopfGedrueckt(); },
         [&] {
           offen = OffeneModaleFenster();
           // Innermost first, so that every nested loop ends.
           while (auto* dialog = qobject_cast<QDialog*>(OffenerDialog()))
             dialog->done(QDialog::Accepted);
           fertig = true;
         });
  Einreihen(GetParam().eingaben);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fertig && !OffenerDialog() && KeinKnopfGedrueckt(); }));
  EXPECT_EQ(offen.join(u'|').toStdString(), GetParam().offen.join(u'|').toStdString());
  EXPECT_EQ(OffeneVorschauen(), 0);
  // Nothing left over acts once the dialog has closed.
  EXPECT_EQ(OffeneModaleFenster().join(u'|').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    SchnellGetippt, Modalitaet,
    ::testing::Values(
        TFall{"AlleFuenfFragen",
              {{Qt::Key_B}, {Qt::Key_W}, {Qt::Key_M}, {Qt::Key_A}, {Qt::Key_G}},
              {"Mietspiegel: Baualter"}},
        TFall{"AusstattungDannAuswerten", {{Qt::Key_A}, {Qt::Key_U}}, {"Mietspiegel: Ausstattung"}},
        TFall{"AusstattungDannZuruecksetzen",
              {{Qt::Key_A}, {Qt::Key_Z}},
              {"Mietspiegel: Ausstattung"}},
        TFall{"AuswertenMeldungDannEineFrage", {{Qt::Key_U}, {Qt::Key_B}}, {"Meldung"}},
        TFall{"BaualterDannKlickAufWohnlage",
              {{Qt::Key_B}, {Qt::Key_unknown, &TForm1::SpeedButton2}},
              {"Mietspiegel: Wohnlage"}}),
    [](const auto& fall) { return std::string(fall.param.name); });

}  // namespace

// Where the preview stands when it opens and how its keys move it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTest>

#include "Berichtshilfen.h"
#include "report/Vorschaufenster.h"

namespace {

class VorschauAnsicht : public ::testing::Test {
protected:
  void SetUp() override {
    fenster_ = new TVorschaufenster(Auswertung(kLangeAngaben));
    fenster_->Zeigen();
    // Keys are sent to the view's viewport below, so the window has to be active before any test
    // starts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_));
    sicht_ = fenster_->findChild<QGraphicsView*>();
    ASSERT_NE(sicht_, nullptr);
    // Both tests need a document that does not fit at once; with a single page the scroll range
    // could be empty.
    ASSERT_EQ(fenster_->Seitenzahl(), 2);
  }
  void TearDown() override {
    fenster_->close();
    // No event loop runs between tests, so any deleteLater queued by closing is carried out here,
    // before the next test builds its window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QScrollBar* Senkrecht() const { return sicht_->verticalScrollBar(); }
  // Counts as the opening position only when the scroll bar is at its minimum and the window
  // reports page 1; either alone is not enough.
  bool ObenAufSeiteEins() const {
    return Senkrecht()->value() == Senkrecht()->minimum() && fenster_->AktuelleSeite() == 1;
  }
  // Settles the queued adjustments after a change of size.
  static void Abwarten() {
    // Several rounds let events posted while handling the previous round run as well.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  TVorschaufenster* fenster_ = nullptr;
  QGraphicsView* sicht_ = nullptr;
};

}  // namespace

TEST_F(VorschauAnsicht, OeffnetObenAufSeiteEinsAuchWennDerFenstermanagerDieGroesseAendert) {
  EXPECT_TRUE(ObenAufSeiteEins());
  EXPECT_GT(Senkrecht()->maximum(), Senkrecht()->minimum());  // two pages do not fit at once
  // A window manager maximises after the window has been shown, in steps.
  for (const QSize groesse : {QSize(700, 600), QSize(1280, 1000), QSize(1600, 1200)}) {
    SCOPED_TRACE(groesse.width());
    fenster_->showNormal();
    // showNormal first, so the resize also applies after the window was maximised, as a window
    // manager's later steps would.
    fenster_->resize(groesse);
    Abwarten();
    EXPECT_TRUE(ObenAufSeiteEins()) << Senkrecht()->value() << " of " << Senkrecht()->minimum()
                                    << ".." << Senkrecht()->maximum();
    // Still fitted to the width: no horizontal scrolling.
    EXPECT_EQ(sicht_->horizontalScrollBar()->maximum(), sicht_->horizontalScrollBar()->minimum());
  }
}

TEST_F(VorschauAnsicht, TastenWieInDokumentbetrachtern) {
  QScrollBar* s = Senkrecht();
  const int bild = s->pageStep();
  struct Schritt {
    Qt::Key taste;
    Qt::KeyboardModifiers mod;
    // A negative value means the scroll position is not checked for that key, and seite 0 means
    // the page is not checked. For example, PageDown from the top must land on minimum plus one
    // pageStep.
    std::function<int()> erwartet;
    int seite;
  };
  const Schritt schritte[] = {
      {Qt::Key_PageDown, Qt::NoModifier, [&] { return s->minimum() + bild; }, 0},
      {Qt::Key_Home, Qt::ControlModifier, [&] { return s->minimum(); }, 1},
      {Qt::Key_End, Qt::NoModifier, [&] { return s->maximum(); }, 2},
      {Qt::Key_PageUp, Qt::NoModifier, [&] { return s->maximum() - bild; }, 0},
      {Qt::Key_Home, Qt::NoModifier, [&] { return s->minimum(); }, 1},
      {Qt::Key_End, Qt::ControlModifier, [&] { return s->maximum(); }, 2},
      {Qt::Key_PageUp, Qt::ControlModifier, [&] { return -1; }, 1},
      {Qt::Key_PageDown, Qt::ControlModifier, [&] { return -1; }, 2},
      {Qt::Key_Home, Qt::ControlModifier, [&] { return s->minimum(); }, 1},
  };
  for (const Schritt& schritt : schritte) {
    // Names the key combination, e.g. "Ctrl+Home", in any failure of that step.
    SCOPED_TRACE(QKeySequence(schritt.taste | schritt.mod).toString().toStdString());
    QTest::keyClick(sicht_->viewport(), schritt.taste, schritt.mod);
    if (schritt.erwartet() >= 0) {
      EXPECT_EQ(s->value(), schritt.erwartet());
    }
    if (schritt.seite > 0) {
      EXPECT_EQ(fenster_->AktuelleSeite(), schritt.seite);
    }
  }
  // Ctrl+Home also brings back the top while the view is still on page 1.
  s->setValue(s->minimum() + bild / 2);
  ASSERT_EQ(fenster_->AktuelleSeite(), 1);
  QTest::keyClick(sicht_->viewport(), Qt::Key_Home, Qt::ControlModifier);
  EXPECT_TRUE(ObenAufSeiteEins());
}

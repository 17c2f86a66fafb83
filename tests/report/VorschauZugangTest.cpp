// The preview for keyboard and screen-reader users: the toolbar's names,
// tooltips with their keys and Tab order, and the shown page read as a
// document of headings, paragraphs and logos.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QTest>
#include <QToolBar>

#include "Berichtshilfen.h"
#include "report/Vorschaufenster.h"

namespace {

QAccessibleInterface* Zugang(QObject* objekt) {
  return QAccessible::queryAccessibleInterface(objekt);
}

class VorschauZugang : public ::testing::Test {
protected:
  void SetUp() override {
    fenster_ = new TVorschaufenster(Auswertung(kLangeAngaben));
    fenster_->Zeigen();
    // Wide enough for the whole tool bar: no button in its overflow menu.
    fenster_->showNormal();
    fenster_->resize(1600, 1000);
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_));
    sicht_ = fenster_->findChild<QGraphicsView*>();
    ASSERT_NE(sicht_, nullptr);
    ASSERT_EQ(fenster_->Seitenzahl(), 2);
  }
  void TearDown() override {
    fenster_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // What a screen reader gets for the page: role, name and text of each
  // part, in order (the view's scroll bars left out).
  std::vector<std::tuple<QAccessible::Role, QString, QString>> Seitenteile() const {
    std::vector<std::tuple<QAccessible::Role, QString, QString>> teile;
    QAccessibleInterface* dok = Zugang(sicht_);
    for (int i = 0; i < dok->childCount(); ++i) {
      QAccessibleInterface* k = dok->child(i);
      if (k->role() == QAccessible::ScrollBar || k->object() != nullptr) continue;
      EXPECT_EQ(k->parent(), dok);
      EXPECT_EQ(dok->indexOfChild(k), i);
      QAccessibleTextInterface* text = k->textInterface();
      teile.emplace_back(k->role(), k->text(QAccessible::Name),
                         text ? text->text(0, text->characterCount()) : QString());
    }
    return teile;
  }

  TVorschaufenster* fenster_ = nullptr;
  QGraphicsView* sicht_ = nullptr;
};

struct TKnopf {
  const char* aktion;
  const char* name;     // what a screen reader says
  const char* tooltip;  // with the keys
};

const TKnopf kKnoepfe[] = {
    {"aktionDrucken", "Drucken", "Drucken (Strg+P)"},
    {"aktionDruckereinrichtung", "Druckereinrichtung", "Druckereinrichtung"},
    {"aktionPdf", "Als PDF speichern", "Als PDF speichern (Strg+S)"},
    {"aktionText", "Als Text speichern", "Als Text speichern (Strg+T)"},
    {"aktionSeitenbreite", "Seitenbreite", "Seitenbreite"},
    {"aktionGanzeSeite", "Ganze Seite", "Ganze Seite"},
    {"aktionVergroessern", "Vergrößern", "Vergrößern (Strg+Plus)"},
    {"aktionVerkleinern", "Verkleinern", "Verkleinern (Strg+Minus)"},
    {"aktionErsteSeite", "Erste Seite", "Erste Seite (Strg+Pos1 oder Pos1)"},
    {"aktionVorigeSeite", "Vorige Seite", "Vorige Seite (Strg+Bild auf)"},
    {"aktionNaechsteSeite", "Nächste Seite", "Nächste Seite (Strg+Bild ab)"},
    {"aktionLetzteSeite", "Letzte Seite", "Letzte Seite (Strg+Ende oder Ende)"},
    {"aktionSchliessen", "Schließen", "Schließen (Esc)"},
};

}  // namespace

TEST_F(VorschauZugang, KnoepfeHeissenDeutschUndIhreTooltipsNennenDieTasten) {
  auto* leiste = fenster_->findChild<QToolBar*>();
  ASSERT_NE(leiste, nullptr);
  for (const TKnopf& k : kKnoepfe) {
    SCOPED_TRACE(k.aktion);
    auto* aktion = fenster_->findChild<QAction*>(QString::fromLatin1(k.aktion));
    ASSERT_NE(aktion, nullptr);
    QWidget* knopf = leiste->widgetForAction(aktion);
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(Zugang(knopf)->text(QAccessible::Name).toStdString(), k.name);
    EXPECT_EQ(knopf->toolTip().toStdString(), k.tooltip);
    // The tooltip names as many keys as work.
    const QString tooltip = QString::fromUtf8(k.tooltip);
    const qsizetype genannt =
        tooltip.contains(u'(') ? tooltip.count(QStringLiteral(" oder ")) + 1 : 0;
    EXPECT_EQ(aktion->shortcuts().size(), genannt);
  }
}

TEST_F(VorschauZugang, TabFuehrtVonDerSeiteDurchDieSymbolleisteZurueck) {
  EXPECT_EQ(QApplication::focusWidget(), sicht_);
  QStringList gehoert;
  for (int i = 0; i <= static_cast<int>(std::size(kKnoepfe)); ++i) {
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr) << i;
    gehoert << Zugang(fokus)->text(QAccessible::Name);
    QTest::keyClick(fokus, Qt::Key_Tab);
  }
  QStringList erwartet{QStringLiteral("Auswertung, Seite 1 von 2")};
  for (const TKnopf& k : kKnoepfe) erwartet << QString::fromUtf8(k.name);
  EXPECT_EQ(gehoert.join(u'|').toStdString(), erwartet.join(u'|').toStdString());
  EXPECT_EQ(QApplication::focusWidget(), sicht_) << "Tab does not come back to the page";
  // Enter on a focused button acts as its click.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_EQ(Zugang(QApplication::focusWidget())->text(QAccessible::Name),
            QStringLiteral("Schließen"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(fenster_->IstGeschlossen());
}

TEST_F(VorschauZugang, DieSeiteIstEinDokumentMitIhrenAbsaetzenInLesereihenfolge) {
  QAccessibleInterface* dok = Zugang(sicht_);
  ASSERT_NE(dok, nullptr);
  EXPECT_EQ(dok->role(), QAccessible::Document);
  EXPECT_TRUE(dok->state().readOnly);
  EXPECT_TRUE(dok->state().focusable);
  EXPECT_EQ(dok->text(QAccessible::Name), QStringLiteral("Auswertung, Seite 1 von 2"));

  // Every paragraph of the document once, in order, over both pages; a
  // paragraph split by the page break in two parts.
  QStringList gelesen;
  QStringList seitenanfang[2];
  for (int seite = 1; seite <= 2; ++seite) {
    SCOPED_TRACE(seite);
    if (seite == 2) fenster_->findChild<QAction*>(QStringLiteral("aktionNaechsteSeite"))->trigger();
    ASSERT_EQ(dok->text(QAccessible::Name),
              QStringLiteral("Auswertung, Seite %1 von 2").arg(seite));
    const auto teile = Seitenteile();
    ASSERT_GE(teile.size(), 6u);
    const QString logo = QStringLiteral("Logo Quartierbund e. V.");
    using R = QAccessible::Role;
    // Logo and header line first; logo and page number last.
    EXPECT_EQ(teile[0], std::make_tuple(R::Graphic, logo, QString()));
    const QString kopf = QStringLiteral("Mietspiegelrechner - Lindwerk, Quartierbund e. V.");
    EXPECT_EQ(teile[1], std::make_tuple(R::Heading, kopf, kopf));
    const QString nummer = QStringLiteral("Auswertung Seite %1").arg(seite);
    EXPECT_EQ(teile[teile.size() - 2], std::make_tuple(R::Graphic, logo, QString()));
    EXPECT_EQ(teile.back(), std::make_tuple(R::Paragraph, nummer, nummer));
    size_t rumpf = 2;
    if (seite == 1) {
      const QString titel = QStringLiteral("Auswertung Ihrer Angaben:");
      EXPECT_EQ(teile[2], std::make_tuple(R::Heading, titel, titel));
      rumpf = 3;
    }
    for (size_t i = rumpf; i + 2 < teile.size(); ++i) {
      const auto& [rolle, name, text] = teile[i];
      EXPECT_EQ(name, text);
      EXPECT_TRUE(rolle == R::Paragraph || rolle == R::Heading) << text.toStdString();
      EXPECT_FALSE(text.isEmpty());
      seitenanfang[seite - 1] << text;
    }
    gelesen << seitenanfang[seite - 1];
    // The document's own text: the parts' names, one line each.
    QStringList zeilen;
    for (const auto& [rolle, name, text] : teile) zeilen << name;
    QAccessibleTextInterface* volltext = dok->textInterface();
    ASSERT_NE(volltext, nullptr);
    EXPECT_EQ(volltext->text(0, volltext->characterCount()), zeilen.join(u'\n'));
  }
  QStringList absaetze;
  const TDokument dokument = Auswertung(kLangeAngaben);
  for (const TAbsatz& a : dokument.Absaetze())
    if (!a.Text.empty()) absaetze << QString::fromStdString(a.Text);
  QStringList zusammen = gelesen;
  if (zusammen.size() == absaetze.size() + 1) {  // joined again at the page break
    const qsizetype bruch = seitenanfang[0].size() - 1;
    zusammen[bruch] += u' ' + zusammen[bruch + 1];
    zusammen.removeAt(bruch + 1);
  }
  EXPECT_EQ(zusammen.join(u'\n').toStdString(), absaetze.join(u'\n').toStdString());
}

TEST_F(VorschauZugang, UeberschriftenDerAuswertungSindUeberschriften) {
  // Bold one-line paragraphs after a blank line head their section; the
  // bold lines of the letterhead under them and the notes are paragraphs.
  QStringList ueberschriften;
  for (const auto& [rolle, name, text] : Seitenteile())
    if (rolle == QAccessible::Heading) ueberschriften << text;
  EXPECT_EQ(ueberschriften.join(u'|').toStdString(),
            "Mietspiegelrechner - Lindwerk, Quartierbund e. V.|Auswertung Ihrer Angaben:|Lindwerk|"
            "M I E T S P I E G E L R E C H N E R|I. Wohngruppe:|II. Ausstattung|III. Wohnlage|"
            "IV. Mietspanne|VI. Modernisierung");
}

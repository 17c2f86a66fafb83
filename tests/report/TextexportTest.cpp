// "Als Text speichern …": the evaluation as UTF-8 text, the paragraphs in order,
// through the scriptable save dialog and the same safe writing as the PDF.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Berichtshilfen.h"
#include "Meldungsprotokoll.h"
#include "Speicherprotokoll.h"
#include "pages/Textexport.h"
#include "report/Vorschaufenster.h"

namespace {

QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Umlauts, a blank paragraph and the three styles: the text keeps the
// characters as UTF-8 and the blank line, and drops the styles.
TDokument Beispiel() {
  TDokument dok;
  dok.AbsatzFett("Größe");
  dok.AbsatzNormal("");
  dok.AbsatzNormal("Sie zahlen 5,20 € je m² – gut.");
  dok.AbsatzFettRot("Achtung");
  return dok;
}

const QByteArray kBeispielText =
    "Mietspiegelrechner - Lindwerk, Quartierbund e. V.\n"
    "\n"
    "Auswertung Ihrer Angaben:\n"
    "\n"
    "Gr\xc3\xb6\xc3\x9f"
    "e\n"
    "\n"
    "Sie zahlen 5,20 \xe2\x82\xac je m\xc2\xb2 \xe2\x80\x93 gut.\n"
    "Achtung\n";

class Textexport : public ::testing::Test {
protected:
  QTemporaryDir verzeichnis_;
  QDir dir_{verzeichnis_.path()};
  TMeldungsprotokoll meldungen_;
  TSpeicherprotokoll speichern_;
};

}  // namespace

TEST_F(Textexport, AbsaetzeInIhrerReihenfolgeAlsUtf8) {
  EXPECT_EQ(AuswertungAlsText(Beispiel()), kBeispielText);
  EXPECT_EQ(AuswertungAlsText(TDokument{}),
            "Mietspiegelrechner - Lindwerk, Quartierbund e. V.\n\nAuswertung Ihrer Angaben:\n\n");
}

TEST_F(Textexport, VorschauSpeichertUeberDenDialogMitEndungUndFrageVorDemErsetzen) {
  TVorschaufenster v(Beispiel());
  {
    QFile alt(dir_.filePath(QStringLiteral("alt.txt")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
  }
  // Declined overwrite, then a name without ending.
  speichern_.Antworten = {dir_.filePath(QStringLiteral("alt.txt")),
                          dir_.filePath(QStringLiteral("neu"))};
  meldungen_.AntwortAufFrage = TMeldungsantwort::Nein;
  v.findChild<QAction*>(QStringLiteral("aktionText"))->trigger();
  ASSERT_EQ(speichern_.Fragen.size(), 2u);
  EXPECT_EQ(speichern_.Fragen[0].Titel, "Als Text speichern");
  EXPECT_EQ(speichern_.Fragen[0].Filter, "Textdateien (*.txt)");
  EXPECT_EQ(speichern_.Fragen[0].Vorschlag,
            QDir::home().filePath(QStringLiteral("Mietspiegel-Auswertung.txt")).toStdString());
  EXPECT_EQ(speichern_.Fragen[1].Vorschlag, dir_.filePath(QStringLiteral("alt.txt")).toStdString());
  ASSERT_EQ(meldungen_.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen_.Meldungen[0].Art, TMeldungsart::JaNeinFrage);
  EXPECT_EQ(Inhalt(dir_.filePath(QStringLiteral("alt.txt"))), "alt");
  EXPECT_EQ(Inhalt(dir_.filePath(QStringLiteral("neu.txt"))), kBeispielText);

  // The next save starts from the file written; cancelling writes nothing.
  speichern_.Fragen.clear();
  v.AlsTextSpeichern();
  ASSERT_EQ(speichern_.Fragen.size(), 1u);
  EXPECT_EQ(speichern_.Fragen[0].Vorschlag, dir_.filePath(QStringLiteral("neu.txt")).toStdString());
  EXPECT_EQ(dir_.entryList(QDir::Files), (QStringList{"alt.txt", "neu.txt"}));
}

TEST_F(Textexport, FehlerMeldetDieVorschauDeutschUndSieBleibtOffen) {
  TVorschaufenster v(Beispiel());
  const QString fehlt = dir_.filePath(QStringLiteral("fehlt/a.txt"));
  EXPECT_FALSE(v.TextSpeichernNach(fehlt));
  ASSERT_EQ(meldungen_.Meldungen.size(), 1u);
  const QString text = QString::fromStdString(meldungen_.Meldungen[0].Text);
  EXPECT_TRUE(text.startsWith(QStringLiteral("Die Auswertung konnte nicht als Textdatei")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QDir::toNativeSeparators(fehlt))) << text.toStdString();
  EXPECT_EQ(meldungen_.Meldungen[0].Caption, "Mietspiegel");
  EXPECT_EQ(meldungen_.Meldungen[0].Art, TMeldungsart::OkAusrufezeichen);
  EXPECT_FALSE(v.IstGeschlossen());

  // A file that is there is replaced whole, as the PDF is.
  const QString da = dir_.filePath(QStringLiteral("da.txt"));
  {
    QFile f(da);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(10000, 'x'));
  }
  EXPECT_TRUE(v.TextSpeichernNach(da));
  EXPECT_EQ(Inhalt(da), kBeispielText);
}

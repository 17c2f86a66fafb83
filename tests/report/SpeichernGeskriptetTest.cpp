// "Als PDF speichern …" with the save dialog scripted: what the dialog is
// asked, the loop after a declined overwrite, cancelling, the next suggestion.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "Berichtshilfen.h"
#include "Meldungsprotokoll.h"
#include "Speicherprotokoll.h"
#include "report/Vorschaufenster.h"

namespace {

// Every save dialog the window opens is expected to carry exactly this title and filter; the loop
// below compares each recorded question against both.
const std::string kTitel = "Als PDF speichern";
const std::string kFilter = "PDF-Dateien (*.pdf)";

// A file that cannot be opened reads as the marker "<fehlt>", so the checks can accept either the
// untouched "alt" content or a missing file as "not written".
QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

struct TFall {
  const char* name;
  std::vector<const char*> gewaehlt;  // per dialog, below the folder; "" cancels
  TMeldungsantwort antwort;           // to the question about overwriting
  // What each dialog starts with: nullptr for the default in the home
  // folder, else a name below the folder.
  std::vector<const char*> vorschlaege;
  size_t fragen;            // overwrite questions asked
  const char* geschrieben;  // the file that gets the PDF; nullptr: none
};

// Lets gtest print a parameter by its name alone in failure messages and test names.
void PrintTo(const TFall& f, std::ostream* aus) { *aus << f.name; }

class SpeichernGeskriptet : public ::testing::TestWithParam<TFall> {
protected:
  TMeldungsprotokoll meldungen_;
  // Neither protocol is handed to the window; the checks read them after the save, so creating
  // them as members is all the setup they get.
  TSpeicherprotokoll speichern_;
};

TEST_P(SpeichernGeskriptet, FragtBisEineDateiGewaehltOderAbgebrochenIst) {
  const TFall& fall = GetParam();
  QTemporaryDir verzeichnis;
  const QDir dir(verzeichnis.path());
  {
    // A file named X.pdf already exists in every case, so typing "X" or "X.pdf" reaches an
    // existing file and must bring up the overwrite question.
    QFile alt(dir.filePath(QStringLiteral("X.pdf")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
  }
  for (const char* name : fall.gewaehlt)
    speichern_.Antworten.push_back(*name ? dir.filePath(QString::fromUtf8(name)) : QString());
  meldungen_.AntwortAufFrage = fall.antwort;

  TVorschaufenster v(Auswertung(kKurzeAngaben));
  v.AlsPdfSpeichern();

  // Asserted rather than expected, so the index loop never reads past the recorded questions.
  ASSERT_EQ(speichern_.Fragen.size(), fall.vorschlaege.size());
  for (size_t i = 0; i < fall.vorschlaege.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(speichern_.Fragen[i].Titel, kTitel);
    EXPECT_EQ(speichern_.Fragen[i].Filter, kFilter);
    // After a declined overwrite, the next dialog must offer the completed name: typing "X" leads
    // to a second suggestion of <tmp>/X.pdf, which shows the ending was added before the question.
    const QString vorschlag =
        fall.vorschlaege[i] ? dir.filePath(QString::fromUtf8(fall.vorschlaege[i]))
                            : QDir::home().filePath(QStringLiteral("Mietspiegel-Auswertung.pdf"));
    EXPECT_EQ(speichern_.Fragen[i].Vorschlag, vorschlag.toStdString());
  }
  EXPECT_EQ(meldungen_.Meldungen.size(), fall.fragen);
  for (const TGezeigteMeldung& m : meldungen_.Meldungen)
    EXPECT_EQ(m.Art, TMeldungsart::JaNeinFrage) << m.Text;
  // Only the expected file may start with "%PDF-". In AbgelehntDannEinNeuerName, X.pdf must still
  // read "alt" and neu.pdf must hold the PDF.
  for (const char* name : {"X.pdf", "neu.pdf"}) {
    const QByteArray inhalt = Inhalt(dir.filePath(QString::fromLatin1(name)));
    if (fall.geschrieben && qstrcmp(name, fall.geschrieben) == 0)
      EXPECT_TRUE(inhalt.startsWith("%PDF-")) << name;
    else
      EXPECT_TRUE(inhalt == "alt" || inhalt == "<fehlt>") << name << ": " << inhalt.left(20).data();
  }
}

// In AbgelehntFragtErneutMitDerDatei, "X" completes to the existing X.pdf and the question is
// answered Nein. The second dialog then suggests X.pdf and "" cancels, so one question is asked
// and nothing is written.
INSTANTIATE_TEST_SUITE_P(
    Skripte, SpeichernGeskriptet,
    ::testing::Values(
        TFall{"AbbrechenSchreibtNichts", {""}, TMeldungsantwort::Nein, {nullptr}, 0, nullptr},
        TFall{
            "NeuerNameBekommtDieEndung", {"neu"}, TMeldungsantwort::Nein, {nullptr}, 0, "neu.pdf"},
        TFall{"AbgelehntFragtErneutMitDerDatei",
              {"X", ""},
              TMeldungsantwort::Nein,
              {nullptr, "X.pdf"},
              1,
              nullptr},
        TFall{"AbgelehntDannEinNeuerName",
              {"X", "neu.pdf"},
              TMeldungsantwort::Nein,
              {nullptr, "X.pdf"},
              1,
              "neu.pdf"},
        TFall{"ErsetzenAngenommen", {"X.pdf"}, TMeldungsantwort::Ja, {nullptr}, 1, "X.pdf"}),
    [](const auto& fall) { return std::string(fall.param.name); });

// Two saves on one window: the second dialog must suggest the file the first one wrote. No
// question comes, because erste.pdf did not exist before, and the null second answer cancels.
TEST(SpeichernGeskriptetNacheinander, DasNaechsteSpeichernSchlaegtDieLetzteDateiVor) {
  TMeldungsprotokoll meldungen;
  TSpeicherprotokoll speichern;
  QTemporaryDir verzeichnis;
  const QString pfad = QDir(verzeichnis.path()).filePath(QStringLiteral("erste.pdf"));
  speichern.Antworten = {pfad, QString()};
  TVorschaufenster v(Auswertung(kKurzeAngaben));
  v.AlsPdfSpeichern();
  v.AlsPdfSpeichern();
  ASSERT_EQ(speichern.Fragen.size(), 2u);
  EXPECT_EQ(speichern.Fragen[1].Vorschlag, pfad.toStdString());
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

}  // namespace

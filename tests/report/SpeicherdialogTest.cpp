// "Als PDF speichern …" through the real file dialog: the question before
// overwriting is about the file that is actually written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Berichtshilfen.h"
#include "Meldungsprotokoll.h"
#include "report/Vorschaufenster.h"

namespace {

struct TFall {
  const char* name;
  const char* getippt;       // into the file dialog, below the directory
  TMeldungsantwort antwort;  // to the question, if one comes
  const char* frageNennt;    // the file the question names; nullptr: no question
  const char* geschrieben;   // the file that gets the PDF; nullptr: none
};

void PrintTo(const TFall& f, std::ostream* aus) { *aus << f.name; }

QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

class Speicherdialog : public ::testing::TestWithParam<TFall> {
protected:
  // Answers every file dialog that opens, from a timer while the dialog runs
  // its own loop: the first gets the typed name, any later one is cancelled.
  // A message box of the file dialog's own is noted and declined.
  void DialogeBedienen(const QString& eingabe) {
    bediener_.setInterval(1);
    QObject::connect(&bediener_, &QTimer::timeout, [this, eingabe] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialog->isVisible()) {
        if (dialoge_++ == 0) {
          auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          ASSERT_TRUE(name);
          name->setText(eingabe);
          // Queued: a timer does not fire again in the loops its own handler opens.
          QMetaObject::invokeMethod(
              name, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
        } else {
          dialog->reject();
        }
      } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
        if (!eigeneFragen_.contains(box->text())) eigeneFragen_ << box->text();
        box->done(QMessageBox::No);
      }
    });
    bediener_.start();
  }

  QTimer bediener_;
  int dialoge_ = 0;
  TMeldungsprotokoll protokoll_;
  QStringList eigeneFragen_;
};

TEST_P(Speicherdialog, FragtNachDerDateiDieGeschriebenWird) {
  const TFall& fall = GetParam();
  QTemporaryDir verzeichnis;
  const QDir dir(verzeichnis.path());
  for (const char* name : {"X.pdf", "full"}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("alt");
  }
  protokoll_.AntwortAufFrage = fall.antwort;

  auto* v = new TVorschaufenster(Auswertung(kKurzeAngaben));
  v->Zeigen();
  DialogeBedienen(dir.filePath(QString::fromLatin1(fall.getippt)));
  v->AlsPdfSpeichern();
  bediener_.stop();
  v->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_TRUE(eigeneFragen_.isEmpty()) << eigeneFragen_.join(u'|').toStdString();
  if (fall.frageNennt) {
    ASSERT_EQ(protokoll_.Meldungen.size(), 1u);
    EXPECT_EQ(protokoll_.Meldungen[0].Art, TMeldungsart::JaNeinFrage);
    EXPECT_NE(protokoll_.Meldungen[0].Text.find(
                  QDir::toNativeSeparators(dir.filePath(QString::fromLatin1(fall.frageNennt)))
                      .toStdString()),
              std::string::npos)
        << protokoll_.Meldungen[0].Text;
  } else {
    EXPECT_TRUE(protokoll_.Meldungen.empty());
  }
  for (const char* name : {"X.pdf", "full", "full.pdf"}) {
    const QByteArray inhalt = Inhalt(dir.filePath(QString::fromLatin1(name)));
    if (fall.geschrieben && qstrcmp(name, fall.geschrieben) == 0) {
      EXPECT_TRUE(inhalt.startsWith("%PDF-")) << name;
    } else {
      EXPECT_TRUE(inhalt == "alt" || inhalt == "<fehlt>") << name << ": " << inhalt.left(20).data();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Eingaben, Speicherdialog,
                         ::testing::Values(TFall{"EndungErgaenztVorhandeneDateiAbgelehnt", "X",
                                                 TMeldungsantwort::Nein, "X.pdf", nullptr},
                                           TFall{"EndungErgaenztVorhandeneDateiAngenommen", "X",
                                                 TMeldungsantwort::Ja, "X.pdf", "X.pdf"},
                                           TFall{"VollerNameVorhandeneDateiAbgelehnt", "X.pdf",
                                                 TMeldungsantwort::Nein, "X.pdf", nullptr},
                                           TFall{"NameOhneEndungNeueDatei", "full",
                                                 TMeldungsantwort::Nein, nullptr, "full.pdf"}),
                         [](const auto& fall) { return std::string(fall.param.name); });

}  // namespace

// The real program as a process: it starts, shows its main window and ends
// with exit code 0 through "&Beenden", also while previews wait.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include "Prozess.h"

namespace {

// Runs the program with the start-up hook and returns its exit code (-1: no normal exit).
int Starten(const char* nachStart, QByteArray* ausgabe) {
  TProzessAufruf aufruf;
  aufruf.Argumente = {STARTMESSUNG_PATH};
  aufruf.Umgebung = {"QT_QPA_PLATFORM=offscreen",
                     std::string("MIETSPIEGEL_NACH_START=") + nachStart};
  aufruf.ZeitgrenzeMs = 30000;
  const TProzessErgebnis e = ProzessAusfuehren(aufruf);
  *ausgabe = QByteArray::fromStdString(e.Ausgabe);
  return e.Code;
}

}  // namespace

TEST(Programm, BeendenEndetMitExitCodeNull) {
  QByteArray ausgabe;
  EXPECT_EQ(Starten("beenden", &ausgabe), 0);
}

TEST(Programm, SchliessenMitZweiOffenenVorschauenEndetMitExitCodeNull) {
  QByteArray ausgabe;
  EXPECT_EQ(Starten("vorschauen-beenden", &ausgabe), 0);
}

TEST(Programm, StartmessungMeldetZeitUndSpeicher) {
  QByteArray ausgabe;
  ASSERT_EQ(Starten("messen", &ausgabe), 0);
  const QList<QByteArray> werte = ausgabe.trimmed().split(' ');
  ASSERT_EQ(werte.size(), 2) << ausgabe.toStdString();
  EXPECT_GT(werte[0].toLongLong(), 0);
  EXPECT_GT(werte[1].toLong(), 0);
}

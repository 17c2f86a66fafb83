// The real program as a process: it starts, shows its main window and ends
// with exit code 0 through "&Beenden", also while previews wait.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

namespace {

QString Programm() { return QStringLiteral(STARTMESSUNG_PATH); }

// Runs the program with the start-up hook and returns its exit code (-1: no normal exit).
int Starten(const char* nachStart, QByteArray* ausgabe) {
  QProcess prozess;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  umgebung.insert(QStringLiteral("MIETSPIEGEL_NACH_START"), QString::fromLatin1(nachStart));
  prozess.setProcessEnvironment(umgebung);
  prozess.start(Programm(), {});
  if (!prozess.waitForFinished(30000)) {
    prozess.kill();
    prozess.waitForFinished();
    return -1;
  }
  *ausgabe = prozess.readAllStandardOutput();
  return prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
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

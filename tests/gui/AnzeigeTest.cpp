// The program where no display can be reached: a short German message and a
// non-zero exit code, not Qt's abort.
#include <gtest/gtest.h>

#include <QProcess>

namespace {

struct TEnde {
  QProcess::ExitStatus status;
  int code;
  QString fehler;
};

TEnde OhneAnzeigeStarten(const QString& variable, const QString& wert) {
  QProcess prozess;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
  umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
  umgebung.insert(QStringLiteral("DISPLAY"), QStringLiteral(":7391"));  // nobody there
  umgebung.insert(variable, wert);
  prozess.setProcessEnvironment(umgebung);
  prozess.start(QStringLiteral(STARTMESSUNG_PATH), {});
  if (!prozess.waitForFinished(30000)) {
    prozess.kill();
    prozess.waitForFinished();
  }
  return {prozess.exitStatus(), prozess.exitCode(),
          QString::fromUtf8(prozess.readAllStandardError())};
}

}  // namespace

TEST(ProgrammOhneAnzeige, EndetMitDeutscherMeldungStattAbbruch) {
  const std::pair<const char*, const char*> faelle[] = {
      {"DISPLAY", ":7391"},
      {"WAYLAND_DISPLAY", "wayland-gibt-es-nicht"},
      {"QT_QPA_PLATFORM", "xcb"},
      {"QT_QPA_PLATFORM", "wayland"},
      {"QT_QPA_PLATFORM", "gibt-es-nicht"},
  };
  for (const auto& [variable, wert] : faelle) {
    SCOPED_TRACE(std::string(variable) + "=" + wert);
    const TEnde e = OhneAnzeigeStarten(QString::fromLatin1(variable), QString::fromLatin1(wert));
    EXPECT_EQ(e.status, QProcess::NormalExit) << e.fehler.toStdString();
    EXPECT_NE(e.code, 0);
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("keine Anzeige"))) << e.fehler.toStdString();
    EXPECT_FALSE(e.fehler.contains(QStringLiteral("This application failed")))
        << e.fehler.toStdString();
    EXPECT_LE(e.fehler.count(QLatin1Char('\n')), 3) << e.fehler.toStdString();
  }
}

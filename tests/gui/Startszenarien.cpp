// What the measuring build of the program does once its main window is up,
// chosen by MIETSPIEGEL_NACH_START (see Startmessung.h).
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "Fenster.h"
#include "Startmessung.h"
#include "app/TForm1.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm7.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"

namespace {

// A complete sheet, two previews (the second opened while the first one's
// evaluation still waits), then the main window is closed from inside both
// nested waits.
void ZweiVorschauenDannBeenden() {
  Fenster<TForm2>()->Option(4)->setChecked(true);
  Fenster<TForm3>()->Option(2)->setChecked(true);
  Fenster<TForm4>()->GradOption(3)->setChecked(true);
  Fenster<TForm8>()->Option(3)->setChecked(true);
  Fenster<TForm9>()->Edit1->setText(QStringLiteral("75"));
  QTimer::singleShot(0, [] {
    QTimer::singleShot(100, [] { Hauptfenster()->Beenden1->trigger(); });
    Hauptfenster()->Button1->click();
  });
  Hauptfenster()->Button1->click();
}

// Saves what the main window and each dialog look like as PNG files into the
// directory MIETSPIEGEL_BILDER names, then quits.
void FensterbilderSpeichern() {
  const QDir ziel(qEnvironmentVariable("MIETSPIEGEL_BILDER"));
  const std::pair<const char*, QWidget*> fenster[] = {
      {"Form1", Hauptfenster()},    {"Form2", Fenster<TForm2>()}, {"Form3", Fenster<TForm3>()},
      {"Form4", Fenster<TForm4>()}, {"Form7", Fenster<TForm7>()}, {"Form8", Fenster<TForm8>()},
      {"Form9", Fenster<TForm9>()}};
  for (const auto& [name, f] : fenster)
    f->grab().save(ziel.filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
  Hauptfenster()->Beenden1->trigger();
}

}  // namespace

void NachStartEinrichten(QWidget* hauptfenster) {
  if (qgetenv("MIETSPIEGEL_NACH_START") == "vorschauen-beenden")
    StartmessungEinrichten(hauptfenster, ZweiVorschauenDannBeenden);
  else if (qgetenv("MIETSPIEGEL_NACH_START") == "fensterbilder")
    StartmessungEinrichten(hauptfenster, FensterbilderSpeichern);
  else
    StartmessungEinrichten(hauptfenster, [] { Hauptfenster()->Beenden1->trigger(); });
}

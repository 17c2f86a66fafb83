// Fixture for driving the real windows the way a tenant does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "Fenster.h"
#include "Meldungsprotokoll.h"
#include "app/TForm1.h"
#include "core/Angaben.h"

// The tenant's answers by option number (0: leave the question alone).
struct TAntworten {
  int Baualter = 0;        // 1..6
  int Wohnlage = 0;        // 1..3
  int Modernisierung = 0;  // 1 voll, 2 teil, 3 keine
  int Bad = 0;             // 1 vor 1980, 2 nach 1990
  int Ausstattung = 0;     // 1..3
  bool Isolierverglasung = false;
  const char* Wohnflaeche = nullptr;
};

class Oberflaeche : public ::testing::Test {
public:
  static void Klicken(QAbstractButton* knopf);
  static void Waehlen(QAbstractButton* option);       // radio button or check box
  static bool Beantwortet(const QPushButton* frage);  // shows the check mark

protected:
  void SetUp() override;

  // Runs `aktion` inside the modal dialog (or nested loop) that the next call
  // opens. A modal dialog still open afterwards is a failure and is closed.
  static void ImNaechstenDialog(const std::function<void()>& aktion);
  // Runs `aktion` from the event loop as soon as `bereit` holds (at most 5 s).
  static void Sobald(const std::function<bool()>& bereit, const std::function<void()>& aktion);
  static void FlaecheEintippen(const char* text);

  // Opens each question's dialog through its button and answers it.
  static void Beantworten(const TAntworten& antworten);

  static QWidget* OffenerDialog() { return QApplication::activeModalWidget(); }

  // Answer given to the next Yes/No question; every box shown is recorded.
  TMeldungsprotokoll protokoll_;
  TMeldungsantwort& antwort_ = protokoll_.AntwortAufFrage;
  std::vector<TGezeigteMeldung>& meldungen_ = protokoll_.Meldungen;
};

inline const std::string kUnvollstaendig =
    "Bevor die Auswertung durchgeführt werden kann, müssen Sie Angaben zum Baualter, zur Wohnlage, "
    "zum "
    "Modernisierungsgrad, zur Ausstattung und zur Wohnungsgröße vornehmen.";

// Records every message box the program shows and answers it, for as long as it lives.
#pragma once

#include <QString>

#include <string>
#include <vector>

#include "widgets/Meldung.h"

struct TGezeigteMeldung {
  std::string Text;
  std::string Caption;
  TMeldungsart Art = TMeldungsart::OkStop;
  TMeldungsantwort Standard = TMeldungsantwort::Ok;  // the button Enter presses
};

class TMeldungsprotokoll {
public:
  // Yes/No questions get `antwortAufFrage`; every other box is answered OK.
  TMeldungsprotokoll() {
    MeldungErsetzen([this](const QString& text, const QString& caption, TMeldungsart art,
                           TMeldungsantwort standard) {
      Meldungen.push_back({text.toStdString(), caption.toStdString(), art, standard});
      return art == TMeldungsart::JaNeinFrage ? AntwortAufFrage : TMeldungsantwort::Ok;
    });
  }
  ~TMeldungsprotokoll() { MeldungErsetzen(nullptr); }
  TMeldungsprotokoll(const TMeldungsprotokoll&) = delete;
  TMeldungsprotokoll& operator=(const TMeldungsprotokoll&) = delete;

  std::vector<TGezeigteMeldung> Meldungen;
  TMeldungsantwort AntwortAufFrage = TMeldungsantwort::Nein;
};

// Answers every save dialog the program opens from a script, and records what each one asked.
#pragma once

#include <QString>

#include <deque>
#include <string>
#include <vector>

#include "widgets/Speicherdialog.h"

struct TSpeicherfrage {
  std::string Titel;
  std::string Vorschlag;  // the path the dialog would start with
  std::string Filter;
};

class TSpeicherprotokoll {
public:
  TSpeicherprotokoll() {
    SpeichernUnterErsetzen(
        [this](const QString& titel, const QString& vorschlag, const QString& filter) {
          Fragen.push_back({titel.toStdString(), vorschlag.toStdString(), filter.toStdString()});
          if (Antworten.empty()) return QString();
          QString antwort = Antworten.front();
          Antworten.pop_front();
          return antwort;
        });
  }
  ~TSpeicherprotokoll() { SpeichernUnterErsetzen(nullptr); }
  TSpeicherprotokoll(const TSpeicherprotokoll&) = delete;
  TSpeicherprotokoll& operator=(const TSpeicherprotokoll&) = delete;

  std::vector<TSpeicherfrage> Fragen;
  // The paths chosen, one per dialog; an empty one, or none left, cancels.
  std::deque<QString> Antworten;
};

// The preview windows a test has opened and not yet closed.
#pragma once

#include <QApplication>

#include <vector>

#include "report/Vorschaufenster.h"

inline std::vector<TVorschaufenster*> OffeneVorschauen() {
  std::vector<TVorschaufenster*> offen;
  for (QWidget* fenster : QApplication::topLevelWidgets())
    if (auto* vorschau = qobject_cast<TVorschaufenster*>(fenster);
        vorschau && vorschau->isVisible())
      offen.push_back(vorschau);
  return offen;
}

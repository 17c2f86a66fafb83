// Lets a screen reader read the page a preview shows: the page view becomes a document whose
// children are the page's headings, paragraphs and logos in reading order.
#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "pages/Seitenlayout.h"

class QWidget;

using TSeitenname = std::function<QString()>;
using TSeiteninhalt = std::function<std::vector<TSeitenlayout::TSeitenteil>()>;

// From now on `ansicht` is announced as a read-only document named by `name`,
// with the text of `inhalt` (asked again whenever a screen reader reads it).
// Call it before the view is shown.
void SeiteVorlesbarMachen(QWidget* ansicht, TSeitenname name, TSeiteninhalt inhalt);
// Forgets the functions, for an owner that goes before its view.
void SeiteNichtMehrVorlesen(QWidget* ansicht);
// Tells screen readers that the view shows another page now.
void SeitenwechselMelden(QWidget* ansicht);

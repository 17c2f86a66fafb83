// The association's two logos, as the pages and the information dialog draw them.
#pragma once

#include <QImage>

QImage LogoKopf();  // page header and information dialog
QImage LogoFuss();  // page footer

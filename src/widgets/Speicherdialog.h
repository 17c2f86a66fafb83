// The save dialog's layer: every file name the program asks for to save goes through
// SpeichernUnter.
#pragma once

#include <QFileDialog>
#include <QString>

#include <functional>

class QWidget;

// Asks for the file to save to with Qt's file dialog; an empty result means
// cancelled. The arguments are those of QFileDialog::getSaveFileName.
QString SpeichernUnter(QWidget* eltern, const QString& titel, const QString& vorschlag,
                       const QString& filter, QFileDialog::Options optionen = {});

// Tests replace the dialog to read its question and answer it; an empty
// function restores the real one.
using TSpeicherfunktion =
    std::function<QString(const QString& titel, const QString& vorschlag, const QString& filter)>;
void SpeichernUnterErsetzen(TSpeicherfunktion funktion);

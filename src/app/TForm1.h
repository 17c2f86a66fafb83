// Main window "Quartierbund e. V. - Mietspiegel" with a button per question; owns every other
// window.
#pragma once

#include <QMainWindow>

#include <vector>

#include "dialogs/Fragebogen.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class TForm5;
class TForm7;
class TForm11;
class TZustandsaktion;

class TForm1 : public QMainWindow {
  Q_OBJECT
public:
  // Creates the question dialogs, the information dialog and the report
  // form as its own windows; nothing is shown.
  TForm1();

  QMenuBar* MainMenu1;
  QMenu* Datei1;
  QAction* Beenden1;
  QLabel* Panel1;
  QMenu* N1;
  QAction* Info1;
  QGroupBox* GroupBox1;
  // The question dialogs of the list, in its order, owned by this window.
  TFragebogen Fragebogen;

  // The question buttons and the menu item come from the list; these name
  // those of the questions they are for.
  QPushButton* SpeedButton1;  // Baualter
  QPushButton* SpeedButton2;  // Wohnlage
  QPushButton* SpeedButton3;  // Modernisierungsgrad
  QPushButton* Button1;       // A&uswerten
  QPushButton* SpeedButton4;  // hidden, carries the unanswered picture
  QPushButton* SpeedButton5;  // hidden, carries the answered picture
  QPushButton* SpeedButton6;  // Ausstattung
  QPushButton* SpeedButton7;  // Wohnungsgröße
  QPushButton* Button2;       // Werte &zurücksetzen
  // Menu "&Extras" between "&Datei" and "&?", with the item "Jetzige &Miete…",
  // whose state a screen reader reads as "angegeben" or "nicht angegeben".
  QMenu* Extras1;
  TZustandsaktion* JetzigeMiete1;
  // "Mieterhöhung &prüfen…" after it, read the same way.
  TZustandsaktion* Mieterhoehung1;

  // Puts the answered picture on a question button.
  void FrageBeantwortet(QPushButton* frage);
  // The button or menu item that opens a question's dialog; nullptr for a
  // question not in the list.
  QObject* Ausloeser(TFrage frage) const;

  // Opens the dialog of the question whose button or menu item `Sender` is.
  void FrageClick(QObject* Sender);
  // "A&uswerten": asks the answer check; a missing answer names all five
  // questions, any other problem is said as the check says it.
  void Button1Click(QObject* Sender);
  void Button2Click(QObject* Sender);
  void Beenden1Click(QObject* Sender);
  void Info1Click(QObject* Sender);
  void Mieterhoehung1Click(QObject* Sender);

protected:
  // Closing the main window ends the program, even while a preview is open.
  void closeEvent(QCloseEvent* ereignis) override;

private:
  void FormCreate(QObject* Sender);
  // Whether a menu item's dialog holds an answer, for screen readers.
  void ZustandZeigen(TZustandsaktion* eintrag, const TFrageDialog* dialog);
  void ZustandZeigen(TZustandsaktion* eintrag, bool angegeben);
  QPushButton* Frageknopf(int y, int blanks, const char* text);
  // Connects a button's or menu item's signal to its handler; input that
  // arrives while a modal window is open is dropped (see TForm1.cpp).
  template <typename TQuelle, typename TSignal>
  void Verbinden(TQuelle* quelle, TSignal signal, void (TForm1::*handler)(QObject*));

  // Beside each entry of Fragebogen: its button or menu item.
  std::vector<QObject*> ausloeser_;
  TForm5* auswertung_;
  TForm7* info_;
  TForm11* pruefung_;  // the rent-increase check, not a question of the list
};

// Gives a picture button a copy of another's picture.
void BildZuweisen(QPushButton* ziel, const QPushButton* traeger);

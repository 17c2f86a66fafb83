// Main window "Quartierbund e. V. - Mietspiegel" with the five question buttons.
#pragma once

#include <QMainWindow>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class TZustandsaktion;

class TForm1 : public QMainWindow {
  Q_OBJECT
public:
  TForm1();

  QMenuBar* MainMenu1;
  QMenu* Datei1;
  QAction* Beenden1;
  QLabel* Panel1;
  QMenu* N1;
  QAction* Info1;
  QGroupBox* GroupBox1;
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

  // Puts the answered picture on a question button.
  void FrageBeantwortet(QPushButton* frage);
  // Shows each question dialog's accepted answer on its button; called once
  // every window exists.
  void DialogeVerbinden();

  void SpeedButton1Click(QObject* Sender);
  void SpeedButton2Click(QObject* Sender);
  void SpeedButton3Click(QObject* Sender);
  void SpeedButton6Click(QObject* Sender);
  void SpeedButton7Click(QObject* Sender);
  void Button1Click(QObject* Sender);
  void Button2Click(QObject* Sender);
  void Beenden1Click(QObject* Sender);
  void Info1Click(QObject* Sender);
  void JetzigeMiete1Click(QObject* Sender);

protected:
  // Closing the main window ends the program, even while a preview is open.
  void closeEvent(QCloseEvent* ereignis) override;

private:
  void FormCreate(QObject* Sender);
  // Whether the rent dialog holds a rent, for screen readers on the menu item.
  void MieteZustandZeigen();
  QPushButton* Frageknopf(int y, int blanks, const char* text, void (TForm1::*handler)(QObject*));
  // Connects a button's or menu item's signal to its handler; input that
  // arrives while a modal window is open is dropped (see TForm1.cpp).
  template <typename TQuelle, typename TSignal>
  void Verbinden(TQuelle* quelle, TSignal signal, void (TForm1::*handler)(QObject*));
};

// Gives a picture button a copy of another's picture.
void BildZuweisen(QPushButton* ziel, const QPushButton* traeger);

extern TForm1* Form1;

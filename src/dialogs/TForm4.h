// Modernisation dialog "Mietspiegel: Modernisierung".
#pragma once

#include <array>

#include "dialogs/TFrageDialog.h"

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

class TForm4 : public TFrageDialog {
  Q_OBJECT
public:
  TForm4(QWidget* eltern, char dezimaltrennzeichen);

  QGroupBox* GroupBox1;
  QRadioButton* RadioButton1;  // Vollmodernisierung
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QWidget* Panel1;             // holds the two bath options as a group of their own
  QRadioButton* RadioButton2;  // Bad vor 1980 modernisiert
  QRadioButton* RadioButton3;  // Bad nach 1990 modernisiert
  QFrame* Bevel1;
  QFrame* Bevel2;
  QRadioButton* RadioButton4;  // Teilmodernisierung
  QLabel* Label10;
  QLabel* Label11;
  QFrame* Bevel3;
  QRadioButton* RadioButton5;  // keine Modernisierung

  void RadioButton2Click(QObject* Sender);
  void RadioButton3Click(QObject* Sender);
  void RadioButton4Click(QObject* Sender);
  void RadioButton5Click(QObject* Sender);

  TModernisierung Modernisierung() const;
  TBadModernisierung Bad() const;  // the bath sub-option of full modernisation
  // Options counted as the answer sheet counts them: 1 voll, 2 teil, 3 keine;
  // bath 1 vor 1980, 2 nach 1990.
  QRadioButton* GradOption(int nummer) const;
  QRadioButton* BadOption(int nummer) const;
  void AntwortEintragen(TAngaben& angaben) const override;
  void AntwortZeigen(const TAngaben& angaben) override;

protected:
  void showEvent(QShowEvent* ereignis) override;
  QWidget* Anfangsfokus() const override;  // the chosen grade, else full modernisation
  // The missing bath date: the first bath option.
  QWidget* Antwortstelle(const TProblem& problem) const override;

private:
  void BeschreibungUmbrechen();
  std::array<QRadioButton*, 3> Grade() const;
  std::array<QRadioButton*, 2> Baeder() const;
  void BadAbwaehlen();

  bool umbrochen_ = false;
};

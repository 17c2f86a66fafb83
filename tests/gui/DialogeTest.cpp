// The question dialogs and the information dialog.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "Oberflaeche.h"
#include "dialogs/AngabenLesen.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm7.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"

TEST_F(Oberflaeche, OkMarkiertDieFrageNurMitGewaehlterOption) {
  struct Fall {
    const char* name;
    TAntworten antworten;
    QPushButton* frage;
    bool beantwortet;
  };
  const Fall faelle[] = {
      {"Baualter leer", {.Baualter = -1}, Form1->SpeedButton1, false},
      {"Baualter gewählt", {.Baualter = 6}, Form1->SpeedButton1, true},
      {"Wohnlage leer", {.Wohnlage = -1}, Form1->SpeedButton2, false},
      {"Wohnlage gewählt", {.Wohnlage = 3}, Form1->SpeedButton2, true},
      {"nur Isolierverglasung", {.Isolierverglasung = true}, Form1->SpeedButton6, false},
      {"Ausstattung gewählt", {.Ausstattung = 2}, Form1->SpeedButton6, true},
      {"Modernisierung leer", {.Modernisierung = -1}, Form1->SpeedButton3, false},
      {"Teilmodernisierung", {.Modernisierung = 2}, Form1->SpeedButton3, true},
      {"keine Modernisierung", {.Modernisierung = 3}, Form1->SpeedButton3, true},
      {"Vollmodernisierung mit Bad", {.Modernisierung = 1, .Bad = 1}, Form1->SpeedButton3, true},
  };
  for (const Fall& fall : faelle) {
    SetUp();
    Beantworten(fall.antworten);  // a negative number opens the dialog and leaves it alone
    EXPECT_EQ(Beantwortet(fall.frage), fall.beantwortet) << fall.name;
    EXPECT_TRUE(meldungen_.empty()) << fall.name;
  }
}

TEST_F(Oberflaeche, ModernisierungReagiertAufGewaehlteOptionen) {
  QRadioButton* voll = Form4->RadioButton1;
  QRadioButton* vor1980 = Form4->RadioButton2;
  QRadioButton* nach1990 = Form4->RadioButton3;
  QRadioButton* teil = Form4->RadioButton4;
  QRadioButton* keine = Form4->RadioButton5;
  struct Fall {
    std::vector<QRadioButton*> klicks;
    std::vector<QRadioButton*> gewaehlt;
  };
  const Fall faelle[] = {
      {{teil, vor1980}, {voll, vor1980}}, {{keine, nach1990}, {voll, nach1990}},
      {{voll, vor1980, keine}, {keine}},  {{nach1990, teil}, {teil}},
      {{vor1980, voll}, {voll, vor1980}},  // full modernisation keeps the bath answer
      {{vor1980, keine, voll}, {voll}},    // ...but picks none by itself
  };
  for (const Fall& fall : faelle) {
    SetUp();
    ImNaechstenDialog([&] {
      for (QRadioButton* option : fall.klicks) Waehlen(option);
      for (QRadioButton* option : {voll, vor1980, nach1990, teil, keine}) {
        const bool erwartet =
            std::find(fall.gewaehlt.begin(), fall.gewaehlt.end(), option) != fall.gewaehlt.end();
        EXPECT_EQ(option->isChecked(), erwartet)
            << "case " << &fall - faelle << ": " << option->text().toStdString();
      }
      if (voll->isChecked() && !vor1980->isChecked() && !nach1990->isChecked()) Waehlen(nach1990);
      Klicken(Form4->Button1);
    });
    Klicken(Form1->SpeedButton3);
  }
}

TEST_F(Oberflaeche, VollmodernisierungOhneBadFragtNachDemBad) {
  ImNaechstenDialog([&] {
    Waehlen(Form4->RadioButton1);
    Klicken(Form4->Button1);
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(meldungen_[0].Text, "Geben Sie bitte an, wann das Bad modernisiert wurde.");
    EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel");
    EXPECT_EQ(meldungen_[0].Art, TMeldungsart::OkAusrufezeichen);
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_FALSE(Beantwortet(Form1->SpeedButton3));
    EXPECT_TRUE(Form4->RadioButton1->isChecked());
    Waehlen(Form4->RadioButton3);
    Klicken(Form4->Button1);
  });
  Klicken(Form1->SpeedButton3);
  EXPECT_TRUE(Beantwortet(Form1->SpeedButton3));
  EXPECT_EQ(AngabenLesen().Bad, bmNach1990);
}

TEST_F(Oberflaeche, WohnflaecheSchliesstNurMitPositiverZahl) {
  const std::string korrekt = "Geben Sie eine korrekte Quadratmeterzahl ein!";
  const std::string positiv = "Die Quadratmeterzahl muss positiv sein!";
  struct Fall {
    const char* text;
    std::string meldung;  // empty: accepted
  };
  const Fall faelle[] = {
      {"", korrekt}, {"0", positiv},     {"-5", positiv},   {"75.5", korrekt},  {"75,5", ""},
      {" 75 ", ""},  {"1e-50", positiv}, {"1e39", korrekt}, {"75 m²", korrekt}, {"3,4e38", ""},
  };
  for (const Fall& fall : faelle) {
    SetUp();
    ImNaechstenDialog([&] {
      FlaecheEintippen(fall.text);
      Klicken(Form9->Button1);
      if (fall.meldung.empty()) return;
      ASSERT_EQ(meldungen_.size(), 1u) << fall.text;
      EXPECT_EQ(meldungen_[0].Text, fall.meldung) << fall.text;
      EXPECT_EQ(meldungen_[0].Caption, "Mietspiegel-Rechner");
      EXPECT_EQ(meldungen_[0].Art, TMeldungsart::OkStop);
      EXPECT_TRUE(Form9->isVisible()) << fall.text;
      EXPECT_EQ(Form9->Edit1->text().toStdString(), fall.text) << "the rejected text stays";
      EXPECT_EQ(Form9->focusWidget(), Form9->Edit1) << fall.text;
      FlaecheEintippen("1");
      Klicken(Form9->Button1);
    });
    Klicken(Form1->SpeedButton7);
    EXPECT_TRUE(Beantwortet(Form1->SpeedButton7)) << fall.text;
    if (fall.meldung.empty()) {
      EXPECT_TRUE(meldungen_.empty()) << fall.text;
      EXPECT_EQ(AngabenLesen().Wohnflaeche, fall.text) << "kept as typed, blanks and all";
    }
  }
}

TEST_F(Oberflaeche, WiedergeoeffneteDialogeZeigenDieAntwortUndDenFokusImFeld) {
  Beantworten({.Wohnlage = 2, .Wohnflaeche = "42"});
  bool lageGewaehlt = false;
  ImNaechstenDialog([&] {
    lageGewaehlt = Form3->RadioButton2->isChecked();
    Klicken(Form3->Button1);
  });
  Klicken(Form1->SpeedButton2);
  EXPECT_TRUE(lageGewaehlt);
  QString text;
  QWidget* fokus = nullptr;
  ImNaechstenDialog([&] {
    text = Form9->Edit1->text();
    fokus = Form9->focusWidget();
    Klicken(Form9->Button1);
  });
  Klicken(Form1->SpeedButton7);
  EXPECT_EQ(text.toStdString(), "42");
  EXPECT_EQ(fokus, Form9->Edit1);
}

TEST_F(Oberflaeche, EscapeUndSchliessenLassenFragedialogeOffen) {
  const std::vector<std::pair<QPushButton*, QDialog*>> dialoge = {{Form1->SpeedButton1, Form2},
                                                                  {Form1->SpeedButton2, Form3},
                                                                  {Form1->SpeedButton3, Form4},
                                                                  {Form1->SpeedButton6, Form8},
                                                                  {Form1->SpeedButton7, Form9}};
  for (const auto& [frage, dialog] : dialoge) {
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    ImNaechstenDialog([dialog = dialog] {
      QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
      EXPECT_TRUE(dialog->isVisible()) << "Escape: " << dialog->windowTitle().toStdString();
      dialog->close();  // what the window manager's close request does
      EXPECT_TRUE(dialog->isVisible()) << "close: " << dialog->windowTitle().toStdString();
      if (dialog == Form9) FlaecheEintippen("1");
      Klicken(dialog->findChild<QPushButton*>());
    });
    Klicken(frage);
  }
}

TEST_F(Oberflaeche, InfoSchliesstMitEscapeUndOk) {
  for (const bool mitEscape : {true, false}) {
    ImNaechstenDialog([mitEscape] {
      EXPECT_EQ(OffenerDialog(), Form7);
      EXPECT_EQ(Form7->focusWidget(), Form7->Button1);
      if (mitEscape)
        QTest::keyClick(Form7->Button1, Qt::Key_Escape);
      else
        Klicken(Form7->Button1);
      EXPECT_FALSE(Form7->isVisible());
    });
    Form1->Info1->trigger();
  }
  EXPECT_TRUE(Form7->Memo1->isReadOnly());
  const QStringList zeilen = Form7->Memo1->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(zeilen.size(), 21);
  EXPECT_EQ(zeilen[0].toStdString(), "M i e t s p i e g e l");
  EXPECT_EQ(zeilen[9].toStdString(), "     Rirozuradiviverein");
}

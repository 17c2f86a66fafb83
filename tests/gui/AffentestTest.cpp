// Thousands of random user actions from a fixed seed. After every action the
// windows are checked against a simple model of what the tenant did.
// AFFENTEST_SAAT and AFFENTEST_AKTIONEN repeat or lengthen a run.
#include <QAccessible>
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

#include "Angabensetzen.h"
#include "Oberflaeche.h"
#include "core/Angabenpruefung.h"
#include "core/Auswertung.h"
#include "core/Zahlen.h"
#include "dialogs/TForm10.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm7.h"
#include "dialogs/TForm8.h"
#include "dialogs/TForm9.h"
#include "report/Vorschaufenster.h"
#include "widgets/Zustandsaktion.h"

namespace {

// Each evaluation that opens a preview holds one nested wait; once four are pending, the
// main-window action "Auswerten" does nothing for that step.
constexpr int kHoechstensVorschauen = 4;  // bounds the depth of nested waits

// Falls back to the default when the variable is unset, empty or not an unsigned number. For
// example, AFFENTEST_SAAT=abc keeps the built-in seed.
unsigned long UmgebungsZahl(const char* name, unsigned long vorgabe) {
  const QByteArray wert = qgetenv(name);
  bool ok = false;
  const unsigned long zahl = wert.toULong(&ok);
  return ok ? zahl : vorgabe;
}

// Texts a tenant (or a cat on the keyboard) might put into the floor-area or
// the rent field.
const char* const kBausteine[] = {
    "75", "75,5",  " ",  "0", "-5", ",", ".",  "e",  "E-3",  "1e39", "1e-50", "+",
    "qm", "1.000", "00", "9", "ä",  "٣", "５", "\t", "\x01", "\x7f", "€",     "3,4028235e38",
};

// The values index beantwortet_ and, in the same order, the question buttons SpeedButton1, 2, 3,
// 6, 7 and the dialogs TForm2, 3, 4, 8, 9.
enum Frage { kBaualter, kWohnlage, kModernisierung, kAusstattung, kWohnflaeche };

// Drives the windows from a seeded generator. Each action is mirrored in the member fields, and
// before the next action the windows are compared with them, so a seed always repeats the same
// run.
class Affe {
public:
  // Reads and answers the message boxes through `meldungen`.
  Affe(unsigned long saat, int aktionen, TMeldungsprotokoll& meldungen)
      : zufall_(saat), saat_(saat), aktionen_(aktionen), meldungen_(meldungen) {}

  // The model starts as a default TAngaben with both text fields emptied, matching the empty
  // fields in the windows.
  void Laufen() {
    modell_.Wohnflaeche.clear();
    modell_.Miete.clear();
    // The first step is queued before basis_ runs, and every later step queues its successor.
    // basis_.exec() returns only after Beenden quits it.
    QTimer::singleShot(0, [this] { Schritt(); });
    basis_.exec();
  }

  int Schritte() const { return schritt_; }
  int VorschauenGeoeffnet() const { return vorschauenGeoeffnet_; }
  bool Fehlerfrei() const { return !fehler_; }
  bool AlleWartenBeendet() const { return wartend_ == 0; }

private:
  // ---- the loop -----------------------------------------------------------
  void Schritt() {
    // Stops once a check has failed or the requested number of actions has been started.
    if (fehler_ || schritt_ >= aktionen_) {
      Beenden();
      return;
    }
    // The checks run before each action, so they see the state the previous action left behind.
    Pruefen();
    if (fehler_) {
      Beenden();
      return;
    }
    // The step is counted even when the chosen action then does nothing, for example when no
    // preview is open to close.
    ++schritt_;
    // Scheduled first: if the action opens a modal dialog or a preview, the
    // next step runs inside its event loop.
    QTimer::singleShot(0, [this] { Schritt(); });
    // A modal dialog takes all input, so when one is open the action is chosen among its controls.
    if (QWidget* dialog = QApplication::activeModalWidget())
      ImDialog(dialog);
    else
      ImHauptfenster();
  }

  // Closes what is still open, the previews in random order; every nested
  // wait must then return.
  void Beenden() {
    // done() lets the dialog's nested wait return to the code that opened it. Beenden is therefore
    // queued again and repeats until no modal dialog remains.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      dialog->done(QDialog::Accepted);
      QTimer::singleShot(0, [this] { Beenden(); });
      return;
    }
    std::vector<TVorschaufenster*> offen = NichtGeschlosseneVorschauen();
    std::shuffle(offen.begin(), offen.end(), zufall_);
    for (TVorschaufenster* v : offen) v->close();
    // basis_ returns only after the nested waits above it have unwound, which closing the previews
    // allows.
    basis_.quit();
  }

  // ---- the model's checks ---------------------------------------------------
  void Pruefen() {
    // Only the first failure is reported. Its text carries the seed, the step and up to the last
    // 25 logged actions, so the run can be repeated with AFFENTEST_SAAT.
    const auto pruefe = [this](bool gut, const std::string& was) {
      if (gut || fehler_) return;
      fehler_ = true;
      std::ostringstream s;
      s << was << "\nSaat " << saat_ << ", Schritt " << schritt_ << ", letzte Aktionen:";
      for (const std::string& a : protokoll_) s << "\n  " << a;
      ADD_FAILURE() << s.str();
    };
    // erwarteterDialog_ is null when no dialog should be open, so a dialog left open or closed too
    // early both fail here.
    pruefe(QApplication::activeModalWidget() == erwarteterDialog_.data(),
           "falscher Dialog offen: " +
               (QApplication::activeModalWidget()
                    ? QApplication::activeModalWidget()->windowTitle().toStdString()
                    : std::string("keiner")));
    // The form's answers must equal the model in every field, including the raw texts of the
    // floor-area and rent fields.
    pruefe(AngabenLesen() == modell_, "Antwortbogen weicht vom Modell ab");
    QPushButton* const knoepfe[] = {Hauptfenster()->SpeedButton1, Hauptfenster()->SpeedButton2,
                                    Hauptfenster()->SpeedButton3, Hauptfenster()->SpeedButton6,
                                    Hauptfenster()->SpeedButton7};
    for (int f = 0; f < 5; ++f)
      pruefe(Oberflaeche::Beantwortet(knoepfe[f]) == beantwortet_[f],
             "Bild der Frage " + std::to_string(f + 1) + " falsch");
    // What a screen reader hears on the menu item "Jetzige Miete…".
    QAccessibleInterface* eintrag =
        QAccessible::queryAccessibleInterface(Hauptfenster()->JetzigeMiete1);
    const QString gehoert = eintrag ? eintrag->text(QAccessible::Description) : QString();
    pruefe(gehoert ==
               (mieteAngegeben_ ? QStringLiteral("angegeben") : QStringLiteral("nicht angegeben")),
           "Menüeintrag Miete sagt \"" + gehoert.toStdString() + "\"");
    // Each expected message is compared once, against the newest recorded one, and then dropped.
    if (erwarteteMeldung_) {
      const std::string letzte =
          meldungen_.Meldungen.empty() ? "" : meldungen_.Meldungen.back().Text;
      pruefe(letzte == *erwarteteMeldung_,
             "Meldung \"" + letzte + "\" statt \"" + *erwarteteMeldung_ + "\"");
      erwarteteMeldung_.reset();
    }
    // Every open preview shows the document of the answers at its own evaluation.
    int neue = 0;
    // A preview not yet in vorschauen_ must be the one from the last evaluation: it takes
    // naechsteVorschau_ as its document and leaves the map when it is destroyed.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* v = qobject_cast<TVorschaufenster*>(w);
      if (!v || v->IstGeschlossen()) continue;
      auto it = vorschauen_.find(v);
      if (it == vorschauen_.end()) {
        ++neue;
        pruefe(naechsteVorschau_.has_value(), "Vorschau ohne vollständige Angaben geöffnet");
        if (!naechsteVorschau_) continue;
        it = vorschauen_.emplace(v, *naechsteVorschau_).first;
        naechsteVorschau_.reset();
        QObject::connect(v, &QObject::destroyed, [this, v] { vorschauen_.erase(v); });
      }
      pruefe(v->Dokument().Absaetze() == it->second, "Vorschau zeigt ein anderes Dokument");
    }
    // One evaluation yields one new window. An older preview must be closed by then, and an
    // evaluation with complete answers must have produced its preview.
    pruefe(neue <= 1, "mehr als eine neue Vorschau");
    pruefe(NichtGeschlosseneVorschauen().size() <= 1, "alte Vorschau nach neuer Auswertung offen");
    pruefe(!naechsteVorschau_, "Auswertung ohne Vorschau");
  }

  // ---- actions in the main window ----------------------------------------------
  void ImHauptfenster() {
    // The split of wahl: 0 to 44 opens a question, 45 to 51 the rent, 52 to 65 evaluates, 66 to 70
    // resets, 71 to 74 opens the info, and 75 to 99 closes a preview.
    const int wahl = Zahl(100);
    if (wahl < 45) {
      Frage f = static_cast<Frage>(Zahl(5));
      QPushButton* knopf[] = {Hauptfenster()->SpeedButton1, Hauptfenster()->SpeedButton2,
                              Hauptfenster()->SpeedButton3, Hauptfenster()->SpeedButton6,
                              Hauptfenster()->SpeedButton7};
      QDialog* dialog[] = {Fenster<TForm2>(), Fenster<TForm3>(), Fenster<TForm4>(),
                           Fenster<TForm8>(), Fenster<TForm9>()};
      Protokoll("Frage " + std::to_string(f + 1) + " öffnen");
      // Set before the click, because the click returns only after the dialog closes, and the
      // steps taken meanwhile check against it.
      erwarteterDialog_ = dialog[f];
      Oberflaeche::Klicken(knopf[f]);  // returns when the dialog has closed
    } else if (wahl < 52) {
      Protokoll("Jetzige Miete öffnen");
      erwarteterDialog_ = Fenster<TForm10>();
      Hauptfenster()->JetzigeMiete1->trigger();  // returns when the dialog has closed
    } else if (wahl < 66) {
      // Each evaluation closes the previous preview, but its wait returns
      // only with the inner ones: the waits, not the windows, pile up.
      if (wartend_ >= kHoechstensVorschauen) return;
      Protokoll("Auswerten");
      // With a problem found, no preview is expected. The message is kUnvollstaendig when an
      // answer is missing, otherwise the first problem's own message.
      if (const std::vector<TProblem> probleme = AngabenPruefen(modell_, ','); !probleme.empty()) {
        erwarteteMeldung_ = AntwortFehlt(probleme) ? kUnvollstaendig : probleme.front().Meldung;
        Oberflaeche::Klicken(Hauptfenster()->Button1);
      } else {
        // The model's answers are evaluated the same way, and Pruefen compares the paragraphs with
        // the preview that appears.
        const TDokument dok = AuswertungErstellen(modell_, Haldenfurt(), TZahlenformat{','});
        naechsteVorschau_ = dok.Absaetze();
        ++vorschauenGeoeffnet_;
        ++wartend_;
        Oberflaeche::Klicken(Hauptfenster()->Button1);  // returns when its preview has closed
        // Reached only after the preview has closed; all steps taken in between ran inside this
        // click.
        --wartend_;
      }
    } else if (wahl < 71) {
      // The answer is set before the click and is given by the recorder. "Ja" is chosen one time
      // in three and clears every answer, both texts, the rent state and the pictures.
      meldungen_.AntwortAufFrage = Zahl(3) == 0 ? TMeldungsantwort::Ja : TMeldungsantwort::Nein;
      Protokoll(meldungen_.AntwortAufFrage == TMeldungsantwort::Ja ? "Zurücksetzen: Ja"
                                                                   : "Zurücksetzen: Nein");
      if (meldungen_.AntwortAufFrage == TMeldungsantwort::Ja) {
        modell_ = TAngaben{};
        text_.clear();
        mieteText_.clear();
        mieteAngegeben_ = false;
        std::fill(std::begin(beantwortet_), std::end(beantwortet_), false);
      }
      Oberflaeche::Klicken(Hauptfenster()->Button2);
    } else if (wahl < 75) {
      Protokoll("Info");
      erwarteterDialog_ = Fenster<TForm7>();
      Hauptfenster()->Info1->trigger();
    } else {
      const std::vector<TVorschaufenster*> offen = NichtGeschlosseneVorschauen();
      if (offen.empty()) return;
      // Zahl(size) picks an index below the count; the list was checked to be non-empty above.
      TVorschaufenster* v = offen[static_cast<size_t>(Zahl(static_cast<int>(offen.size())))];
      Protokoll("Vorschau schliessen");
      v->close();
    }
  }

  // ---- actions in a modal dialog ------------------------------------------------
  void ImDialog(QWidget* offen) {
    // Values 0 to 3 press Escape and 4 to 6 ask the window to close. The model expects only the
    // info dialog to close this way and keeps any other dialog expected open.
    const int wahl = Zahl(100);
    if (wahl < 4) {
      Protokoll("Escape");
      QTest::keyClick(offen, Qt::Key_Escape);
      if (offen == Fenster<TForm7>()) erwarteterDialog_ = nullptr;
      return;
    }
    if (wahl < 7) {
      Protokoll("Schliessen-Anforderung");
      offen->close();
      if (offen == Fenster<TForm7>()) erwarteterDialog_ = nullptr;
      return;
    }
    if (offen == Fenster<TForm7>()) {
      Protokoll("Info OK");
      erwarteterDialog_ = nullptr;
      Oberflaeche::Klicken(Fenster<TForm7>()->Button1);
    } else if (offen == Fenster<TForm2>()) {
      // In Optionen, values 7 to 59 pick an option and 60 to 99 press OK. For TForm8, 7 to 19
      // toggle the checkbox first.
      Optionen(
          wahl, Fenster<TForm2>()->Button1, kBaualter, 6,
          [](int n) { return Fenster<TForm2>()->Option(n); }, modell_.Baualter);
    } else if (offen == Fenster<TForm3>()) {
      Optionen(
          wahl, Fenster<TForm3>()->Button1, kWohnlage, 3,
          [](int n) { return Fenster<TForm3>()->Option(n); }, modell_.Wohnlage);
    } else if (offen == Fenster<TForm8>()) {
      if (wahl < 20) {
        Protokoll("Isolierverglasung umschalten");
        modell_.Isolierverglasung = !modell_.Isolierverglasung;
        Oberflaeche::Waehlen(Fenster<TForm8>()->CheckBox1);
        return;
      }
      Optionen(
          wahl, Fenster<TForm8>()->Button1, kAusstattung, 3,
          [](int n) { return Fenster<TForm8>()->Option(n); }, modell_.Ausstattung);
    } else if (offen == Fenster<TForm4>()) {
      Modernisierung(wahl);
    } else if (offen == Fenster<TForm9>()) {
      Wohnflaeche(wahl);
    } else if (offen == Fenster<TForm10>()) {
      Miete(wahl);
    }
  }

  // Picks option n from 1 to anzahl and mirrors it into feld, or presses OK. OK counts the
  // question as answered only when feld differs from the default value.
  template <typename TOption>
  void Optionen(int wahl, QPushButton* ok, Frage frage, int anzahl,
                const std::function<QRadioButton*(int)>& option, TOption& feld) {
    if (wahl < 60) {
      const int n = 1 + Zahl(anzahl);
      Protokoll("Option " + std::to_string(n));
      feld = AusNummer<TOption>(n, anzahl);
      Oberflaeche::Waehlen(option(n));
      return;
    }
    Protokoll("OK");
    if (feld != TOption{}) beantwortet_[frage] = true;
    erwarteterDialog_ = nullptr;
    Oberflaeche::Klicken(ok);
  }

  // Values 7 to 69 pick one of the five options, and 70 to 99 press OK.
  void Modernisierung(int wahl) {
    if (wahl < 70) {
      const int n = Zahl(5);
      // The array index n matches the switch cases below: 0 full, 1 and 2 the two bath options, 3
      // partial, 4 none.
      QRadioButton* optionen[] = {Fenster<TForm4>()->GradOption(1), Fenster<TForm4>()->BadOption(1),
                                  Fenster<TForm4>()->BadOption(2), Fenster<TForm4>()->GradOption(2),
                                  Fenster<TForm4>()->GradOption(3)};
      Protokoll("Modernisierung Option " + std::to_string(n));
      // The option reactions: a bath option brings full modernisation with it,
      // partial or none clears the bath options.
      switch (n) {
        // Full alone keeps the bath choice already in the model.
        case 0: modell_.Modernisierung = moVoll; break;
        case 1: modell_.Modernisierung = moVoll, modell_.Bad = bmVor1980; break;
        case 2: modell_.Modernisierung = moVoll, modell_.Bad = bmNach1990; break;
        case 3: modell_.Modernisierung = moTeil, modell_.Bad = bmOhneAngabe; break;
        default: modell_.Modernisierung = moKeine, modell_.Bad = bmOhneAngabe; break;
      }
      Oberflaeche::Waehlen(optionen[n]);
      return;
    }
    Protokoll("Modernisierung OK");
    // OK with full modernisation but no bath keeps the dialog open and expects the bath message.
    // Otherwise the dialog closes, and it counts as answered when any grade was chosen.
    if (modell_.Modernisierung == moVoll && modell_.Bad == bmOhneAngabe) {
      erwarteteMeldung_ = "Geben Sie bitte an, wann das Bad modernisiert wurde.";
    } else {
      if (modell_.Modernisierung != moOhneAngabe) beantwortet_[kModernisierung] = true;
      erwarteterDialog_ = nullptr;
    }
    Oberflaeche::Klicken(Fenster<TForm4>()->Button1);
  }

  // Edits the floor-area field or presses OK. A text that cannot be read, or that reads as zero or
  // less, keeps the dialog open with its message.
  void Wohnflaeche(int wahl) {
    if (Tippen(wahl, Fenster<TForm9>()->Edit1, text_)) {
      Protokoll("Wohnfläche OK");
      const std::optional<float> wert = WohnflaecheLesen(text_.toStdString(), ',');
      if (!wert) {
        erwarteteMeldung_ = "Geben Sie eine korrekte Quadratmeterzahl ein!";
      } else if (*wert <= 0.0f) {
        erwarteteMeldung_ = "Die Quadratmeterzahl muss positiv sein!";
      } else {
        beantwortet_[kWohnflaeche] = true;
        erwarteterDialog_ = nullptr;
      }
      Oberflaeche::Klicken(Fenster<TForm9>()->Button1);
    }
    // The model follows the field's text on every call, whether the dialog closes or not.
    modell_.Wohnflaeche = text_.toStdString();
  }

  // Only a rent the check accepts closes the dialog. The menu item's state then depends on whether
  // the text holds more than blanks.
  void Miete(int wahl) {
    if (Tippen(wahl, Fenster<TForm10>()->Edit1, mieteText_)) {
      Protokoll("Miete OK");
      // Blanks only close the dialog as "no rent given"; a rent the answer
      // check refuses keeps it open with the check's message.
      TAngaben bogen;
      bogen.Miete = mieteText_.toStdString();
      if (const std::vector<TProblem> probleme = FragePruefen(bogen, TFrage::Miete, ',');
          !probleme.empty()) {
        erwarteteMeldung_ = probleme.front().Meldung;
      } else {
        mieteAngegeben_ = !mieteText_.trimmed().isEmpty();
        erwarteterDialog_ = nullptr;
      }
      Oberflaeche::Klicken(Fenster<TForm10>()->Button1);
    }
    modell_.Miete = mieteText_.toStdString();
  }

  // Edits a number field as `wahl` says and keeps `text` in step; true when
  // the caller is to press OK instead.
  bool Tippen(int wahl, QLineEdit* feld, QString& text) {
    feld->setFocus();
    // The cursor is put at the end without a selection, so typing appends and Backspace removes
    // the last character, just as the model's append and chop do.
    feld->end(false);
    // For wahl 7 to 99: up to 49 typing, 50 to 54 a long paste, 55 to 64 clearing, 65 to 71
    // Backspace, and from 72 on OK.
    if (wahl < 50) {
      // A few pieces, typed key by key; control characters are not inserted.
      // Every third time the field is cleared first and gets a plausible number.
      QString getippt;
      if (Zahl(3) == 0) {
        feld->clear();
        text.clear();
        // A whole number from 0 to 199, half the time with ",5" appended, for example "137,5".
        getippt = QString::number(Zahl(200)) + (Zahl(2) ? QStringLiteral(",5") : QString());
      } else {
        // One to three pieces from kBausteine, joined, for example "qm" + "1e39".
        for (int i = 1 + Zahl(3); i > 0; --i)
          getippt += QString::fromUtf8(kBausteine[Zahl(static_cast<int>(std::size(kBausteine)))]);
      }
      Protokoll("tippen \"" + getippt.toStdString() + "\"");
      for (QChar c : getippt) {
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Only printable characters reach the model. Tab, \x01 and \x7f are sent but are expected
        // not to appear in the field.
        if (c.isPrint()) text += c;
      }
    } else if (wahl < 55) {
      // 20000 to 39999 copies of one digit.
      const QString lang(20000 + Zahl(20000), QChar(u'0' + Zahl(10)));
      Protokoll("langen Text einfügen (" + std::to_string(lang.size()) + " Zeichen)");
      feld->insert(lang);
      text += lang;
    } else if (wahl < 65) {
      Protokoll("Feld leeren");
      feld->selectAll();
      QTest::keyClick(feld, Qt::Key_Delete);
      text.clear();
    } else if (wahl < 72) {
      Protokoll("Rücktaste");
      QTest::keyClick(feld, Qt::Key_Backspace);
      text.chop(1);
    } else {
      return true;
    }
    return false;
  }

  // ---- helpers -------------------------------------------------------------------
  std::vector<TVorschaufenster*> NichtGeschlosseneVorschauen() const {
    std::vector<TVorschaufenster*> offen;
    for (const auto& [v, dok] : vorschauen_)
      if (!v->IstGeschlossen()) offen.push_back(v);
    return offen;
  }

  // Uniform over 0 to grenze-1; grenze must be at least 1.
  int Zahl(int grenze) { return std::uniform_int_distribution<int>(0, grenze - 1)(zufall_); }

  void Protokoll(const std::string& aktion) {
    // Entries are cut to 120 characters so a long paste does not flood the report, and only the
    // last 25 are kept.
    protokoll_.push_back(std::to_string(schritt_) + ": " + aktion.substr(0, 120));
    if (protokoll_.size() > 25) protokoll_.pop_front();
  }

  std::mt19937 zufall_;
  const unsigned long saat_;
  const int aktionen_;
  // Actions started so far, and the step number shown in the log.
  int schritt_ = 0;
  bool fehler_ = false;
  // Evaluation clicks still waiting for their preview to close; zero once every nested wait has
  // returned.
  int wartend_ = 0;
  int vorschauenGeoeffnet_ = 0;
  // The outermost event loop; nested dialog and preview waits run above it.
  QEventLoop basis_;

  TAngaben modell_;
  QString text_;                 // the floor-area field
  QString mieteText_;            // the rent field
  bool mieteAngegeben_ = false;  // as the menu item last showed it
  // Whether each question's picture should show it as answered, indexed by Frage.
  bool beantwortet_[5] = {};
  // A QPointer, so a destroyed dialog reads as null instead of dangling.
  QPointer<QWidget> erwarteterDialog_;
  std::optional<std::string> erwarteteMeldung_;
  // The paragraphs of an evaluation whose preview has not yet been seen by Pruefen.
  std::optional<std::vector<TAbsatz>> naechsteVorschau_;
  // The document each preview had when it was opened, erased when the window is destroyed.
  std::map<TVorschaufenster*, std::vector<TAbsatz>> vorschauen_;
  // The fixture's recorder; it answers the message boxes and must outlive the Affe.
  TMeldungsprotokoll& meldungen_;
  std::deque<std::string> protokoll_;
};

}  // namespace

// The defaults are a fixed seed and 5000 actions; either can be set from the environment.
TEST_F(Oberflaeche, AffentestTausendeZufaelligeAktionen) {
  const unsigned long saat = UmgebungsZahl("AFFENTEST_SAAT", 20261212);
  const int aktionen = static_cast<int>(UmgebungsZahl("AFFENTEST_AKTIONEN", 5000));
  Affe affe(saat, aktionen, protokoll_);
  affe.Laufen();
  std::cout << "Affentest: Saat " << saat << ", " << affe.Schritte() << " Aktionen, "
            << affe.VorschauenGeoeffnet() << " Auswertungen mit Vorschau\n";
  EXPECT_TRUE(affe.Fehlerfrei()) << "Saat " << saat;
  // Fewer steps than requested mean the run stopped early at a failure.
  EXPECT_EQ(affe.Schritte(), aktionen) << "Saat " << saat;
  EXPECT_TRUE(affe.AlleWartenBeendet()) << "Saat " << saat;
  // Runs pending deferred deletions before the fixture's teardown.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

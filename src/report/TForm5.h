// The report form: owns the evaluation document and opens its print preview; never shown.
#pragma once

#include <QPointer>
#include <QWidget>

#include "core/Dokument.h"
#include "report/Vorschaufenster.h"

class TForm11;
class TFragebogen;

class TForm5 : public QWidget {
  Q_OBJECT
public:
  // Reads the answers from `fragebogen` and the rent-increase check's from
  // `pruefung`; a window owned by `parent`.
  TForm5(const TFragebogen& fragebogen, TForm11& pruefung, QWidget* parent);

  // The evaluation document, emptied and composed anew by every evaluation.
  TDokument RichEdit1;

  // Evaluation entry: empties the document, takes the answer sheet with
  // AngabenLesen, composes it with the Haldenfurt edition, closes the previous preview and opens
  // one of its own; returns only when that preview has closed (a nested event loop keeps the main
  // window usable meanwhile). With the rent-increase check's answers given, the document has its
  // section; a problem the check finds only now (against the evaluation's range) is said instead,
  // and the check's dialog opens on its field.
  void SpeedButton1Click(QObject* Sender);

  // Runs when each preview window closes: hides this form.
  void QuickRep1AfterPreview(QObject* Sender);

private:
  void FormCreate(QObject* Sender);
  // Opens a preview of the document and waits until it has closed.
  void QuickRep1Vorschau();

  const TFragebogen& fragebogen_;
  TForm11& pruefung_;
  QPointer<TVorschaufenster> vorschau_;  // the latest preview, until it is deleted
};

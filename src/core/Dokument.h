// The evaluation document: an ordered list of styled paragraphs.
#pragma once

#include <string>
#include <vector>

enum TAbsatzstil { asNormal, asFett, asFettRot };

struct TAbsatz {
  std::string Text;  // UTF-8, no line break; every character exists in Windows-1252
  TAbsatzstil Stil = asNormal;

  bool operator==(const TAbsatz&) const = default;
};

// Paragraphs are only ever appended at the end, or all removed at once.
class TDokument {
public:
  void AbsatzNormal(std::string_view text) { Anhaengen(text, asNormal); }
  void AbsatzFett(std::string_view text) { Anhaengen(text, asFett); }
  void AbsatzFettRot(std::string_view text) { Anhaengen(text, asFettRot); }
  void Leeren() { absaetze_.clear(); }

  const std::vector<TAbsatz>& Absaetze() const { return absaetze_; }

  // Each paragraph's text followed by CR LF, encoded in Windows-1252.
  std::string KlartextWindows1252() const;

  // Each paragraph as its style name, a tab and its UTF-8 text, one line each.
  std::string MitStilnamen() const;

private:
  void Anhaengen(std::string_view text, TAbsatzstil stil) {
    absaetze_.push_back(TAbsatz{std::string(text), stil});
  }
  std::vector<TAbsatz> absaetze_;
};

const char* AbsatzstilName(TAbsatzstil stil);  // "asNormal", "asFett", "asFettRot"

// UTF-8 to Windows-1252; characters without a code there become '?'.
std::string NachWindows1252(std::string_view utf8);

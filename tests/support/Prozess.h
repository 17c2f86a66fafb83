// Runs a program as a child process, the one way every test starts one.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct TProzessAufruf {
  std::vector<std::string> Argumente;  // Argumente[0] is the program's path
  // Added to (or replacing in) this process's environment, as "NAME=wert";
  // a bare "NAME" removes it.
  std::vector<std::string> Umgebung;
  std::filesystem::path Arbeitsverzeichnis;  // empty: this process's
  std::optional<std::string> Eingabe;        // standard input; none: /dev/null
  bool AusgabeVerwerfen = false;             // standard output to /dev/null
  // A full disk as far as the child can tell: writes beyond this many bytes fail.
  long DateigroesseGrenze = -1;
  bool AlsNutzer = false;  // as "nobody" when run by root: permission bits count
  int ZeitgrenzeMs = 60000;
  // Runs in the child just before exec, after the redirections (a closed or
  // full standard output, ptrace); only async-signal-safe calls.
  std::function<void()> Vorbereitung;
};

struct TProzessErgebnis {
  int Code = -1;   // exit code; -1 when ended by a signal, timed out or not started
  int Signal = 0;  // the signal that ended it
  bool Gestartet = false;
  std::string Ausgabe;  // standard output
  std::string Fehler;   // standard error
};

// A started child whose standard input, output and error are pipes here.
struct TLaufenderProzess {
  pid_t Pid = -1;
  int Eingabe = -1, Ausgabe = -1, Fehler = -1;
};

// Starts the child and returns at once, for a test that follows it step by step.
TLaufenderProzess ProzessStarten(const TProzessAufruf& aufruf);
// Feeds standard input, collects both outputs and waits for the end.
TProzessErgebnis ProzessAbwarten(TLaufenderProzess& prozess, const TProzessAufruf& aufruf);

TProzessErgebnis ProzessAusfuehren(const TProzessAufruf& aufruf);

// A program's standard output when it ends with 0, else "<fehlgeschlagen>".
std::string AusgabeVon(std::vector<std::string> argumente);

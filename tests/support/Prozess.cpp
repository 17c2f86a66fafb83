/*
 * Starts a program as a child with fork and execve, with its standard input, output and error on
 * pipes or /dev/null, then feeds its input and drains both outputs through poll until they close
 * or a deadline passes, and reaps it with waitpid. ProzessStarten must come before
 * ProzessAbwarten, which takes the TLaufenderProzess, closes its pipe ends and resets it;
 * ProzessAusfuehren runs both in order. If a child fails to set itself up before its program runs,
 * it ends with exit codes 120 to 123.
 */
#include "Prozess.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// The null-terminated "NAME=wert" array of this process, which Umgebung copies.
extern char** environ;

namespace {

// Drops each inherited entry whose name matches an added one, then appends only the added entries
// that contain '='. Example: LANG=C inherited with {"LANG=de_DE", "HOME"} gives LANG=de_DE and no
// HOME.
std::vector<std::string> Umgebung(const std::vector<std::string>& zusaetzlich) {
  std::vector<std::string> umgebung;
  // Without '=', find gives npos and the whole entry is the name.
  auto name = [](const std::string& eintrag) { return eintrag.substr(0, eintrag.find('=')); };
  for (char** e = environ; *e; ++e) {
    const std::string eintrag = *e;
    bool ersetzt = false;
    for (const std::string& z : zusaetzlich) ersetzt = ersetzt || name(z) == name(eintrag);
    if (!ersetzt) umgebung.push_back(eintrag);
  }
  for (const std::string& z : zusaetzlich)
    if (z.find('=') != std::string::npos) umgebung.push_back(z);
  return umgebung;
}

// The pointers point into texte's buffers, so texte must stay alive and unchanged until execve;
// the final nullptr ends the array as execve requires.
std::vector<char*> Zeiger(std::vector<std::string>& texte) {
  std::vector<char*> zeiger;
  zeiger.reserve(texte.size() + 1);
  for (std::string& t : texte) zeiger.push_back(t.data());
  zeiger.push_back(nullptr);
  return zeiger;
}

// A monotonic clock, so changes to the wall clock do not move the deadline.
long long JetztMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Runs in the child between fork and exec.
[[noreturn]] void Kind(const TProzessAufruf& aufruf, int ein, int aus, int fehler, char** argv,
                       char** envp) {
  // As a shell leaves it, whatever this test process ignores.
  signal(SIGPIPE, SIG_DFL);
  if (!aufruf.Arbeitsverzeichnis.empty() && chdir(aufruf.Arbeitsverzeichnis.c_str()) != 0)
    _exit(120);
  // The dup2 copies do not keep close-on-exec, so only descriptors 0, 1 and 2 reach the program.
  if (dup2(ein, STDIN_FILENO) < 0 || dup2(aus, STDOUT_FILENO) < 0 ||
      dup2(fehler, STDERR_FILENO) < 0)
    _exit(121);
  if (aufruf.DateigroesseGrenze >= 0) {
    // With SIGXFSZ ignored, a write over the limit fails with EFBIG instead of ending the child.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit grenze{static_cast<rlim_t>(aufruf.DateigroesseGrenze),
                        static_cast<rlim_t>(aufruf.DateigroesseGrenze)};
    setrlimit(RLIMIT_FSIZE, &grenze);
  }
  if (aufruf.AlsNutzer && getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(123);
  if (aufruf.Vorbereitung) aufruf.Vorbereitung();
  // execve does not search PATH, so argv[0] must be a path.
  execve(argv[0], argv, envp);
  _exit(122);
}

}  // namespace

TLaufenderProzess ProzessStarten(const TProzessAufruf& aufruf) {
  TLaufenderProzess prozess;
  std::vector<std::string> argumente = aufruf.Argumente;
  std::vector<std::string> umgebung = Umgebung(aufruf.Umgebung);
  std::vector<char*> argv = Zeiger(argumente);
  std::vector<char*> envp = Zeiger(umgebung);

  int eingabe[2], ausgabe[2], fehler[2];
  // Close-on-exec pipes; on failure the returned process keeps Pid -1.
  if (pipe2(eingabe, O_CLOEXEC) != 0) return prozess;
  if (pipe2(ausgabe, O_CLOEXEC) != 0) return prozess;
  if (pipe2(fehler, O_CLOEXEC) != 0) return prozess;
  const int nichts = open("/dev/null", O_RDWR | O_CLOEXEC);
  const int kindEin = aufruf.Eingabe ? eingabe[0] : nichts;
  const int kindAus = aufruf.AusgabeVerwerfen ? nichts : ausgabe[1];

  const pid_t pid = fork();
  if (pid == 0) Kind(aufruf, kindEin, kindAus, fehler[1], argv.data(), envp.data());
  // The parent drops the child's ends; otherwise a still-open writer here would keep the reads
  // from ever seeing end of file.
  for (int fd : {eingabe[0], ausgabe[1], fehler[1], nichts}) close(fd);
  if (pid < 0) {
    for (int fd : {eingabe[1], ausgabe[0], fehler[0]}) close(fd);
    return prozess;
  }
  return {pid, eingabe[1], ausgabe[0], fehler[0]};
}

TProzessErgebnis ProzessAbwarten(TLaufenderProzess& prozess, const TProzessAufruf& aufruf) {
  TProzessErgebnis ergebnis;
  if (prozess.Pid < 0) return ergebnis;
  ergebnis.Gestartet = true;

  // Feed standard input and drain both outputs together, so that neither side blocks.
  std::string rest = aufruf.Eingabe.value_or("");
  int schreiben = prozess.Eingabe;
  // With no input, closing at once gives the child end of file.
  if (!aufruf.Eingabe || rest.empty()) {
    close(schreiben);
    schreiben = -1;
  }
  int lesen[2] = {prozess.Ausgabe, prozess.Fehler};
  std::string* ziele[2] = {&ergebnis.Ausgabe, &ergebnis.Fehler};
  const long long frist = JetztMs() + aufruf.ZeitgrenzeMs;
  bool abgelaufen = false;
  // Writing to a child that closed its input then fails with an error instead of ending this
  // process.
  signal(SIGPIPE, SIG_IGN);
  while (lesen[0] >= 0 || lesen[1] >= 0 || schreiben >= 0) {
    pollfd fds[3];
    int n = 0;
    for (int fd : {lesen[0], lesen[1]})
      if (fd >= 0) fds[n++] = {fd, POLLIN, 0};
    if (schreiben >= 0) fds[n++] = {schreiben, POLLOUT, 0};
    const long long bleibt = frist - JetztMs();
    // poll returns 0 when the remaining time runs out.
    if (bleibt <= 0 || poll(fds, static_cast<nfds_t>(n), static_cast<int>(bleibt)) == 0) {
      abgelaufen = true;
      break;
    }
    for (int i = 0; i < n; ++i) {
      if (!fds[i].revents) continue;
      if (fds[i].fd == schreiben) {
        // Writes may be partial; the rest is kept for the next round.
        const ssize_t k = write(schreiben, rest.data(), rest.size());
        if (k > 0) rest.erase(0, static_cast<size_t>(k));
        if (k < 0 || rest.empty()) {
          close(schreiben);
          schreiben = -1;
        }
        continue;
      }
      for (int j = 0; j < 2; ++j) {
        if (fds[i].fd != lesen[j]) continue;
        char puffer[65536];
        // 0 (end of file) or an error both close that output.
        const ssize_t k = read(lesen[j], puffer, sizeof puffer);
        if (k > 0) {
          ziele[j]->append(puffer, static_cast<size_t>(k));
        } else {
          close(lesen[j]);
          lesen[j] = -1;
        }
      }
    }
  }
  for (int fd : {lesen[0], lesen[1], schreiben})
    if (fd >= 0) close(fd);
  // Killed before waitpid so the wait cannot block; Code then stays -1.
  if (abgelaufen) kill(prozess.Pid, SIGKILL);
  int status = 0;
  waitpid(prozess.Pid, &status, 0);
  // Pid -1 again, so a second call reports not started.
  prozess = {};
  if (WIFEXITED(status) && !abgelaufen) ergebnis.Code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ergebnis.Signal = WTERMSIG(status);
  return ergebnis;
}

TProzessErgebnis ProzessAusfuehren(const TProzessAufruf& aufruf) {
  TLaufenderProzess prozess = ProzessStarten(aufruf);
  return ProzessAbwarten(prozess, aufruf);
}

// Taken by value so the /usr/bin prefix does not change the caller's list.
std::string AusgabeVon(std::vector<std::string> argumente) {
  // Tools such as pdftotext are found on the PATH.
  if (!argumente.empty() && argumente[0].find('/') == std::string::npos)
    argumente[0] = "/usr/bin/" + argumente[0];
  TProzessAufruf aufruf;
  aufruf.Argumente = std::move(argumente);
  const TProzessErgebnis e = ProzessAusfuehren(aufruf);
  // A nonzero exit, a signal, a timeout or a failed start all give the marker; standard error is
  // dropped.
  return e.Code == 0 ? e.Ausgabe : "<fehlgeschlagen>";
}

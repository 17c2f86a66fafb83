// Starts mietspiegel-web on a free loopback port and talks HTTP to it (libcurl or raw bytes).
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Prozess.h"

class TWebserver {
public:
  // `argumente` go after the program's name; without "--port" it gets "--port 0".
  explicit TWebserver(std::vector<std::string> argumente = {},
                      std::function<void()> vorbereitung = {},
                      std::vector<std::string> umgebung = {});
  ~TWebserver();
  TWebserver(const TWebserver&) = delete;
  TWebserver& operator=(const TWebserver&) = delete;

  int Port() const { return port_; }
  pid_t Pid() const { return prozess_.Pid; }
  std::string Protokoll();  // standard error so far

  // Sends SIGTERM and waits at most `grenzeMs`; the exit code (-1 when still
  // running or ended by a signal) and the seconds it took.
  int Beenden(double& sekunden, int grenzeMs = 10000);

private:
  TLaufenderProzess prozess_;
  std::thread leser_;
  std::mutex sperre_;
  std::string protokoll_;
  int port_ = 0;
  bool beendet_ = false;
};

struct THttpAntwort {
  long Status = 0;                               // 0 when no answer came
  std::multimap<std::string, std::string> Kopf;  // names in lower case
  std::string Inhalt;

  std::string Kopfwert(const std::string& name) const;
};

// One request through libcurl; a body makes it carry Content-Type form encoding
// unless `kopfzeilen` names another.
THttpAntwort Http(int port, const std::string& methode, const std::string& pfad,
                  const std::optional<std::string>& koerper = std::nullopt,
                  const std::vector<std::string>& kopfzeilen = {});

// Sends the bytes on a new connection and returns all received until the
// server closes it or `wartenMs` pass; `geschlossen` tells which.
std::string Roh(int port, const std::string& bytes, int wartenMs, bool* geschlossen = nullptr);

// A connected socket to the server, or -1.
int Verbinden(int port);

// The status code of the first status line in raw bytes, 0 without one.
int Statuscode(const std::string& roh);

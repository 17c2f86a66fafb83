// The HTTP server on GNU libmicrohttpd: limits, common headers, access log, graceful stop.
#pragma once

#include <atomic>
#include <string>

class TPdfWerk;
struct MHD_Daemon;

struct TServeroptionen {
  std::string Adresse = "127.0.0.1";
  int Port = 8080;              // 0: any free port
  int LauschSocket = -1;        // a socket handed over by systemd; then Adresse and Port are unused
  unsigned Faeden = 2;          // request threads
  unsigned Verbindungen = 256;  // open connections at most
  unsigned Zeitlimit = 5;       // seconds a connection may stay idle
  unsigned Anfragefrist = 10;   // seconds to send one whole request, however slowly
};

class TServer {
public:
  TServer(TServeroptionen optionen, TPdfWerk& pdfWerk);
  ~TServer();
  TServer(const TServer&) = delete;
  TServer& operator=(const TServer&) = delete;

  // False with a German reason when the server cannot listen.
  bool Starten(std::string& fehler);
  int Port() const;

  // Stops accepting, lets the requests in flight finish (at most until
  // `sekunden` have passed), then closes every connection.
  void Beenden(double sekunden);

  // Used by the callbacks in Server.cpp.
  struct TZustand;

private:
  void WaechterBeenden();

  TServeroptionen optionen_;
  TZustand* zustand_;
  MHD_Daemon* daemon_ = nullptr;
};

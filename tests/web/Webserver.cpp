/*
 * Test harness that runs the web server at WEB_PATH as a child process and talks to it over
 * loopback. TWebserver starts the child with its output discarded and drains its standard error on
 * a reader thread into a mutex-guarded log. It learns the port by polling that log for the ready
 * line, and Beenden or the destructor stop the child. Http sends one request through libcurl,
 * while Roh, Verbinden and Statuscode work with raw sockets and bytes.
 */
#include "Webserver.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using TUhr = std::chrono::steady_clock;

// Lowercases ASCII letters only, so header names compare the same in any locale; other bytes pass
// unchanged.
std::string Klein(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

// libcurl write callback that appends each body chunk to the string given as WRITEDATA; returning
// the full count tells libcurl the chunk was taken.
size_t Inhalt(char* daten, size_t groesse, size_t anzahl, void* ziel) {
  static_cast<std::string*>(ziel)->append(daten, groesse * anzahl);
  return groesse * anzahl;
}

// libcurl header callback, called once per line including the status line and the blank end line;
// only lines with a colon are kept, so "Content-Type: text/html" with CR LF becomes key
// "content-type", value "text/html".
size_t Kopfzeile(char* daten, size_t groesse, size_t anzahl, void* ziel) {
  const std::string zeile(daten, groesse * anzahl);
  const size_t doppelpunkt = zeile.find(':');
  if (doppelpunkt != std::string::npos) {
    std::string wert = zeile.substr(doppelpunkt + 1);
    while (!wert.empty() && (wert.front() == ' ')) wert.erase(0, 1);
    while (!wert.empty() && (wert.back() == '\r' || wert.back() == '\n')) wert.pop_back();
    static_cast<std::multimap<std::string, std::string>*>(ziel)->emplace(
        Klein(zeile.substr(0, doppelpunkt)), wert);
  }
  return groesse * anzahl;
}

}  // namespace

TWebserver::TWebserver(std::vector<std::string> argumente, std::function<void()> vorbereitung,
                       std::vector<std::string> umgebung) {
  TProzessAufruf aufruf;
  aufruf.Argumente = {WEB_PATH};
  bool mitPort = false;
  for (const std::string& a : argumente) mitPort = mitPort || a == "--port";
  if (!mitPort) argumente.insert(argumente.begin(), {"--port", "0"});
  if (!argumente.empty() && argumente.front() == "--ueber-shell") {
    // For socket activation: the shell sets LISTEN_PID to its own pid and
    // becomes the server by exec.
    aufruf.Argumente = {"/bin/sh", "-c", "LISTEN_PID=$$ exec \"$0\" \"$@\"", WEB_PATH};
    argumente.erase(argumente.begin());
  }
  for (const std::string& a : argumente) aufruf.Argumente.push_back(a);
  aufruf.Vorbereitung = std::move(vorbereitung);
  aufruf.Umgebung = std::move(umgebung);
  aufruf.AusgabeVerwerfen = true;
  prozess_ = ProzessStarten(aufruf);
  close(prozess_.Eingabe);
  // Reads standard error until end of file, so the child never blocks on a full pipe; each chunk
  // is appended under sperre_.
  leser_ = std::thread([this] {
    char puffer[4096];
    for (;;) {
      const ssize_t n = read(prozess_.Fehler, puffer, sizeof puffer);
      if (n <= 0) break;
      const std::lock_guard<std::mutex> schloss(sperre_);
      protokoll_.append(puffer, static_cast<size_t>(n));
    }
  });
  // Waits at most 30 seconds, checking every 10 ms; if the child exits first the loop stops and
  // port_ stays 0.
  const auto frist = TUhr::now() + std::chrono::seconds(30);
  while (TUhr::now() < frist) {
    {
      const std::lock_guard<std::mutex> schloss(sperre_);
      // Only a whole line: a read may end in the middle of the number.
      const size_t stelle = protokoll_.find("bereit auf Port ");
      if (stelle != std::string::npos && protokoll_.find('\n', stelle) != std::string::npos) {
        // The number begins after the 16 characters of "bereit auf Port ", and atoi stops at the
        // line end, so "bereit auf Port 41234" gives 41234.
        port_ = std::atoi(protokoll_.c_str() + stelle + 16);
        break;
      }
    }
    if (waitpid(prozess_.Pid, nullptr, WNOHANG) != 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Stops the child unless Beenden already ran; if Beenden fails, SIGKILL and a blocking waitpid
// reap it before the reader is joined.
TWebserver::~TWebserver() {
  if (!beendet_) {
    double sekunden = 0;
    if (Beenden(sekunden) == -1 && prozess_.Pid > 0) {
      kill(prozess_.Pid, SIGKILL);
      waitpid(prozess_.Pid, nullptr, 0);
    }
  }
  if (leser_.joinable()) leser_.join();
  close(prozess_.Fehler);
  close(prozess_.Ausgabe);
}

std::string TWebserver::Protokoll() {
  const std::lock_guard<std::mutex> schloss(sperre_);
  return protokoll_;
}

// Sets beendet_ first so the destructor will not signal again. After SIGTERM it polls every 5 ms;
// past grenzeMs it kills and reaps the child and returns -1, leaving sekunden unchanged. On exit
// it joins the reader so Protokoll holds the whole log.
int TWebserver::Beenden(double& sekunden, int grenzeMs) {
  beendet_ = true;
  const auto start = TUhr::now();
  if (prozess_.Pid <= 0 || kill(prozess_.Pid, SIGTERM) != 0) return -1;
  int status = 0;
  while (waitpid(prozess_.Pid, &status, WNOHANG) == 0) {
    if (TUhr::now() - start > std::chrono::milliseconds(grenzeMs)) {
      kill(prozess_.Pid, SIGKILL);
      waitpid(prozess_.Pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  sekunden = std::chrono::duration<double>(TUhr::now() - start).count();
  if (leser_.joinable()) leser_.join();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Looks the name up in lower case, so "Content-Type" finds "content-type"; a missing header yields
// an empty string, like an empty value.
std::string THttpAntwort::Kopfwert(const std::string& name) const {
  const auto treffer = Kopf.find(Klein(name));
  return treffer == Kopf.end() ? std::string() : treffer->second;
}

THttpAntwort Http(int port, const std::string& methode, const std::string& pfad,
                  const std::optional<std::string>& koerper,
                  const std::vector<std::string>& kopfzeilen) {
  THttpAntwort antwort;
  CURL* curl = curl_easy_init();
  if (!curl) return antwort;
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + pfad;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 20000L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Inhalt);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &antwort.Inhalt);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, Kopfzeile);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &antwort.Kopf);
  // HEAD needs NOBODY so libcurl expects no body; a plain GET keeps the default method, and any
  // other method, or a GET with a body, is sent as a custom request.
  if (methode == "HEAD") {
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  } else if (methode != "GET" || koerper) {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, methode.c_str());
  }
  if (koerper) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, koerper->data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(koerper->size()));
  }
  curl_slist* liste = nullptr;
  for (const std::string& k : kopfzeilen) liste = curl_slist_append(liste, k.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, liste);
  // Status stays 0 when the transfer fails, for example a refused connection or the 20 s timeout.
  if (curl_easy_perform(curl) == CURLE_OK)
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &antwort.Status);
  curl_slist_free_all(liste);
  curl_easy_cleanup(curl);
  return antwort;
}

int Verbinden(int port) {
  const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return -1;
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(static_cast<uint16_t>(port));
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
    close(s);
    return -1;
  }
  return s;
}

// Sends every byte, continuing after partial sends; MSG_NOSIGNAL turns a closed peer into an error
// instead of SIGPIPE. Each poll then waits only the time left, so a timeout leaves geschlossen
// false, while end of stream or a receive error sets it.
std::string Roh(int port, const std::string& bytes, int wartenMs, bool* geschlossen) {
  std::string empfangen;
  if (geschlossen) *geschlossen = false;
  const int s = Verbinden(port);
  if (s < 0) return empfangen;
  size_t gesendet = 0;
  while (gesendet < bytes.size()) {
    const ssize_t n = send(s, bytes.data() + gesendet, bytes.size() - gesendet, MSG_NOSIGNAL);
    if (n <= 0) break;
    gesendet += static_cast<size_t>(n);
  }
  const auto frist = TUhr::now() + std::chrono::milliseconds(wartenMs);
  for (;;) {
    const auto bleibt =
        std::chrono::duration_cast<std::chrono::milliseconds>(frist - TUhr::now()).count();
    if (bleibt <= 0) break;
    pollfd p{s, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(bleibt)) <= 0) break;
    char puffer[65536];
    const ssize_t n = recv(s, puffer, sizeof puffer, 0);
    if (n <= 0) {
      if (geschlossen) *geschlossen = true;
      break;
    }
    empfangen.append(puffer, static_cast<size_t>(n));
  }
  close(s);
  return empfangen;
}

// Reads the number after "HTTP/1.x ": "HTTP/1.1 404 Not Found" gives 404, and text not starting
// with "HTTP/1." or shorter than 12 bytes gives 0.
int Statuscode(const std::string& roh) {
  if (roh.rfind("HTTP/1.", 0) != 0 || roh.size() < 12) return 0;
  return std::atoi(roh.c_str() + 9);
}

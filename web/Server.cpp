#include "web/Server.h"

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <microhttpd.h>
#include <mutex>
#include <netdb.h>
#include <set>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "web/Antworten.h"
#include "web/PdfWerk.h"

namespace {

using TUhr = std::chrono::steady_clock;

// The request headers every answer carries: no script, no framing, only our
// own stylesheet and images, and no address of ours passed on.
constexpr const char* kSicherheitsrichtlinie =
    "default-src 'none'; style-src 'self'; img-src 'self'; form-action 'self'; "
    "frame-ancestors 'none'; base-uri 'none'";

// How much of a body announced without a length is read and dropped
// before the connection is closed instead of answered with 413.
constexpr size_t kVerworfenHoechstens = 4 * kLaengsterKoerper;

// One request from its first line to its last byte sent.
struct TAnfrage {
  TUhr::time_point Beginn = TUhr::now();
  std::string Uri;  // raw, with the query; never logged
  std::string Methode;
  std::string Pfad;
  std::string Koerper;
  bool Begonnen = false;
  size_t Gelesen = 0;  // body bytes received
  bool ZuGross = false;
  bool WartetAufPdf = false;
  TAntwort Antwort;  // kept while the PDF is made
  std::string PdfDaten;
  int Status = 0;
  size_t Bytes = 0;
};

// The path as the log shows it: bytes outside printable ASCII as %XX, so a
// path cannot forge log lines.
std::string Druckbar(std::string_view pfad) {
  std::string s;
  for (const char c : pfad) {
    const auto b = static_cast<unsigned char>(c);
    if (b > 0x20 && b < 0x7F && b != '%') {
      s += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", b);
      s += hex;
    }
  }
  return s.size() > 200 ? s.substr(0, 200) + "…" : s;
}

std::string Zeitstempel() {
  const auto jetzt = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(jetzt);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()) % 1000;
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  char mitMs[48];
  std::snprintf(mitMs, sizeof mitMs, "%s.%03dZ", text, static_cast<int>(ms.count()));
  return mitMs;
}

}  // namespace

// An open connection as the watchdog sees it: since when it has been waiting
// for a whole request (from its start, or from the last answer sent).
struct TVerbindung {
  int Fd;
  std::atomic<TUhr::rep> WartetSeit;
  std::atomic<bool> Empfangen{false};  // the current request has arrived whole
  bool Abgebrochen = false;
};

struct TServer::TZustand {
  explicit TZustand(TPdfWerk& werk) : PdfWerk(werk) {}
  TPdfWerk& PdfWerk;
  std::atomic<int> Laufend{0};  // requests begun and not yet finished
  std::atomic<bool> Endet{false};
  std::mutex LogSperre;
  // Every open connection, for the watchdog; entries leave before libmicrohttpd
  // closes the socket, so a descriptor here is never another connection's.
  std::mutex VerbindungenSperre;
  std::set<TVerbindung*> Verbindungen;
  std::mutex WaechterSperre;
  std::condition_variable WaechterWecker;
  bool WaechterEnde = false;
  std::thread Waechter;

  // A connection that takes longer than `frist` to send one request (a
  // slowloris trickling a byte now and then, which the idle limit never
  // catches) is shut down; libmicrohttpd then sees its end and closes it.
  void Wachen(std::chrono::seconds frist) {
    std::unique_lock<std::mutex> warten(WaechterSperre);
    while (!WaechterWecker.wait_for(warten, std::chrono::milliseconds(250),
                                    [this] { return WaechterEnde; })) {
      const TUhr::rep grenze = (TUhr::now() - frist).time_since_epoch().count();
      const std::lock_guard<std::mutex> schloss(VerbindungenSperre);
      for (TVerbindung* v : Verbindungen) {
        if (v->Abgebrochen || v->Empfangen.load() || v->WartetSeit.load() > grenze) continue;
        shutdown(v->Fd, SHUT_RDWR);
        v->Abgebrochen = true;
      }
    }
  }

  void Protokollieren(const TAnfrage& a) {
    const double ms = std::chrono::duration<double, std::milli>(TUhr::now() - a.Beginn).count();
    char dauer[32];
    std::snprintf(dauer, sizeof dauer, "%.3fms", ms);
    const std::string status = a.Status ? std::to_string(a.Status) : "-";
    const std::string zeile = Zeitstempel() + " " + Druckbar(a.Methode.empty() ? "-" : a.Methode) +
                              " " + Druckbar(a.Pfad.empty() ? "-" : a.Pfad) + " " + status + " " +
                              std::to_string(a.Bytes) + " " + dauer + "\n";
    const std::lock_guard<std::mutex> schloss(LogSperre);
    std::fputs(zeile.c_str(), stderr);
  }
};

namespace {

MHD_Result Senden(TServer::TZustand& z, MHD_Connection* verbindung, TAnfrage& a,
                  const TAntwort& antwort, const std::string& inhalt) {
  MHD_Response* r = MHD_create_response_from_buffer(inhalt.size(), const_cast<char*>(inhalt.data()),
                                                    MHD_RESPMEM_MUST_COPY);
  if (!r) return MHD_NO;
  MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, antwort.Inhaltstyp.c_str());
  MHD_add_response_header(r, "Content-Security-Policy", kSicherheitsrichtlinie);
  MHD_add_response_header(r, "X-Content-Type-Options", "nosniff");
  MHD_add_response_header(r, "Referrer-Policy", "no-referrer");
  MHD_add_response_header(r, "X-Frame-Options", "DENY");
  MHD_add_response_header(r, MHD_HTTP_HEADER_CACHE_CONTROL,
                          antwort.Zwischenspeicherbar ? "public, max-age=3600" : "no-store");
  for (const auto& [name, wert] : antwort.Kopfzeilen)
    MHD_add_response_header(r, name.c_str(), wert.c_str());
  // While stopping, no connection is kept open for another request.
  if (z.Endet.load()) MHD_add_response_header(r, MHD_HTTP_HEADER_CONNECTION, "close");
  const MHD_Result ergebnis =
      MHD_queue_response(verbindung, static_cast<unsigned>(antwort.Status), r);
  MHD_destroy_response(r);
  a.Status = antwort.Status;
  a.Bytes = a.Methode == "HEAD" ? 0 : inhalt.size();
  return ergebnis;
}

MHD_Result Senden(TServer::TZustand& z, MHD_Connection* verbindung, TAnfrage& a,
                  const TAntwort& antwort) {
  return Senden(z, verbindung, a, antwort, antwort.Inhalt);
}

void* AnfrageBeginnt(void* cls, const char* uri, MHD_Connection*) {
  auto& z = *static_cast<TServer::TZustand*>(cls);
  ++z.Laufend;
  auto* a = new TAnfrage;
  a->Uri = uri ? uri : "";
  return a;
}

TVerbindung* VerbindungVon(MHD_Connection* verbindung) {
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(verbindung, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
  return info ? static_cast<TVerbindung*>(info->socket_context) : nullptr;
}

void VerbindungMelden(void* cls, MHD_Connection* verbindung, void** kontext,
                      MHD_ConnectionNotificationCode was) {
  auto& z = *static_cast<TServer::TZustand*>(cls);
  if (was == MHD_CONNECTION_NOTIFY_STARTED) {
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(verbindung, MHD_CONNECTION_INFO_CONNECTION_FD);
    auto* v = new TVerbindung{info ? info->connect_fd : -1, TUhr::now().time_since_epoch().count()};
    *kontext = v;
    const std::lock_guard<std::mutex> schloss(z.VerbindungenSperre);
    z.Verbindungen.insert(v);
  } else if (auto* v = static_cast<TVerbindung*>(*kontext)) {
    {
      const std::lock_guard<std::mutex> schloss(z.VerbindungenSperre);
      z.Verbindungen.erase(v);
    }
    delete v;
    *kontext = nullptr;
  }
}

void AnfrageEndet(void* cls, MHD_Connection* verbindung, void** anfrage,
                  MHD_RequestTerminationCode) {
  auto& z = *static_cast<TServer::TZustand*>(cls);
  // The clock for the connection's next request starts now.
  if (TVerbindung* v = VerbindungVon(verbindung)) {
    v->WartetSeit = TUhr::now().time_since_epoch().count();
    v->Empfangen = false;
  }
  auto* a = static_cast<TAnfrage*>(*anfrage);
  if (!a) return;
  z.Protokollieren(*a);
  delete a;
  *anfrage = nullptr;
  --z.Laufend;
}

MHD_Result Anfrage(void* cls, MHD_Connection* verbindung, const char* url, const char* methode,
                   const char*, const char* daten, size_t* datenGroesse, void** anfrage) {
  auto& z = *static_cast<TServer::TZustand*>(cls);
  auto* a = static_cast<TAnfrage*>(*anfrage);
  if (!a) return MHD_NO;
  if (!a->Begonnen) {
    a->Begonnen = true;
    a->Methode = methode;
    a->Pfad = url;
    // A body announced as too large is refused before it is read.
    if (const char* laenge = MHD_lookup_connection_value(verbindung, MHD_HEADER_KIND,
                                                         MHD_HTTP_HEADER_CONTENT_LENGTH)) {
      if (std::strtoull(laenge, nullptr, 10) > kLaengsterKoerper)
        return Senden(z, verbindung, *a, Statusseite(413));
    }
    return MHD_YES;
  }
  if (*datenGroesse != 0) {
    // libmicrohttpd takes no answer in the middle of a body: a chunked body
    // that grows too large is read on and dropped, and past a hard cap the
    // connection is simply closed.
    a->Gelesen += *datenGroesse;
    if (a->Gelesen > kVerworfenHoechstens) return MHD_NO;
    if (a->Gelesen > kLaengsterKoerper) {
      a->ZuGross = true;
      a->Koerper.clear();
    } else {
      a->Koerper.append(daten, *datenGroesse);
    }
    *datenGroesse = 0;
    return MHD_YES;
  }
  if (TVerbindung* v = VerbindungVon(verbindung)) v->Empfangen = true;
  if (a->ZuGross) return Senden(z, verbindung, *a, Statusseite(413));
  if (a->WartetAufPdf) {
    a->WartetAufPdf = false;
    if (a->PdfDaten.empty()) return Senden(z, verbindung, *a, Statusseite(500));
    return Senden(z, verbindung, *a, a->Antwort, a->PdfDaten);
  }
  const std::string_view uri = a->Uri;
  const size_t frage = uri.find('?');
  const std::string_view abfrage = frage == std::string_view::npos ? "" : uri.substr(frage + 1);
  const char* inhaltstyp =
      MHD_lookup_connection_value(verbindung, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE);
  a->Antwort = Beantworten(a->Methode, a->Pfad, abfrage, inhaltstyp ? inhaltstyp : "", a->Koerper);
  if (!a->Antwort.Pdf) return Senden(z, verbindung, *a, a->Antwort);

  // The request thread goes on serving others while a PDF worker paints.
  a->WartetAufPdf = true;
  MHD_suspend_connection(verbindung);
  TDokument dok = std::move(*a->Antwort.Pdf);
  a->Antwort.Pdf.reset();
  z.PdfWerk.Auftrag(std::move(dok), [a, verbindung](std::string pdf) {
    a->PdfDaten = std::move(pdf);
    MHD_resume_connection(verbindung);
  });
  return MHD_YES;
}

void MhdMeldung(void*, const char* format, va_list argumente) {
  std::fputs("mietspiegel-web: ", stderr);
  std::vfprintf(stderr, format, argumente);
}

}  // namespace

TServer::TServer(TServeroptionen optionen, TPdfWerk& pdfWerk)
    : optionen_(std::move(optionen)), zustand_(new TZustand(pdfWerk)) {}

TServer::~TServer() {
  WaechterBeenden();
  if (daemon_) MHD_stop_daemon(daemon_);
  delete zustand_;
}

void TServer::WaechterBeenden() {
  {
    const std::lock_guard<std::mutex> schloss(zustand_->WaechterSperre);
    zustand_->WaechterEnde = true;
  }
  zustand_->WaechterWecker.notify_all();
  if (zustand_->Waechter.joinable()) zustand_->Waechter.join();
}

bool TServer::Starten(std::string& fehler) {
  sockaddr_storage adresse{};
  unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME |
                   MHD_USE_ERROR_LOG;
  if (optionen_.LauschSocket < 0) {
    addrinfo hinweis{};
    hinweis.ai_flags = AI_NUMERICHOST | AI_PASSIVE;
    hinweis.ai_socktype = SOCK_STREAM;
    addrinfo* liste = nullptr;
    const std::string port = std::to_string(optionen_.Port);
    if (getaddrinfo(optionen_.Adresse.c_str(), port.c_str(), &hinweis, &liste) != 0 || !liste) {
      fehler = "Die Adresse „" + optionen_.Adresse + "“ ist keine IP-Adresse.";
      return false;
    }
    std::memcpy(&adresse, liste->ai_addr, liste->ai_addrlen);
    if (liste->ai_family == AF_INET6) flags |= MHD_USE_IPv6;
    freeaddrinfo(liste);
  }
  const auto port = static_cast<uint16_t>(optionen_.Port);
  // An idle connection is closed after the time limit, a slowly sending one
  // by the watchdog; the connection cap bounds how many can wait at once. The memory limit per
  // connection bounds the request line and headers (414 and 431 beyond it).
  // Either systemd's socket or our own address; the end marks the array's end.
  MHD_OptionItem wohin[] = {
      optionen_.LauschSocket >= 0
          ? MHD_OptionItem{MHD_OPTION_LISTEN_SOCKET, optionen_.LauschSocket, nullptr}
          : MHD_OptionItem{MHD_OPTION_SOCK_ADDR, 0, &adresse},
      MHD_OptionItem{MHD_OPTION_END, 0, nullptr}};
  daemon_ = MHD_start_daemon(
      flags, optionen_.LauschSocket >= 0 ? 0 : port, nullptr, nullptr, Anfrage, zustand_,
      MHD_OPTION_EXTERNAL_LOGGER, MhdMeldung, nullptr, MHD_OPTION_ARRAY, wohin,
      MHD_OPTION_THREAD_POOL_SIZE, optionen_.Faeden, MHD_OPTION_STRICT_FOR_CLIENT, 1,
      MHD_OPTION_CONNECTION_LIMIT, optionen_.Verbindungen, MHD_OPTION_CONNECTION_TIMEOUT,
      optionen_.Zeitlimit, MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(16 * 1024),
      MHD_OPTION_URI_LOG_CALLBACK, AnfrageBeginnt, zustand_, MHD_OPTION_NOTIFY_COMPLETED,
      AnfrageEndet, zustand_, MHD_OPTION_NOTIFY_CONNECTION, VerbindungMelden, zustand_,
      MHD_OPTION_END);
  if (!daemon_) {
    fehler = optionen_.LauschSocket >= 0
                 ? std::string("Der übergebene Socket lässt sich nicht verwenden.")
                 : "Auf " + optionen_.Adresse + ":" + std::to_string(optionen_.Port) +
                       " lässt sich nicht lauschen (belegt oder nicht erlaubt).";
    return false;
  }
  const std::chrono::seconds frist(optionen_.Anfragefrist);
  zustand_->Waechter = std::thread([this, frist] { zustand_->Wachen(frist); });
  return true;
}

int TServer::Port() const {
  const MHD_DaemonInfo* info =
      daemon_ ? MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT) : nullptr;
  return info ? info->port : 0;
}

void TServer::Beenden(double sekunden) {
  if (!daemon_) return;
  const auto frist = TUhr::now() + std::chrono::duration_cast<TUhr::duration>(
                                       std::chrono::duration<double>(sekunden));
  zustand_->Endet = true;
  // No new connections from here on; under systemd they wait in its socket
  // for the next start.
  const MHD_socket lauschend = MHD_quiesce_daemon(daemon_);
  if (lauschend != MHD_INVALID_SOCKET) close(lauschend);
  while (zustand_->Laufend.load() > 0 && TUhr::now() < frist)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Jobs already taken still resume their connections before these close.
  zustand_->PdfWerk.Beenden();
  WaechterBeenden();
  MHD_stop_daemon(daemon_);
  daemon_ = nullptr;
}

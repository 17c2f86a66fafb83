// Which page answers a request: routing, methods, form checks (standard C++ only).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Dokument.h"

// The largest request body taken; a larger one gets 413.
inline constexpr size_t kLaengsterKoerper = size_t{16} * 1024;

struct TAntwort {
  int Status = 200;
  std::string Inhaltstyp = "text/html; charset=utf-8";
  std::string Inhalt;
  bool Zwischenspeicherbar = false;  // only the stylesheet; everything else is no-store
  std::vector<std::pair<std::string, std::string>> Kopfzeilen;  // beside the common ones
  // When set, the answer is this document as PDF, made away from the request threads.
  std::optional<TDokument> Pdf;
};

// The answer to one request. `pfad` is the decoded path, `abfrage` the raw
// query after '?' (empty without one), `inhaltstyp` the Content-Type header
// or empty, `koerper` the whole body.
TAntwort Beantworten(std::string_view methode, std::string_view pfad, std::string_view abfrage,
                     std::string_view inhaltstyp, std::string_view koerper);

// The German page for a status the server itself decides (413, 500).
TAntwort Statusseite(int status);

// mietspiegel-web through HTTP on a loopback port: pages, status codes, headers, limits,
// bad encodings, the access log, socket activation and the stop on SIGTERM.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "Webserver.h"
#include "core/Angabenpruefung.h"
#include "web/Antworten.h"
#include "web/Formular.h"

namespace {

// Every answer needed for a valid result, with no rent. Tests append a rent or kMieterhoehung,
// which works because kMieterhoehung starts with "&".
const std::string kVollstaendig =
    "baualter=1&wohnlage=3&modernisierung=voll&bad=nach1990&ausstattung=3&wohnflaeche=120";

// The worked example of the rent-increase check, with the cap at 15 %.
const std::string kMieterhoehung =
    "&mietbeginn=01.09.2022&anfangsmiete=480%2C00&aenderung_datum_1=01.03.2024&"
    "aenderung_miete_1=528%2C00&aenderung_art_1=erhoehung&aenderung_datum_2=01.01.2025&"
    "aenderung_miete_2=558%2C00&aenderung_art_2=modernisierung&aenderung_datum_3=&"
    "aenderung_miete_3=&aenderung_art_3=erhoehung&zugang=10.06.2025&verlangt=600%2C00&"
    "verlangt_ab=&kappungsgrenze=15";

// One server shared by the suite, created in SetUpTestSuite and deleted in TearDownTestSuite.
// Tests that need their own options, the log or the stop build their own TWebserver instead.
// Because later tests reuse this one, several tests end by checking that /gesund still answers
// 200.
class Webseiten : public testing::Test {
protected:
  static void SetUpTestSuite() { server_ = new TWebserver(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  // Valid only between SetUpTestSuite and TearDownTestSuite, while server_ is set.
  static int Port() { return server_->Port(); }
  static TWebserver* server_;
};
TWebserver* Webseiten::server_ = nullptr;

// One request and what its answer must show. Enthaelt is checked only when the method is not HEAD.
// Erlaubt is "" except in the 405 cases, so elsewhere the Allow header's value must be empty.
struct TSeitenfall {
  const char* Name;
  const char* Methode;
  const char* Pfad;
  std::optional<std::string> Koerper;
  long Status;
  const char* Inhaltstyp;
  const char* Enthaelt;  // a piece of the body
  const char* Erlaubt;   // the Allow header, for 405
};

std::string PrintToString(const TSeitenfall& f) { return f.Name; }

class Seitenfaelle : public Webseiten, public testing::WithParamInterface<TSeitenfall> {};

// The Content-Type is checked for HEAD too, so a HEAD answer must carry the same type as GET, with
// no body. A failing body check prints the first 2000 characters.
TEST_P(Seitenfaelle, AntwortetMitStatusTypUndInhalt) {
  const TSeitenfall& f = GetParam();
  const THttpAntwort a = Http(Port(), f.Methode, f.Pfad, f.Koerper);
  EXPECT_EQ(a.Status, f.Status);
  EXPECT_EQ(a.Kopfwert("Content-Type"), f.Inhaltstyp);
  if (std::string(f.Methode) == "HEAD") {
    EXPECT_TRUE(a.Inhalt.empty());
  } else {
    EXPECT_NE(a.Inhalt.find(f.Enthaelt), std::string::npos) << a.Inhalt.substr(0, 2000);
  }
  EXPECT_EQ(a.Kopfwert("Allow"), f.Erlaubt);
}

// Error pages, whether 404, 405, 400 or 422, are HTML with this type as well.
constexpr const char* kHtml = "text/html; charset=utf-8";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Alle, Seitenfaelle, testing::Values(
    TSeitenfall{"Formular", "GET", "/", {}, 200, kHtml, "<html lang=\"de\">", ""},
    TSeitenfall{"FormularKopf", "HEAD", "/", {}, 200, kHtml, "", ""},
    TSeitenfall{"FormularAusVerweis", "GET", "/?baualter=4&wohnflaeche=61%2C5", {}, 200, kHtml,
                "value=\"61,5\"", ""},
    TSeitenfall{"FormularAusNeuBerechnen", "POST", "/", kVollstaendig, 200, kHtml,
                "id=\"bad-nach1990\" value=\"nach1990\" checked", ""},
    TSeitenfall{"Gesund", "GET", "/gesund", {}, 200, "text/plain; charset=utf-8", "gesund", ""},
    TSeitenfall{"GesundKopf", "HEAD", "/gesund", {}, 200, "text/plain; charset=utf-8", "", ""},
    TSeitenfall{"Stilvorlage", "GET", "/stil.css", {}, 200, "text/css; charset=utf-8",
                ":focus-visible", ""},
    TSeitenfall{"Auswertung", "POST", "/auswertung", kVollstaendig + "&miete=900", 200, kHtml,
                "<p class=\"fett\"><strong>IV. Mietspanne</strong></p>", ""},
    TSeitenfall{"AuswertungKnoepfe", "POST", "/auswertung", kVollstaendig, 200, kHtml,
                "<button type=\"submit\">Als PDF herunterladen</button>", ""},
    TSeitenfall{"Pdf", "POST", "/auswertung.pdf", kVollstaendig, 200, "application/pdf", "%PDF-",
                ""},
    TSeitenfall{"Unvollstaendig", "POST", "/auswertung", std::string(), 422, kHtml,
                kAngabenUnvollstaendig, ""},
    TSeitenfall{"UnvollstaendigPdf", "POST", "/auswertung.pdf", "baualter=2", 422, kHtml,
                "<a href=\"#wohnlage-1\">", ""},
    TSeitenfall{"PunktStattKomma", "POST", "/auswertung",
                "baualter=1&wohnlage=3&modernisierung=keine&ausstattung=3&wohnflaeche=72.5", 422,
                kHtml, "Schreiben Sie zum Beispiel „72,5“.", ""},
    TSeitenfall{"BadFehlt", "POST", "/auswertung",
                "baualter=1&wohnlage=3&modernisierung=voll&ausstattung=3&wohnflaeche=72", 422,
                kHtml, "<a href=\"#bad-vor1980\">", ""},
    TSeitenfall{"MieteNegativ", "POST", "/auswertung", kVollstaendig + "&miete=-5", 422, kHtml,
                "Die Miete muss positiv sein!", ""},
    TSeitenfall{"Unbekannt", "GET", "/gibt-es-nicht", {}, 404, kHtml, "Seite nicht gefunden", ""},
    TSeitenfall{"UnbekanntPost", "POST", "/formular", kVollstaendig, 404, kHtml,
                "Seite nicht gefunden", ""},
    TSeitenfall{"AuswertungMitGet", "GET", "/auswertung", {}, 405, kHtml,
                "Methode nicht erlaubt", "POST"},
    TSeitenfall{"GesundMitPost", "POST", "/gesund", std::string(), 405, kHtml,
                "Methode nicht erlaubt", "GET, HEAD"},
    TSeitenfall{"Loeschen", "DELETE", "/", {}, 405, kHtml, "Methode nicht erlaubt",
                "GET, HEAD, POST"},
    TSeitenfall{"Ersetzen", "PUT", "/auswertung", kVollstaendig, 405, kHtml,
                "Methode nicht erlaubt", "GET, HEAD, POST"},
    TSeitenfall{"Optionen", "OPTIONS", "/", {}, 405, kHtml, "Methode nicht erlaubt",
                "GET, HEAD, POST"},
    TSeitenfall{"KaputteKodierung", "POST", "/auswertung", "baualter=%Z1", 400, kHtml,
                "nicht richtig kodiert", ""},
    TSeitenfall{"DoppeltesFeld", "POST", "/auswertung.pdf", kVollstaendig + "&baualter=2", 400,
                kHtml, "ein Feld mehrfach", ""},
    TSeitenfall{"UnbekanntesFeld", "POST", "/auswertung", kVollstaendig + "&x=1", 400, kHtml,
                "unbekanntes Feld", ""},
    TSeitenfall{"Steuerzeichen", "POST", "/auswertung", kVollstaendig + "&miete=4%0D%0A5", 400,
                kHtml, "Steuerzeichen", ""},
    TSeitenfall{"UeberlangerWert", "POST", "/auswertung", "wohnflaeche=" + std::string(65, '7'),
                400, kHtml, "zu lang", ""},
    TSeitenfall{"KaputteAbfrage", "GET", "/?baualter=%", {}, 400, kHtml, "nicht richtig kodiert",
                ""},
    TSeitenfall{"FormularMitMieterhoehung", "GET", "/", {}, 200, kHtml,
                "<legend>Prüfung einer Mieterhöhung (freiwillig)</legend>", ""},
    TSeitenfall{"Mieterhoehung", "POST", "/auswertung", kVollstaendig + kMieterhoehung, 200, kHtml,
                "Die Kappungsgrenze liegt damit bei 582,00 Euro (480,00 Euro zuzüglich 15 %", ""},
    TSeitenfall{"MieterhoehungAbschnitt", "POST", "/auswertung", kVollstaendig + kMieterhoehung,
                200, kHtml, "<p class=\"fett\"><strong>Prüfung der Mieterhöhung</strong></p>", ""},
    TSeitenfall{"MieterhoehungBleibtBeiNeuBerechnen", "POST", "/auswertung",
                kVollstaendig + kMieterhoehung, 200, kHtml,
                "<input type=\"hidden\" name=\"aenderung_art_2\" value=\"modernisierung\">", ""},
    TSeitenfall{"MieterhoehungPdf", "POST", "/auswertung.pdf", kVollstaendig + kMieterhoehung, 200,
                "application/pdf", "%PDF-", ""},
    TSeitenfall{"MieterhoehungOhneVerlangt", "POST", "/auswertung",
                kVollstaendig + "&mietbeginn=01.09.2022&anfangsmiete=480&zugang=10.06.2025", 422,
                kHtml, "<li><a href=\"#verlangt\">„Verlangte Miete“ fehlt.</a></li>", ""},
    TSeitenfall{"MieterhoehungNurZeile", "POST", "/auswertung.pdf",
                kVollstaendig + "&aenderung_miete_4=500", 422, kHtml,
                "<a href=\"#aenderung_datum_1\">„Datum der Änderung 1“ fehlt.</a>", ""},
    TSeitenfall{"MieterhoehungFalschesDatum", "POST", "/auswertung",
                kVollstaendig + "&mietbeginn=29.02.2023&anfangsmiete=480&zugang=10.06.2025&"
                "verlangt=600", 422, kHtml,
                "<a href=\"#mietbeginn\">„Mietbeginn“ ist kein gültiges Datum. Schreiben Sie es "
                "als TT.MM.JJJJ, zum Beispiel „01.09.2025“.</a>", ""},
    TSeitenfall{"MieterhoehungFehlerBeimFeld", "POST", "/auswertung",
                kVollstaendig + "&mietbeginn=01.09.2022&anfangsmiete=480&zugang=10.06.2025&"
                "verlangt=6.00", 422, kHtml,
                "<p class=\"feldfehler\" id=\"verlangt-fehler\">", ""},
    TSeitenfall{"MieterhoehungNebenFehlendenAngaben", "POST", "/auswertung",
                "baualter=1&zugang=10.06.2025", 422, kHtml,
                "<a href=\"#mietbeginn\">„Mietbeginn“ fehlt.</a>", ""},
    TSeitenfall{"NurKappungsgrenzeIstKeinePruefung", "POST", "/auswertung",
                kVollstaendig + "&kappungsgrenze=15", 200, kHtml, "IV. Mietspanne", ""},
    TSeitenfall{"KappungsgrenzeUnzulaessig", "POST", "/auswertung",
                kVollstaendig + kMieterhoehung.substr(0, kMieterhoehung.size() - 2) + "10", 400,
                kHtml, "unzulässigen Wert", ""},
    TSeitenfall{"ZeileZuViel", "POST", "/", "aenderung_datum_21=01.01.2024", 400, kHtml,
                "unbekanntes Feld", ""}),
    [](const testing::TestParamInfo<TSeitenfall>& fall) { return std::string(fall.param.Name); });
// clang-format on

TEST_F(Webseiten, OhneMieterhoehungKeinAbschnitt) {
  // With no rent-check field, the result page has no section for it.
  const THttpAntwort a = Http(Port(), "POST", "/auswertung", kVollstaendig);
  EXPECT_EQ(a.Status, 200);
  EXPECT_EQ(a.Inhalt.find("Prüfung der Mieterhöhung"), std::string::npos);
}

// "Weitere Zeile" posts the whole form to "/": it comes back with every
// value and one row more, and the button's fragment leads to the new row.
TEST_F(Webseiten, WeitereZeileBehaeltDieWerteUndFuegtEineZeileAn) {
  // The highest row named is 5 and weitere_zeile adds one, so six rows show: row 6 is empty and
  // row 7 is absent. The button's formaction already points at #zeile-7, the row its next press
  // makes. Adding a row is not an evaluation, so no error list appears.
  const THttpAntwort a = Http(
      Port(), "POST", "/", kVollstaendig + kMieterhoehung + "&aenderung_datum_5=&weitere_zeile=ja");
  EXPECT_EQ(a.Status, 200);
  for (const char* stueck :
       {"id=\"bad-nach1990\" value=\"nach1990\" checked", "id=\"mietbeginn\" value=\"01.09.2022\"",
        "id=\"anfangsmiete\" value=\"480,00\"", "id=\"aenderung_datum_2\" value=\"01.01.2025\"",
        "id=\"aenderung_miete_2\" value=\"558,00\"",
        "<option value=\"modernisierung\" selected>Modernisierung</option>",
        "id=\"zugang\" value=\"10.06.2025\"", "id=\"verlangt\" value=\"600,00\"",
        "id=\"kappungsgrenze-15\" value=\"15\" checked", "id=\"aenderung_datum_6\" value=\"\"",
        "formaction=\"/#zeile-7\""})
    EXPECT_NE(a.Inhalt.find(stueck), std::string::npos) << stueck;
  EXPECT_EQ(a.Inhalt.find("id=\"aenderung_datum_7\""), std::string::npos);
  EXPECT_EQ(a.Inhalt.find("fehlerliste"), std::string::npos);

  // At the most rows the button is gone.
  const THttpAntwort voll = Http(Port(), "POST", "/", "aenderung_datum_20=&weitere_zeile=ja");
  // With row 20 named plus the button, the count is capped at kMeisteZeilen and the button is no
  // longer rendered.
  EXPECT_NE(voll.Inhalt.find("id=\"aenderung_datum_20\""), std::string::npos);
  EXPECT_EQ(voll.Inhalt.find("Weitere Zeile"), std::string::npos);
}

// The largest form of euro signs passes the size limit and the form reader. It is refused only by
// the content check, hence 422 and not 413 or 400.
TEST_F(Webseiten, GroesstesFormularBekommtKein413) {
  std::string lang;
  while (lang.size() + 3 <= kLaengsterWert) lang += "€";
  TFormular f;
  f.Angaben.Wohnflaeche = f.Angaben.Miete = lang;
  f.Mietbeginn = f.Anfangsmiete = f.Zugang = f.Verlangt = f.VerlangtAb = lang;
  f.Aenderungen.assign(kMeisteZeilen, TFormzeile{lang, lang, TAenderungsart::Senkung});
  const THttpAntwort a = Http(Port(), "POST", "/auswertung", FormularbogenKodieren(f));
  EXPECT_EQ(a.Status, 422);
}

// Checked on a page, the health check, the stylesheet, a 404, a result page, a PDF and a 400 from
// broken encoding. The policy blocks everything by default, allows only the site's own stylesheet,
// forbids framing and grants no script source. Only the stylesheet is exempt from no-store.
TEST_F(Webseiten, JedeAntwortTraegtDieSicherheitskopfzeilen) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> anfragen = {
      {"/", std::nullopt},       {"/gesund", std::nullopt},      {"/stil.css", std::nullopt},
      {"/nichts", std::nullopt}, {"/auswertung", kVollstaendig}, {"/auswertung.pdf", kVollstaendig},
      {"/auswertung", "x=%"}};
  for (const auto& [pfad, koerper] : anfragen) {
    // Requests with a body are posted; the rest are fetched with GET.
    const THttpAntwort a = Http(Port(), koerper ? "POST" : "GET", pfad, koerper);
    SCOPED_TRACE(pfad);
    const std::string csp = a.Kopfwert("Content-Security-Policy");
    EXPECT_NE(csp.find("default-src 'none'"), std::string::npos);
    EXPECT_NE(csp.find("style-src 'self'"), std::string::npos);
    EXPECT_NE(csp.find("frame-ancestors 'none'"), std::string::npos);
    EXPECT_EQ(csp.find("script-src"), std::string::npos);
    EXPECT_EQ(a.Kopfwert("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(a.Kopfwert("Referrer-Policy"), "no-referrer");
    // Kopf is searched here by the lower-case name, and no cookie may be set at all.
    EXPECT_EQ(a.Kopf.count("set-cookie"), 0U);
    if (pfad != "/stil.css") {
      EXPECT_EQ(a.Kopfwert("Cache-Control"), "no-store");
    }
  }
}

// The PDF comes as a download with a fixed file name. rfind at position 0 tests that the body
// starts with "%PDF-".
TEST_F(Webseiten, PdfKommtAlsAnhang) {
  const THttpAntwort a = Http(Port(), "POST", "/auswertung.pdf", kVollstaendig + "&miete=450");
  EXPECT_EQ(a.Kopfwert("Content-Disposition"),
            "attachment; filename=\"mietspiegel-auswertung.pdf\"");
  EXPECT_EQ(a.Inhalt.rfind("%PDF-", 0), 0U);
  EXPECT_NE(a.Inhalt.find("%%EOF"), std::string::npos);
}

// A body 12 bytes over the limit gets 413, both with Content-Length and with chunked transfer.
// "x=" plus the limit minus 2 bytes is exactly the limit: it passes the size check and is then
// refused by the form reader with 400.
TEST_F(Webseiten, ZuGrosserKoerperBekommt413) {
  const std::string gross = "wohnflaeche=" + std::string(kLaengsterKoerper, '1');
  EXPECT_EQ(Http(Port(), "POST", "/auswertung", gross).Status, 413);
  // Without a length the body is read up to the limit, then refused.
  EXPECT_EQ(Http(Port(), "POST", "/auswertung", gross, {"Transfer-Encoding: chunked"}).Status, 413);
  // Exactly the limit is taken (and then refused as a form).
  const std::string genau = "x=" + std::string(kLaengsterKoerper - 2, '1');
  EXPECT_EQ(Http(Port(), "POST", "/auswertung", genau).Status, 400);
}

// Chunk sizes are hexadecimal, so each "400" announces 1024 bytes, 81,920 in all over 80 chunks.
// The server must close the connection within Roh's 5000 ms and still serve the next request.
TEST_F(Webseiten, RiesigerKoerperOhneLaengeSchliesstDieVerbindung) {
  std::string anfrage =
      "POST /auswertung HTTP/1.1\r\nHost: x\r\nContent-Type: "
      "application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (int i = 0; i < 80; ++i) anfrage += "400\r\n" + std::string(1024, 'a') + "\r\n";
  bool geschlossen = false;
  Roh(Port(), anfrage, 5000, &geschlossen);
  EXPECT_TRUE(geschlossen);
  EXPECT_EQ(Http(Port(), "GET", "/gesund").Status, 200);
}

// A 20,000-byte path gets 414 and a 20,000-byte header gets 431, and neither stops the server from
// working.
TEST_F(Webseiten, LangeAdresseUndLangeKopfzeilen) {
  EXPECT_EQ(Http(Port(), "GET", "/" + std::string(20000, 'a')).Status, 414);
  EXPECT_EQ(Http(Port(), "GET", "/", std::nullopt, {"X-Lang: " + std::string(20000, 'a')}).Status,
            431);
  EXPECT_EQ(Http(Port(), "GET", "/gesund").Status, 200);
}

// Only the form type is accepted, and a charset parameter after it is allowed.
TEST_F(Webseiten, FalscherInhaltstypBekommt415) {
  EXPECT_EQ(Http(Port(), "POST", "/auswertung", kVollstaendig, {"Content-Type: text/plain"}).Status,
            415);
  EXPECT_EQ(Http(Port(), "POST", "/auswertung", kVollstaendig,
                 {"Content-Type: application/x-www-form-urlencoded; charset=UTF-8"})
                .Status,
            200);
}

// A raw request and its expected status, compared with what Statuscode reads from the reply.
struct TRohfall {
  const char* Name;
  std::string Anfrage;
  int Status;
};
std::string PrintToString(const TRohfall& f) { return f.Name; }
class Rohanfragen : public Webseiten, public testing::WithParamInterface<TRohfall> {};

// Sent as raw bytes through Roh with a 3000 ms wait, so a malformed request reaches the server as
// written. The follow-up /gesund shows the server is still serving.
TEST_P(Rohanfragen, WerdenAbgewiesenOhneAbsturz) {
  const std::string antwort = Roh(Port(), GetParam().Anfrage, 3000);
  EXPECT_EQ(Statuscode(antwort), GetParam().Status) << antwort.substr(0, 300);
  EXPECT_EQ(Http(Port(), "GET", "/gesund").Status, 200);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Alle, Rohanfragen, testing::Values(
    // Status 0: closed without an answer.
    TRohfall{"KeinHttp", "hallo\r\n\r\n", 0},
    TRohfall{"OhneHost", "GET / HTTP/1.1\r\n\r\n", 400},
    TRohfall{"FalscheLaenge", "POST /auswertung HTTP/1.1\r\nHost: x\r\nContent-Length: x\r\n\r\n", 400},
    TRohfall{"KaputterChunk", "POST /auswertung HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
             "Content-Type: application/x-www-form-urlencoded\r\n\r\nzz\r\n", 400},
    TRohfall{"NullbyteImKoerper", "POST /auswertung HTTP/1.1\r\nHost: x\r\nContent-Type: "
             "application/x-www-form-urlencoded\r\nContent-Length: 12\r\nConnection: close\r\n\r\n"
             "baualter=1" + std::string(2, '\0'), 400},
    TRohfall{"PfadMitSteuerzeichen", "GET /%0A%0D HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 404},
    TRohfall{"UnbekannteMethode", "BREW / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 405}),
    [](const testing::TestParamInfo<TRohfall>& fall) { return std::string(fall.param.Name); });
// clang-format on

TEST_F(Webseiten, SechzehnGleichzeitigeAnfragenSindVollstaendig) {
  // PDFs and pages at once: each answer is complete, and /gesund is not held up.
  std::vector<std::future<THttpAntwort>> laufend;
  // Sixteen requests at once, with the odd-numbered ones asking for a PDF. /gesund is asked while
  // they run.
  laufend.reserve(16);
  for (int i = 0; i < 16; ++i)
    laufend.push_back(std::async(std::launch::async, [i] {
      return Http(Port(), "POST", i % 2 ? "/auswertung.pdf" : "/auswertung", kVollstaendig);
    }));
  EXPECT_EQ(Http(Port(), "GET", "/gesund").Status, 200);
  for (auto& f : laufend) {
    const THttpAntwort a = f.get();
    EXPECT_EQ(a.Status, 200);
    // A complete answer ends its PDF with %%EOF or its page with </html>.
    EXPECT_TRUE(a.Inhalt.find("%%EOF") != std::string::npos ||
                a.Inhalt.find("</html>") != std::string::npos);
  }
}

// A separate server, so its log holds only these four requests. Beenden stops it and returns its
// exit code, after which Protokoll gives the log. Each line must name the method, the path without
// its query, and the status, with a control character in the path kept encoded. No value, field
// name or client address may appear.
TEST(Webserver, ProtokollNenntWederAngabenNochAdressen) {
  TWebserver server;
  Http(server.Port(), "POST", "/auswertung",
       "baualter=1&wohnlage=3&modernisierung=keine&ausstattung=3&wohnflaeche=87%2C25&miete=913%"
       "2C47");
  Http(server.Port(), "POST", "/auswertung.pdf",
       "baualter=1&wohnlage=3&modernisierung=keine&ausstattung=3&wohnflaeche=87%2C25&miete=913%"
       "2C47");
  Http(server.Port(), "GET", "/?wohnflaeche=55%2C75");
  Http(server.Port(), "GET", "/%0Afalsch");
  double sekunden = 0;
  EXPECT_EQ(server.Beenden(sekunden), 0);
  const std::string log = server.Protokoll();
  EXPECT_NE(log.find(" POST /auswertung 200 "), std::string::npos) << log;
  EXPECT_NE(log.find(" POST /auswertung.pdf 200 "), std::string::npos) << log;
  EXPECT_NE(log.find(" GET / 200 "), std::string::npos) << log;
  EXPECT_NE(log.find(" GET /%0Afalsch 404 "), std::string::npos) << log;
  for (const char* geheim :
       {"87,25", "87%2C25", "913,47", "913%2C47", "55,75", "55%2C75", "127.0.0.1", "wohnflaeche"})
    EXPECT_EQ(log.find(geheim), std::string::npos) << geheim << " in\n" << log;
}

TEST(Webserver, UntaetigeVerbindungWirdGeschlossen) {
  // An idle limit of one second: the connection must close in under 5 s, well before Roh's 8000 ms
  // wait.
  TWebserver server({"--zeitlimit", "1"});
  const auto start = std::chrono::steady_clock::now();
  bool geschlossen = false;
  // Half a request line, then nothing: the server must hang up on its own.
  Roh(server.Port(), "GET / HT", 8000, &geschlossen);
  const double sekunden =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_TRUE(geschlossen);
  EXPECT_LT(sekunden, 5.0);
}

TEST(Webserver, TroepfelndeAnfrageWirdGeschlossen) {
  // Idle limit 5 s, whole-request deadline 2 s. Each byte restarts the idle clock, so only the
  // deadline can end this connection, and the close must come before 4.5 s. After the prepared
  // text runs out, the header is padded with "a".
  TWebserver server({"--zeitlimit", "5", "--anfragefrist", "2"});
  const int s = Verbinden(server.Port());
  ASSERT_GE(s, 0);
  const std::string anfrage = "GET / HTTP/1.1\r\nHost: x\r\nX-Langsam: ";
  const auto start = std::chrono::steady_clock::now();
  bool geschlossen = false;
  // One byte every 300 ms: never idle for the 5 s limit, yet far too slow.
  for (int i = 0; i < 40 && !geschlossen; ++i) {
    const char c = i < static_cast<int>(anfrage.size()) ? anfrage[static_cast<size_t>(i)] : 'a';
    if (send(s, &c, 1, MSG_NOSIGNAL) != 1) break;
    pollfd p{s, POLLIN, 0};
    if (poll(&p, 1, 300) == 1) {
      char puffer[256];
      // Only recv returning zero or less counts as closed; if some bytes arrive instead, the loop
      // goes on until the close itself is seen.
      geschlossen = recv(s, puffer, sizeof puffer, 0) <= 0;
    }
  }
  const double sekunden =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(s);
  EXPECT_TRUE(geschlossen);
  EXPECT_LT(sekunden, 4.5);
  // A request that arrives in time on a connection kept open is answered.
  EXPECT_EQ(Http(server.Port(), "GET", "/gesund").Status, 200);
}

TEST(Webserver, ObergrenzeOffenerVerbindungen) {
  // At most four open connections and one worker thread.
  TWebserver server({"--verbindungen", "4", "--faeden", "1"});
  std::vector<int> offen;
  offen.reserve(4);
  for (int i = 0; i < 4; ++i) offen.push_back(Verbinden(server.Port()));
  // Gives the server time to accept the four before the fifth connects.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // The fifth waits unanswered in the kernel's queue until one of the four goes.
  const int fuenfte = Verbinden(server.Port());
  ASSERT_GE(fuenfte, 0);
  const std::string anfrage = "GET /gesund HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
  send(fuenfte, anfrage.data(), anfrage.size(), MSG_NOSIGNAL);
  pollfd p{fuenfte, POLLIN, 0};
  // No answer within a second: the fifth is held back while four are open.
  EXPECT_EQ(poll(&p, 1, 1000), 0);
  for (int s : offen) close(s);
  // Closing the four frees slots, and the waiting request must then be answered within 3 s.
  ASSERT_EQ(poll(&p, 1, 3000), 1);
  char puffer[4096];
  const ssize_t n = recv(fuenfte, puffer, sizeof puffer, 0);
  // recv may return -1, which is clamped to 0 so that no negative length reaches std::string.
  EXPECT_EQ(Statuscode(std::string(puffer, static_cast<size_t>(std::max<ssize_t>(n, 0)))), 200);
  close(fuenfte);
}

TEST(Webserver, SigtermBeendetLaufendeAnfrageUndEndetMitNull) {
  // Sends the header and the first 10 bytes of a PDF request, then stops the server from another
  // thread, since Beenden waits until the server exits. While stopping, new connections are
  // refused, yet the half-received request is finished. The rest of the body is sent, the full PDF
  // comes back, and the exit code is 0 in under 5 s.
  TWebserver server;
  // A request whose body is still coming when SIGTERM arrives.
  const int s = Verbinden(server.Port());
  ASSERT_GE(s, 0);
  const std::string koerper = kVollstaendig;
  const std::string kopf =
      "POST /auswertung.pdf HTTP/1.1\r\nHost: x\r\nContent-Type: "
      "application/x-www-form-urlencoded\r\nContent-Length: " +
      std::to_string(koerper.size()) + "\r\n\r\n";
  const std::string erster = kopf + koerper.substr(0, 10);
  ASSERT_EQ(send(s, erster.data(), erster.size(), MSG_NOSIGNAL),
            static_cast<ssize_t>(erster.size()));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  auto ende = std::async(std::launch::async, [&] {
    double sekunden = 0;
    const int code = server.Beenden(sekunden);
    return std::make_pair(code, sekunden);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // No new connections once stopping.
  EXPECT_LT(Verbinden(server.Port()), 0);
  const std::string rest = koerper.substr(10);
  ASSERT_EQ(send(s, rest.data(), rest.size(), MSG_NOSIGNAL), static_cast<ssize_t>(rest.size()));
  std::string antwort;
  char puffer[65536];
  // Reads until the server closes or recv fails; the whole answer is needed to find %%EOF.
  for (;;) {
    const ssize_t n = recv(s, puffer, sizeof puffer, 0);
    if (n <= 0) break;
    antwort.append(puffer, static_cast<size_t>(n));
  }
  close(s);
  EXPECT_EQ(Statuscode(antwort), 200);
  EXPECT_NE(antwort.find("%%EOF"), std::string::npos);
  const auto [code, sekunden] = ende.get();
  EXPECT_EQ(code, 0);
  EXPECT_LT(sekunden, 5.0);
}

TEST(Webserver, SigtermOhneAnfragenEndetSofort) {
  TWebserver server;
  const int offen = Verbinden(server.Port());  // an idle keep-alive connection does not hold it
  EXPECT_EQ(Http(server.Port(), "GET", "/gesund").Status, 200);
  double sekunden = 0;
  EXPECT_EQ(server.Beenden(sekunden), 0);
  EXPECT_LT(sekunden, 2.5);  // well below the 5 s an idle connection may stay
  close(offen);
}

TEST(Webserver, SocketVonSystemd) {
  // A listening socket on loopback with port 0, so the kernel picks a free port, read back with
  // getsockname. It is made with SOCK_CLOEXEC, so the hand-over clears that flag on descriptor 3,
  // either with fcntl or through dup2, whose new descriptor comes without it.
  const int lauschend = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(lauschend, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(lauschend, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
  ASSERT_EQ(listen(lauschend, 16), 0);
  socklen_t laenge = sizeof adresse;
  getsockname(lauschend, reinterpret_cast<sockaddr*>(&adresse), &laenge);
  const int port = ntohs(adresse.sin_port);
  // --port 1 would fail if it were used: the handed-over socket wins.
  TWebserver server({"--ueber-shell", "--port", "1"},
                    [lauschend] {
                      // Descriptor 3 without close-on-exec, as systemd hands it over.
                      if (lauschend == 3)
                        fcntl(3, F_SETFD, 0);
                      else
                        dup2(lauschend, 3);
                    },
                    {"LISTEN_FDS=1"});
  // The server must report and serve the very port chosen here, not port 1, and the test's own
  // descriptor is closed before that is checked.
  close(lauschend);
  EXPECT_EQ(server.Port(), port) << server.Protokoll();
  EXPECT_EQ(Http(port, "GET", "/gesund").Status, 200);
  double sekunden = 0;
  EXPECT_EQ(server.Beenden(sekunden), 0);
}

// Wrong options exit with 2 and print the usage on stderr: a port beyond 65535, zero threads, an
// unknown option, and an option lacking its value.
TEST(Webserver, FalscheOptionenEndenMitZwei) {
  for (const std::vector<std::string>& argumente : std::vector<std::vector<std::string>>{
           {"--port", "70000"}, {"--faeden", "0"}, {"--gibt-es-nicht", "1"}, {"--port"}}) {
    TProzessAufruf aufruf;
    aufruf.Argumente = {WEB_PATH};
    aufruf.Argumente.insert(aufruf.Argumente.end(), argumente.begin(), argumente.end());
    const TProzessErgebnis e = ProzessAusfuehren(aufruf);
    EXPECT_EQ(e.Code, 2) << argumente.front();
    EXPECT_NE(e.Fehler.find("Aufruf: mietspiegel-web"), std::string::npos);
  }
  // An address that cannot be used is a failure at run time, exit code 1, not a usage error.
  TProzessAufruf belegt;
  belegt.Argumente = {WEB_PATH, "--adresse", "keine-adresse"};
  EXPECT_EQ(ProzessAusfuehren(belegt).Code, 1);
}

}  // namespace

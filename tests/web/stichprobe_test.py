#!/usr/bin/python3
"""The same evaluation on the web as from the tool, over a fixed random sample
of answer sets: the result page's paragraphs and styles equal the tool's text
(--format text, and for every fourth --format styled), the PDF's text per page equals the tool's PDF
text, and for some the pages as pictures are the same. Answers with a point
instead of the comma are refused by both, with the hint on the web page.

Arguments: mietspiegel-web, mietspiegel-auswertung."""
import concurrent.futures
import html.parser
import os
import random
import re
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

WEB, WERKZEUG = sys.argv[1], sys.argv[2]
ANZAHL = 520         # complete answer sets, evaluated
MIT_PUNKT = 60       # answer sets with a decimal point, refused
ALS_BILD = 8         # PDFs also compared page by page as pictures
MIT_STIL_JEDER = 4   # every fourth page's styles against the tool's styled output
OEFFNER = urllib.request.build_opener(urllib.request.ProxyHandler({}))


class Absaetze(html.parser.HTMLParser):
    """The paragraphs inside <div class="auswertung">, with their style."""

    def __init__(self):
        super().__init__()
        self.tiefe = 0
        self.absaetze = []
        self.aktuell = None

    def handle_starttag(self, tag, attrs):
        klasse = dict(attrs).get("class", "") or ""
        if tag == "div" and klasse == "auswertung":
            self.tiefe = 1
        elif self.tiefe and tag == "p":
            stil = "asFettRot" if "rot" in klasse.split() else \
                "asFett" if "fett" in klasse.split() else "asNormal"
            self.aktuell = [stil, ""]

    def handle_endtag(self, tag):
        if self.tiefe and tag == "p" and self.aktuell is not None:
            self.absaetze.append(tuple(self.aktuell))
            self.aktuell = None
        elif self.tiefe and tag == "div":
            self.tiefe = 0

    def handle_data(self, data):
        if self.aktuell is not None:
            self.aktuell[1] += data


def zahl(zufall, trenn):
    ganz = zufall.choice([1, 18, 35, 50, 61, 72, 99, 100, 101, 120, 250, 1000, 99999])
    rest = zufall.choice(["", "5", "25", "75", "33"])
    text = str(ganz) + (trenn + rest if rest else "")
    return zufall.choice(["", " ", "  "]) + text + zufall.choice(["", " "])


def angabensatz(zufall, trenn=","):
    modernisierung = zufall.choice(["voll", "teil", "keine"])
    felder = {
        "baualter": str(zufall.randint(1, 6)),
        "wohnlage": str(zufall.randint(1, 3)),
        "modernisierung": modernisierung,
        "ausstattung": str(zufall.randint(1, 3)),
        "wohnflaeche": zahl(zufall, trenn),
    }
    if modernisierung == "voll" or zufall.random() < 0.2:
        felder["bad"] = zufall.choice(["vor1980", "nach1990"])
    if zufall.random() < 0.5:
        felder["isolierverglasung"] = "ja"
    if zufall.random() < 0.5:
        ganz = zufall.choice(["99", "350", "450", "612", "1234", "5000"])
        felder["miete"] = ganz + zufall.choice(["", trenn + "5", trenn + "50", trenn + "07"])
    return felder


# Answer sets with the rent-increase check, each compared like the others:
# the worked example, the cap from the index, a void request, a Senkung, a
# later date asked for, a rent typed on the sheet that differs.
GRUND = {"baualter": "3", "wohnlage": "2", "modernisierung": "keine", "ausstattung": "3",
         "wohnflaeche": "72,5"}
BEISPIEL = {"mietbeginn": "01.09.2022", "anfangsmiete": "480,00",
            "aenderung_datum_1": "01.03.2024", "aenderung_miete_1": "528,00",
            "aenderung_art_1": "erhoehung", "aenderung_datum_2": "01.01.2025",
            "aenderung_miete_2": "558,00", "aenderung_art_2": "modernisierung",
            "zugang": "10.06.2025", "verlangt": "600,00"}
ERHOEHUNGEN = [
    dict(GRUND, **BEISPIEL, kappungsgrenze="15"),
    dict(GRUND, **BEISPIEL, verlangt_ab="01.12.2025"),
    dict(GRUND, baualter="1", wohnlage="3", wohnflaeche="120", mietbeginn="01.09.2024",
         anfangsmiete="500", zugang="31.08.2025", verlangt="550,50"),
    dict(GRUND, mietbeginn="15.01.2015", anfangsmiete="300", aenderung_datum_1="01.02.2020",
         aenderung_miete_1="290", aenderung_art_1="senkung", zugang="28.03.2025",
         verlangt="320", miete="310"),
    dict(GRUND, baualter="6", wohnlage="3", ausstattung="3", modernisierung="voll",
         bad="nach1990", isolierverglasung="ja", mietbeginn="29.02.2020", anfangsmiete="400",
         aenderung_datum_1="31.03.2023", aenderung_miete_1="420", aenderung_art_1="erhoehung",
         zugang="15.12.2025", verlangt="450", kappungsgrenze="20"),
]
# Check answers the tool refuses with exit 2: the web shows the same message.
ERHOEHUNGSFEHLER = [
    dict(GRUND, mietbeginn="01.09.2022", anfangsmiete="480", zugang="01.08.2022", verlangt="500"),
    dict(GRUND, **BEISPIEL, verlangt_ab="01.06.2025"),
    dict(GRUND, mietbeginn="31.02.2022", anfangsmiete="480", zugang="10.06.2025", verlangt="500"),
]
ART = {"erhoehung": "--erhoehung", "modernisierung": "--modernisierung-ab",
       "senkung": "--senkung"}


def werkzeug_argumente(felder):
    argumente = [WERKZEUG, "--dezimaltrennzeichen", ","]
    if "mietbeginn" in felder:
        argumente += ["--mietbeginn", felder["mietbeginn"] + "=" + felder["anfangsmiete"]]
    zeile = 1
    while f"aenderung_datum_{zeile}" in felder:
        argumente += [ART[felder.get(f"aenderung_art_{zeile}", "erhoehung")],
                      felder[f"aenderung_datum_{zeile}"] + "=" + felder[f"aenderung_miete_{zeile}"]]
        zeile += 1
    for name, wert in felder.items():
        if name in ("mietbeginn", "anfangsmiete") or name.startswith("aenderung_"):
            continue
        argumente += ["--isolierverglasung"] if name == "isolierverglasung" else \
            ["--" + name.replace("_", "-"), wert]
    return argumente


def senden(port, pfad, felder):
    daten = urllib.parse.urlencode(felder).encode()
    try:
        with OEFFNER.open(f"http://127.0.0.1:{port}{pfad}", data=daten, timeout=60) as antwort:
            return antwort.status, antwort.read()
    except urllib.error.HTTPError as fehler:
        return fehler.code, fehler.read()


def pdf_seitentexte(pfad):
    text = subprocess.run(["pdftotext", "-layout", pfad, "-"], capture_output=True,
                          check=True).stdout.decode()
    return text.split("\f")


def bilder(pfad, ordner, name):
    subprocess.run(["pdftoppm", "-r", "50", "-gray", pfad, os.path.join(ordner, name)], check=True)
    return [open(os.path.join(ordner, f), "rb").read()
            for f in sorted(os.listdir(ordner)) if f.startswith(name + "-")]


def pruefe_satz(port, felder, nummer, ordner):
    """Empty list when web and tool agree on this answer set, else what differs."""
    fehler = []
    status, seite = senden(port, "/auswertung", felder)
    if status != 200:
        return [f"Satz {nummer}: Status {status} für {felder}"]
    leser = Absaetze()
    leser.feed(seite.decode())
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    web_pdf = os.path.join(ordner, f"web{nummer}.pdf")
    werkzeug_pdf = os.path.join(ordner, f"werkzeug{nummer}.pdf")
    # One run of the tool gives the text and writes the PDF.
    text = subprocess.run(werkzeug_argumente(felder) + ["--format", "text", "--pdf", werkzeug_pdf],
                          capture_output=True, check=True, env=env).stdout.decode("cp1252")
    if "\r\n".join(t for _, t in leser.absaetze) + "\r\n" != text:
        fehler.append(f"Satz {nummer}: Text der Seite weicht ab für {felder}")
    if nummer % MIT_STIL_JEDER == 0:
        gestylt = subprocess.run(werkzeug_argumente(felder) + ["--format", "styled"],
                                 capture_output=True, check=True, env=env).stdout.decode()
        erwartet = [tuple(z.split("\t", 1)) for z in gestylt.rstrip("\n").split("\n")]
        if leser.absaetze != erwartet:
            fehler.append(f"Satz {nummer}: Stile der Seite weichen ab für {felder}")

    status, pdf = senden(port, "/auswertung.pdf", felder)
    with open(web_pdf, "wb") as d:
        d.write(pdf)
    if status != 200 or pdf_seitentexte(web_pdf) != pdf_seitentexte(werkzeug_pdf):
        fehler.append(f"Satz {nummer}: PDF-Text weicht ab für {felder}")
    if nummer < ALS_BILD and bilder(web_pdf, ordner, f"w{nummer}") != \
            bilder(werkzeug_pdf, ordner, f"t{nummer}"):
        fehler.append(f"Satz {nummer}: PDF-Seiten als Bild weichen ab für {felder}")
    return fehler


def pruefe_punkt(port, felder, nummer):
    """A point where the comma belongs: the tool refuses, the web shows the form with the hint."""
    status, seite = senden(port, "/auswertung", felder)
    ergebnis = subprocess.run(werkzeug_argumente(felder), capture_output=True,
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    seite = seite.decode()
    fehler = []
    if status != 422 or ergebnis.returncode not in (1, 2):
        fehler.append(f"Punkt {nummer}: Status {status}, Werkzeug {ergebnis.returncode}: {felder}")
    for hinweis in re.findall(r"Schreiben Sie zum Beispiel „[^“]*“\.", ergebnis.stderr.decode()):
        if hinweis not in seite:
            fehler.append(f"Punkt {nummer}: Hinweis {hinweis} fehlt auf der Seite: {felder}")
    if "Schreiben Sie zum Beispiel" not in seite:
        fehler.append(f"Punkt {nummer}: kein Hinweis auf das Komma: {felder}")
    return fehler


def pruefe_erhoehungsfehler(port, felder, nummer):
    """Bad check answers: the tool exits 2, the web shows each of its messages."""
    status, seite = senden(port, "/auswertung", felder)
    ergebnis = subprocess.run(werkzeug_argumente(felder), capture_output=True,
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    seite = seite.decode()
    fehler = []
    if status != 422 or ergebnis.returncode != 2:
        fehler.append(f"Erhöhung {nummer}: Status {status}, Werkzeug {ergebnis.returncode}")
    meldungen = re.findall(r"^mietspiegel-auswertung: („.*)$", ergebnis.stderr.decode(), re.M)
    if not meldungen:
        fehler.append(f"Erhöhung {nummer}: das Werkzeug meldet nichts: {ergebnis.stderr}")
    for meldung in meldungen:
        if meldung not in seite:
            fehler.append(f"Erhöhung {nummer}: {meldung} fehlt auf der Seite")
    return fehler


def main():
    zufall = random.Random(20)
    saetze = [angabensatz(zufall) for _ in range(ANZAHL)]
    punkte = []
    while len(punkte) < MIT_PUNKT:
        felder = angabensatz(zufall, ".")
        if "." in felder["wohnflaeche"] or "." in felder.get("miete", ""):
            punkte.append(felder)
    # The access log goes to a file: a pipe nobody reads would fill and stall the server.
    log = tempfile.TemporaryFile(mode="w+")
    server = subprocess.Popen([WEB, "--port", "0"], stderr=log, text=True)
    port = None
    for _ in range(300):
        log.seek(0)
        treffer = re.search(r"bereit auf Port (\d+) mit", log.read())
        if treffer:
            port = int(treffer.group(1))
            break
        time.sleep(0.1)
    if port is None:
        server.kill()
        sys.exit("Der Server meldet keinen Port.")
    fehler = []
    try:
        with tempfile.TemporaryDirectory() as ordner, \
                concurrent.futures.ThreadPoolExecutor(max(2, os.cpu_count() or 2)) as pool:
            auftraege = [pool.submit(pruefe_satz, port, f, i, ordner) for i, f in enumerate(saetze)]
            auftraege += [pool.submit(pruefe_punkt, port, f, i) for i, f in enumerate(punkte)]
            # Numbered so that every one is also compared by its styles and as pictures.
            auftraege += [pool.submit(pruefe_satz, port, f, -MIT_STIL_JEDER * (i + 1), ordner)
                          for i, f in enumerate(ERHOEHUNGEN)]
            auftraege += [pool.submit(pruefe_erhoehungsfehler, port, f, i)
                          for i, f in enumerate(ERHOEHUNGSFEHLER)]
            for auftrag in auftraege:
                fehler += auftrag.result()
    finally:
        server.terminate()
        server.wait(timeout=10)
    mit_miete = sum("miete" in s for s in saetze)
    print(f"{len(saetze)} Angabensätze ({mit_miete} mit Miete), {len(punkte)} mit Punkt, "
          f"{len(ERHOEHUNGEN)} mit Prüfung einer Mieterhöhung und {len(ERHOEHUNGSFEHLER)} mit "
          f"Fehlern darin verglichen, {ALS_BILD} PDFs auch als Bild: {len(fehler)} Abweichungen")
    for f in fehler[:20]:
        print(f)
    sys.exit(1 if fehler else 0)


main()

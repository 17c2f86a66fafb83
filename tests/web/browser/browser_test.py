#!/usr/bin/python3
"""mietspiegel-web in Debian's Chromium, by keyboard only: answer the form,
trigger the error summary, get the evaluation, download the PDF, fill in the
rent-increase check with one more row and evaluate it; axe-core on
each page, no sideways scrolling at 360 px, visible focus, the print
stylesheet; screenshots at 1280 and 360 px wide.

Arguments: the server program, the screenshot folder, axe.min.js."""
import base64
import os
import re
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.keys import Keys

SERVER, BILDER, AXE = sys.argv[1], sys.argv[2], sys.argv[3]
fehler = []


def pruefen(bedingung, text):
    if not bedingung:
        fehler.append(text)
        print("FEHLER:", text)


def server_starten():
    # The access log goes to a file: a pipe nobody reads would fill and stall the server.
    log = tempfile.TemporaryFile(mode="w+")
    prozess = subprocess.Popen([SERVER, "--port", "0"], stderr=log, text=True)
    for _ in range(300):
        log.seek(0)
        treffer = re.search(r"bereit auf Port (\d+) mit", log.read())
        if treffer:
            return prozess, int(treffer.group(1))
        time.sleep(0.1)
    prozess.kill()
    sys.exit("Der Server meldet keinen Port.")


def browser_starten(profil, downloads):
    optionen = webdriver.ChromeOptions()
    optionen.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-default-apps", "--disable-sync", "--disable-extensions",
                     "--no-first-run", "--no-default-browser-check", "--disable-features=Translate",
                     "--metrics-recording-only", "--password-store=basic",
                     "--user-data-dir=" + profil, "--window-size=1280,900"):
        optionen.add_argument(argument)
    optionen.add_experimental_option("prefs", {"download.default_directory": downloads,
                                               "download.prompt_for_download": False})
    treiber = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=optionen)
    treiber.execute_cdp_cmd("Browser.setDownloadBehavior",
                            {"behavior": "allow", "downloadPath": downloads})
    return treiber


def axe(treiber, seite):
    """Runs axe-core with the WCAG 2.0/2.1 A and AA rules; no violation may remain."""
    with open(AXE, encoding="utf-8") as datei:
        treiber.execute_script(datei.read())
    ergebnis = treiber.execute_async_script(
        "const fertig = arguments[arguments.length - 1];"
        "axe.run(document, {runOnly: {type: 'tag', values: "
        "['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']}}).then(r => fertig({"
        "verstoesse: r.violations.map(v => v.id + ': ' + v.help + ' ' +"
        " v.nodes.map(n => n.target.join(' ')).join(', ')),"
        "bestanden: r.passes.map(v => v.id), unklar: r.incomplete.map(v => v.id)}));")
    print(f"axe-core auf {seite}: {len(ergebnis['verstoesse'])} Verstöße, "
          f"{len(ergebnis['bestanden'])} Regeln bestanden ({', '.join(ergebnis['bestanden'])}), zu prüfen: {ergebnis['unklar']}")
    pruefen(not ergebnis["verstoesse"], f"axe-core auf {seite}: {ergebnis['verstoesse']}")


def bildschirmfotos(treiber, name):
    """The whole page at 1280 and at 360 px wide; at 360 px nothing scrolls sideways."""
    for breite in (1280, 360):
        treiber.set_window_size(breite, 900)
        time.sleep(0.2)
        breiter = treiber.execute_script(
            "return document.documentElement.scrollWidth - document.documentElement.clientWidth;")
        pruefen(breiter <= 0, f"{name} bei {breite} px: {breiter} px seitlich zu scrollen")
        hoehe = treiber.execute_script("return document.documentElement.scrollHeight;")
        bild = treiber.execute_cdp_cmd("Page.captureScreenshot", {
            "format": "png", "captureBeyondViewport": True,
            "clip": {"x": 0, "y": 0, "width": breite, "height": hoehe, "scale": 1}})
        pfad = os.path.join(BILDER, f"{name}-{breite}.png")
        with open(pfad, "wb") as datei:
            datei.write(base64.b64decode(bild["data"]))
    treiber.set_window_size(1280, 900)


def aktiv(treiber):
    return treiber.execute_script(
        "const e = document.activeElement; return e ? (e.id || e.textContent.trim()) : '';")


def tab_bis(treiber, ziel, hoechstens=80):
    """Tab until the element with this id or text has the focus; its focus must show."""
    koerper = treiber.switch_to.active_element
    for _ in range(hoechstens):
        if aktiv(treiber) == ziel:
            rand = treiber.execute_script(
                "const s = getComputedStyle(document.activeElement);"
                "return [s.outlineStyle, parseFloat(s.outlineWidth)];")
            pruefen(rand[0] != "none" and rand[1] >= 2, f"Fokus auf {ziel} nicht sichtbar: {rand}")
            return
        koerper = treiber.switch_to.active_element
        koerper.send_keys(Keys.TAB)
    pruefen(False, f"{ziel} ist mit der Tabulatortaste nicht erreichbar")


def tasten(treiber, *folge):
    treiber.switch_to.active_element.send_keys(*folge)


def absaetze(treiber):
    return treiber.execute_script(
        "return [...document.querySelectorAll('.auswertung p')].map(p => p.textContent);")


def main():
    os.makedirs(BILDER, exist_ok=True)
    prozess, port = server_starten()
    basis = f"http://127.0.0.1:{port}"
    with tempfile.TemporaryDirectory() as profil, tempfile.TemporaryDirectory() as downloads:
        treiber = browser_starten(profil, downloads)
        try:
            treiber.get(basis + "/")
            pruefen(treiber.execute_script("return document.documentElement.lang") == "de",
                    "lang ist nicht de")
            axe(treiber, "dem Formular")
            bildschirmfotos(treiber, "formular")

            # Sent empty by keyboard: the error summary, each link to its field.
            tab_bis(treiber, "Auswerten")
            tasten(treiber, Keys.ENTER)
            time.sleep(0.3)
            pruefen("Bitte prüfen Sie Ihre Angaben" in treiber.page_source, "keine Fehlerliste")
            axe(treiber, "der Fehlerseite")
            bildschirmfotos(treiber, "fehler")
            links = treiber.execute_script(
                "return [...document.querySelectorAll('.fehlerliste a')].map(a => a.textContent);")
            pruefen(len(links) == 5, f"Fehlerliste hat {len(links)} Verweise")
            tab_bis(treiber, links[0])
            tasten(treiber, Keys.ENTER)
            time.sleep(0.2)
            pruefen(treiber.current_url.endswith("#baualter-1"), "Verweis führt nicht zum Feld")

            # Every question answered by keyboard: Space picks, arrows move within a group.
            for feld, pfeile in (("baualter-1", 2), ("wohnlage-1", 2), ("modernisierung-voll", 0),
                                 ("bad-vor1980", 1), ("ausstattung-1", 2)):
                tab_bis(treiber, feld)
                tasten(treiber, Keys.SPACE)
                for _ in range(pfeile):
                    tasten(treiber, Keys.ARROW_DOWN)
            tab_bis(treiber, "isolierverglasung")
            tasten(treiber, Keys.SPACE)
            tab_bis(treiber, "wohnflaeche")
            tasten(treiber, "72.5")
            tab_bis(treiber, "miete")
            tasten(treiber, "450,50")
            tab_bis(treiber, "Auswerten")
            tasten(treiber, Keys.ENTER)
            time.sleep(0.3)
            # A point in the floor area: the message shows the comma.
            pruefen("Schreiben Sie zum Beispiel „72,5“." in treiber.page_source,
                    "kein Hinweis auf das Komma")
            axe(treiber, "der Seite mit einer Zahl mit Punkt")
            tab_bis(treiber, "wohnflaeche")
            tasten(treiber, Keys.CONTROL, "a")
            tasten(treiber, "72,5")
            tab_bis(treiber, "Auswerten")
            tasten(treiber, Keys.ENTER)
            time.sleep(0.3)

            text = absaetze(treiber)
            pruefen(treiber.title.startswith("Auswertung"), f"keine Auswertung: {treiber.title}")
            pruefen("IV. Mietspanne" in text, "die Auswertung fehlt")
            pruefen(any("450,50" in t for t in text), "die Miete fehlt in der Auswertung")
            axe(treiber, "der Auswertung")
            bildschirmfotos(treiber, "auswertung")

            # The print stylesheet prints the evaluation's text without the buttons.
            pdf = treiber.execute_cdp_cmd("Page.printToPDF", {"printBackground": False})
            gedruckt = subprocess.run(["pdftotext", "-", "-"], input=base64.b64decode(pdf["data"]),
                                      capture_output=True, check=True).stdout.decode()
            # Without any blanks: pdftotext joins letter-spaced words ("M I E T …").
            flach = "".join(gedruckt.split())
            fehlend = [t for t in text if t.strip() and "".join(t.split()) not in flach]
            pruefen(not fehlend, f"dem Ausdruck fehlen Absätze: {fehlend[:3]} in {flach[:3000]}")
            pruefen("Neuberechnen" not in flach, "der Ausdruck zeigt die Knöpfe")

            tab_bis(treiber, "Als PDF herunterladen")
            tasten(treiber, Keys.ENTER)
            datei = os.path.join(downloads, "mietspiegel-auswertung.pdf")
            for _ in range(100):
                if os.path.exists(datei):
                    break
                time.sleep(0.1)
            pruefen(os.path.exists(datei), "das PDF wurde nicht heruntergeladen")
            if os.path.exists(datei):
                with open(datei, "rb") as d:
                    pruefen(d.read(5) == b"%PDF-", "der Download ist kein PDF")

            tab_bis(treiber, "Neu berechnen")
            tasten(treiber, Keys.ENTER)
            time.sleep(0.3)
            gewaehlt = treiber.execute_script(
                "return [...document.querySelectorAll('input:checked')].map(e => e.id);")
            pruefen(gewaehlt == ["baualter-3", "wohnlage-3", "modernisierung-voll", "bad-nach1990",
                                 "ausstattung-3", "isolierverglasung", "kappungsgrenze-20"],
                    f"Neu berechnen füllt das Formular nicht: {gewaehlt}")
            pruefen(treiber.execute_script("return document.getElementById('wohnflaeche').value")
                    == "72,5", "Wohnfläche nicht eingetragen")

            # The rent-increase check by keyboard: the worked example with the cap at 15 %.
            def wert(feld):
                return treiber.execute_script(f"return document.getElementById('{feld}').value")

            for feld, text in (("mietbeginn", "01.09.2022"), ("anfangsmiete", "480,00"),
                               ("aenderung_datum_1", "01.03.2024"),
                               ("aenderung_miete_1", "528,00"),
                               ("aenderung_datum_2", "01.01.2025"),
                               ("aenderung_miete_2", "558,00")):
                tab_bis(treiber, feld)
                tasten(treiber, text)
            tab_bis(treiber, "aenderung_art_2")
            tasten(treiber, Keys.ARROW_DOWN)
            pruefen(wert("aenderung_art_2") == "modernisierung",
                    f"Art der Änderung 2 ist {wert('aenderung_art_2')}")
            # "Weitere Zeile" keeps every value and leads to the new row.
            tab_bis(treiber, "Weitere Zeile")
            tasten(treiber, Keys.ENTER)
            time.sleep(0.3)
            pruefen(treiber.current_url.endswith("#zeile-6"),
                    f"Weitere Zeile führt nicht zur neuen Zeile: {treiber.current_url}")
            tasten(treiber, Keys.TAB)
            pruefen(aktiv(treiber) == "aenderung_datum_6",
                    f"nach Weitere Zeile führt Tab zu {aktiv(treiber)}")
            pruefen(len(treiber.find_elements("css selector", ".zeile")) == 6,
                    "Weitere Zeile fügt keine Zeile an")
            pruefen([wert(f) for f in ("wohnflaeche", "mietbeginn", "aenderung_miete_2",
                                       "aenderung_art_2")] ==
                    ["72,5", "01.09.2022", "558,00", "modernisierung"],
                    "Weitere Zeile verliert Werte")
            tab_bis(treiber, "zugang")
            tasten(treiber, "10.06.2025")
            tab_bis(treiber, "verlangt")
            tasten(treiber, "600,00")
            tab_bis(treiber, "kappungsgrenze-20")
            tasten(treiber, Keys.ARROW_DOWN)
            pruefen(treiber.execute_script(
                "return document.getElementById('kappungsgrenze-15').checked"),
                "Kappungsgrenze 15 % nicht gewählt")
            axe(treiber, "dem Formular mit der Prüfung einer Mieterhöhung")
            bildschirmfotos(treiber, "formular-mieterhoehung")
            # Enter in a field evaluates, not "Weitere Zeile".
            tasten(treiber, Keys.SHIFT, Keys.TAB)
            pruefen(aktiv(treiber) == "verlangt_ab",
                    f"vor der Kappungsgrenze steht {aktiv(treiber)}")
            tasten(treiber, Keys.ENTER)
            time.sleep(0.3)
            text = absaetze(treiber)
            pruefen("Prüfung der Mieterhöhung" in text,
                    f"kein Abschnitt zur Mieterhöhung: {treiber.title}")
            pruefen(any("Die Kappungsgrenze liegt damit bei 582,00 Euro" in t for t in text),
                    "die Kappungsgrenze des Beispiels fehlt")
            rot = treiber.execute_script(
                "return [...document.querySelectorAll('.auswertung p.rot')].map(p => p.textContent);")
            pruefen(any(t.startswith("Ergebnis:") for t in rot), f"das Ergebnis ist nicht rot: {rot}")
            axe(treiber, "der Auswertung mit der Prüfung einer Mieterhöhung")
            bildschirmfotos(treiber, "auswertung-mieterhoehung")

            treiber.get(basis + "/gibt-es-nicht")
            axe(treiber, "der Seite 404")
        finally:
            treiber.quit()
            prozess.terminate()
            prozess.wait(timeout=10)
    print("Bildschirmfotos in", BILDER + ":", ", ".join(sorted(os.listdir(BILDER))))
    if fehler:
        sys.exit(f"{len(fehler)} Fehler")
    print("Browsertest bestanden.")


main()

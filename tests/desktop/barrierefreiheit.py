#!/usr/bin/python3
"""Reads the program through the accessibility bus, as a screen reader does.

Prints one line per accessible object of the application named on the
command line: depth, role, name, description, states and, for objects with a
value (scroll bars), "value=current/minimum/maximum". Exits 1 while the
application is not on the bus yet.

With --dokument it prints what a screen reader reads of the first document
on the screen (a closed window may linger hidden until it is deleted) instead: "role|name|states" of the document, then "role|name|text" of each
of its children that has a name or text, in order.
"""
import sys

import pyatspi


def Zeilen(objekt, tiefe, ausgabe):
    if objekt is None or tiefe > 40:
        return
    try:
        zustaende = ",".join(
            sorted(pyatspi.stateToString(z) for z in objekt.getState().getStates()))
        wert = ""
        try:
            w = objekt.queryValue()
            wert = "value=%g/%g/%g" % (w.currentValue, w.minimumValue, w.maximumValue)
        except NotImplementedError:
            pass
        ausgabe.append("%d|%s|%s|%s|%s|%s" % (tiefe, objekt.getRoleName(), objekt.name,
                                             objekt.description, zustaende, wert))
        for kind in objekt:
            Zeilen(kind, tiefe + 1, ausgabe)
    except Exception:  # an object that went away meanwhile
        return


def Text(objekt):
    try:
        text = objekt.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def Dokument(objekt, tiefe=0):
    if objekt is None or tiefe > 40:
        return None
    if tiefe > 0 and not objekt.getState().contains(pyatspi.STATE_SHOWING):
        return None
    if objekt.getRole() in (pyatspi.ROLE_DOCUMENT_FRAME, pyatspi.ROLE_DOCUMENT_TEXT):
        return objekt
    for kind in objekt:
        gefunden = Dokument(kind, tiefe + 1)
        if gefunden is not None:
            return gefunden
    return None


def Vorlesen(anwendung, ausgabe):
    dokument = Dokument(anwendung)
    if dokument is None:
        return False
    zustaende = ",".join(
        sorted(pyatspi.stateToString(z) for z in dokument.getState().getStates()))
    ausgabe.append("%s|%s|%s" % (dokument.getRoleName(), dokument.name, zustaende))
    for kind in dokument:
        text = Text(kind).replace("\n", " ")
        if kind.name or text:
            ausgabe.append("%s|%s|%s" % (kind.getRoleName(), kind.name, text))
    return True


def main():
    name = sys.argv[1]
    for anwendung in pyatspi.Registry.getDesktop(0):
        if anwendung is not None and anwendung.name == name:
            ausgabe = []
            try:
                if "--dokument" in sys.argv[2:]:
                    if not Vorlesen(anwendung, ausgabe):
                        return 1
                else:
                    Zeilen(anwendung, 0, ausgabe)
            except Exception:  # an object that went away meanwhile
                return 1
            print("\n".join(ausgabe))
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())

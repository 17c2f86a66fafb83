#!/usr/bin/python3
"""Reads the program through the accessibility bus, as a screen reader does.

Prints one line per accessible object of the application named on the
command line: depth, role, name, description, states and, for objects with a
value (scroll bars), "value=current/minimum/maximum". Exits 1 while the
application is not on the bus yet.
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


def main():
    name = sys.argv[1]
    for anwendung in pyatspi.Registry.getDesktop(0):
        if anwendung is not None and anwendung.name == name:
            ausgabe = []
            Zeilen(anwendung, 0, ausgabe)
            print("\n".join(ausgabe))
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())

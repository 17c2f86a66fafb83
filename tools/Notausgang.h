// Ends the tool with a German message and exit 3 when descriptors or memory run out, never by an
// abort.
#pragma once

#include <string>

// An uncaught exception (std::bad_alloc above all) ends the tool with a German
// message and exit 3, after removing the temporary file of a save.
void NotausgaengeEinrichten();

// False and a German reason when fewer descriptors are free than starting Qt
// and saving the PDF need (`ulimit -n 4`).
bool GenugDeskriptorenFrei(std::string& fehler);

// For a fatal message of Qt's (it cannot start): says in German what is
// missing, with Qt's text as detail, and ends with exit 3.
[[noreturn]] void SchwererFehler(const std::string& detail);

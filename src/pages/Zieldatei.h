// Writes finished bytes to a file the user named: replaced atomically through descriptors, or
// streamed.
#pragma once

#include <QByteArray>
#include <QString>

// Whether opening a FIFO waits for its reader (the tool, used in pipelines)
// or is refused at once when there is none (the program, whose window must not freeze).
enum class TFifoOeffnen { AufLeserWarten, NichtWarten };

// Writes `daten` to the file named by the bytes `datei`; false and a German
// reason in `grund` when it could not (the reason does not repeat the name;
// `anzeigename` is used for the directory it names).
// - "/dev/stdout", "/dev/stderr", "/dev/fd/N" and "/proc/self/fd/N" are the
//   process's own open descriptor: written into as it is, at its offset or
//   appending, never reopened, truncated or replaced.
// - A FIFO or character device is written into as a stream, never truncated.
// - A regular file (new, existing, or the one a symlink leads to) is written
//   beside it and renamed over it within the opened directory; a replaced
//   file's owner and mode are taken from the very file replaced. A file
//   nobody may write is refused, also for root.
// - SIGXFSZ is ignored meanwhile (the write fails with EFBIG instead), and a
//   terminating signal removes the temporary file before it ends the process.
bool ZielSchreiben(const QByteArray& datei, const QByteArray& daten, const QString& anzeigename,
                   TFifoOeffnen fifo, QString& grund);

// Removes the temporary file of a save in progress; async-signal-safe, for a
// process that must end at once (an uncaught exception, a fatal error).
void TemporaereDateiEntfernen();

#pragma once

#include "platform/text/textfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tools::sql_commands {

// The lines of a command file. The file is Windows-1252, unless it begins with a UTF-8 byte-order
// mark or its bytes are valid UTF-8 holding some above 127 (as the editors of this desktop write
// it). A line ends at CR or CR LF; a lone LF stays inside its line. A final line end adds no line.
// The lines held once, each decoded when it is read: what a run goes through.
platform::text::TextLines Righe_Comandi(QByteArray contenuto);
// The same lines as texts.
QStringList Leggi_Righe_Comandi(const QByteArray& contenuto);

// What one line of a command file asks for, once trimmed of its leading and trailing blanks.
enum class Tipo_Riga { Vuota_O_Commento, File_Esterno, Rimuovi, Copia, Comando };

// A line that begins with "*" and the word FILE_ESTERNO (any case) opens the outside database; one
// that begins with "*RIMUOVI" marks the file for removal; any other line beginning with "*", and
// an empty one, is a comment; "COPY" (any case) begins a file copy; everything else is a statement.
Tipo_Riga Classifica_Riga(const QString& rigaRifilata);

// Trims the blank (the space character, not the tab) at both ends, as the runner does.
QString Rifila_Spazi(const QString& riga);

// True when the statement's first word would end the runner's own transaction (BEGIN, COMMIT,
// ROLLBACK, END, SAVEPOINT, RELEASE).
bool Comando_Di_Transazione(const QString& comando);

// A copy line taken apart: what follows "COPY", trimmed; the source up to its first blank, the
// destination after it (both trimmed). False when there is no blank (no destination).
bool Dividi_Copia(const QString& rigaRifilata, QString& testo, QString& origine, QString& destinazione);

}  // namespace tools::sql_commands

#pragma once

// The suite's one way of importing a file and of writing values into a delimited export.
//
// An import runs in three stages: it checks the whole file before any question and any write (a bad
// line refuses the file with Errore_Riga); it decides, with the person's answers, while nothing is
// written and no transaction is open; it writes every decided row in one transaction, which checks
// again what was decided and, when the database refuses a write, rolls everything back and tells the
// person with Testo_Import_Annullato.

#include <QString>

namespace exchange {

// The reasons a line is refused for, as Errore_Riga joins them.
// "numero non valido <testo>"
QString Motivo_Numero(const QString& testo);
// "importo non valido <testo>"
QString Motivo_Importo(const QString& testo);
// "data non valida <testo>"
QString Motivo_Data(const QString& testo);
// "mancano dei campi (trovati n su attesi)"
QString Motivo_Campi_Mancanti(int trovati, int attesi);
// "campi in eccesso (trovati n su attesi)"
QString Motivo_Campi_In_Eccesso(int trovati, int attesi);
// "codice fiscale mancante"
QString Motivo_Codice_Fiscale_Mancante();
// "riga troppo corta"
QString Motivo_Riga_Corta();

// The refusal of a file for one bad line (exclamation icon, the window's caption as title):
// "Errore nel file <file> alla riga n, campo m: motivo." LF CR
// "L'importazione non è stata eseguita: nessun dato è stato caricato."
// `riga` counts from 1; `campo` is the field number of the file's layout.
QString Errore_Riga(const QString& file, long riga, int campo, const QString& motivo);

// The refusal of a file that cannot be read at all (missing, a folder in its place, no permission),
// `percorso` native: shell::Motivo_File_Illeggibile, then LF CR
// "L'importazione non è stata eseguita: nessun dato è stato caricato."
QString Errore_File(const QString& percorso);
// The same for a file that holds nothing: "Il file <percorso> è vuoto." LF CR "L'importazione ...".
QString Errore_File_Vuoto(const QString& percorso);

// "testo più lungo di n caratteri"
QString Motivo_Testo_Lungo(int larghezza);

// The letters of a sheet's column as a spreadsheet shows them: 1 "A", 26 "Z", 27 "AA".
QString Lettere_Colonna(int colonna);

// The refusal of a workbook for one bad cell (exclamation icon, the window's caption as title):
// "Errore nel file <file>, foglio <foglio> alla riga n, colonna X (heading): motivo." LF CR
// "L'importazione non è stata eseguita: nessun dato è stato caricato."
// `riga` and `colonna` as the spreadsheet numbers them, from 1.
QString Errore_Cella(const QString& file, const QString& foglio, long riga, int colonna,
                     const QString& intestazione, const QString& motivo);

// What the person sees when the database refused a write of the import and everything was rolled
// back (error icon): "Il Data Base di Voved è stato modificato o ha rifiutato una scrittura durante
// l'importazione (numero-descrizione)." LF CR "Nessun dato è stato caricato. Ripetere l'operazione."
QString Testo_Import_Annullato(long numero, const QString& descrizione);

// What the person sees when he stopped an import (the long work's "Interrompi") before it wrote
// anything, or while it wrote and everything was rolled back (information icon).
QString Testo_Import_Interrotto();

// A value as it goes into a delimited export: the field separator becomes "/", a carriage return
// and a line feed each a blank, so that the value reads back into one field. `sostituiti` grows by
// one when the value was changed.
QString Pulisci_Valore(const QString& valore, QChar separatore, int& sostituiti);
// How many characters of `valore` come before the first that Pulisci_Valore changes (all of them
// when it changes none).
qsizetype Primi_Puliti(QStringView valore, QChar separatore);
// The first `quanti` characters of `valore` (at most its size) copied to `fuori`, made as
// Pulisci_Valore makes them; `sostituiti` grows by one when Pulisci_Valore would change the value,
// in the part copied or after it.
void Copia_Pulita(QChar* fuori, QStringView valore, qsizetype quanti, QChar separatore, int& sostituiti);

}  // namespace exchange

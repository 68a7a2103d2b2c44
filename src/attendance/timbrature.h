#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace platform {
class Ambiente;
}
namespace platform::db {
class Comando;
}

// The punch store: the punch kinds, and the writers of tb_peo_bdgdef (one row a punch) and of
// tb_peo_note_brondal (the text that came with a punch).
namespace attendance {

// The caption of the punch-management window, title of its information messages.
inline const QString Titolo_Gestione_Timbrature = QStringLiteral("GESTIONE TIMBRATURE");

// Kind codes as stored in the first character of fs_bdgdef_eu.
inline const QString Timbratura_Entrata = QStringLiteral("1");
inline const QString Timbratura_Uscita = QStringLiteral("0");
inline const QString Timbratura_Rettifica = QStringLiteral("2");
inline const QString Timbratura_Nota = QStringLiteral("3");
inline const QString Timbratura_Telefonata = QStringLiteral("4");
// The second character of a punch typed by a user, or added by the acquisition.
inline const QString Segno_Inserita_Da_Utente = QStringLiteral("*");
// The code of a punch that came with none.
inline const QString Nessun_Codice_Timbratura = QStringLiteral("0000");

// "E" 1, "R" 2, "N" 3, "T" 4; anything else (also "U", lower case, empty) 0.
QString Codifica_Tipo_Timbratura(const QString& lettera);
// "1" E, "0" U, "2" R, "3" N, "4" T; any other code leaves `lettera` as it is.
void Decodifica_Tipo_Timbratura(const QString& codice, QString& lettera);
// 0 when every character is a digit (also for an empty badge), 1 otherwise.
int Controlla_Badge(const QString& badge);

// The message of a typed punch that was to be changed and is no longer stored.
QString Testo_Timbratura_Non_Presente(const QString& data, const QString& ora);

// Writes the punch typed in the punch window: `data` "dd/mm/yyyy", `ora` "hh:mm" or "hh:mm:ss",
// `lettera` the kind letter, `codice` the module number of an entry or the justification code of an
// exit (empty for none). With `variazione` 0 a new punch is added, marked "*"; otherwise the stored
// punch of that employee, day and time gets the new kind and code, keeping its own mark. True when
// written. A punch to change that is no longer stored is reported and nothing is written; any other
// failure shows the error message naming Scrive_su_tb_peo_bdgdef.
bool Scrive_su_tb_peo_bdgdef(platform::Ambiente& ambiente, int variazione, const QString& dipendente,
                             const QString& data, const QString& ora, const QString& lettera,
                             const QString& codice);

// Adds an acquired punch (day yyyy-mm-dd, time "hh:mm:ss", kind and code as read) and its note, in
// one transaction, a savepoint inside the caller's. When either fails neither is kept: the error
// message naming the writer that failed is shown and the answer is false.
bool Scrive_su_tb_peo_bdgdef_da_Acquisizione(platform::Ambiente& ambiente, const QString& dipendente,
                                             const QString& inserita_da, const QString& giorno,
                                             const QString& ora, const QString& tipo, const QString& codice,
                                             const QString& nota);
// The same for a day and a time already read (the acquisition's own, a punch a line). With
// `inserimento`, a statement of the caller's kept for a run of many punches, the insert is made
// ready there the first time and run from it after (a default one is not ready yet).
bool Scrive_su_tb_peo_bdgdef_da_Acquisizione(platform::Ambiente& ambiente, const QString& dipendente,
                                             const QString& inserita_da, const QDate& giorno,
                                             const QTime& ora, const QString& tipo, const QString& codice,
                                             const QString& nota,
                                             platform::db::Comando* inserimento = nullptr);

// Adds the note of a punch (nothing for a note "0" or empty): characters 1 to 210 trimmed as the
// text, character 211 as the taken-in-charge mark, character 210 as the mobile mark of a phone call
// (kind "4"). The kind is stored by its first character. Failures throw platform::Errore.
void Scrivi_Nota_Timbratura(platform::Ambiente& ambiente, const QString& dipendente,
                            const QString& inserita_da, const QString& giorno, const QString& ora,
                            const QString& tipo, const QString& nota);
// The same, showing the error message naming Scrive_su_tb_peo_note_brondal on a failure; true when
// nothing failed.
bool Scrive_su_tb_peo_note_brondal(platform::Ambiente& ambiente, const QString& dipendente,
                                   const QString& inserita_da, const QString& giorno, const QString& ora,
                                   const QString& tipo, const QString& codice, const QString& nota);

}  // namespace attendance

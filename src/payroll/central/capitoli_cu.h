#pragma once

#include <QString>

#include <optional>

namespace platform {
class Ambiente;
}

namespace payroll::cedolino_unico {

// What is still available on the chapter of year, chapter and plan of the area ("0" accessory pay,
// "1" supply-teacher salaries): the funded total less the committed one (a NULL committed total
// counts as nothing committed, a NULL funded total leaves 0). A missing chapter gives `non_trovato`
// 1 and 0 available. Errors show the procedure's message.
void Leggi_Id_Testata_tb_sti_cu_fi_tes_brondal(platform::Ambiente& ambiente, const QString& anno,
                                                const QString& capitolo, const QString& piano, const QString& area,
                                                short& non_trovato, double& disponibile);

// Adds `variazione` (a list's new total less its loaded one) to the committed total of the chapter
// of year, chapter and plan, whatever its area, rounded to cents and stored as the text of the
// number, in the caller's transaction. True when the chapter's availability is then below zero, so
// that the caller warns once it has committed. A missing chapter changes nothing and gives false.
// Throws on failure.
bool Variazione_Impegnato(platform::Ambiente& ambiente, const QString& anno, const QString& capitolo,
                          const QString& piano, double variazione);

// The area of the chapter ("0" or "1"; a NULL flag reads "0"); nothing when there is no chapter.
std::optional<QString> Area_Capitolo(platform::Ambiente& ambiente, const QString& anno, const QString& capitolo,
                                     const QString& piano);

// The highest list number (0 and `non_trovato` 1 for an empty table).
void Leggi_Ultimo_Record_di_Testata(platform::Ambiente& ambiente, short& non_trovato, long& ultimo);

// The description of a pay structure of the host (empty and `non_trovato` 1 when missing).
void Leggi_Id_Strutt_Retr(platform::Ambiente& ambiente, short& non_trovato, const QString& id, QString& descr);

// An employee of the host: `tipo` 1 surname and name trimmed with one blank between, 2 the tax
// code as stored; another `tipo` leaves `descr`. A missing employee gives `salta` 1 and leaves it.
void Leggi_Id_Dipendente(platform::Ambiente& ambiente, short& salta, const QString& id, int tipo, QString& descr);

// The school of the host's user table as the headings show it: kind, "-", name, "-Cod.Mec.:",
// mechanographic code, and "-Cod.Fis.:" with the tax code when there is one. A school without a
// row shows the procedure's message and leaves `descr` empty.
void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& id, QString& descr);

// A text of the suite tables or of a field read as a number; 0 when it does not read.
double Numero_Da_Testo(const QString& testo);

}  // namespace payroll::cedolino_unico

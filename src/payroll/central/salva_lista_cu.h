#pragma once

#include "payroll/central/qvstgecu.h"

#include <QString>

namespace payroll::cedolino_unico {

// The checks of a list before it is saved, in their order: the first fault shows its message,
// puts the focus on its field and gives false. A NoiPA file name is cleaned in the field on the way
// (and given ".xml" when it lacks it, after the message).
bool Controlli_Salva_Lista(QVSTGECU& f);

// A NoiPA file name as Windows workstations can open it: blanks, "/", "\", ":", "*", "?", '"',
// "<", ">" and "|" become "_".
QString Pulisci_Nome_File_NoiPA(const QString& nome);

// The entry count of the NoiPA file of the lines: one per coded line, but in run mode "S" after
// 2012 one per quantity that is not zero.
long Conta_Elementi_Lista(const QStringList& righe, bool stipendi, bool dopo_2012);

// "&Salva Lista": the checks and the questions first, nothing written while a dialog is open; then
// the list number, the chapter's committed total, the header and the rows written together, or
// nothing at all; then the NoiPA file of a list after 2012, the outcome, and the window made ready
// for the next list.
void Salva_Lista_Click(QVSTGECU& f);

// Texts of the save.
inline const QString Messaggio_Righe_Assenti = QStringLiteral("Inserire almeno una riga nella tabella");
inline const QString Domanda_Lista_Vuota =
    QStringLiteral("Non sono presenti righe nella lista. Confermi la cancellazione della lista ? ");
QString Messaggio_Altra_Gestione(const QString& capitolo, const QString& piano, const QString& anno);
QString Domanda_File_Gia_Generato(const QString& nome, long numero);
QString Messaggio_Senza_Nomina(const QString& nome);

}  // namespace payroll::cedolino_unico

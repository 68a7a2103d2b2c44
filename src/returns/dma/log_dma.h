#pragma once

// The month's DMA log: the working store between the payroll scan and the final DMA file. One
// record of 10000 characters per employee, structure and quadro type: the 14-character key, "=",
// the employee's quadri as 24-character fields, "*", blanks, CR LF.

#include "returns/m770/archivi_log.h"

#include <QString>
#include <QStringList>

namespace platform {
class Host;
}

namespace returns::dma {

inline constexpr int Lunghezza_Record_Log_DMA = 10000;
inline constexpr int Lunghezza_Chiave_Log_DMA = 14;
// The longest record string a log record holds: 10000 less the key, "=", "*" and CR LF.
inline constexpr int Massimo_Testo_Log_DMA = 9982;

// What the key of a record takes of the run.
struct Corsa_Log_DMA {
  bool Riepilogo = false;  // a whole-year summary: the payroll row's month enters the key
  int Mese_Pre = 0;        // the past period's month (1-12), for a record "V1" outside a summary
};

// The identifier of employee `Id` as the key holds it: the id itself up to 5 characters, its last 5
// when the characters dropped are all "0" ("012345" gives "12345"); empty when it has more than 5
// significant characters.
QString Id_Log_DMA(const QString& Id);

// The key of a record: the identifier, then "_" padding and the fill text of the run up to 11
// characters (the structure always at 8-11), "_" and `Tq`. `Mese_Riga` is the payroll row's month
// (two digits), used in a whole-year summary. Empty when the id does not fit (see Id_Log_DMA).
QString Chiave_Log_DMA(const Corsa_Log_DMA& corsa, const QString& Id, const QString& Struttura_Id,
                       const QString& Tq, const QString& Mese_Riga);

// The log record: key, "=", `Rdma`, "*", blanks up to 9998, CR LF. `Rdma` is at most 9982
// characters.
QString Record_Log_DMA(const QString& Chiave, const QString& Rdma);

// The record string of a log line (or record): from its 16th character up to the one before its
// last "*"; empty when there is none.
QString Dati_Record_Log_DMA(const QString& Riga);

// The first record (from 1) of `Righe`, the records of a log as m770::Record_File_Log reads them,
// that is no whole record of the log: 10000 characters with its CR LF, the key, "=", the record
// string made of 24-character fields (a field code of a quadro, its module and its field; a value)
// whose amounts are numbers, "*" and blanks only. `Byte_Log`, the log file's length when known, must
// be the records' own: a last record without its CR LF is no whole one. 0 when every record is whole.
int Record_Log_DMA_Danneggiato(const QStringList& Righe, qint64 Byte_Log = -1);

// The message of a log (`File` as the settings write it) damaged at record `Riga`.
QString Testo_Log_DMA_Danneggiato(const QString& File, int Riga);

// The structure code of a log line: characters 8-11.
QString Struttura_Log_DMA(const QString& Riga);

// The class of a record string and the reference year of a record "V1": 0 current period; 1 any
// other V1; 2 a V1 of the year before `Anno_Sel`; 3 of two years before (the last two only in a
// whole-year summary). A summary's V1 without a year (" / /" at 45-48) takes its year from the
// arrears lists (10 structure codes of 4 characters each): first the list of two years before,
// then the list of the year before, slot by slot.
struct Classe_Record_DMA {
  int Nc = 0;
  QString A_Rif;
};
Classe_Record_DMA Trova_Puntatore(const QString& Riga, const QString& Str_Retr, bool Riepilogo,
                                  const QString& Anno_Sel, const QString& Arretrati_Anno_Prima,
                                  const QString& Arretrati_Due_Anni_Prima);

// The log of one run: stores each employee's record string, replacing the record of the same key
// written by this run or an earlier one of the month. It keeps, for the run, the record numbers of
// the keys it has met (only the run writes the log meanwhile).
class Log_DMA {
 public:
  // `File`: native path of the month's log; `Titolo`: the window's caption.
  Log_DMA(platform::Host& host, QString Titolo, QString File, Corsa_Log_DMA corsa);

  // Stores `Rdma` for employee `N_Rec_Dip` and structure `Struttura_Id` under quadro type `Tq`.
  // On return `N_Rec_Dip` holds the identifier of the key and `Rdma` the whole record written.
  // False, after the person has been told, when nothing could be stored: the scan must stop.
  bool Scrive_Record_Temporaneo_DMA(const QString& Struttura_Id, QString& N_Rec_Dip, QString& Rdma,
                                    const QString& Tq, const QString& Mese_Riga = {});

  const QString& File() const { return log_.File(); }

 private:
  platform::Host& host_;
  QString titolo_;
  Corsa_Log_DMA corsa_;
  m770::Log_Con_Chiavi log_;
};

}  // namespace returns::dma

#pragma once

#include "payroll/central/retribuzione_supplenti.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace platform::db {
class Connessione;
}

namespace payroll::cedolino_unico {

// The line of one pay period of a supply teacher, as every row of a salary list keeps it as its
// note: 129 characters, fields between "|". Positions count from 0.
namespace Riga_Periodo {
inline constexpr int Lunghezza = 129;
inline constexpr int Pos_Protocollo = 1;
inline constexpr int Pos_Data_Nomina = 8;
inline constexpr int Pos_Qualifica = 19;
inline constexpr int Pos_Inizio = 22;
inline constexpr int Pos_Fine = 33;
inline constexpr int Pos_Giorni_Pagati = 44;
inline constexpr int Pos_Giorni_Ridotti = 47;
inline constexpr int Pos_Ore = 50;
inline constexpr int Pos_Cattedra = 56;
// The six amounts, each of 10 characters followed by "|": salary, IIS, IVC, thirteenth month,
// family allowance, holiday pay.
inline constexpr int Pos_Importo_1 = 58;
inline constexpr int Passo_Importi = 11;
inline constexpr int Lun_Importo = 10;
inline constexpr int Pos_Giorni_Ferie = 124;
inline constexpr int Lun_Giorni_Ferie = 5;

// What a period line carries of its appointment.
struct Nomina {
  QString protocollo;
  QString data_nomina;  // yyyymmdd or empty
  QString qualifica;
  QString cattedra;
};

// An amount or holiday days as the line holds them: rounded to cents, in their shortest form with
// a decimal comma, no grouping.
QString Testo_Importo(double valore);
// The line of a period from yyyymmdd start and end.
QString Componi(const Nomina& n, const QString& inizio, const QString& fine, const Retribuzione_Periodo& r);
// Amount k (0 to 5) of a line, as written, trimmed; empty past the end of a short line.
QString Importo(const QString& riga, int k);
// The line with amount k replaced, right-aligned in its field.
QString Con_Importo(const QString& riga, int k, const QString& valore);
QString Giorni_Ferie(const QString& riga);
QString Con_Giorni_Ferie(const QString& riga, const QString& valore);
}  // namespace Riga_Periodo

// The day tables of the employee's month rebuilt from his absences: each day the pay percentage
// of the band reaching it, "1" for the days of absences counted as holidays taken. `giorni_mese`
// the days of the month ("28" to "31").
void Legge_Assenze_Mese(Contesto_Stipendi& c, short& salta, const QString& dipendente, const QString& anno,
                        const QString& mese, const QString& giorni_mese);

// The teachers of a loading of the list (`codici`, the teacher of each appointment in the
// teachers' order), told to its run before the first is computed: each code once, in parts of at
// most 500 codes (well within the fewest parameters SQLite takes), which the reads the run makes
// for them alone take as parameters. Legge_Assenze_Mese then reads their absences so. Nothing
// outside a run.
const std::vector<QVariantList>& Supplenti_Da_Caricare_CU(platform::Ambiente& ambiente,
                                                          const QStringList& codici);

// Every "N01" appointment from the economic start `?` on, the teacher's code first and then the
// fields that Legge_Servizi_Mese reads, in the order of the teachers and of their appointments: the
// one read of a run that loads a list, which gives the teachers to load and each teacher's
// appointments. The query for the engine of `db`.
const QString& Sql_Servizi_Supplenti_CU(const platform::db::Connessione& db);

// The school-paid appointments of the month as pay periods: `righe` element 0 the number of
// periods as text with a leading blank, then their lines. `salta` 1 when no school-paid
// appointment touches the month. `senza_qualifica` tells whether a period was left out because
// its qualification is blank.
void Legge_Servizi_Mese(Contesto_Stipendi& c, short& salta, const QString& dipendente, const QString& anno,
                        const QString& mese, int giorni_mese, QStringList& righe, bool& senza_qualifica);

// An appointment clipped to the month: from its economic start to its end (the month's last day
// when open). 1 when it does not touch the month.
short Filtra_Servizi_Per_Data(const QString& decorrenza, const QString& termine, const QString& anno,
                              const QString& mese, int giorni_mese, QString& inizio, QString& fine);

// Marks the period's days in `coperti` (31 "0"/"1") and gives the days taken off (1) or added
// (the days of February less 30) so that a month wholly covered counts 30 days. `anno` and `mese`
// name the month the period is paid in.
int Correzione_Giorni(QString& coperti, const QString& inizio, const QString& fine, int anno, int mese);

// The first day (yyyymmdd) of the school year that holds the month.
QString Inizio_Anno_Scolastico_CU(const QString& anno, const QString& mese);

}  // namespace payroll::cedolino_unico

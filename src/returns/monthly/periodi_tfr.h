#pragma once

// The service periods of an employee's month, condensed from the TFR detail rows of VOVED
// (tb_sti_tfr_triv), and the absences (tb_per_assdip) that cut the worked days of a period in the
// day calendar of the individual UniEmens return.

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// What the reading takes of the window and, on the Dma1 job, of the scan's payroll row.
struct Scelte_Periodi_Tfr {
  int Tipo_Lavoro = 4;       // 2 Dma1: the long form; 1 EMENS and 4 UniEMens: the short form
  QString Anno_Ril;          // four digits
  QString Mese_Ril;          // two digits
  bool Serv_Utente = false;  // "Anche Servizi Inseriti da Utente"
  // The payroll row of the Dma1 job: employee, year, month, pay structure.
  QString Dip_Riga;
  QString Anno_Riga;
  QString Mese_Riga;
  QString Strl_Riga;
};

// The service code of a detail row: "09" for "ASTFPP1"/"0008", "14" for "ASTFMB1"/"0006", "10" for
// "ASTFMB2"/"0006", "04" otherwise.
QString Codice_Servizio_Tfr(const QString& assenzaPersonale, const QString& assenzaStipendi);

// Appends to `Serv` the periods of the employee's month, read by start date then key: short form
// (first and last day "dd/mm/yyyy", 20 characters) on EMENS and UniEMens for `cod_dip`; long form
// (39 characters: dates, days, service hours, full-post hours, level, interruption flag, service
// code) on Dma1 for the scan's payroll row, the pay of each period added to `Serv_Ret` (grown in
// step with `Serv`). A row continues the last period when it starts the day after it (on Dma1 also
// with the same hours, level and service code); on Dma1 a later row of absence "9999" is passed
// over. `Salta` 1 when no row was found. A row without days, hours or flag writes "00", "00000" or a
// blank in place of the missing value, so the fields keep their positions.
void Leggi_Dettagli_TFR(platform::Ambiente& ambiente, const Scelte_Periodi_Tfr& scelte, int& Salta,
                        QStringList& Serv, QList<double>& Serv_Ret, const QString& cod_dip);

// The overlap of the interval `Dt_In`-`Dt_Fi` with the period `Dt_InS`-`Dt_FiS` ("dd/mm/yyyy", both
// bounds included): written back into `Dt_In` and `Dt_Fi` with `Salta` 0; `Salta` 1 and the
// interval unchanged when they do not meet.
void Filtra_X_Data(int& Salta, const QString& Dt_InS, const QString& Dt_FiS, QString& Dt_In, QString& Dt_Fi);

// Turns into "A" the "S" days of `Calendario_Dip` (one character per day of the month) that an
// absence of `Dipendente` covers within the period `Dt_InSer`-`Dt_FiSer`. Absences of the kinds
// "RFS", "CO", "COAP" and "CRCO" leave the days worked; a row without both dates is passed over.
void Tratta_Assenze_Dip(platform::Ambiente& ambiente, const QString& Dipendente, const QString& Dt_InSer,
                        const QString& Dt_FiSer, QString& Calendario_Dip);

}  // namespace returns::monthly

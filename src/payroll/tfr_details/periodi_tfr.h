#pragma once

// The service periods of the TFR detail generation and their walk month by month: the periods of
// one employee read, clipped to the selected range and joined, then cut into calendar-month slices
// and around the absences without pay, in the segments that the generation turns into detail rows.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <vector>

namespace platform {
class Ambiente;
}
namespace platform::db {
class Connessione;
class Recordset;
}  // namespace platform::db

namespace payroll::tfr_details {

// The selected range as typed ("dd/mm/yyyy") and as eight digits year first.
struct Intervallo_Tfr {
  QString Dt_In_D;
  QString Dt_Fi_D;
  QString Dt_In_R;
  QString Dt_Fi_R;
  static Intervallo_Tfr Da(const QString& Da_Data, const QString& A_Data);
};

// Days of month `mese` of `anno` (February by the year's own length).
int Giorni_Del_Mese(int mese, int anno);
// The days of each month of a year as texts, entries 1 to 12; entry 0 empty.
std::array<QString, 13> Tot_Giorni_Mese(const QString& Anno);

// Calendar days from one "dd/mm/yyyy" to another, both ends counted (0 or less when they run
// backwards); a text that is not a date gives 0.
int Giorni_Tra(const QString& da, const QString& a);
// "dd/mm/yyyy" compared as dates: negative, 0 or positive.
int Confronta_Date(const QString& a, const QString& b);

// The field at `indice` (as fieldIndex(`nome`) found it once for the read's rows) of the row `rs`
// stands on as text, as Recordset::text(`nome`) gives it; where none was found, the field by name
// (its unknown field's error).
QString Testo_Campo(const platform::db::Recordset& rs, int indice, const QString& nome);

// One row of tb_per_scol as the reader takes it.
struct Riga_Servizio {
  QVariant Inizio;  // fd_scol_ini
  QVariant Fine;    // fd_scol_end
  QString Scuola;   // fs_scol_sc_serv
  QString Livello;  // fs_scol_liv
  QString Categoria;
  QString Doc_Ata;
  QString Catted;
  QVariant Ore_Cont;
  QVariant Ore_Comp;
};

// The 60-character Periodo_Servizio of a row between F and L.
QString Periodo_Servizio(const Riga_Servizio& riga, const QString& F, const QString& L);

// One row offered to the kept list: dropped when outside the range or (without `No_Cnt`) at a school
// that no code of `scuoleIstituto` names; else clipped and joined to the kept period it continues, or
// appended. True when it was kept.
bool Aggiungi_Servizio(QStringList& Servizi, const Riga_Servizio& riga, const Intervallo_Tfr& intervallo,
                       bool No_Cnt, const QStringList& scuoleIstituto);

// The employee's kept periods (Leggi_Servizi): his services by start date and key. Errors go to the
// caller.
QStringList Leggi_Servizi(platform::db::Connessione& connessione, const QString& dipendente,
                          const Intervallo_Tfr& intervallo, bool No_Cnt, const QStringList& scuoleIstituto);
// The same inside a run: every employee's services read once for the run.
QStringList Leggi_Servizi(platform::Ambiente& ambiente, const QString& dipendente,
                          const Intervallo_Tfr& intervallo, bool No_Cnt, const QStringList& scuoleIstituto);

// One segment handed to the generation: a stretch inside one calendar month, all service or all one
// absence without pay.
struct Segmento_Tfr {
  QString Serv;             // characters 1-40 of the period
  QString Inizio_Servizio;  // the period's first day, for the messages
  QString Dt_I;
  QString Dt_F;
  int GG_M = 0;
  int ggp = 0;
  QString Ser_Inter = QStringLiteral("N");
  QString Con_Assegni = QStringLiteral("S");
  QString Cod_Ass;
  // The days already credited in the month start again from 0 before this segment.
  bool Azzera_Conteggiati = false;

  bool operator==(const Segmento_Tfr&) const = default;
};

// The month walk over the kept periods, cut around the unpaid pieces `Assenze` (each a
// Periodo_Senza_Assegni: first day, last day, absence code in 10 characters). A piece that would
// run backwards is not handed on: its interruption mark goes to the last segment kept.
std::vector<Segmento_Tfr> Segmenti_Mesi(const QStringList& Servizi, const QStringList& Assenze);

}  // namespace payroll::tfr_details

#pragma once

#include "payroll/unemployment/calendario.h"
#include "payroll/unemployment/modello_dl86.h"
#include "payroll/unemployment/parametri_disoccupazione.h"
#include "payroll/unemployment/retribuzioni.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace platform {
class Errore;
}

// The DS22 declaration: the three years before the end of the employment, month by month, and the
// last quarter; and its supplementary declaration.

namespace payroll::unemployment {

// "yyyymmdd" as "dd/mm/yyyy"; "" for a text that is not eight characters long.
QString Data_Dritta(const QString& sData);

// What one employee's DS22 gathers over the three years.
struct Stato_DS22 {
  QString Dt_In_Tri, Dt_Fi_Tri;  // the last quarter, yyyymmdd
  int G_Tot_Tri = 0;
  int G_NoC_Tri = 0;
  double Retr_Trim = 0;
  double Tred_Trim = 0;
  // Days of the quarter by kind: 0 not covered, 1 sickness, 2 maternity, 3 injury, 4 military
  // service, 5 strike, 6 unpaid leave, 7 other, 8 all absences, 9 paid days.
  std::array<int, 10> Conta_Ult_Trim{};
  // Service days by year index (0..2), kind (0 paid in the quarter, 1 other) and month (1..12; 13
  // the year's total).
  std::array<std::array<std::array<int, 14>, 2>, 3> Totali_Anni_DS22{};
  Griglia_Giorni Giorni_Ult_Trim;  // "*" on the service days of the quarter
  std::array<QString, 15> Righe_Anni_DS22;
  // The services of the three years, each after its start date as yyyymmdd; printed in text order.
  QStringList Servizi_Ordinati;
  QStringList Elenco_Assenze;
};

// The last quarter from the latest end of the services (`Stato_DS22::Dt_Fi_Tri`): its first day,
// three months before the day after the end, and its length (90; 89 or 88 for one that ends by the
// end of May, by February's length in `c`).
void Prepara_Ultimo_Trimestre(Stato_DS22& s, const Calendario& c);

// The empty column of a year without services.
void Anno_Senza_Servizi(Stato_DS22& s, const QString& Br);

// The service days of one year (index `An`) in the quarter and per month.
void Tratta_Servizi_X_DS22(Stato_DS22& s, const Calendario& c, const QStringList& NrFile, int An);

// One year's column of the three-year table and its share of the quarter.
void Elabora_Anno(Stato_DS22& s, Calendario& c, const Retribuzioni_Percepite& r,
                  const std::array<QString, 11>& Codici_Voci, Tariffe& t, const QString& anno,
                  const QString& annoScelto, const QString& Br, bool Incl_Ria,
                  const std::function<void(const platform::Errore&)>& errore);

struct Dati_DS22 {
  QString anno;
  QString Cod_Mec_Scuola, Cod_Fis_Scuola;
  QString Data_Stampa;
  QString Br = QStringLiteral("|");
  bool St_Note = false;
  int Fl_Ata = 0;
  Anagrafica_Dichiarazione dipendente;
  const Parametri_Disoccupazione* parametri = nullptr;
};

// The DS22 declaration. Sorts the absences by start date, works out the quarter's days not
// covered by an appointment (lowering the paid days when the kinds exceed the quarter).
Passi_Modello Righe_DS22(const Dati_DS22& d, Stato_DS22& s);

// The supplementary declaration.
Passi_Modello Righe_DS22_Integrativo(const Dati_DS22& d, const Stato_DS22& s);

}  // namespace payroll::unemployment

#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <set>

// The state of the attendance print window that the monthly attendance engine reads and writes.
// The window owns it and fills the selections and parameters; the engine's entry points build the
// month, and the per-employee tables, from it.
namespace attendance::engine {

// Sheet columns, shared by Minuti_Giorno, Totali_Mese and Progressivi_Mese.
enum Colonna : int {
  Col_Servizio = 0,
  Col_Riposo_Compensativo = 1,
  Col_Permessi_Da_Recuperare = 2,
  Col_Recuperi = 3,
  Col_Straordinari = 4,
  Col_Sostituzioni = 5,
  Col_Assemblee = 6,
  Col_Scioperi = 7,
  Col_Permessi_Non_Da_Recuperare = 8,
  Col_Permessi_104 = 9,
  Col_Altra_Attivita = 10,
  Col_Scostamento = 11,
};

// A day of the selected month: weekday 1 Sunday .. 7 Saturday, holiday id (0 none).
struct Giorno_Calendario {
  int giorno_settimana = 0;
  int festivo = 0;
};

struct Stato_QVORSTFP {
  // The window's selections, as plain values.
  QString Anno_Sel;     // the year's text
  int Mese_Sel = 0;     // position in the month list, 0 January
  QString Data_Stampa;  // "dd/mm/yyyy"
  bool Conta_Timb = false;
  bool Incoerenze = false;  // "Salta Timbrature incoerenti"
  bool Ok_Da_Contatori = false;
  bool Rip_Saldo = false;
  bool Stampa_Riepilogo_Ferie = false;
  bool St_Note = false;

  // The parameters the window reads at its load.
  QString Data_In_Lett;  // first day read, yyyymmdd
  int Min_Comporto = 0;  // tolerance minutes
  QString Cod_Rip_Com;   // absence code of compensatory rest
  int Min_Rip_Com = 0;
  QString Cod_Saldo_Crediti;
  QString Cod_Saldo_Debiti;
  QString Cod_Crediti_Detr;
  QString Cod_Sede_Orari;
  bool Flg_Comp_su_Fless = false;
  QString Permessi_Da_Ignorare;
  QString Totali_Assenze_da_Conteggiare;
  QString Fine_gg_Stampa;
  QString Cod_Doc_Ata = QStringLiteral("1");         // the staff-kind filter of the codes
  QString Cod_Ordine_Scuola = QStringLiteral("SS");  // the school-order filter of the codes

  // The month (built once per run).
  QString Mese;
  QString Dt_In_R, Dt_Fi_R, Dt_In_D, Dt_Fi_D;
  QString Data_Fi_Lett;
  std::array<QString, 13> Giorni_Mesi;
  std::array<Giorno_Calendario, 32> Calendario_Mese;
  // "dd/mm/id" of each holiday, as stored, by id.
  QStringList Elenco_Festivi;

  // The employee's working tables (cleared before each employee).
  std::array<int, 32> Modulo_Giorno{};
  std::array<QString, 32> Assenza_Giorno;
  std::array<std::array<int, 12>, 32> Minuti_Giorno{};
  std::array<int, 16> Progressivi_Mese{};
  int Minuti_Detratti = 0;
  QString Desc_Modulo_Orario;
  std::array<int, 12> Totali_Mese{};
  std::array<QString, 8> Orario_Settimana;

  // Program-wide tables the window shares.
  std::array<int, 11> Contatori_Totali{};
  QStringList Parametri_Form;

  // The current employee.
  QString fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_st;

  // What the run has already reported, so a lookup failing on every day speaks once.
  std::set<QString> Segnalati;
};

// The caption of the attendance print window, title of the engine's information messages.
inline const QString Titolo_Stampa_Fogli_Presenza = QStringLiteral("STAMPA FOGLI PRESENZA");

// Clears the employee's working tables.
void Azzera_Tabelle_Dipendente(Stato_QVORSTFP& s);

}  // namespace attendance::engine

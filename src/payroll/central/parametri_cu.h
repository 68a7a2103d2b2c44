#pragma once

#include <QString>

#include <array>

namespace platform {
class Ambiente;
}

namespace payroll::cedolino_unico {

// Record 1 of the parameter table, by index: 0 entity code, 1 responsible office, 2 service
// office, 3 template folder, 4 template file name, 5 output folder, 6 the salary-parameter string.
using Parametri_CU = std::array<QString, 7>;
inline constexpr int Par_Cod_Ente = 0;
inline constexpr int Par_Uff_Resp = 1;
inline constexpr int Par_Uff_Serv = 2;
inline constexpr int Par_Path_Matrice = 3;
inline constexpr int Par_Nome_Matrice = 4;
inline constexpr int Par_Path_Destinazione = 5;
inline constexpr int Par_Stipendi = 6;

// The shortest salary-parameter string with which the lists can be worked.
inline constexpr int Lunghezza_Minima_Par_Stipendi = 30;

// Reads record `prg` into `valori`: a NULL column leaves its index as it was; no record gives
// `non_trovato` 1 and changes nothing. Any other error shows the procedure's message.
void Leggi_Tb_sti_cu_par_brondal(platform::Ambiente& ambiente, short& non_trovato, int prg, Parametri_CU& valori);

// Writes `valori` into record `prg`, adding it when `esistente` is false. Throws on failure.
void Scrive_su_tb_sti_cu_par_brondal(platform::Ambiente& ambiente, bool esistente, int prg,
                                     const Parametri_CU& valori);

// The salary-parameter string unpacked.
struct Parametri_Stipendi {
  QString Data_Ultimo_Contratto;  // eight digits year first, or empty
  std::array<int, 6> Voci_Da_Calcolare{};
  int Chiedi_Protocollo = 0;
  QString Data_Ultima_IVC;  // eight digits year first, or empty
  std::array<QString, 3> Contatori_Ferie;
};

// Unpacks `stringa` into `p`. An empty string changes nothing; blank counters keep the previous
// codes.
void Carica_Parametri_Stipendi(const QString& stringa, Parametri_Stipendi& p);

// The fields of the parameters dialog, as it shows them and as its OK reads them.
struct Campi_Par_CU {
  std::array<QString, 6> testi;     // the six values 0 to 5
  std::array<bool, 7> voci{};       // the seven salary switches
  std::array<QString, 2> date;      // last contract, last IVC: "dd/mm/yyyy" or "  /  /    "
  std::array<QString, 3> contatori; // the three holiday counters
  QString parte_voci;               // characters 11 to 30 of the string loaded
};

inline const QString Data_Vuota = QStringLiteral("  /  /    ");
inline const QString Cartella_Matrice_Predefinita = QStringLiteral("C:\\BRONDAL\\CU\\IMG\\");
inline const QString Nome_Matrice_Predefinito = QStringLiteral("Decreto_Spesa_Cedolino_Unico.rtf");
inline const QString Cartella_Destinazione_Predefinita = QStringLiteral("C:\\");
inline const QString Ente_Predefinito = QStringLiteral("0022");

// What the dialog shows: the defaults of a new record when `trovato` is false, else the record.
Campi_Par_CU Campi_Da_Parametri(bool trovato, const Parametri_CU& valori);
// The 70-character salary-parameter string of an accepted OK.
QString Componi_Parametri_Stipendi_CU(const Campi_Par_CU& campi);

// Makes sure that a folder given as the settings keep it exists: an existing folder gives 0; a
// missing last level whose parent exists is created and gives 0; anything else beeps, shows the
// report under "Verifica_Path" and gives 1.
short Verifica_Path(platform::Ambiente& ambiente, const QString& cartella);

// A stored folder or file path on this machine, found whatever its case.
QString Percorso_Locale(platform::Ambiente& ambiente, const QString& percorso);

}  // namespace payroll::cedolino_unico

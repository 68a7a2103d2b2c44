#pragma once

#include "attendance/engine/stato.h"

#include <QString>

#include <array>

// What the attendance print window holds between its events besides the engine's state: the
// signer of the sheets, the staff category, the listings' separator and period, the column layouts
// of the punch listings, the heading lines and the page control of the run.
namespace attendance::prints {

struct Stato_Stampa {
  engine::Stato_QVORSTFP m;

  QString Firma_Desc;
  QString Firma_Nome;
  int Proponi_Ata_Docenti = 0;  // 0 ATA, 1 teachers, 2 both
  int Scelta_P = 1;             // 1 ATA, 2 teachers, 3 both

  QString Br = QStringLiteral("|");
  QString Dt_In_T, Dt_Fi_T;  // period of the punch listings, yyyymmdd

  // The punch listings' columns, two digits a code in print order, and the widths of codes 1 to 9.
  std::array<QString, 2> Campi_Timbrature{QStringLiteral("01020903090405060708"),
                                          QStringLiteral("010209030904050607")};
  std::array<QString, 2> Lunghezze_Timbrature{QStringLiteral("100808050515041201"),
                                              QStringLiteral("230808050515040001")};

  // Heading lines 1 to 10 (0 unused) and the page control of the run.
  std::array<QString, 11> Righe_Intestazione;
  int Cr = 0;
  int npag = 0;
  int Primst = 0;
  int StampatoQualcosa = 0;
  int PrRiga = 0;
  // The last day printed for the current employee (his service may end within the month).
  int Fine_gg_Stampa = 31;
};

}  // namespace attendance::prints

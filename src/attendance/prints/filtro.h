#pragma once

#include <QString>
#include <QVariant>

namespace platform {
class Ambiente;
}

// The employee filter of the attendance prints.
namespace attendance::prints {

// The employee as the filter reads him from tb_cnl_dip (an invalid QVariant for Null).
struct Dipendente_Filtro {
  QString fs_dip_id;
  QVariant fs_dip_doc_ata;
  QVariant fs_dip_estr_amm;
  QVariant fs_dip_sosp;
};

// The window's selections the filter applies.
struct Selezioni_Filtro {
  int Scelta_P = 1;  // 1 ATA, 2 teachers, 3 both
  bool Sospesi = true;
  QString Anno_Sel;
  QString Scuola;  // chosen entries, "" for none
  QString Qualifica;
  QString Tipo_Nomina;
  QString Dt_In_R, Dt_Fi_R;  // the month, yyyymmdd
};

// The employee's service in the month (`Leggi_Servizi_Anno`): `salta` 0 when a service period
// overlaps the month, else 1; the text of the period ending last (site, pay grade and appointment
// type, 10 characters each); the day it ends when that is before the month's last day (else 0).
struct Servizio_Mese {
  int salta = 1;
  QString testo;
  int fine_giorno = 0;
};
Servizio_Mese Leggi_Servizi_Anno(platform::Ambiente& ambiente, const QString& dipendente,
                                 const QString& Dt_In_R, const QString& Dt_Fi_R);

// The code at the start of a list entry "code - description".
QString Codice_Voce(const QString& voce);

// `Filtra_Selezioni`: 0 the employee is treated, 1 left out, 2 the run stops (the person chose so
// after an error). `Fine_gg_Stampa` is lowered to the day his service ends within the month.
int Filtra_Selezioni(platform::Ambiente& ambiente, const Dipendente_Filtro& dip, const Selezioni_Filtro& sel,
                     int& Fine_gg_Stampa);

}  // namespace attendance::prints

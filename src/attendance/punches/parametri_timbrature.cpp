/*
 * Copies the stored attendance parameters into the structure kept by the punch window, column by
 * column, leaving the old value wherever the stored one is Null. The missing-row test comes first,
 * so in that case neither p nor lettore is touched.
 */
#include "attendance/punches/parametri_timbrature.h"

#include "attendance/ora_del_giorno.h"
#include "attendance/parametri_presenze.h"

#include <cmath>

namespace attendance::gestione {

bool Leggi_Parametri_Timbrature(platform::Ambiente& ambiente, Parametri_Timbrature& p, int& lettore) {
  const Record_Parametri record = Leggi_Record_Parametri(ambiente);
  const Riga_Memorizzata& r = record.brondal;
  if (!r.trovata) return false;
  auto copia = [&r](const char* colonna, QString& dove) {
    const QString nome = QString::fromLatin1(colonna);
    if (!r.isNull(nome)) dove = r.valore(nome).toString();
  };
  copia("fs_parm_path_file", p.Path_File);
  copia("fs_parm_est_file", p.Est_File);
  if (!r.isNull(QStringLiteral("fs_parm_ult_dt"))) p.Data_Ult_Acq = Testo_Data(r.valore(QStringLiteral("fs_parm_ult_dt")));
  if (!r.isNull(QStringLiteral("fs_parm_tp_ril"))) {
    bool ok = false;
    const double n = r.valore(QStringLiteral("fs_parm_tp_ril")).toString().trimmed().toDouble(&ok);
    // Text that is not a number gives 0, and a fraction is rounded: "2.6" becomes 3.
    p.Rilevatore = ok ? static_cast<int>(std::lround(n)) : 0;
  }
  copia("fs_parm_cod_sc", p.Cod_Sede_Orari);
  copia("fs_parm_cod_cre", p.Cod_Saldo_Crediti);
  copia("fs_parm_cod_deb", p.Cod_Saldo_Debiti);
  copia("fs_parm_cod_detr", p.Cod_Crediti_Detr);
  // Unlike the fields of p, the flag does not keep its old value on Null: it is reset before the
  // column is tested.
  lettore = 0;
  if (!r.isNull(QStringLiteral("fs_parm_att_lt")))
    lettore = r.valore(QStringLiteral("fs_parm_att_lt")).toString().trimmed().toInt() != 0 ? 1 : 0;
  // The cut comes before the trim, so "AB  C" gives "AB".
  if (!r.isNull(QStringLiteral("fs_parm_lib_2")))
    p.Modulo_Notturno = r.valore(QStringLiteral("fs_parm_lib_2")).toString().left(4).trimmed();
  return true;
}

}  // namespace attendance::gestione

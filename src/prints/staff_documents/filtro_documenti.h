#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace prints::staff_documents {

// The selections of the staff documents window that the record filter applies.
struct Selezioni_Documenti {
  QString Cod_In;       // first surname of the range, in capitals ("" no limit)
  QString Cod_Fi;       // last surname of the range
  QString Sesso;        // "M", "F" or "" for both
  int Scelta_P = 3;     // 1 "Doc.", 2 "Ata", 3 "Doc.+Ata", 4 "Estranei"
  bool Sospesi = false;
  QString Anno_Sc1;     // "9999": every employee, no service read
  QString Scuola;       // chosen entries of the three lists as listed, "" when none
  QString Qualifica;
  QString Tipo_Nomina;
};

// The columns of the current employee that the filter reads; a Null column stays a null QVariant.
struct Dati_Filtro {
  QVariant cognome, nome, sesso, doc_ata, estr_amm, sosp;
};

enum class Risposta_Filtro { Tratta = 0, Salta = 1 };

struct Esito_Filtro {
  Risposta_Filtro risposta = Risposta_Filtro::Tratta;
  QString Riga_Ser;       // the progressive of the default service period ("" none)
  QStringList servizi;    // the service rows of the year (60 characters each)
};

// Whether the current employee passes the selections. `servizi_anno` gives the employee's service
// rows of the school year (asked only when the year is not "9999"); a Null column makes its test
// neither true nor false, so that it alone does not skip the employee. The default service period
// is the first one at the chosen school, else the first one of the year.
Esito_Filtro Filtra_Selezioni(const Selezioni_Documenti& sel, const Dati_Filtro& dip,
                              const std::function<QStringList()>& servizi_anno);

}  // namespace prints::staff_documents

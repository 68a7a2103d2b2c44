#include "payroll/central/pagine_cu.h"

#include "payroll/central/riga_lista_cu.h"

namespace payroll::cedolino_unico {

void Ordina_Lista(QStringList& righe) {
  namespace R = Riga_Lista_CU;
  const qsizetype n = righe.size();
  for (qsizetype i = 0; i + 1 < n; ++i)
    for (qsizetype j = i + 1; j < n; ++j)
      if (QStringView(righe[i]).mid(R::Pos_Nome, R::Lun_Nome).compare(QStringView(righe[j]).mid(R::Pos_Nome, R::Lun_Nome)) > 0)
        righe.swapItemsAt(i, j);
}

}  // namespace payroll::cedolino_unico

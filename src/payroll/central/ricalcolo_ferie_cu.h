#pragma once

#include "payroll/central/calcoli_stipendi_cu.h"
#include "payroll/central/retribuzione_supplenti.h"

#include <QString>
#include <QVariant>

namespace payroll::cedolino_unico {

// The holiday recount of one saved supply-teacher row, away from the window: the row's period
// (read from its note `nota`) paid again in the month of its list (`anno_lista`, `mese_lista`)
// with the absences of that month; its holiday pay and days added to element 1 of `totali`, what
// the row paid (`ferie_pagate`, its sixth column, and the days of its note) to element 0. A note
// that holds no period adds nothing.
void Ricalcola_Ferie_Riga_Salvata(Contesto_Stipendi& c, const QString& dipendente, const QString& anno_lista,
                                  const QString& mese_lista, const QString& nota, const QVariant& ferie_pagate,
                                  QString& Giorni_Coperti_Mese, Totali_Ferie& totali);

}  // namespace payroll::cedolino_unico

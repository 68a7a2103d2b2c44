#pragma once

// Pay from payroll notes, with the withholdings worked out on it, and two lookups of the service:
// the order of a service school and the weekly hours of a qualification.

#include "returns/monthly/letture_cedolino.h"

#include <QString>

namespace platform {
class Ambiente;
}

namespace returns::monthly {

// Adds the notes of `riga` (by key) to `Pro` and `P_n` at the index of their item code, and the
// withholdings worked out on them to `P_n` alone. A note whose type has no item code, or an item
// that is not counted, adds nothing; a type missing from tb_sti_note is told and passed over.
void Leggi_Retribuzione_Da_Note(platform::Ambiente& ambiente, const Riga_Cedolino& riga, Importi_Riga& Pro,
                                Importi_Riga& P_n);

// The item code of note type `id`; a missing type is told and leaves `Descr` empty.
void Leggi_Id_Nota(platform::Ambiente& ambiente, const QString& id, QString& Descr);

// The taxable and withheld amounts of note `Importo` of item `Cod_Voce`, into `P_n`. The rows of
// the payroll row's month are used, those of January when the month has none.
void Calcola_Ritenute_su_Note_Retribuzione(platform::Ambiente& ambiente, const Riga_Cedolino& riga,
                                           const QString& Cod_Voce, Importi_Riga& P_n, double Importo);

// The rates of withholding `id` for `riga` (band from 0): employee plus employer, and the part of
// the base that is taxable; 0 and 0, told, when there is no rate row.
void Leggi_Perc_Ritenuta(platform::Ambiente& ambiente, const Riga_Cedolino& riga, const QString& id,
                         double& Perc_Rit, double& Perc_Imp);

// The school order of service school `id`, as stored; empty, told once a run, when it is missing.
void Leggi_Id_Scuola_Servizio(platform::Ambiente& ambiente, const QString& id, QString& Descr);

// The weekly hours of qualification `Liv` in school order `Ord_Sc`; 0, told once a run, when none.
void Leggi_Id_Ore_Servizio(platform::Ambiente& ambiente, const QString& Liv, const QString& Ord_Sc,
                           double& Descr);

}  // namespace returns::monthly

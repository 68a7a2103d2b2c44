#pragma once

// The municipality and SIDI state lookups of the student import. Inside a run (an
// output::Memo_Letture::Corsa) the answers are kept for the run: the import never writes these tables.

#include <QString>

namespace platform {
class Ambiente;
}

namespace exchange::sidi_students {

// `Tp` 1: the municipality whose fs_comuni_id is `id`, `Descr` its name; any other `Tp` searches by
// fs_comuni_codcat: 2 gives its fs_comuni_id, 3 its postal code, 4 "name (province)", others leave
// `Descr` as it was. Not found: `ok` 1 and `Descr` "". A value that is missing shows the error of
// "Leggi_Id_Comune" and gives `Descr` "" with `ok` 0.
void Leggi_Id_Comune(platform::Ambiente& ambiente, int& ok, const QString& id, int Tp, QString& Descr);

// The SIDI state whose COD_CIT is `id`; with `Tp` 1 `Descr` = its COD_COM_EST (any other `Tp` reads
// nothing). Not found: `ok` 1 and `Descr` "". Errors as Leggi_Id_Comune, named "Leggi_Id_stati_Sidi".
void Leggi_Id_stati_Sidi(platform::Ambiente& ambiente, int& ok, const QString& id, int Tp, QString& Descr);

}  // namespace exchange::sidi_students

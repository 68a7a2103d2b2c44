#pragma once

#include "output/memo_letture.h"
#include "platform/errors/errore.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace platform {
class Ambiente;
namespace db {
class Recordset;
}
}  // namespace platform

namespace students {

// One keyed read of a code table; `testoNonNullo` is how the lookups take a description as text.
using Lettura_Codice = output::Lettura_Codice;

namespace detail {

// One lookup as the window's procedures make it: the query, the use of its first row and the
// close, each failure reported with the common message naming `nomeSub` and the lookup going on,
// so a query that cannot be run reports its own error, then the read and the close of a query
// never opened. `codice`: the table is a code table, kept for the run by the run's memory.
void Cerca(platform::Ambiente& ambiente, const QString& nomeSub, const QString& tabella,
           const QStringList& chiavi, const QStringList& valori, const QStringList& colonne, bool codice,
           const std::function<void(const Lettura_Codice&)>& usa);
// The same with the read given: `leggi` throws the error of a query that cannot be run.
void Cerca(platform::Ambiente& ambiente, const QString& nomeSub, const std::function<Lettura_Codice()>& leggi,
           const std::function<void(const Lettura_Codice&)>& usa);

// A number as text in plain notation: a point before any decimals, a minus sign, no blanks.
QString Numero_Semplice(const QVariant& numero);

}  // namespace detail

// ---- Host-table lookups --------------------------------------------------------------------------
// Each reads the row of its code table whose key equals `id` and puts its description into `Descr`;
// a failure shows the common error message naming the lookup and leaves `Descr` as it was.

void Leggi_Id_Corso(platform::Ambiente& ambiente, const QString& id, QString& Descr);
// Tp 1 name, 2 province, 3 postal code, 4 "name (province)"; any other kind leaves Descr.
void Leggi_Id_Comune(platform::Ambiente& ambiente, const QString& id, int Tp, QString& Descr);
// Tp 1 country, 2 citizenship (the country without one), 3 the EU-area flag "0", "1" or "2".
void Leggi_Id_Stato(platform::Ambiente& ambiente, const QString& id, int Tp, QString& Descr);
// The disability of a student (id is the student's): Ncr 0 its description, 1 its grade, 2 its code.
void Leggi_id_Alunno_Handicap(platform::Ambiente& ambiente, const QString& id, QString& Descr, int Ncr);
void Leggi_Id_Handicap(platform::Ambiente& ambiente, const QString& id, QString& Descr);
void Leggi_Id_Frazioni(platform::Ambiente& ambiente, const QString& id, QString& Descr);
// Opens Tut on the family member's row and leaves it open for the caller.
void Leggi_Id_Tutore(platform::Ambiente& ambiente, const QString& id, platform::db::Recordset& Tut);
void Leggi_Id_Titoli_Stu(platform::Ambiente& ambiente, const QString& id, QString& Descr);
void Leggi_Id_Prof_ni(platform::Ambiente& ambiente, const QString& id, QString& Descr);
void Leggi_Id_Piano_studi(platform::Ambiente& ambiente, const QString& id, QString& Descr);
void Leggi_Id_Esito_Scol(platform::Ambiente& ambiente, const QString& id, QString& Descr);
void Leggi_Id_Fornito_Di(platform::Ambiente& ambiente, const QString& id, QString& Descr);
void Leggi_Id_Esenzione_Tasse(platform::Ambiente& ambiente, const QString& id, QString& Descr);
void Leggi_Id_Situazione_Tasse(platform::Ambiente& ambiente, const QString& id, QString& Descr);
void Leggi_Id_Obbligo_Formativo(platform::Ambiente& ambiente, const QString& id, QString& Descr);
void Leggi_Id_Nomade(platform::Ambiente& ambiente, const QString& id, QString& Descr);
void Leggi_Id_Asl(platform::Ambiente& ambiente, const QString& id, QString& Descr);
void Leggi_Id_Trasporto(platform::Ambiente& ambiente, const QString& id, QString& Descr);

// ---- Fixed lists ---------------------------------------------------------------------------------
// The code is compared exactly ("01" and " 1" match nothing); an unknown code leaves Descr as it
// was, except for the kinship, which gives "Altro".

void Leggi_Stato_Civile(const QString& id, const QString& Sesso, QString& Descr);
void Leggi_Motivo_Esonero(const QString& id, QString& Descr);
void Leggi_Grado_Parentela(const QString& id, QString& Descr);
void Leggi_Stato_Tutore(const QString& id, QString& Descr);
void Leggi_Si_No(const QString& id, QString& Descr);
void Leggi_Motivo_Cessazione(const QString& id, QString& Descr);

}  // namespace students

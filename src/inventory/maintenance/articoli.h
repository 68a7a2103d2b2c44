#pragma once

// The articles (tb_mag_art) that the items of an inventory name, found or copied when the items
// cross into another school. Article ids are unique in the whole table, whatever school holds them.

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

namespace platform::db {
class Connessione;
}

namespace inventory::manutenzione {

// One article row, by column name.
using Articolo = QHash<QString, QVariant>;

// The article `id` of `scuola`; nothing when it is missing.
std::optional<Articolo> Leggi_Articolo(platform::db::Connessione& connessione, const QString& scuola, long id);

// The id of an article of `scuola` with that description and type, and that code unless the code is
// "NULL" (then any code, or none, matches); the lowest id when several match.
std::optional<long> Trova_Articolo(platform::db::Connessione& connessione, const QString& scuola,
                                   const QString& codice, const QString& descrizione, const QString& tipo);

// Adds to `scuola` a copy of `origine` under `id`: the descriptive columns copied, the page and
// price-list numbers 0 where the source has one, the code only when `conCodice`, the costs bound
// as numbers. Throws the database's errors (the duplicate-key error for a taken id).
void Scrivi_Articolo(platform::db::Connessione& connessione, const Articolo& origine, const QString& scuola, long id,
                     bool conCodice);

// The article an item of `scuolaOrigine` naming article `id` takes in `scuolaDestinazione`: the same
// id in the same school, or when the source article is missing; else the destination's article of
// the same code, description and type, or a copy made under the counter "tb_mag_art" + 1 (passing
// over ids taken in any school; a missing counter is created). Runs in the caller's transaction.
long Articolo_Su_Destinazione(platform::db::Connessione& connessione, const QString& scuolaOrigine,
                              const QString& scuolaDestinazione, long id);

}  // namespace inventory::manutenzione

#pragma once

// The tests of the item filter that depend only on the item's record and the window's choices:
// the year of the item and its state.

#include <QString>

#include <optional>

namespace prints::inventory {

// The rows of the item-state choice.
enum class Stato_Scelto { Tutti = 0, In_Carico = 1, Scaricati = 2, Passati = 3 };

// The letter of the records a run reads: "U" for the unloaded items, "E" for every other choice.
QString Lettera_Stato(Stato_Scelto stato);

// The year an item is selected by. With the year filter on the load date (`filtroSuData`): the
// year of the record's date, but for an unload record of a "Scaricati" run the year of the date
// that the lookup of its unload record gave (`dataScarico`), or of its own date when that found
// nothing. Otherwise the load year, or the year of the record's date when the load year is blank.
// Dates are "dd/mm/yyyy": the year is their last four characters.
QString Anno_Bene(bool filtroSuData, Stato_Scelto stato, const QString& carScar, const QString& data,
                  const QString& annoCarico, const std::optional<QString>& dataScarico);

// Whether the year filter "SI" is on: the setting's text in any case.
bool Filtro_Anno_Su_Data_Attivo(const QString& valore);

// Whether the state test drops the item: "Tutti" keeps the load records, "In Carico" the items not
// passed on, "Scaricati" the unload records, "Passati altro Inv." the load records passed on whose
// number has no unload record (`haScarico`).
bool Escluso_Per_Stato(Stato_Scelto stato, const QString& carScar, const QString& scSn, bool haScarico);

}  // namespace prints::inventory

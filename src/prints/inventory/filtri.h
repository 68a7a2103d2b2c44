#pragma once

// The tests of the item filter that depend only on the item's record and the window's choices:
// the year of the item and its state.

#include <QString>
#include <QVariant>

#include <functional>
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

// The window's choices that the item filter applies; an empty text means no choice.
struct Scelte_Beni {
  QString scuola;      // the school code of the chosen row
  QString inventario;  // the inventory code of the chosen row
  QString categoria;   // the code of the chosen category row (its text before the first "-")
  long daN = 0;
  long adN = 0;
  QString anno = QStringLiteral("9999");  // "9999": every year
  Stato_Scelto stato = Stato_Scelto::Tutti;
  std::optional<int> ubicazione;  // the id of the chosen location
  bool filtroAnnoSuData = false;
};

// The record under test and the lookups the filter makes only when a test needs them.
struct Bene_In_Esame {
  QVariant fs_inv_sc, fs_inv_quale, fn_inv_num, fs_inv_carscar, fs_inv_sc_sn, fd_inv_data, fs_inv_car_anno,
      fi_inv_rep_id;  // fd_inv_data as "dd/mm/yyyy"
  // The category of the item's article; nothing when the article is missing.
  std::function<std::optional<QString>()> categoriaArticolo;
  // Whether the item's number has an unload record.
  std::function<bool()> haScarico;
  // The date of the item's unload record; nothing when it has none.
  std::function<std::optional<QString>()> dataScarico;
};

// The general item filter: true when the item is left out. Tests in order: school, inventory,
// category, number range, year, state, location; the first that fails decides.
bool Bene_Escluso(const Scelte_Beni& scelte, const Bene_In_Esame& bene);

// The value selection: true when the item is left out. On "Scaricati" the date of the load record
// (`dataCarico`) replaces `Dt_Rif` and decides the currency; an item without load record is left
// out. `iva` is the VAT rate of the record under test, which the caller hands over (the print's
// record or a maintenance job's source record). `riferimento` is the cost typed, VAT included.
bool Bene_Escluso_Per_Valore(Stato_Scelto stato, const QString& Segno, double riferimento, double Importo,
                             QString& Dt_Rif, const QVariant& iva,
                             const std::function<std::optional<QString>()>& dataCarico);

// The reference cost of the value selection: an amount by the Italian rules ("1.234,56", "100"),
// nothing for any other text.
std::optional<double> Costo_Di_Riferimento(const QString& Costo);

}  // namespace prints::inventory

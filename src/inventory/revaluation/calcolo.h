#pragma once

// The arithmetic of the asset revaluation, apart from the window: an asset's historical value and
// purchase date, the revaluation tables of a school, the amortisation classes, and the new value of
// one asset by each method with the minimum, the euro rounding and the same-year rule.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <map>
#include <optional>

namespace platform {
class Ambiente;
}

namespace inventory::revaluation {

// ---- Revaluation tables -------------------------------------------------------------------------

// One revaluation table of tb_mag_tbriv: the coefficients of years 1 to 30 in `valori`[1..30], then
// fn_tbriv_min, fn_tbriv_max and fn_tbriv_arrot in [31..33], held only. An empty column stays 0.
struct Tabella_Riv {
  int numero = 0;
  QString descrizione;
  std::array<double, 34> valori{};
};

// The tables of a school by their number (every one, however many).
using Coeff_Riv = std::map<int, Tabella_Riv>;

// The school's tables in the order of their number. A failure is shown ("Si è verificato un errore
// nella Sub Leggi_Tab_Rivalutazioni. ...") and the tables read so far are kept.
Coeff_Riv Leggi_Tab_Rivalutazioni(platform::Ambiente& ambiente, const QString& scuola);

// The entry of a table in the list: the number, "-", the description.
QString Voce_Tabella(const Tabella_Riv& tabella);

// The seventeen amortisation classes, as the list shows them (the rate in the first two characters).
const QStringList& Classi_Ammortamento();
// The yearly rate of a class entry, in percent: the number of its first two characters.
double Aliquota_Classe(const QString& voce);

// ---- Historical value -----------------------------------------------------------------------------

// An asset's value and date as they stood before any earlier revaluation: read from a description
// that carries "Valore" and "Data" (the row of a renewed inventory, "Inv.Origine:01. Valore:1549,37.
// Data:15/03/1998-..."), else the amount with its VAT (a Null rate counts as 0) and the load date.
// Values dated up to 31/12/2001 are lire, turned into euro and cut to the cent. `valore` is nothing
// when the description's value is no number.
struct Dati_Storici {
  std::optional<double> valore;
  QString data;  // "dd/mm/yyyy"
  int Gia_Riv = 0;
};
Dati_Storici Leggi_Dati_Storici(const QVariant& descrizione, const QVariant& importo, const QVariant& iva,
                                const QVariant& dataCarico, const QVariant& annoCarico);

// ---- One asset's new value ------------------------------------------------------------------------

enum class Metodo_Riv { Coefficienti, Ammortamento, Stima };

struct Scelte_Rivalutazione {
  Metodo_Riv metodo = Metodo_Riv::Ammortamento;
  QString Dt_Rif_Rinnovo;     // yyyymmdd
  QString Dt_Rif_No_Rinnovo;  // yyyymmdd
  bool Dec_conv_dal = false;
  QString Dt_Rif_Default;  // "dd/mm/yyyy"
  const Coeff_Riv* tabelle = nullptr;
  int tabellaScelta = 0;  // the table number chosen on the window; 0: the asset's own
  double aliquota = 0;    // percent a year
  bool Val_Minimo = false;
  QString Val_Min;
  bool Arr_Euro = false;
};

struct Bene_Da_Rivalutare {
  double Val_partenza = 0;
  QString Dat_Partenza;  // "dd/mm/yyyy"
  QString Dt_Carico;     // yyyymmdd of fd_inv_data
  QVariant fi_inv_tbriv_id;
  double stima = 0;  // the estimate (method S)
};

struct Esito_Rivalutazione {
  bool valutato = false;  // false: no table or no sensible count of years; nothing to store
  QString Tp_Riv;
  double valore = 0;
  int anni = 0;
  double fattore = 0;
  QString nota;
};

Esito_Rivalutazione Calcola_Rivalutazione(const Scelte_Rivalutazione& scelte, const Bene_Da_Rivalutare& bene);

// The value rounded to the euro: a fraction of 0,50 or more (cut to two decimals) rounds up, a
// smaller one down. Values of 0 or below stay as they are.
double Arrotonda_Euro(double valore);

// "yyyymmdd" into "dd/mm/yyyy", by position.
QString Data_Dritta(const QString& Dt_Rov);

// A date text as a date box may hold it ("1 /2 /2024") written again as "dd/mm/yyyy"; nothing
// when it names no real day.
std::optional<QString> Data_Normalizzata(const QString& testo);

}  // namespace inventory::revaluation

#pragma once

// What the section builders of the payroll print share: the withholding section (its cells and
// totals), the salary-item and settlement section (its rows and totals lines) and their field
// error message. The detail sections work on a context that names what they need of the window
// that prints them, so that every window printing pay summaries uses them.

#include "output/array_stampa.h"
#include "output/impaginazione.h"
#include "platform/db/connessione.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {
class Ambiente;
}

namespace payroll {

// Data sections of the payroll prints, by their index in Campi_In_Stampa.
inline constexpr int Sezione_Generale = 0;
inline constexpr int Sezione_Ritenute = 1;
inline constexpr int Sezione_Campi_Ritenute = 2;
inline constexpr int Sezione_Voci = 3;
inline constexpr int Sezione_Periodi = 4;
inline constexpr int Sezione_Tfr = 5;

// The totals of one salary item in a pass.
struct Totale_Voce {
  int codice = 0;
  double importo = 0.0;
  double riduzione = 0.0;
  double arretrati = 0.0;
  double riduzione_arretrati = 0.0;
};

// What the filter of a pay summary reads of a salary-item or settlement row.
struct Riga_Dettaglio {
  // A Null value is a null QVariant: a comparison with it never leaves the row out.
  QVariant anno, mese, scuola, struttura, importo, riduzione;
};

// The key parts of a pay summary, as its detail rows are compared with them.
struct Chiave_Riepilogo {
  QString anno, mese, scuola, struttura;
};

// The field `colonna` of the current pay summary `Gen`, as a read by its name gives it (its error for
// a field it does not have): inside a run its place among the summaries' fields is found once.
const QVariant& Campo_Riepilogo(platform::Ambiente& ambiente, const platform::db::Recordset& Gen,
                                const char* colonna);
// The key parts of the current pay summary, as texts.
Chiave_Riepilogo Chiave_Del_Riepilogo(platform::Ambiente& ambiente, const platform::db::Recordset& Gen);

// What the filter of a pay summary compares of a salary-item or settlement row, taken once: the
// texts of its year, month, paying school and structure (none for a Null one) and whether both its
// amounts are 0. A row whose columns could not be read is not `letta`.
struct Filtro_Dettaglio {
  bool letta = false;
  bool vuota = false;
  std::array<std::optional<QString>, 4> chiave;
};

// The positions of the columns that the salary-item and settlement section reads in a recordset
// of their rows; -1 for a column it does not have, which is then asked by name for its error.
struct Colonne_Dettaglio {
  int anno = -1, mese = -1, scuola = -1, struttura = -1, importo = -1, riduzione = -1;
  int voce = -1, giorni = -1, scadenza = -1;
  int liquidazione = -1, lordo = -1, arrotondamento = -1, netto = -1, imponibile = -1, imposta = -1,
      anno_inps = -1;
};

// The salary-item (0), settlement (1) and service-period (2) rows of the employee last printed, as
// a run's memory gave them, with what the filter of a pay summary reads of each; for that run and
// employee only.
struct Dettagli_Dipendente {
  int corsa = 0;
  QString dipendente;
  platform::db::Recordset righe;
  Colonne_Dettaglio colonne;
  // What Indicizza_Dettagli files, one filter a row.
  std::vector<Filtro_Dettaglio> filtri;
  // A key's parts where they already stand, to look a key up without copying them.
  using Parti_Chiave = std::array<const QString*, 4>;
  // The rows by what the filter compares, made with the filters: those with all four key parts
  // (and an amount) under their parts, which only a summary with the same parts keeps; those left
  // out by every summary nowhere; in `altre` those every summary looks at (a Null part, or a row
  // that could not be read), with their filters in `filtriAltre`. Each list in the rows' order.
  struct Hash_Chiave {
    using is_transparent = void;
    std::size_t operator()(const std::array<QString, 4>& k) const noexcept {
      return qHashMulti(0, k[0], k[1], k[2], k[3]);
    }
    std::size_t operator()(const Parti_Chiave& k) const noexcept {
      return qHashMulti(0, *k[0], *k[1], *k[2], *k[3]);
    }
  };
  struct Uguale_Chiave {
    using is_transparent = void;
    bool operator()(const std::array<QString, 4>& a, const std::array<QString, 4>& b) const { return a == b; }
    bool operator()(const Parti_Chiave& a, const std::array<QString, 4>& b) const {
      return *a[0] == b[0] && *a[1] == b[1] && *a[2] == b[2] && *a[3] == b[3];
    }
    bool operator()(const std::array<QString, 4>& a, const Parti_Chiave& b) const { return (*this)(b, a); }
  };
  // A summary's list is handed out as it is, without copying its rows.
  std::unordered_map<std::array<QString, 4>, QList<int>, Hash_Chiave, Uguale_Chiave> perChiave;
  std::vector<int> altre;
  std::vector<Filtro_Dettaglio> filtriAltre;
  // The keys in the order their first rows came, and the one after the key a summary asked for
  // last: an employee's summaries mostly ask for his keys in that order, tried before the look-up.
  std::vector<std::pair<const std::array<QString, 4>*, QList<int>*>> ordine;
  mutable std::size_t dopoUltimoChiesto = 0;
};

// Files an employee's rows into `perChiave` and `altre`, one row at a time in their order, emptied
// first: for a reader that takes the key parts where its rows keep them, without a filter a row.
class Schedario_Dettagli {
 public:
  explicit Schedario_Dettagli(Dettagli_Dipendente& dettagli);
  // Row `riga` with its four key parts (where they stand: only read here) and an amount.
  void conChiave(int riga, const Dettagli_Dipendente::Parti_Chiave& parti);
  // Row `riga` by its filter: under its key, nowhere when it has no amount, or among `altre`.
  void conFiltro(int riga, Filtro_Dettaglio filtro);

 private:
  Dettagli_Dipendente& dettagli_;
  // The key filed last and its rows: the rows of one summary often follow one another. A key is
  // copied only when it is new.
  const std::array<QString, 4>* ultima_ = nullptr;
  QList<int>* righeUltima_ = nullptr;
  // The place in the keys' order (see Dettagli_Dipendente::ordine) of the key after the last one:
  // the rows of one item go through the summaries in the order of the item before.
  std::size_t prossima_ = 0;
};

// Files the rows of `dettagli.filtri` into `perChiave` and `altre`.
void Indicizza_Dettagli(Dettagli_Dipendente& dettagli);
// The rows of `dettagli` that the filter keeps under `riepilogo`, in their order, and for each
// whether it passed the filter already (a row that could not be read did not: its reader meets
// its error).
QList<int> Dettagli_Del_Riepilogo(const Dettagli_Dipendente& dettagli, const Chiave_Riepilogo& riepilogo,
                                  std::vector<bool>& filtrate);

// What the detail sections need of the window that prints them: the pay summary in hand, the
// layouts and widths of their areas, the separator, the heading's lines, the page engine, the
// counters and the totals they add to, and what tells the windows apart.
struct Contesto_Sezioni {
  platform::Ambiente& ambiente;
  // The pay summary in hand (a row of tb_sti_rst_mas).
  platform::db::Recordset& Gen;
  // The layouts (Campi_In_Stampa 3 to 5) and the widths of their areas.
  const output::Array_Stampa& Arrays;
  const QString& Br;
  // The heading of the run: 5 its dashed rule, 8 its blank line.
  const output::Righe_Intestazione& Intestazione;
  // The summary's progressive number (taken back when nothing of it prints), the lines left on the
  // page, and whether anything has been printed in the run.
  int& PrRiga;
  int& Cr;
  const int& Stampato_Qualcosa;
  // The page engine: a line through the page count, a numbered detail line, a line as it is.
  std::function<void(QString&)> Stampa_Riga;
  std::function<void(int, QString&)> Stampa_Ordina;
  std::function<void(const QString&)> Output_Riga;
  bool Su_Stampante = false;
  // The totals: the general section's (0 the days of the periods), the detail sections' by field
  // code, and those of each salary item in the order first met.
  std::array<double, 31>& Totali_Generale;
  std::array<double, 26>& Totali_Parziali;
  std::vector<Totale_Voce>& Totali_Voci;
  // The salary-item and settlement rows of the summary being printed.
  platform::db::Recordset& voci;
  platform::db::Recordset& Liq;

  // ---- What tells the windows apart ----
  // The year typed, which the settlement reader takes.
  QString Anno_Sel;
  // The name of the salary-item reader in its error message.
  QString Nome_Lettura_Voci = QStringLiteral("Leggi_Voci_Retributive");
  // The contract arrears of the salary-item rows: the columns after them and their computation.
  bool Conguaglio = false;
  std::function<void(float& Tot_Gg, double& Tot_Arr, double& Tot_Rid)> Calcola_Conguaglio;
  // The run's memory of the employee's salary-item, settlement and service-period rows of the
  // year; none reads the rows of each summary.
  std::array<Dettagli_Dipendente, 3>* Dettagli_Corsa = nullptr;
  // The TFR section's flags: code 22 sums the pay columns before it, only useful service, only
  // schools of service among `Scuole` (their last ten characters).
  int Importi_Tfr = 0;
  int Solo_Servizi_Utili = 0;
  int Solo_Scuole_Dipendenti = 0;
  QStringList Scuole;
};

// "Si è verificato un errore sul campo NN della Sub <nome>.L'elaboraz.ne riprende dal campo
// successivo:" with the error; `spazio` writes ". L'elaboraz.ne" as some builders do.
void Errore_Campo(platform::Ambiente& ambiente, int codice, const QString& nomeSub, const std::exception& e,
                  bool spazio = false);

// ---- Withholdings (sections 1 and 2) ------------------------------------------------------------

// The fields of a withholding that are not printed at all: the employee's rate and amount (1, 2)
// of numbers 1 and 2, the employer's (3, 4) of numbers 4, 12, 16 and 21.
bool Campo_Ritenuta_Omesso(int numero, int campo);
// The title of a withholding's column group: "22-Reg." for number 16, "26-Com." for 21, else the
// description of the list entry.
QString Titolo_Gruppo_Ritenuta(int numero, const QString& voceLista);

// The rate of withholding `numero` in a rate string of 180 characters (six per number 0 to 24):
// 0 when not set, not a number, or for numbers from 25 on.
double Aliquota_Ritenuta(const QString& aliquote, int numero);
// A rate as the print and the dialog show it: no leading or trailing zeros, "," as the decimal
// mark (8.8 gives "8,8", 10 gives "10").
QString Testo_Aliquota(double aliquota);
// A rate typed in the dialog: empty, or digits with at most one "," and a value up to 100.
bool Aliquota_Ammessa(const QString& testo);

// The columns of one withholding row of a pay summary, by column name (fdc_rtir_impo,
// fdc_rtir_per_dip, fdc_rtir_per_dat, fdc_rtir_rit_dip, fdc_rtir_rit_dat, fdc_rtir_con_dip,
// fdc_rtir_con_dat, fs_rtir_anno_rif).
using Riga_Ritenuta = QHash<QString, QVariant>;
const QStringList& Colonne_Ritenuta();
// The amount fields of a withholding (0, 2, 4, 5, 6): totalled, printed as numbers.
bool Campo_Ritenuta_Importo(int campo);
// Field `campo` (0 to 7) of the withholding numbered `numero` on its row, as the print shows it:
// the taxable amount, the rates (a typed rate, not 0, with "(*)", the amounts then computed from
// it for numbers up to 14), the employee's share (from number 15 with its adjustment), the
// employer's, the adjustments, the year. `assoluto` prints the two shares made positive. A Null
// column throws the error of using a Null value.
QString Valore_Campo_Ritenuta(const Riga_Ritenuta& riga, int numero, int campo, double aliquotaDip = 0.0,
                              double aliquotaDat = 0.0, bool assoluto = false);

// ---- Salary items and settlements (section 3) ---------------------------------------------------

// The rows of the current pay summary, printed by the section itself; an empty line back when none
// was printed (the summary then takes its count back).
void RigaDiStampa_da_Parziali(const Contesto_Sezioni& c, QString& Riga);
// The totals line of the section and one line per salary item met in the pass.
void Totali_da_Parziali(const Contesto_Sezioni& c, QString& Riga);
// Whether a salary-item or settlement row is left out under the current pay summary: no amount
// (amount and reduction, or net and net tax, both 0), another year or month, another paying school,
// another structure.
bool Riga_Esclusa(const Riga_Dettaglio& riga, const Chiave_Riepilogo& riepilogo);
// The same on what the filter compares of a row, taken once for every summary that asks.
Filtro_Dettaglio Filtro_Della_Riga(const Riga_Dettaglio& riga);
// The same on the values in place.
Filtro_Dettaglio Filtro_Dei_Valori(const QVariant& anno, const QVariant& mese, const QVariant& scuola,
                                   const QVariant& struttura, const QVariant& importo,
                                   const QVariant& riduzione);
bool Filtro_Escluso(const Filtro_Dettaglio& riga, const Chiave_Riepilogo& riepilogo);
// The descriptions of a salary item and of a settlement, kept for the run; "" with the
// procedure's message when the code is not in its catalogue.
QString Leggi_Id_Voce_Retrib(platform::Ambiente& ambiente, const QString& codice);
QString Leggi_Id_Liquidazione(platform::Ambiente& ambiente, const QString& codice);

// ---- Service periods (section 4) ---------------------------------------------------------------

// The description (Tp 0) or the percentage of pay kept (any other Tp) of an absence, and the
// description of a pay level, kept for the run; `Descr` stays as it came, with the procedure's
// message, when the code is not in its catalogue.
void Leggi_Id_Assenza(platform::Ambiente& ambiente, const QString& id, int Tp, QString& Descr);
void Leggi_Id_Livello(platform::Ambiente& ambiente, const QString& id, QString& Descr);
// The key columns of a period row; a Null value is a null QVariant and never leaves the row out.
struct Chiave_Periodo {
  QVariant anno, mese, scuola, struttura;
};
Chiave_Periodo Chiave_Della_Riga_Periodo(const platform::db::Recordset& rs);
// Whether a period row belongs to another pay summary: another year or month, paying school or
// structure.
bool Periodo_Escluso(const Chiave_Periodo& periodo, const Chiave_Riepilogo& riepilogo);
// The periods of the current pay summary, printed by the section itself, their days added to the
// days total; an empty line back when none was printed (the summary then takes its count back).
void RigaDiStampa_da_Periodi(const Contesto_Sezioni& c, QString& Riga);

// ---- Severance-pay details (section 5) --------------------------------------------------------------

// The descriptions of a staff absence and of a TFR absence of a year and month, kept for the run;
// `testo` stays as it came, with the procedure's message, when the code is not there.
void Leggi_Id_Assenza_Personale(platform::Ambiente& ambiente, const QString& codice, QString& testo);
void Leggi_Id_Assenza_Tfr(platform::Ambiente& ambiente, const QString& id, const QString& anno,
                          const QString& mese, QString& testo);
// What the filter reads of a TFR detail row; a Null value is a null QVariant.
struct Riga_Tfr {
  QVariant anno, mese, scuola, struttura, inserita, utile, sede;
};
Riga_Tfr Riga_Tfr_Da(const platform::db::Recordset& rs);
// Whether a TFR row is left out under the pay summary: another year or month; inserted by the
// payroll ("R") for another paying school or structure; with "Solo Servizi Utili" not useful
// service; with "Solo Serv. su Scuole Dipendenti" a school of service that is not among `scuole`
// (the last ten characters of each). A Null value is no difference.
bool Tfr_Escluso(const Riga_Tfr& riga, const Chiave_Riepilogo& riepilogo, bool soloUtili, bool soloScuole,
                 const QStringList& scuole);
// The TFR rows of the current pay summary, printed by the section itself, their days and amounts
// added to the totals; an empty line back when none was printed.
void RigaDiStampa_da_TFR(const Contesto_Sezioni& c, QString& Riga);
// The totals cells of the section: days and amounts under their columns, blanks elsewhere.
void Totali_da_TFR(const Contesto_Sezioni& c, QString& Riga);

}  // namespace payroll

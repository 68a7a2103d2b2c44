#pragma once

#include "prints/budget_documents/campi_documento.h"
#include "prints/budget_documents/risolutore_bilancio.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

namespace platform {
class Ambiente;
namespace db {
class Recordset;
}
}  // namespace platform

namespace prints::budget_documents {

// The figures of the budget of one school and year (codes 500 to 933 but 748/749 included, and 529):
// the forecast, the programming, the assessments and commitments, the cash, the petty cash, the
// final account, the presumed surplus and the asset account. Each group of codes reads its tables
// once per document into the arrays below; its codes then read the arrays.
// The sources live in one file per group of figures: entrate_documenti.cpp (income forecast,
// variations, assessments), uscite_documenti.cpp (expense forecast and variations),
// impegni_documenti.cpp (commitments), cassa_documenti.cpp (cash and petty cash),
// programmazione_entrate.cpp (final programming, income side), programmazione_uscite.cpp (residues,
// surplus, expense summary), patrimonio_documenti.cpp (presumed surplus and asset account).
class Cifre_Bilancio {
 public:
  // `valori` gives the window's school, budget year and print date.
  Cifre_Bilancio(platform::Ambiente& ambiente, Risolutore_Bilancio& risolutore, Finestra_Documenti& finestra,
                 std::function<Valori_Finestra_Bilancio()> valori);

  // Fills the group hooks of the resolver for the codes of the figures.
  void Collega(Rami_Codici& rami);
  // The start of a run: every array back to zero (texts empty).
  void Azzera();

  // Income forecast, variations and assessments.
  void Select_Da_Previsione_Entrate(int tipo);
  void Select_Da_Entrate_Sch_Finanz();
  void Select_Da_Variazioni_Entrate();
  void Select_Da_Accertamenti();
  void Select_Da_Var_Accertamenti();
  std::optional<Valore_Campo> Previsione_Entrate(int codice) const;  // 500-508
  std::optional<Valore_Campo> Utilizzo_Avanzo(int codice) const;     // 530-569

  // Expense forecast and variations.
  void Select_Da_Previsione_Uscite(int tipo);
  void Select_Da_Variazioni_Uscite();
  void Programmazione_Definitiva_x_Tipo_Progetto(const QString& lettera, int numero, double importo);
  std::optional<Valore_Campo> Previsione_Uscite(int codice);  // 510-520

  // Commitments and their residue variations.
  void Select_Da_Impegni();
  void Select_Da_Var_Impegni();

  // Cash, collections, payments, petty cash.
  void Select_Da_Saldo_Cassa_Iniz();
  void Select_Da_Riscossioni(int argomento);
  void Select_Da_Pagamenti(int argomento);
  void Select_Da_Minute_Spese();
  std::optional<Valore_Campo> Cassa(int codice) const;  // 600-613, 620-626, 729, 739, 748, 749

  // Final programming.
  void Calcola_Programmazione_Definitiva();  // the sources of the group, in their order
  void Calcola_Disp_Da_Programmare();
  std::optional<Valore_Campo> Programmazione_Entrate(int codice) const;  // 700-756
  std::optional<Valore_Campo> Programmazione_Uscite(int codice);         // 790-933
  // One cell of the expense summary: row 1 to 10, column 1 to 10 (10: commitments as a percentage
  // of the final programming).
  QString Calcola_a_800_899(int riga, int colonna, int tipo, int larghezza) const;

  // Presumed administrative surplus and asset account.
  // The surplus of the school's presumed situation (0 without one, Null when a column is Null).
  void Select_Da_Sit_Amm_Presunta(QVariant& avanzo);
  void Select_Da_Conto_Patrimoniale();
  std::optional<Valore_Campo> Avanzo_Presunto();                // 529
  std::optional<Valore_Campo> Patrimonio(int codice) const;     // 760-787

  // The type of a project: the first three characters of its description in capitals; "" (after
  // the standard message) for a project that is not there.
  QString Leggi_Id_Progetto(const QString& lettera, int numero);

  // How many times each table was queried since the arrays were last cleared.
  const QMap<QString, int>& Letture() const { return letture_; }

  // The arrays of the figures (indices as the names say; unused elements stay 0).
  std::array<double, 9> Vet_Prev_Entrate{};
  std::array<std::array<double, 9>, 2> Vet_Utilizzo_Avanzo{};  // (column 0 item 2 / 1 item 1, row)
  std::array<double, 8> Vet_Prog_Entrate{};
  std::array<double, 11> Vet_Accertamenti{};  // 1 to 10
  std::array<double, 4> Vet_Tot_Entrate{};    // 1 to 3
  std::array<double, 9> Vet_Prev_Uscite{};
  std::array<double, 5> Vet_Prog_Uscite{};
  std::array<double, 8> Vet_Impegni{};
  std::array<std::array<double, 10>, 11> Vet_Dett_Uscite{};  // (1 to 10, 1 to 9)
  std::array<double, 4> Vet_Tot_Uscite{};                    // 1 to 3
  std::array<double, 5> Vet_Cassa{};
  std::array<double, 4> Vet_Minute_Spese{};
  std::array<QString, 5> Vet_Ultimi_Movimenti;
  std::array<double, 3> Vet_Mandati{};  // 1 and 2
  std::array<double, 5> Vet_Patrimonio_Iniziale{};
  std::array<double, 5> Vet_Patrimonio_Variazioni{};

 private:
  // The window's values of the run.
  QString scuola() const;
  QString anno() const;
  QString dataStampa() const;  // "yyyymmdd"
  // A query of `tabella`, counted.
  platform::db::Recordset interroga(const QString& tabella, const QString& sql, const QVariantList& valori);
  // Walks the rows of `rs`: `riga` for each one; an error of one row shows the standard message
  // with `nomeSub`, and the walk goes on with the next row.
  void scorri(const QString& nomeSub, platform::db::Recordset& rs, const std::function<void()>& riga);
  void errore(const QString& nomeSub, const std::exception& e);
  void Leggi_Dettagli_Impegno(const QString& Anno_Man, const platform::db::Recordset& imp,
                              const QMap<QString, QList<int>>& righe, const platform::db::Recordset& ipc);

  platform::Ambiente& ambiente_;
  Risolutore_Bilancio& risolutore_;
  Finestra_Documenti& finestra_;
  std::function<Valori_Finestra_Bilancio()> valori_;
  QMap<QString, int> letture_;
};

// Helpers shared by the files of the figures.
namespace cifre {
// Amounts add up in cents: every sum is kept rounded to two decimals.
double somma(double a, double b);
// The amount in column `colonna` of the current row; a Null amount is an error (94).
double importo(const platform::db::Recordset& rs, const QString& colonna);
// A whole number column; Null is an error (94).
int intero(const platform::db::Recordset& rs, const QString& colonna);
// A number as the field formatter takes it (kind 2).
Valore_Campo numero(double valore);
// The error of an element outside its array.
[[noreturn]] void fuoriIntervallo(const QString& dove);
}  // namespace cifre

}  // namespace prints::budget_documents

/*
 * Connects the budget's code groups to the arrays that hold their figures, and supplies the
 * reading, adding and error handling that the loaders share. Each group has a sources hook that
 * fills arrays from the database, where it needs one, and a value hook that answers a single code.
 * Loaders mostly add to the arrays, so Azzera has to run before a new run. Queries pass through
 * `interroga`, which counts them, and rows through `scorri`, which reports a failing row and
 * carries on.
 */
#include "prints/budget_documents/cifre_bilancio.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <cmath>

namespace prints::budget_documents {

namespace cifre {

double somma(double a, double b) { return std::round((a + b) * 100.0) / 100.0; }

// Null and text that is not a number raise different errors, both naming the column. Neither is
// taken as 0, so a bad amount is reported rather than lost in a total.
double importo(const platform::db::Recordset& rs, const QString& colonna) {
  const QVariant v = rs.value(colonna);
  if (v.isNull())
    throw platform::Errore(platform::codici::UsoNonValidoNull,
                           platform::descrizioneErrore(platform::codici::UsoNonValidoNull), colonna);
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (!ok)
    throw platform::Errore(platform::codici::TipoNonCorrispondente,
                           platform::descrizioneErrore(platform::codici::TipoNonCorrispondente), colonna);
  // Rounded on reading too, so 12.346 enters the sums as 12.35.
  return std::round(d * 100.0) / 100.0;
}

int intero(const platform::db::Recordset& rs, const QString& colonna) {
  const QVariant v = rs.value(colonna);
  if (v.isNull())
    throw platform::Errore(platform::codici::UsoNonValidoNull,
                           platform::descrizioneErrore(platform::codici::UsoNonValidoNull), colonna);
  bool ok = false;
  const int n = v.toInt(&ok);
  if (!ok)
    throw platform::Errore(platform::codici::TipoNonCorrispondente,
                           platform::descrizioneErrore(platform::codici::TipoNonCorrispondente), colonna);
  return n;
}

// The fixed format never switches to an exponent, however large the amount: 1234.5 becomes
// "1234.500000".
Valore_Campo numero(double valore) {
  // Plain decimal text: "." before the decimals, no grouping; the formatter rounds to two places.
  QString t = QString::number(valore, 'f', 6);
  return Valore_Campo{t, 2, true};
}

void fuoriIntervallo(const QString& dove) {
  throw platform::Errore(platform::codici::IndiceFuoriIntervallo,
                         platform::descrizioneErrore(platform::codici::IndiceFuoriIntervallo), dove);
}

}  // namespace cifre

// The window, resolver and environment are kept by reference and must outlive this object.
// `valori` is called at each reading, so the figures follow the window's current values.
Cifre_Bilancio::Cifre_Bilancio(platform::Ambiente& ambiente, Risolutore_Bilancio& risolutore,
                               Finestra_Documenti& finestra, std::function<Valori_Finestra_Bilancio()> valori)
    : ambiente_(ambiente), risolutore_(risolutore), finestra_(finestra), valori_(std::move(valori)) {}

// The hooks capture `this`, so the object must stay alive and in place for as long as the table is
// used.
void Cifre_Bilancio::Collega(Rami_Codici& rami) {
  // The rows of the code table, counted from 0: 9 income forecast, 10 expense forecast, 11 presumed
  // surplus, 12 use of the surplus, 13 cash, 14 petty cash, 15 final programming, 16 asset account,
  // 17 residues of the following year.
  rami[9].sorgenti = [this] { Select_Da_Previsione_Entrate(0); };
  rami[9].valore = [this](int codice, int, const QString&) { return Previsione_Entrate(codice); };
  rami[10].sorgenti = [this] { Select_Da_Previsione_Uscite(0); };
  rami[10].valore = [this](int codice, int, const QString&) { return Previsione_Uscite(codice); };
  rami[11].valore = [this](int, int, const QString&) { return Avanzo_Presunto(); };
  rami[12].sorgenti = [this] { Select_Da_Entrate_Sch_Finanz(); };
  rami[12].valore = [this](int codice, int, const QString&) { return Utilizzo_Avanzo(codice); };
  // All three run together because code 607 combines the opening balance, collections and
  // payments.
  rami[13].sorgenti = [this] {
    Select_Da_Saldo_Cassa_Iniz();
    Select_Da_Riscossioni(0);
    Select_Da_Pagamenti(0);
  };
  rami[13].valore = [this](int codice, int, const QString&) { return Cassa(codice); };
  rami[14].sorgenti = [this] { Select_Da_Minute_Spese(); };
  // This copies the hook, so row 13 must already have its own.
  rami[14].valore = rami[13].valore;
  rami[15].sorgenti = [this] { Calcola_Programmazione_Definitiva(); };
  rami[15].valore = [this](int codice, int larghezza, const QString&) -> std::optional<Valore_Campo> {
    if (codice >= 800 && codice <= 899) {
      // The tens give the row and the units the column, both from 1: 857 leaves 57, so row 6,
      // column 8.
      const int n = codice - 800;
      return Valore_Campo{Calcola_a_800_899(n / 10 + 1, n % 10 + 1, 2, larghezza), 2, false};
    }
    // By now 800 to 899 are gone, so the expense side receives 790 to 799 and the codes from 900
    // up.
    return codice < 790 ? Programmazione_Entrate(codice) : Programmazione_Uscite(codice);
  };
  rami[16].sorgenti = [this] { Select_Da_Conto_Patrimoniale(); };
  rami[16].valore = [this](int codice, int, const QString&) { return Patrimonio(codice); };
  // Argument 1 reads the following year and adds only to Vet_Mandati, so the cash figures of row
  // 13 stay as they are.
  rami[17].sorgenti = [this] {
    Select_Da_Riscossioni(1);
    Select_Da_Pagamenti(1);
  };
  rami[17].valore = rami[13].valore;
}

// Without this, a second run would add its rows on top of the first one's totals. The query counts
// restart as well.
void Cifre_Bilancio::Azzera() {
  Vet_Prev_Entrate.fill(0);
  for (auto& c : Vet_Utilizzo_Avanzo) c.fill(0);
  Vet_Prog_Entrate.fill(0);
  Vet_Accertamenti.fill(0);
  Vet_Tot_Entrate.fill(0);
  Vet_Prev_Uscite.fill(0);
  Vet_Prog_Uscite.fill(0);
  Vet_Impegni.fill(0);
  for (auto& r : Vet_Dett_Uscite) r.fill(0);
  Vet_Tot_Uscite.fill(0);
  Vet_Cassa.fill(0);
  Vet_Minute_Spese.fill(0);
  Vet_Ultimi_Movimenti.fill(QString());
  Vet_Mandati.fill(0);
  Vet_Patrimonio_Iniziale.fill(0);
  Vet_Patrimonio_Variazioni.fill(0);
  letture_.clear();
}

QString Cifre_Bilancio::scuola() const { return valori_().Scuola.left(4); }

// Trimmed because the loaders compare it as text with trimmed years from the rows.
QString Cifre_Bilancio::anno() const { return valori_().Anno_Sel.trimmed(); }

QString Cifre_Bilancio::dataStampa() const { return shell::RovesciaData(valori_().Data_Stampa); }

platform::db::Recordset Cifre_Bilancio::interroga(const QString& tabella, const QString& sql,
                                                  const QVariantList& valori) {
  // Counted before the query runs, so one that throws is counted too. `tabella` serves only as the
  // key of the count.
  ++letture_[tabella];
  return ambiente_.connessione().query(sql, valori);
}

void Cifre_Bilancio::errore(const QString& nomeSub, const std::exception& e) {
  shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
}

// Starts from the current row without rewinding. The step forward is in the loop header, so it
// also happens after an error and a bad row cannot hold the walk. Whatever the row added before
// failing stays in the arrays.
void Cifre_Bilancio::scorri(const QString& nomeSub, platform::db::Recordset& rs, const std::function<void()>& riga) {
  for (; !rs.eof(); rs.moveNext()) {
    try {
      riga();
    } catch (const std::exception& e) {
      errore(nomeSub, e);
    }
  }
}

// Reads through the shared memo rather than `interroga`, so these lookups do not appear in
// Letture.
QString Cifre_Bilancio::Leggi_Id_Progetto(const QString& lettera, int numero) {
  try {
    const output::Lettura_Codice rs = output::memo_letture(ambiente_).leggi(
        ambiente_.connessione(), QStringLiteral("tb_cnt_prgatt"),
        {QStringLiteral("fs_prgatt_sc"), QStringLiteral("fs_prgatt_aggr_id"), QStringLiteral("fi_prgatt_id")},
        {scuola(), lettera, QString::number(numero)}, {QStringLiteral("fs_prgatt_desc")});
    // A missing project is turned into an exception so that it takes the same path as other
    // failures: the message, then an empty text.
    if (rs.numeroErrore(0) == platform::codici::NessunRecordCorrente)
      throw platform::Errore(platform::codici::NessunRecordCorrente);
    return rs.testo(0).left(3).toUpper();
  } catch (const std::exception& e) {
    errore(QStringLiteral("Leggi_Id_Progetto"), e);
    return {};
  }
}

}  // namespace prints::budget_documents

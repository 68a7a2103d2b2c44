// The work on collections: the collection orders and assessments still to spread, the grid that
// spreads one over the school's projects and activities, and its registration.

#include "output/list_rec.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/forms/keys.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/tasti.h"
#include "tools/sql_commands/qvcmdsql.h"
#include "tools/sql_commands/riga_reversale.h"

#include <cmath>

namespace tools::sql_commands {

namespace mb = platform::mb;

namespace {

// Two amounts equal to the cent.
bool stessoImportoEntrate(double a, double b) {
  // Rounding first leaves a difference of either nothing or about 0.01, and 0.005 parts the two:
  // 100.1000001 and 100.10 are equal, 100.11 and 100.10 are not.
  return std::fabs(shell::Arrotonda_Due_Decimali(a) - shell::Arrotonda_Due_Decimali(b)) < 0.005;
}

// An amount as the grid shows it: "," decimals, no grouping, no trailing zeros.
QString importoGriglia(double valore) {
  return platform::text::valueToText(QVariant(valore));
}

// The amount a grid cell holds: 0 when blank, nothing when it does not read as a number.
std::optional<double> importoCella(const QString& testo) {
  // Blank and unreadable are different answers: the registration refuses an unreadable cell, while
  // the sums take both as 0 through value_or.
  if (testo.trimmed().isEmpty()) return 0.0;
  return platform::text::parseNumber(testo);
}

// Keeps a number within 16 bits, or throws Overflow, also for NaN and infinity. The test comes
// before the cast, which drops the decimals: 12.9 gives 12, 32767.5 throws. The loaders catch this
// row by row, so one number out of range costs only its own row.
int intero16(double valore) {
  if (!std::isfinite(valore) || valore > 32767 || valore < -32768) throw platform::Errore(platform::codici::Overflow);
  return static_cast<int>(valore);
}

}  // namespace

// ---- The list -----------------------------------------------------------------------------------

void QVCMDSQL::caricaReversali(bool accertamenti) {
  int salta = 0;
  {
    // The braces end the work scope before the message box below can open.
    platform::WorkScope lavoro(host(), caption());
    if (accertamenti)
      Leggi_Accertamenti(salta);
    else
      Leggi_Reversali(salta);
  }
  // The loaders set this when the list ends up empty, which includes a failed read that has
  // already shown its own error.
  if (salta == 1) {
    const shell::Globali& g = shell::globali(ambiente_);
    host().messageBox(QStringLiteral("Non ci sono reversali da trattare sulla Scuola <") + g.Scuola_Selezionata +
                          QStringLiteral("> per l'anno <") + Anno_Rev.text() + QLatin1Char('>'),
                      mb::Information, caption());
    Anno_Rev.setFocus();
  }
}

// Tells what is left to spread of one item: `importo` less the rows already registered for it in
// `tabella`. `ok` is 1 when something is left, with the amount in `resto`, and 0 when the item is
// to be left out. With 100 and rows of 30 and 50, `ok` is 1 and `resto` 20; with rows reaching
// 100, both are 0.
void QVCMDSQL::residuo(const QString& tabella, const QString& anno, int numero, double importo, int& ok,
                       double& resto) {
  // The last three letters of the table name are also the middle part of its column names:
  // "tb_cnt_rpc" gives "rpc", hence fdc_rpc_imp. Only these names are put into the SQL text; the
  // values are bound.
  const QString sigla = tabella.right(3);
  const QString nomeSub = QStringLiteral("Leggi_Tb_cnt_") + sigla;
  ok = 0;
  resto = 0;
  try {
    auto rs = ambiente_.connessione().query(
        QStringLiteral("SELECT fdc_%1_imp FROM %2 WHERE fs_%1_anno = ? AND fs_%1_sc = ? AND fi_%1_num = ? "
                       "ORDER BY fi_%1_prgcnt")
            .arg(sigla, tabella),
        {anno, shell::globali(ambiente_).Scuola_Selezionata, numero});
    // No row yet: the whole amount is still to spread.
    if (rs.eof()) {
      ok = 1;
      resto = importo;
      return;
    }
    double somma = 0;
    for (; !rs.eof(); rs.moveNext()) somma += rs.value(0).toDouble();
    // The comparison to the cent keeps a sum that falls short only by binary rounding from listing
    // the item again with nothing left.
    if (somma < importo && !stessoImportoEntrate(somma, importo)) {
      ok = 1;
      resto = shell::Arrotonda_Due_Decimali(importo - somma);
    }
  } catch (const std::exception& e) {
    // Nothing is left to spread for an item whose rows cannot be read.
    ok = 0;
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
}

void QVCMDSQL::Leggi_Reversali(int& salta) {
  // The list and `righeRev_` run in parallel: line i is described by element i. They are emptied
  // together and grow together, and the row taken over is forgotten because its index would now
  // point at another item.
  Lista_Rev_Sel.clear();
  righeRev_.clear();
  rigaPresa_ = -1;
  salta = 0;
  const shell::Globali& g = shell::globali(ambiente_);
  const QString anno = Anno_Rev.text();
  output::Memo_Letture::Corsa corsaLetture(ambiente_);
  int troppoGrandi = 0;
  try {
    // The same year is bound twice, so an order is listed only when both of its year columns hold
    // the chosen year.
    auto rs = ambiente_.connessione().query(
        QStringLiteral("SELECT fi_ris_num, fd_ris_data, fs_ris_desc, fdc_ris_imp, fi_ris_nacc FROM tb_cnt_ris "
                       "WHERE fs_ris_anno = ? AND fs_ris_sc = ? AND fs_ris_annoc = ? ORDER BY fi_ris_num"),
        {anno, g.Scuola_Selezionata, anno});
    for (; !rs.eof(); rs.moveNext()) {
      // An error inside this block is shown and costs one order; the loop goes on. An error from
      // the query or from moving to the next row reaches the outer catch and ends the loop,
      // keeping the lines added so far.
      try {
        const int numero = intero16(rs.value(QStringLiteral("fi_ris_num")).toDouble());
        const int nacc = intero16(rs.value(QStringLiteral("fi_ris_nacc")).toDouble());
        int ok = 0;
        double resto = 0;
        residuo(QStringLiteral("tb_cnt_rpc"), anno, numero, rs.value(QStringLiteral("fdc_ris_imp")).toDouble(), ok,
                resto);
        // Wholly spread already, or its rows could not be read.
        if (ok == 0) continue;
        // The account of the assessment the order collects (Leggi_Id_Tb_cnt_acc).
        Dati_Reversale dati;
        try {
          const output::Lettura_Codice conto = output::memo_letture(ambiente_).leggi(
              ambiente_.connessione(), QStringLiteral("tb_cnt_acc"),
              {QStringLiteral("fs_acc_anno"), QStringLiteral("fs_acc_annoc"), QStringLiteral("fs_acc_sc"),
               QStringLiteral("fi_acc_num")},
              {anno, anno, g.Scuola_Selezionata, QString::number(nacc)},
              {QStringLiteral("fi_acc_aggr"), QStringLiteral("fi_acc_voce"), QStringLiteral("fi_acc_svoce")}, true,
              true);
          // An order whose assessment has no row is passed over without a message; other failures
          // of this lookup are shown by the catch below.
          if (conto.numeroErrore(0) == platform::codici::NessunRecordCorrente) continue;
          dati.aggr = intero16(conto.valore(0).toDouble());
          dati.voce = intero16(conto.valore(1).toDouble());
          dati.svoce = intero16(conto.valore(2).toDouble());
        } catch (const std::exception& e) {
          shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Tb_cnt_acc"), e);
          continue;
        }
        dati.anno = anno;
        dati.numero = numero;
        dati.accertamento = nacc;
        dati.residuo = resto;
        const auto riga = Riga_Reversale({numero, platform::text::valueToText(rs.value(QStringLiteral("fd_ris_data"))),
                                          dati.aggr, dati.voce, dati.svoce, resto,
                                          rs.text(QStringLiteral("fs_ris_desc")), nacc});
        // No line comes back when a value does not fit its place in the list. Such orders are
        // counted here and told in one message after the loop, not in one box each.
        if (!riga) {
          ++troppoGrandi;
          continue;
        }
        // Both are added only now, after each test that can skip the order; adding one without the
        // other would shift the indexes that prendiRiga relies on.
        Lista_Rev_Sel.addItem(*riga);
        righeRev_.push_back(dati);
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Reversali"), e);
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Reversali"), e);
  }
  if (troppoGrandi > 0)
    host().messageBox(QStringLiteral("Non sono state elencate n.") + shell::Str(troppoGrandi) +
                          QStringLiteral(" reversali con numeri o importi troppo grandi per la lista."),
                      mb::Information, caption());
  if (Lista_Rev_Sel.listCount() == 0)
    salta = 1;
  else
    Lista_Rev_Sel.setListIndex(0);
}

// Fills the same list and the same `righeRev_` as Leggi_Reversali, with assessments in place of
// orders. The account codes come with the row itself, so no second lookup is needed.
void QVCMDSQL::Leggi_Accertamenti(int& salta) {
  Lista_Rev_Sel.clear();
  righeRev_.clear();
  rigaPresa_ = -1;
  salta = 0;
  const shell::Globali& g = shell::globali(ambiente_);
  const QString anno = Anno_Rev.text();
  int troppoGrandi = 0;
  try {
    auto rs = ambiente_.connessione().query(
        QStringLiteral("SELECT fi_acc_num, fd_acc_data, fs_acc_desc, fdc_acc_imp, fi_acc_aggr, fi_acc_voce, "
                       "fi_acc_svoce FROM tb_cnt_acc WHERE fs_acc_anno = ? AND fs_acc_sc = ? AND fs_acc_annoc = ? "
                       "AND fs_acc_riscont = '0' ORDER BY fi_acc_num"),
        {anno, g.Scuola_Selezionata, anno});
    for (; !rs.eof(); rs.moveNext()) {
      try {
        Dati_Reversale dati;
        // Carried along to the registration, where it leaves out the order's row and writes only
        // the assessment's.
        dati.accertamenti = true;
        dati.anno = anno;
        dati.numero = intero16(rs.value(QStringLiteral("fi_acc_num")).toDouble());
        // The item is itself the assessment, so both numbers are the same.
        dati.accertamento = dati.numero;
        int ok = 0;
        // Measured on tb_cnt_apc, the table of the assessments' shares, while the orders are
        // measured on tb_cnt_rpc.
        residuo(QStringLiteral("tb_cnt_apc"), anno, dati.numero, rs.value(QStringLiteral("fdc_acc_imp")).toDouble(),
                ok, dati.residuo);
        if (ok == 0) continue;
        dati.aggr = intero16(rs.value(QStringLiteral("fi_acc_aggr")).toDouble());
        dati.voce = intero16(rs.value(QStringLiteral("fi_acc_voce")).toDouble());
        dati.svoce = intero16(rs.value(QStringLiteral("fi_acc_svoce")).toDouble());
        const auto riga = Riga_Reversale({dati.numero, platform::text::valueToText(rs.value(QStringLiteral("fd_acc_data"))),
                                          dati.aggr, dati.voce, dati.svoce, dati.residuo,
                                          rs.text(QStringLiteral("fs_acc_desc")), dati.numero});
        if (!riga) {
          ++troppoGrandi;
          continue;
        }
        Lista_Rev_Sel.addItem(*riga);
        righeRev_.push_back(dati);
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Accertamenti"), e);
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Accertamenti"), e);
  }
  if (troppoGrandi > 0)
    host().messageBox(QStringLiteral("Non sono state elencate n.") + shell::Str(troppoGrandi) +
                          QStringLiteral(" reversali con numeri o importi troppo grandi per la lista."),
                      mb::Information, caption());
  if (Lista_Rev_Sel.listCount() == 0)
    salta = 1;
  else
    Lista_Rev_Sel.setListIndex(0);
}

// Takes the selected line over into the grid and into the fields that the later checks compare
// with. Nothing changes when no line is selected or the line is already marked.
void QVCMDSQL::prendiRiga() {
  const int indice = Lista_Rev_Sel.listIndex();
  if (indice < 0 || indice >= static_cast<int>(righeRev_.size())) return;
  // The star is put by Insert_Tb_cnt_apc_rpc on a line spread in full. The `residuo` in
  // `righeRev_` is not brought to zero then, so this test is what keeps the line from being taken
  // over again.
  if (Lista_Rev_Sel.list(indice).startsWith(QLatin1Char('*'))) {
    host().messageBox(QStringLiteral("La reversale selezionata è già stata trattata"), mb::Information, caption());
    return;
  }
  const Dati_Reversale& dati = righeRev_[static_cast<std::size_t>(indice)];
  for (const int i : R_1.indexes()) R_1(i).setText(QString());
  // The grid is six rows of seven cells, numbered on from row to row: cell 7 * r + c. Columns 0
  // and 1 identify the project, 2 to 4 show the account, 5 is the amount and 6 the note; cell 42,
  // after the last row, is the total. Row 1 thus has its amount in cell 12.
  for (int r = 0; r < 6; ++r) {
    // For display: the registration takes the account from `righeRev_`, not from these cells.
    R_1(7 * r + 2).setText(QString::number(dati.aggr));
    R_1(7 * r + 3).setText(QString::number(dati.voce));
    R_1(7 * r + 4).setText(QString::number(dati.svoce));
  }
  QString descrizione;
  Leggi_Id_Conto(dati.anno, dati.aggr, dati.voce, dati.svoce, QStringLiteral("E"), descrizione);
  Des_Conto.setCaption(descrizione);
  // The ceiling for the amounts: lasciaCella holds the total to it and proposes what is missing
  // from it.
  Importo_Da_Ripartire = dati.residuo;
  Num_Reversale = dati.numero;
  Num_Accertamento = dati.accertamento;
  // Tasto_Esecuzione_2 asks that this still be the selected line, so a selection moved without a
  // new take-over cannot register the grid against another item.
  rigaPresa_ = indice;
}

// ---- The grid -----------------------------------------------------------------------------------

void QVCMDSQL::Calcola_Tot_Imp(double& Imp_Riga) {
  // Sums the amount column, rounding at each step so that binary remainders do not pile up: 0.1
  // and 0.2 give 0.3. A cell that does not read as a number counts as 0 here.
  Imp_Riga = 0;
  for (int r = 0; r < 6; ++r) {
    const QString testo = R_1(7 * r + 5).text();
    if (testo.trimmed().isEmpty()) continue;
    Imp_Riga = shell::Arrotonda_Due_Decimali(importoCella(testo).value_or(0) + Imp_Riga);
  }
}

// Here `ok` at 1 means that the project does not exist, the reverse of its sense in `residuo`. A
// failed read is shown and leaves it at 0, so the caller does not go on to say that the project is
// missing.
void QVCMDSQL::Leggi_Id_Progetto(int& ok, const QString& aggr, int id, QString& Descr) {
  ok = 0;
  try {
    auto rs = ambiente_.connessione().query(
        QStringLiteral("SELECT fs_prgatt_den FROM tb_cnt_prgatt WHERE fs_prgatt_sc = ? AND fs_prgatt_aggr_id = ? "
                       "AND fi_prgatt_id = ?"),
        {shell::globali(ambiente_).Scuola_Selezionata, aggr, id});
    if (rs.eof()) {
      ok = 1;
      return;
    }
    Descr = rs.text(QStringLiteral("fs_prgatt_den"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Progetto"), e);
  }
}

void QVCMDSQL::entraCella(int indice) {
  // Only the first row's amount is filled on entry, with all that is left to spread: giving
  // everything to one project takes no typing. An amount already there is kept.
  if (indice == 5 && R_1(5).text().isEmpty()) R_1(5).setText(importoGriglia(Importo_Da_Ripartire));
  R_1(indice).selectAll();
}

// Lets the user pick a project from a list and writes it into two neighbouring cells, starting at
// `primaCella`. The exchange goes through the globals: Valore_Lista carries the request in and the
// chosen line out, so it must be filled before the list opens and read after it closes.
void QVCMDSQL::scegliProgetto(int primaCella) {
  shell::Globali& g = shell::globali(ambiente_);
  g.Modo_Chiamata = QStringLiteral("5");
  const int annoPrima = static_cast<int>(Numero_Da_Testo(Anno_Rev.text())) - 1;
  // The school code is padded or cut to exactly ten characters, so what follows starts at a fixed
  // place. The year is the one before that on the form.
  g.Valore_Lista = g.Scuola_Selezionata.leftJustified(10, QLatin1Char(' '), true) + shell::Str(annoPrima) +
                   QStringLiteral("1231");
  {
    output::List_Rec lista(ambiente_);
    host().showModal(lista);
  }
  // Nothing chosen: the cells keep what they had.
  if (g.Valore_Lista.isEmpty()) return;
  const QString riga = g.Valore_Lista;
  const qsizetype barra = riga.indexOf(QLatin1Char('/'));
  // The dash is looked for from the slash onwards, so one in the first part does no harm:
  // "A-B/12-Coro" has the slash at 3 and the dash at 6, and gives "A-B" and "12". A line lacking
  // either sign is ignored.
  const qsizetype trattino = riga.indexOf(QLatin1Char('-'), barra < 0 ? 0 : barra);
  if (barra < 0 || trattino < 0) return;
  R_1(primaCella).setText(riga.left(barra).trimmed());
  R_1(primaCella + 1).setText(riga.mid(barra + 1, trattino - barra - 1).trimmed());
  // The focus moves on in tab order, as the Tab the picker sends: leaving the number checks it.
  tab();
}

// Runs the check that belongs to the column just left: column 0 is put in capitals, column 1 looks
// the project up, column 5 brings the total up to date and proposes the remainder. The other
// columns only clear the status text.
void QVCMDSQL::lasciaCella(int indice) {
  setStatusText(QString());
  const int colonna = indice % 7;
  // The total cell must be let out here: 42 % 7 is 0, so it would pass for the first cell of a
  // seventh row.
  if (indice == 42) return;
  if (colonna == 0) {
    Riga_Prg_Corrente = indice;
    R_1(indice).setText(R_1(indice).text().toUpper());
  } else if (colonna == 1) {
    // Holds the first cell of the current row, whichever of its two project cells was left.
    Riga_Prg_Corrente = indice - 1;
    const QString aggr = R_1(indice - 1).text().trimmed();
    // The lookup needs both parts; a row left half filled is checked again by the registration.
    if (aggr.isEmpty() || R_1(indice).text().trimmed().isEmpty()) return;
    int ok = 0;
    QString denominazione;
    int numero = 0;
    try {
      // A number outside 16 bits throws, and is answered as a project that does not exist.
      numero = intero16(Numero_Da_Testo(R_1(indice).text()));
    } catch (const std::exception&) {
      ok = 1;
    }
    if (ok == 0) Leggi_Id_Progetto(ok, aggr, numero, denominazione);
    if (ok == 1) {
      host().messageBox(QStringLiteral("Il Progetto Selezionato non esiste"), mb::Information, caption());
      R_1(indice).setFocus();
    } else {
      Des_Conto.setCaption(denominazione);
    }
  } else if (colonna == 5) {
    double totale = 0;
    Calcola_Tot_Imp(totale);
    // Over the ceiling by a cent or more: the amount just left is emptied, so the total falls back
    // to that of the other rows, and the focus returns to the first amount.
    if (totale > Importo_Da_Ripartire && !stessoImportoEntrate(totale, Importo_Da_Ripartire)) {
      host().messageBox(
          QStringLiteral("Il Totale Importo distribuito è Maggiore dell'importo della reversale rimasto da trattare"),
          mb::Information, caption());
      R_1(indice).setText(QString());
      R_1(5).setFocus();
      return;
    }
    // Fifteen significant digits keep the binary tail of a double out of the cell.
    R_1(42).setText(QString::number(totale, 'g', 15));
    // Proposes the remainder when the row has a project. With 100 to spread and 60 typed in cell
    // 5, the 40 left go to cell 12, the next row's amount; had the cell been blank, they would go
    // into the cell itself. Cell 40 is the last amount and is left out, as 40 + 7 lies beyond the
    // grid.
    if (!stessoImportoEntrate(totale, Importo_Da_Ripartire) && totale < Importo_Da_Ripartire &&
        !R_1(indice - 5).text().isEmpty() && indice != 40) {
      const QString resto = importoGriglia(shell::Arrotonda_Due_Decimali(Importo_Da_Ripartire - totale));
      if (!R_1(indice).text().trimmed().isEmpty())
        R_1(indice + 7).setText(resto);
      else
        R_1(indice).setText(resto);
    }
  }
}

// ---- The registration ---------------------------------------------------------------------------

void QVCMDSQL::Tasto_Esecuzione_2() {
  // The checks run from here down to the write, and each one that fails returns with the focus
  // where the user has to act. Nothing reaches the database until all have passed.
  const int indice = Lista_Rev_Sel.listIndex();
  if (indice < 0 || indice != rigaPresa_ || indice >= static_cast<int>(righeRev_.size())) {
    host().beep();
    host().messageBox(QStringLiteral("Occorre selezionare la Reversale da trattare. Impossibile proseguire"),
                      mb::Information, caption());
    Lista_Rev_Sel.setFocus();
    return;
  }
  // Must come before the total, in which an unreadable amount would count as 0 and go unnoticed.
  for (int r = 0; r < 6; ++r) {
    if (!importoCella(R_1(7 * r + 5).text())) {
      host().messageBox(QStringLiteral("Importo non valido sulla riga") + shell::Str(r + 1) +
                            QStringLiteral(" della griglia. Impossibile proseguire"),
                        mb::Information, caption());
      R_1(7 * r + 5).setFocus();
      return;
    }
  }
  double totale = 0;
  Calcola_Tot_Imp(totale);
  // An item may be spread in part once the user agrees: what remains is worked out by
  // Insert_Tb_cnt_apc_rpc and stays on the line for another round.
  if (!stessoImportoEntrate(totale, Importo_Da_Ripartire)) {
    host().beep();
    if (host().messageBox(
            QStringLiteral("L'importo Distribuito è Minore dell'importo della Reversale. Confermi la Registrazione? "),
            mb::YesNo, QStringLiteral("Attenzione")) != mb::Yes) {
      R_1(5).setFocus();
      return;
    }
  }
  for (int r = 0; r < 6; ++r) {
    // A row with no amount, or with 0, needs no project, since the registration skips it too.
    if (importoCella(R_1(7 * r + 5).text()).value_or(0) == 0) continue;
    if (R_1(7 * r).text().trimmed().isEmpty() || R_1(7 * r + 1).text().trimmed().isEmpty()) {
      host().messageBox(
          QStringLiteral("E' obbligatorio indicare il Progetto/Attività da Movimentare. Impossibile proseguire"),
          mb::Information, caption());
      R_1(7 * r).setFocus();
      return;
    }
  }
  // The same project on two rows is refused. The second would find the record written by the first
  // and only raise its amount, and its own note would not be stored. Rows without a project are
  // not compared, or blank rows would all look alike.
  for (int r = 0; r < 6; ++r) {
    if (R_1(7 * r + 5).text().trimmed().isEmpty()) continue;
    const QString chiave = R_1(7 * r).text().trimmed() + R_1(7 * r + 1).text().trimmed();
    for (int s = r + 1; s < 6; ++s) {
      const QString altra = R_1(7 * s).text().trimmed() + R_1(7 * s + 1).text().trimmed();
      if (!altra.isEmpty() && altra == chiave) {
        host().messageBox(QStringLiteral("Non è consentito movimentare lo stesso Progetto/Attività sulla stessa "
                                         "reversale. Impossibile proseguire"),
                          mb::Information, caption());
        R_1(7 * (s - 1)).setFocus();
        return;
      }
    }
  }
  bool riuscita = false;
  // The grid is emptied below: the next registration needs a new take-over.
  rigaPresa_ = -1;
  {
    platform::WorkScope lavoro(host(), caption());
    // The registration reads the grid cells itself, so they are emptied only after it returns,
    // whether it succeeded or not.
    riuscita = Insert_Tb_cnt_apc_rpc(righeRev_[static_cast<std::size_t>(indice)], totale);
  }
  setStatusText(QString());
  host().messageBox(riuscita ? QStringLiteral("La Reversale è stata Associata ai Progetti/Attività Selezionati.")
                             : QStringLiteral("si sono verificati degli errori nella associazione della reversale ai "
                                              "Progetti/Attività."),
                    mb::Information, caption());
  for (const int i : R_1.indexes()) R_1(i).setText(QString());
}

// Writes the grid's rows in one transaction and then brings the list line up to date. Any error is
// shown and gives false, before the list and `righeRev_` have been touched, so the screen does not
// run ahead of the database.
bool QVCMDSQL::Insert_Tb_cnt_apc_rpc(const Dati_Reversale& dati, double totale) {
  const QString scuola = shell::globali(ambiente_).Scuola_Selezionata;
  auto& db = ambiente_.connessione();
  const int indice = Lista_Rev_Sel.listIndex();
  // A copy: the list keeps the old line until the commit has gone through.
  QString riga = Lista_Rev_Sel.list(indice);
  double resto = 0;
  try {
    platform::db::TransactionScope scrittura(db);
    for (int r = 0; r < 6; ++r) {
      const double importo = importoCella(R_1(7 * r + 5).text()).value_or(0);
      if (importo == 0) continue;
      const QString aggrId = R_1(7 * r).text();
      const int progetto = intero16(Numero_Da_Testo(R_1(7 * r + 1).text()));
      const QString nota = R_1(7 * r + 6).text();
      // The assessment's row, then (for a collection order) the order's, each added or raised.
      struct Lato {
        QString sigla;
        int numero;
        bool competenza;
      };
      // An order is written on two sides, under its assessment's number in tb_cnt_apc and under
      // its own in tb_cnt_rpc; an assessment has only the first. `competenza` marks the table
      // whose key has a second year column.
      std::vector<Lato> lati{{QStringLiteral("apc"), dati.accertamento, true}};
      if (!dati.accertamenti) lati.push_back({QStringLiteral("rpc"), dati.numero, false});
      for (const Lato& lato : lati) {
        // `colonne` and `valori` must stay in step, entry by entry: together they make the key of
        // the search, and they are used again for the insert and the update. The %1 becomes the
        // table's three letters, so "fs_%1_sc" ends as "fs_apc_sc = ?".
        QStringList colonne{QStringLiteral("fs_%1_sc"), QStringLiteral("fs_%1_anno"), QStringLiteral("fi_%1_prgcnt")};
        QVariantList valori{scuola, dati.anno, 1};
        if (lato.competenza) {
          colonne << QStringLiteral("fs_%1_annoc");
          valori << dati.anno;
        }
        colonne << QStringLiteral("fi_%1_num") << QStringLiteral("fs_%1_aggr_id") << QStringLiteral("fi_%1_prgatt_id")
                << QStringLiteral("fi_%1_aggr") << QStringLiteral("fi_%1_voce") << QStringLiteral("fi_%1_svoce");
        valori << lato.numero << aggrId << progetto << dati.aggr << dati.voce << dati.svoce;
        QStringList condizioni;
        for (const QString& c : colonne) condizioni << c.arg(lato.sigla) + QStringLiteral(" = ?");
        const QString tabella = QStringLiteral("tb_cnt_") + lato.sigla;
        const QString dove = condizioni.join(QStringLiteral(" AND "));
        auto esistente = db.query(QStringLiteral("SELECT fdc_%1_imp FROM %2 WHERE ").arg(lato.sigla, tabella) + dove,
                                  valori);
        // A project not yet on this item gets a new record, note included. One already there has
        // its amount raised, 40 and 25.50 making 65.50, and keeps the note it had.
        if (esistente.eof()) {
          QStringList nomi;
          for (const QString& c : colonne) nomi << c.arg(lato.sigla);
          nomi << QStringLiteral("fdc_%1_imp").arg(lato.sigla) << QStringLiteral("fs_%1_note").arg(lato.sigla);
          QVariantList tutti = valori;
          tutti << importo << nota;
          QStringList segni;
          for (qsizetype i = 0; i < nomi.size(); ++i) segni << QStringLiteral("?");
          db.execute(QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (") + nomi.join(QStringLiteral(", ")) +
                         QStringLiteral(") VALUES (") + segni.join(QStringLiteral(", ")) + QLatin1Char(')'),
                     tutti);
        } else {
          const double nuovo = shell::Arrotonda_Due_Decimali(esistente.value(0).toDouble() + importo);
          // The old amount has been read by now, and the reading is closed before the same table
          // is updated.
          esistente.close();
          // The new amount goes first because the SET stands ahead of the key conditions in the
          // statement.
          QVariantList parametri{nuovo};
          parametri << valori;
          db.execute(QStringLiteral("UPDATE %1 SET fdc_%2_imp = ? WHERE ").arg(tabella, lato.sigla) + dove, parametri);
        }
      }
    }
    // The new line is prepared before the commit on purpose: a residual that does not fit the list
    // throws here, and the records are not committed. Spread in full, the line gets a star over
    // its first character; with 100 left and 60 spread, it shows 40.
    if (stessoImportoEntrate(dati.residuo, totale)) {
      riga.replace(0, 1, QLatin1Char('*'));
    } else {
      resto = shell::Arrotonda_Due_Decimali(dati.residuo - totale);
      const auto nuova = Riga_Con_Residuo(riga, resto);
      if (!nuova) throw platform::Errore(platform::codici::Overflow);
      riga = *nuova;
    }
    scrittura.commit();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Insert_Tb_cnt_apc_rpc"), e);
    return false;
  }
  Lista_Rev_Sel.setList(indice, riga);
  // `dati` refers to this same element when called from Tasto_Esecuzione_2, so the old residual
  // must stand until the sums above are done. The next take-over starts from the new one.
  if (!riga.startsWith(QLatin1Char('*'))) righeRev_[static_cast<std::size_t>(indice)].residuo = resto;
  return true;
}

}  // namespace tools::sql_commands

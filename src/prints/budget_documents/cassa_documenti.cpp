// The cash of the budget up to the print date: the opening balance, the collections and payments by
// competence and residue, the last collection and payment order, the petty cash, and the residues
// collected and paid in the following year.

#include "prints/budget_documents/cifre_bilancio.h"

#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/date.h"

#include <optional>

namespace prints::budget_documents {

using cifre::importo;
using cifre::intero;
using cifre::somma;

namespace {

// The date of the current row as "yyyymmdd"; a row without a date is an error (94).
QString dataRiga(const platform::db::Recordset& rs, const QString& colonna) {
  // The year-first text sorts like the calendar ("20240309" before "20240310"), so the walks below
  // can compare dates as plain text. A missing date has to throw: an empty text would sort before
  // every print date and let the row count.
  const QVariant v = rs.value(colonna);
  if (v.isNull())
    throw platform::Errore(platform::codici::UsoNonValidoNull,
                           platform::descrizioneErrore(platform::codici::UsoNonValidoNull), colonna);
  return shell::RovesciaData(shell::Data_Da_Valore(v));
}

// The bar keeps pairs apart: "1" and "23" give "1|23", while "12" and "3" give "12|3". Both sides
// are trimmed so that padded columns of two tables still match.
QString chiave(const QString& a, const QString& b) { return a.trimmed() + QLatin1Char('|') + b.trimmed(); }

}  // namespace

// Adds up fdc_prog_ini over the rows of the school and year. Element 0 is set to zero first, so a
// second call does not double the balance; the other loaders here add to what the arrays already
// hold and rely on Azzera.
void Cifre_Bilancio::Select_Da_Saldo_Cassa_Iniz() {
  const QString nome = QStringLiteral("Select_Da_Saldo_Cassa_Iniz");
  Vet_Cassa[0] = 0;
  try {
    platform::db::Recordset sit = interroga(
        QStringLiteral("tb_cnt_prog"), QStringLiteral("SELECT * FROM tb_cnt_prog WHERE fs_prog_sc = ? AND fs_prog_anno = ?"),
        {scuola(), anno()});
    scorri(nome, sit, [&] { Vet_Cassa[0] = somma(Vet_Cassa[0], importo(sit, QStringLiteral("fdc_prog_ini"))); });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

// With `argomento` 0 it reads the budget year and fills cash elements 1 and 2, the aggregate 99
// total and the last collection. With any other value it reads the following year and adds only
// residues, to Vet_Mandati[1].
void Cifre_Bilancio::Select_Da_Riscossioni(int argomento) {
  const QString nome = QStringLiteral("Select_Da_Riscossioni");
  try {
    const QString sc = scuola();
    const QString stampa = dataStampa();
    // For budget year "2023", `argomento` 1 reads "2024". The print date does not move with it, so
    // the following year counts only up to that same date.
    const QString annoCorsa = argomento == 0 ? anno() : QString::number(anno().toInt() + 1);
    platform::db::Recordset sit = interroga(QStringLiteral("tb_cnt_ris"),
                                            QStringLiteral("SELECT * FROM tb_cnt_ris WHERE fs_ris_anno = ?"), {annoCorsa});
    // The aggregates of the assessments the collections may collect, read once: by competence
    // year and number, the first row of each.
    QMap<QString, QVariant> aggregati;
    // The following year needs no aggregates, because its branch returns before they are looked
    // up. If this query fails, the message is shown and the walk goes on with what the map holds;
    // collections not found there go to the cash elements.
    if (argomento == 0) {
      try {
        platform::db::Recordset acc = interroga(
            QStringLiteral("tb_cnt_acc"),
            QStringLiteral("SELECT fs_acc_annoc, fi_acc_num, fi_acc_aggr FROM tb_cnt_acc WHERE fs_acc_anno = ? AND fs_acc_sc = ?"),
            {annoCorsa, sc});
        for (; !acc.eof(); acc.moveNext()) {
          const QString k = chiave(acc.text(QStringLiteral("fs_acc_annoc")), acc.text(QStringLiteral("fi_acc_num")));
          if (!aggregati.contains(k)) aggregati.insert(k, acc.value(QStringLiteral("fi_acc_aggr")));
        }
      } catch (const std::exception& e) {
        errore(QStringLiteral("Leggi_Accertamento"), e);
      }
    }
    scorri(nome, sit, [&] {
      // The query filters by year alone, so rows of other schools, or with a Null school, drop out
      // here.
      if (sit.isNull(QStringLiteral("fs_ris_sc")) || sit.text(QStringLiteral("fs_ris_sc")) != sc) return;
      // Tested before the date is read, so a row left out for its state raises no error when its
      // date is missing.
      if (sit.isNull(QStringLiteral("fs_ris_stato")) || sit.text(QStringLiteral("fs_ris_stato")) == QLatin1String("A")) return;
      if (dataRiga(sit, QStringLiteral("fd_ris_data")) > stampa) return;
      // Years are compared as text: in a run for "2023", a row of "2022" is residue and one of
      // "2023" is competence. In the following-year run the budget year itself therefore counts as
      // residue.
      const bool residuo = sit.text(QStringLiteral("fs_ris_annoc")).trimmed() < annoCorsa;
      if (argomento != 0) {
        if (residuo) Vet_Mandati[1] = somma(Vet_Mandati[1], importo(sit, QStringLiteral("fdc_ris_imp")));
        return;
      }
      // This inner handler keeps a bad amount from ending the row: the amount is left out, but the
      // collection can still become the last one below.
      try {
        // A collection whose assessment is not found has no aggregate: it counts by competence.
        std::optional<int> aggregato;
        try {
          const QVariant a = aggregati.value(
              chiave(sit.text(QStringLiteral("fs_ris_annoc")), sit.text(QStringLiteral("fi_ris_nacc"))));
          if (!a.isNull()) aggregato = a.toInt();
        } catch (const std::exception& e) {
          errore(QStringLiteral("Leggi_Accertamento"), e);
        }
        const double valore = importo(sit, QStringLiteral("fdc_ris_imp"));
        // An empty optional never equals 99, so a collection without an aggregate takes the cash
        // branch. Aggregate 99 goes to code 729 instead and stays out of the totals of codes 605
        // and 607.
        if (aggregato == 99) {
          Vet_Tot_Entrate[3] = somma(Vet_Tot_Entrate[3], valore);
        } else {
          double& e = Vet_Cassa[residuo ? 2 : 1];
          e = somma(e, valore);
        }
      } catch (const std::exception& e) {
        errore(nome, e);
      }
      const int numero = intero(sit, QStringLiteral("fi_ris_num"));
      // The last collection is the one with the highest number, not the latest date: after 12,
      // number 9 changes nothing. The empty text of a fresh run reads as 0. Number and date are
      // replaced together so that they describe the same row.
      if (numero > Vet_Ultimi_Movimenti[0].toInt()) {
        Vet_Ultimi_Movimenti[0] = QString::number(numero);
        Vet_Ultimi_Movimenti[1] = shell::Data_Da_Valore(sit.value(QStringLiteral("fd_ris_data")));
      }
    });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

// The order gives state, date and competence year, while the amounts come from its account rows in
// tb_cnt_pcp. `argomento` works as in Select_Da_Riscossioni, with Vet_Mandati[2] for the residues
// of the following year.
void Cifre_Bilancio::Select_Da_Pagamenti(int argomento) {
  const QString nome = QStringLiteral("Select_Da_Pagamenti");
  try {
    const QString sc = scuola();
    const QString stampa = dataStampa();
    const QString annoCorsa = argomento == 0 ? anno() : QString::number(anno().toInt() + 1);
    platform::db::Recordset man = interroga(
        QStringLiteral("tb_cnt_ord_pag"),
        QStringLiteral("SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_sc = ? AND fs_pag_anno = ? ORDER BY fi_pag_num"),
        {sc, annoCorsa});
    // The account rows of the orders of the year, read once and found by their order.
    platform::db::Recordset pcp;
    // Holds row positions by order number and fi_pcp_prgcnt, so each order picks its rows without
    // another query. If the read fails, orders missing from the map add no amount but still count
    // for the last order.
    QMap<QString, QList<int>> righe;
    try {
      pcp = interroga(QStringLiteral("tb_cnt_pcp"),
                      QStringLiteral("SELECT * FROM tb_cnt_pcp WHERE fs_pcp_sc = ? AND fs_pcp_anno = ?"), {sc, annoCorsa});
      for (; !pcp.eof(); pcp.moveNext())
        righe[chiave(pcp.text(QStringLiteral("fi_pcp_num")), pcp.text(QStringLiteral("fi_pcp_prgcnt")))] << pcp.position();
    } catch (const std::exception& e) {
      errore(QStringLiteral("Leggi_Dettagli_Mandato"), e);
    }
    scorri(nome, man, [&] {
      if (man.isNull(QStringLiteral("fs_pag_stato")) || man.text(QStringLiteral("fs_pag_stato")) == QLatin1String("A")) return;
      if (dataRiga(man, QStringLiteral("fd_pag_Data")) > stampa) return;
      const bool residuo = man.text(QStringLiteral("fs_pag_annoc")).trimmed() < annoCorsa;
      // Leggi_Dettagli_Mandato: the order's account rows; competence is the order's, the aggregate
      // each row's own.
      const QList<int> mie =
          righe.value(chiave(man.text(QStringLiteral("fi_pag_num")), man.text(QStringLiteral("fi_pag_prgcnt"))));
      if (!mie.isEmpty()) {
        platform::db::Recordset dtm = pcp.copy(mie);
        // The nested walk reports a bad account row and goes on with the next, so the rest of the
        // order still counts. A `return` inside it leaves only that account row.
        scorri(QStringLiteral("Leggi_Dettagli_Mandato"), dtm, [&] {
          const double valore = importo(dtm, QStringLiteral("fdc_pcp_imp"));
          if (argomento != 0) {
            if (residuo) Vet_Mandati[2] = somma(Vet_Mandati[2], valore);
            return;
          }
          // An order of 100 split into 70 with aggregate 3 and 30 with 99 adds 70 to the cash and
          // 30 to code 739. A Null aggregate is an error here and drops the row, whereas a
          // collection with a Null one still counts.
          if (intero(dtm, QStringLiteral("fi_pcp_aggr")) == 99) {
            Vet_Tot_Uscite[3] = somma(Vet_Tot_Uscite[3], valore);
            return;
          }
          double& e = Vet_Cassa[residuo ? 4 : 3];
          e = somma(e, valore);
        });
      }
      // The last order belongs to the budget year, so the following-year run must not touch it.
      if (argomento != 0) return;
      const int numero = intero(man, QStringLiteral("fi_pag_num"));
      if (numero > Vet_Ultimi_Movimenti[2].toInt()) {
        Vet_Ultimi_Movimenti[2] = QString::number(numero);
        Vet_Ultimi_Movimenti[3] = shell::Data_Da_Valore(man.value(QStringLiteral("fd_pag_Data")));
      }
    });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

void Cifre_Bilancio::Select_Da_Minute_Spese() {
  const QString nome = QStringLiteral("Select_Da_Minute_Spese");
  try {
    const QString sc = scuola();
    const QString stampa = dataStampa();
    platform::db::Recordset spe = interroga(
        QStringLiteral("tb_cnt_spe"), QStringLiteral("SELECT * FROM tb_cnt_spe WHERE fs_spe_sc = ? AND fs_spe_anno = ?"),
        {sc, anno()});
    scorri(nome, spe, [&] {
      if (spe.text(QStringLiteral("fs_spe_sc")) != sc) return;
      const QString data = dataRiga(spe, QStringLiteral("fd_spe_regis"));
      if (data > stampa) return;
      // A movement of a type none of "A", "S", "R", "C" adds to no element; its date still counts.
      const qsizetype e = QStringLiteral("ASRC").indexOf(spe.text(QStringLiteral("fs_spe_tpmov")));
      try {
        // The position in "ASRC" is the element: "A" 0, "S" 1, "R" 2, "C" 3. The length test is
        // needed because the search also finds an empty text at 0 and "SR" at 1.
        if (spe.text(QStringLiteral("fs_spe_tpmov")).size() == 1 && e >= 0)
          Vet_Minute_Spese[std::size_t(e)] =
              somma(Vet_Minute_Spese[std::size_t(e)], importo(spe, QStringLiteral("fdc_spe_imp")));
      } catch (const std::exception& ex) {
        errore(nome, ex);
      }
      // Element 4 holds the year-first form during the walk, so the text comparison finds the
      // latest date.
      if (data > Vet_Ultimi_Movimenti[4]) Vet_Ultimi_Movimenti[4] = data;
    });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
  // Turned round only after the walk, since the comparison needs the year first. Another call
  // therefore needs Azzera before it.
  if (!Vet_Ultimi_Movimenti[4].isEmpty()) Vet_Ultimi_Movimenti[4] = shell::RaddrizzaData(Vet_Ultimi_Movimenti[4]);
}

// Only reads the arrays, so the sources of the code's group must have run before. It serves three
// groups: cash, petty cash and residues of the following year.
std::optional<Valore_Campo> Cifre_Bilancio::Cassa(int codice) const {
  const auto& c = Vet_Cassa;
  const auto testo = [](const QString& t) { return Valore_Campo{t, 0, true}; };
  switch (codice) {
    case 600: case 601: case 602: case 603: case 604:
      return cifre::numero(c[std::size_t(codice - 600)]);
    case 605: return cifre::numero(somma(c[1], c[2]));
    case 606: return cifre::numero(somma(c[3], c[4]));
    // Opening balance plus collections minus payments: 1000 + 500 + 200 - (300 + 100) gives 1300.
    // Subtracting through `somma` keeps each step rounded to cents.
    case 607: return cifre::numero(somma(somma(somma(c[0], c[1]), c[2]), -somma(c[3], c[4])));
    // 610 and 611 are the number and date of the last collection, 612 and 613 those of the last
    // payment order.
    case 610: case 611: case 612: case 613:
      return testo(Vet_Ultimi_Movimenti[std::size_t(codice - 610)]);
    case 729: return cifre::numero(Vet_Tot_Entrate[3]);
    case 739: return cifre::numero(Vet_Tot_Uscite[3]);
    case 620: case 621: case 622: case 623:
      return cifre::numero(Vet_Minute_Spese[std::size_t(codice - 620)]);
    // "A" minus "S" plus "R": 500, 120 and 20 give 400. The "C" movements stay out and show only
    // in code 623.
    case 624: return cifre::numero(somma(somma(Vet_Minute_Spese[0], -Vet_Minute_Spese[1]), Vet_Minute_Spese[2]));
    case 625: return testo(Vet_Ultimi_Movimenti[4]);
    case 748: return cifre::numero(Vet_Mandati[1]);
    case 749: return cifre::numero(Vet_Mandati[2]);
    default: return std::nullopt;  // 608, 609, 626
  }
}

}  // namespace prints::budget_documents

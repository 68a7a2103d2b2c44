// The commitments of the year by aggregate letter and, for activities and projects, by level-1
// account (the expense summary); the residues and their variations.

#include "prints/budget_documents/cifre_bilancio.h"

#include "platform/db/connessione.h"

namespace prints::budget_documents {

using cifre::importo;
using cifre::intero;
using cifre::somma;

namespace {

// Joins a commitment to its account rows. The same number can recur in different years of origin,
// so the year is part of the key: " 2023 " and "15" give "2023|15". Both sides must build it here,
// or the rows would not be found.
QString chiaveImpegno(const QString& annoc, const QString& numero) { return annoc.trimmed() + QLatin1Char('|') + numero; }

}  // namespace

// Reads commitments and account rows with one query each and joins them in memory, which spares a
// query for every commitment. The figures only accumulate, so the arrays must be clear before a
// new run.
void Cifre_Bilancio::Select_Da_Impegni() {
  const QString nome = QStringLiteral("Select_Da_Impegni");
  try {
    const QString sc = scuola();
    const QString a = anno();
    platform::db::Recordset sit = interroga(
        QStringLiteral("tb_cnt_imp"), QStringLiteral("SELECT * FROM tb_cnt_imp WHERE fs_imp_sc = ? ORDER BY fi_imp_num"), {sc});
    // The account rows of every commitment of the year, read once and found by their commitment.
    platform::db::Recordset ipc;
    // Holds positions inside `ipc`, not the rows themselves, so it is of use only together with
    // that recordset.
    QMap<QString, QList<int>> righe;
    // Has its own catch so that a failure here is reported under the name of the detail step. If
    // the query itself fails, the map stays empty and the commitments below add nothing.
    try {
      ipc = interroga(QStringLiteral("tb_cnt_ipc"),
                      QStringLiteral("SELECT * FROM tb_cnt_ipc WHERE fs_ipc_sc = ? AND fs_ipc_anno = ?"), {sc, a});
      for (; !ipc.eof(); ipc.moveNext())
        righe[chiaveImpegno(ipc.text(QStringLiteral("fs_ipc_annoc")), ipc.text(QStringLiteral("fi_ipc_num")))]
            << ipc.position();
    } catch (const std::exception& e) {
      errore(QStringLiteral("Leggi_Dettagli_Impegno"), e);
    }
    scorri(nome, sit, [&] {
      if (sit.text(QStringLiteral("fs_imp_anno")).trimmed() != a) return;
      // Commitments in any state other than "0" are left out, together with all their account
      // rows.
      if (sit.text(QStringLiteral("fs_imp_stato")) != QLatin1String("0")) return;
      Leggi_Dettagli_Impegno(sit.text(QStringLiteral("fs_imp_annoc")), sit, righe, ipc);
    });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

// Distributes the account rows of one commitment. Each amount goes to the total of its letter and,
// for activities and projects, also to a row of Vet_Dett_Uscite. A project of type "POF" with 100
// on account 3 adds 100 to Vet_Impegni[1], to Vet_Dett_Uscite[7][3] and to Vet_Dett_Uscite[7][9].
void Cifre_Bilancio::Leggi_Dettagli_Impegno(const QString& Anno_Man, const platform::db::Recordset& imp,
                                           const QMap<QString, QList<int>>& righe, const platform::db::Recordset& ipc) {
  const QString nome = QStringLiteral("Leggi_Dettagli_Impegno");
  try {
    const QList<int> mie = righe.value(chiaveImpegno(imp.text(QStringLiteral("fs_imp_annoc")), imp.text(QStringLiteral("fi_imp_num"))));
    if (mie.isEmpty()) return;
    platform::db::Recordset dtm = ipc.copy(mie);
    // A commitment that comes from a year other than the current one is a residue.
    const bool residuo = Anno_Man.trimmed() != anno();
    scorri(nome, dtm, [&] {
      const int k = intero(dtm, QStringLiteral("fi_ipc_aggr"));
      const double valore = importo(dtm, QStringLiteral("fdc_ipc_imp"));
      // Comes before the test for residues, so account 99 reaches the totals whatever the year of
      // origin.
      if (k == 99) {
        Vet_Tot_Uscite[2] = somma(Vet_Tot_Uscite[2], valore);
        return;
      }
      // Residues go to a single element; their letter and their expense detail are not looked at.
      if (residuo) {
        Vet_Impegni[5] = somma(Vet_Impegni[5], valore);
        return;
      }
      const QString lettera = dtm.text(QStringLiteral("fs_ipc_aggr_id"));
      int elemento = -1;
      int p = 0;
      if (lettera == QLatin1String("A")) {
        elemento = 0;
        p = intero(dtm, QStringLiteral("fi_ipc_prgatt_id"));
      } else if (lettera == QLatin1String("P")) {
        elemento = 1;
        const QString tipo = Leggi_Id_Progetto(lettera, intero(dtm, QStringLiteral("fi_ipc_prgatt_id")));
        // Projects take rows 6 to 10 according to their type, and a type not named here falls into
        // row 10.
        if (tipo == QLatin1String("PSD")) p = 6;
        else if (tipo == QLatin1String("POF")) p = 7;
        else if (tipo == QLatin1String("PFP")) p = 8;
        else if (tipo == QLatin1String("PFE")) p = 9;
        else p = 10;
      } else if (lettera == QLatin1String("G")) {
        elemento = 2;
      } else if (lettera == QLatin1String("R")) {
        elemento = 3;
      } else if (lettera == QLatin1String("Z")) {
        elemento = 4;
      } else {
        return;
      }
      Vet_Impegni[std::size_t(elemento)] = somma(Vet_Impegni[std::size_t(elemento)], valore);
      // `p` is still 0 for letters "G", "R" and "Z", which have no detail by account; their amount
      // is already in Vet_Impegni.
      if (p == 0) return;
      if (p < 1 || p > 10) cifre::fuoriIntervallo(QStringLiteral("Vet_Dett_Uscite"));
      auto& riga = Vet_Dett_Uscite[std::size_t(p)];
      // Columns 8 and 9 are the row's final programming and its total: a row of level-1 number 8
      // or 9 counts in the total alone.
      try {
        // The inner try keeps a wrong account number from skipping the total below: it is
        // reported, and the amount still reaches column 9.
        if (k < 1 || k > 9) cifre::fuoriIntervallo(QStringLiteral("Vet_Dett_Uscite"));
        if (k <= 7) riga[std::size_t(k)] = somma(riga[std::size_t(k)], valore);
      } catch (const std::exception& e) {
        errore(nome, e);
      }
      riga[9] = somma(riga[9], valore);
    });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

// Adds each variation to the residues in element 5, which Leggi_Dettagli_Impegno also feeds, and
// to element 6 when positive or 7 otherwise. Residues of 500 with variations of +40 and -100 end
// as 440, 40 and -100. Both methods only add, so either may run first.
void Cifre_Bilancio::Select_Da_Var_Impegni() {
  const QString nome = QStringLiteral("Select_Da_Var_Impegni");
  try {
    platform::db::Recordset sit = interroga(QStringLiteral("tb_cnt_varimp"),
                                            QStringLiteral("SELECT * FROM tb_cnt_varimp WHERE fs_varimp_sc = ?"), {scuola()});
    const QString a = anno();
    scorri(nome, sit, [&] {
      if (sit.text(QStringLiteral("fs_varimp_anno")).trimmed() != a) return;
      const double valore = importo(sit, QStringLiteral("fdc_varimp_imp"));
      Vet_Impegni[5] = somma(Vet_Impegni[5], valore);
      double& e = Vet_Impegni[valore > 0 ? 6 : 7];
      e = somma(e, valore);
    });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

}  // namespace prints::budget_documents

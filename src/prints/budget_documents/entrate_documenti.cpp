// The income side of the budget: the forecast by aggregate, the use of the administrative surplus,
// the income variations, the assessments and the variations of residual assessments.

#include "prints/budget_documents/cifre_bilancio.h"

#include "platform/db/connessione.h"

namespace prints::budget_documents {

using cifre::importo;
using cifre::intero;
using cifre::somma;

// Fills one of two arrays from the same table: Vet_Prev_Entrate when `tipo` is 0, Vet_Prog_Entrate
// otherwise. Only income rows with item 0 count. An amount is stored at its aggregate less one, so
// aggregate 3 goes to element 2.
void Cifre_Bilancio::Select_Da_Previsione_Entrate(int tipo) {
  const QString nome = QStringLiteral("Select_Da_Previsione_Entrate");
  try {
    platform::db::Recordset sit = interroga(
        QStringLiteral("tb_cnt_pcon"), QStringLiteral("SELECT * FROM tb_cnt_pcon WHERE fs_pcon_sc = ? AND fs_pcon_anno = ?"),
        {scuola(), anno()});
    scorri(nome, sit, [&] {
      if (sit.text(QStringLiteral("fs_pcon_eu")) != QLatin1String("E")) return;
      if (intero(sit, QStringLiteral("fi_pcon_voce")) != 0) return;
      // An account without a forecast (Null) has none to add, as one of 0.
      if (sit.isNull(QStringLiteral("fdc_pcon_prev"))) return;
      const double previsione = importo(sit, QStringLiteral("fdc_pcon_prev"));
      // Leaves before the aggregate is checked, so a row of 0 with an aggregate outside the array
      // raises no range error.
      if (previsione == 0) return;
      const int aggregato = intero(sit, QStringLiteral("fi_pcon_aggr"));
      if (aggregato == 99) {
        // Aggregate 99 stays apart; only the final programming shows it, so it is counted once.
        if (tipo != 0) Vet_Tot_Entrate[1] = somma(Vet_Tot_Entrate[1], previsione);
        return;
      }
      if (tipo == 0) {
        if (aggregato < 1 || aggregato > int(Vet_Prev_Entrate.size())) cifre::fuoriIntervallo(QStringLiteral("Vet_Prev_Entrate"));
        // Assigned, not added: if two rows had the same aggregate, the last one read would stay.
        Vet_Prev_Entrate[std::size_t(aggregato - 1)] = previsione;
      } else {
        if (aggregato < 1 || aggregato > int(Vet_Prog_Entrate.size())) cifre::fuoriIntervallo(QStringLiteral("Vet_Prog_Entrate"));
        // This assignment would wipe out variations already added by Select_Da_Variazioni_Entrate,
        // so the forecast has to be loaded first.
        Vet_Prog_Entrate[std::size_t(aggregato - 1)] = previsione;
      }
    });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

// Spreads the surplus (aggregate 1, items 1 and 2, sub-item 0) over its destinations. The letter
// of the destination picks the row and the item picks the column. Amounts are added, so several
// records for one destination build up in one cell, and a second call without clearing the array
// would double them.
void Cifre_Bilancio::Select_Da_Entrate_Sch_Finanz() {
  const QString nome = QStringLiteral("Select_Da_Entrate_Sch_Finanz");
  try {
    platform::db::Recordset sit = interroga(
        QStringLiteral("tb_cnt_schfin"),
        QStringLiteral("SELECT * FROM tb_cnt_schfin WHERE fs_schfin_sc = ? AND fs_schfin_anno = ?"), {scuola(), anno()});
    scorri(nome, sit, [&] {
      if (sit.text(QStringLiteral("fs_schfin_eu")) != QLatin1String("E")) return;
      if (intero(sit, QStringLiteral("fi_schfin_aggr_id")) != 1) return;
      const int voce = intero(sit, QStringLiteral("fi_schfin_voce_id"));
      if (voce != 1 && voce != 2) return;
      if (intero(sit, QStringLiteral("fi_schfin_svoce_id")) != 0) return;
      const QString lettera = sit.text(QStringLiteral("fs_schfin_aggr_id"));
      int riga = 0;
      if (lettera == QLatin1String("A")) {
        // Activities use their own number less one, so activity 1 is row 0; the other letters have
        // a fixed row each.
        riga = intero(sit, QStringLiteral("fi_schfin_prgatt")) - 1;
      } else if (lettera == QLatin1String("P")) {
        riga = 5;
      } else if (lettera == QLatin1String("G")) {
        riga = 6;
      } else if (lettera == QLatin1String("R")) {
        riga = 7;
      } else {
        return;  // a destination the sheets do not know goes nowhere
      }
      if (riga < 0 || riga > 8) cifre::fuoriIntervallo(QStringLiteral("Vet_Utilizzo_Avanzo"));
      // The columns run against the item numbers: item 1 is column 1 and item 2 is column 0.
      // Utilizzo_Avanzo reads them the same way, so both must change together. For example, 200 of
      // item 2 for letter "P" lands in column 0, row 5, and is shown by code 535.
      const int colonna = voce == 1 ? 1 : 0;
      double& cella = Vet_Utilizzo_Avanzo[std::size_t(colonna)][std::size_t(riga)];
      cella = somma(cella, importo(sit, QStringLiteral("fdc_schfin_imp")));
    });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

// Adds the variations on top of the final programming held in Vet_Prog_Entrate and
// Vet_Tot_Entrate[1]. It must run after Select_Da_Previsione_Entrate with a non-zero `tipo`: a
// forecast of 1000 and a variation of -150 for aggregate 2 then leave 850 in element 1.
void Cifre_Bilancio::Select_Da_Variazioni_Entrate() {
  const QString nome = QStringLiteral("Select_Da_Variazioni_Entrate");
  try {
    platform::db::Recordset sit = interroga(
        QStringLiteral("tb_cnt_varp"), QStringLiteral("SELECT * FROM tb_cnt_varp WHERE fs_varp_sc = ? AND fs_varp_anno = ?"),
        {scuola(), anno()});
    scorri(nome, sit, [&] {
      if (sit.text(QStringLiteral("fs_varp_eu")) != QLatin1String("E")) return;
      if (intero(sit, QStringLiteral("fi_varp_voce")) != 0) return;
      const int aggregato = intero(sit, QStringLiteral("fi_varp_aggr"));
      const double valore = importo(sit, QStringLiteral("fdc_varp_imp"));
      // Tested before the limit of 8 below, which would otherwise drop aggregate 99.
      if (aggregato == 99) {
        Vet_Tot_Entrate[1] = somma(Vet_Tot_Entrate[1], valore);
        return;
      }
      // Higher aggregates are passed over in silence, while one below 1 is treated as a range
      // error.
      if (aggregato > 8) return;
      if (aggregato < 1) cifre::fuoriIntervallo(QStringLiteral("Vet_Prog_Entrate"));
      double& e = Vet_Prog_Entrate[std::size_t(aggregato - 1)];
      e = somma(e, valore);
    });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

// Sorts the assessments by the year they come from. The query selects by year alone, so the school
// is compared here for each row. Amounts of the current year go to their own aggregate, those of
// other years are gathered in element 8, and aggregate 99 goes to the totals whatever its year.
void Cifre_Bilancio::Select_Da_Accertamenti() {
  const QString nome = QStringLiteral("Select_Da_Accertamenti");
  try {
    platform::db::Recordset sit = interroga(QStringLiteral("tb_cnt_acc"),
                                            QStringLiteral("SELECT * FROM tb_cnt_acc WHERE fs_acc_anno = ?"), {anno()});
    const QString sc = scuola();
    const QString a = anno();
    scorri(nome, sit, [&] {
      if (sit.isNull(QStringLiteral("fs_acc_sc")) || sit.text(QStringLiteral("fs_acc_sc")) != sc) return;
      // Only an explicit "0" lets the row through; Null is left out like every other value.
      if (sit.isNull(QStringLiteral("fs_acc_annull")) || sit.text(QStringLiteral("fs_acc_annull")) != QLatin1String("0"))
        return;
      const int aggregato = intero(sit, QStringLiteral("fi_acc_aggr"));
      const double valore = importo(sit, QStringLiteral("fdc_acc_imp"));
      if (aggregato == 99) {
        Vet_Tot_Entrate[2] = somma(Vet_Tot_Entrate[2], valore);
        return;
      }
      // The stored year may carry spaces; without the trim, a current assessment would be taken
      // for a residual one.
      if (sit.text(QStringLiteral("fs_acc_annoc")).trimmed() == a) {
        if (aggregato - 1 < 1 || aggregato - 1 > 10) cifre::fuoriIntervallo(QStringLiteral("Vet_Accertamenti"));
        double& e = Vet_Accertamenti[std::size_t(aggregato - 1)];
        e = somma(e, valore);
      } else {
        Vet_Accertamenti[8] = somma(Vet_Accertamenti[8], valore);
      }
    });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

// Each variation is added twice: to element 8, which Select_Da_Accertamenti also feeds and which
// so becomes the net residual, and to element 9 when positive or 10 otherwise. With residuals of
// 500, variations of +30 and -50 leave 480 in element 8, 30 in element 9 and -50 in element 10.
void Cifre_Bilancio::Select_Da_Var_Accertamenti() {
  const QString nome = QStringLiteral("Select_Da_Var_Accertamenti");
  try {
    platform::db::Recordset sit = interroga(
        QStringLiteral("tb_cnt_varac"), QStringLiteral("SELECT * FROM tb_cnt_varac WHERE fs_varac_anno = ?"), {anno()});
    const QString sc = scuola();
    scorri(nome, sit, [&] {
      if (sit.text(QStringLiteral("fs_varac_sc")) != sc) return;
      const double valore = importo(sit, QStringLiteral("fdc_varac_imp"));
      Vet_Accertamenti[8] = somma(Vet_Accertamenti[8], valore);
      double& e = Vet_Accertamenti[valore > 0 ? 9 : 10];
      e = somma(e, valore);
    });
  } catch (const std::exception& e) {
    errore(nome, e);
  }
}

// Reads the array filled with `tipo` 0. Code 503 shows element 3, which is aggregate 4, and code
// 508 adds up the eight elements. Any other code gives no value, which differs from a value of 0.
std::optional<Valore_Campo> Cifre_Bilancio::Previsione_Entrate(int codice) const {
  if (codice >= 500 && codice <= 507) return cifre::numero(Vet_Prev_Entrate[std::size_t(codice - 500)]);
  if (codice == 508) {
    double s = 0;
    for (int i = 0; i <= 7; ++i) s = somma(s, Vet_Prev_Entrate[std::size_t(i)]);
    return cifre::numero(s);
  }
  return std::nullopt;
}

std::optional<Valore_Campo> Cifre_Bilancio::Utilizzo_Avanzo(int codice) const {
  // 530-549 item 2 of aggregate 1 (column 0), 550-569 item 1 (column 1).
  const int colonna = codice < 550 ? 0 : 1;
  // Turns the code into a row: 533 is row 3 of column 0 and 556 is row 6 of column 1.
  const int n = codice - (codice < 550 ? 530 : 550);
  const auto& c = Vet_Utilizzo_Avanzo[std::size_t(colonna)];
  if (n >= 0 && n <= 6) return cifre::numero(c[std::size_t(n)]);
  // Codes 549 and 569 are the totals of their column. They add the same rows 0 to 6 that have a
  // code of their own, so row 7, filled for letter "R", is not included.
  if (n == 19) {
    double s = 0;
    for (int i = 0; i <= 6; ++i) s = somma(s, c[std::size_t(i)]);
    return cifre::numero(s);
  }
  return std::nullopt;
}

}  // namespace prints::budget_documents

#include "prints/budget/letture_anno.h"

namespace prints::budget::letture_anno {

namespace {

// The key columns of the records of `p` ("imp", "acc") as `k`.
QString chiave(const QString& p) {
  return QStringLiteral("k.fs_%1_sc, k.fs_%1_anno, k.fi_%1_num, k.fi_%1_prgcnt, k.fs_%1_annoc").arg(p);
}
QString tabellaRecord(const QString& p) {
  return p == QLatin1String("imp") ? QStringLiteral("tb_cnt_imp") : QStringLiteral("tb_cnt_acc");
}

QString records(const QString& p) {
  return QStringLiteral("SELECT ") + chiave(p) + QStringLiteral(", 1 AS uno FROM ") + tabellaRecord(p) +
         QStringLiteral(" k WHERE k.fs_%1_anno = ? ORDER BY ").arg(p) + chiave(p);
}

// The rows of `tabella` (prefix `r`, the column of the record's number `num`) with the key of
// their record of `p`, ordered by `ordine` within a record. The rows of the year lead the join,
// each finding its record by the record's whole key.
QString righe(const QString& p, const QString& tabella, const QString& r, const QString& num,
              const QString& ordine) {
  return QStringLiteral("SELECT ") + chiave(p) + QStringLiteral(", r.* FROM ") + tabella +
         QStringLiteral(" r CROSS JOIN ") + tabellaRecord(p) +
         QStringLiteral(
             " k WHERE r.fs_%1_anno = ? AND k.fs_%2_sc = r.fs_%1_sc AND k.fs_%2_anno = r.fs_%1_anno AND "
             "k.fi_%2_num = r.%3 AND k.fi_%2_prgcnt = r.fi_%1_prgcnt AND k.fs_%2_annoc = r.fs_%1_annoc "
             "ORDER BY ")
             .arg(r, p, num) +
         chiave(p) + QStringLiteral(", ") + ordine;
}

const QString kPerChiave = QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9");

}  // namespace

QString Impegni() {
  static const QString sql = records(QStringLiteral("imp"));
  return sql;
}

QString Accertamenti() {
  static const QString sql = records(QStringLiteral("acc"));
  return sql;
}

QString Righe_Impegni() {
  static const QString sql = righe(
      QStringLiteral("imp"), QStringLiteral("tb_cnt_ipc"), QStringLiteral("ipc"),
      QStringLiteral("fi_ipc_num"),
      QStringLiteral("r.fs_ipc_aggr_id, r.fi_ipc_prgatt_id, r.fi_ipc_aggr, r.fi_ipc_voce, r.fi_ipc_svoce"));
  return sql;
}

QString Mandati_Impegni() {
  static const QString sql =
      righe(QStringLiteral("imp"), QStringLiteral("tb_cnt_ord_pag"), QStringLiteral("pag"),
            QStringLiteral("fi_pag_nimp"), QStringLiteral("r.fi_pag_num"));
  return sql;
}

QString Variazioni_Impegni() {
  static const QString sql =
      righe(QStringLiteral("imp"), QStringLiteral("tb_cnt_varimp"), QStringLiteral("varimp"),
            QStringLiteral("fi_varimp_num"), QStringLiteral("r.fdc_varimp_imp"));
  return sql;
}

QString Righe_Mandati() {
  // Every row of the year: an order of a commitment printed is of that year. The text parts of the
  // key in capitals, as the order's own read compares them.
  static const QString sql =
      QStringLiteral(
          "SELECT UPPER(fs_pcp_sc), UPPER(fs_pcp_anno), fi_pcp_num, fi_pcp_prgcnt, UPPER(fs_pcp_aggr_id), "
          "fi_pcp_prgatt_id, fi_pcp_aggr, fi_pcp_voce, fi_pcp_svoce, r.* FROM tb_cnt_pcp r WHERE fs_pcp_anno "
          "= ?") +
      kPerChiave;
  return sql;
}

QString Chiave_Maiuscola(QString testo) {
  for (QChar& c : testo)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  return testo;
}

QString Reversali_Accertamenti() {
  static const QString sql = righe(QStringLiteral("acc"), QStringLiteral("tb_cnt_ris"), QStringLiteral("ris"),
                                   QStringLiteral("fi_ris_nacc"), QStringLiteral("r.fi_ris_num"));
  return sql;
}

QString Variazioni_Accertamenti() {
  static const QString sql =
      righe(QStringLiteral("acc"), QStringLiteral("tb_cnt_varac"), QStringLiteral("varac"),
            QStringLiteral("fi_varac_num"), QStringLiteral("r.fdc_varac_imp"));
  return sql;
}

}  // namespace prints::budget::letture_anno

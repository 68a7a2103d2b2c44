#include "prints/budget/letture_anno.h"

namespace prints::budget::letture_anno {

namespace {

// The key columns of the records of `p` ("imp", "acc") in table `t`, with the number column `num`:
// as the read gives them (the texts in capitals, see Chiave_Maiuscola) and as it orders them.
QString chiaveLetta(const QString& p, const QString& t, const QString& num) {
  return QStringLiteral(
             "UPPER(%2.fs_%1_sc), UPPER(%2.fs_%1_anno), %2.%3, %2.fi_%1_prgcnt, UPPER(%2.fs_%1_annoc)")
      .arg(p, t, num);
}
QString chiaveOrdine(const QString& p, const QString& t, const QString& num) {
  return QStringLiteral("%2.fs_%1_sc, %2.fs_%1_anno, %2.%3, %2.fi_%1_prgcnt, %2.fs_%1_annoc").arg(p, t, num);
}
QString tabellaRecord(const QString& p) {
  return p == QLatin1String("imp") ? QStringLiteral("tb_cnt_imp") : QStringLiteral("tb_cnt_acc");
}

QString records(const QString& p) {
  const QString num = QStringLiteral("fi_%1_num").arg(p);
  return QStringLiteral("SELECT ") + chiaveLetta(p, QStringLiteral("k"), num) +
         QStringLiteral(", 1 AS uno FROM ") + tabellaRecord(p) +
         QStringLiteral(" k WHERE k.fs_%1_anno = ? ORDER BY ").arg(p) +
         chiaveOrdine(p, QStringLiteral("k"), num);
}

// The rows of `tabella` (prefix `r`, the column of the record's number `num`) of the year, keyed by
// their own key columns, ordered by `ordine` within a record. The key columns compare without regard
// to case, so the rows a record's own read finds (the same comparisons) come together under its key
// in capitals; a row with a Null key part belongs to no record.
QString righe(const QString& r, const QString& tabella, const QString& num, const QString& ordine) {
  return QStringLiteral("SELECT ") + chiaveLetta(r, QStringLiteral("r"), num) +
         QStringLiteral(", r.* FROM ") + tabella +
         QStringLiteral(
             " r WHERE r.fs_%1_anno = ? AND r.fs_%1_sc IS NOT NULL AND r.%2 IS NOT NULL AND "
             "r.fi_%1_prgcnt IS NOT NULL AND r.fs_%1_annoc IS NOT NULL ORDER BY ")
             .arg(r, num) +
         chiaveOrdine(r, QStringLiteral("r"), num) + QStringLiteral(", ") + ordine;
}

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
      QStringLiteral("ipc"), QStringLiteral("tb_cnt_ipc"), QStringLiteral("fi_ipc_num"),
      QStringLiteral("r.fs_ipc_aggr_id, r.fi_ipc_prgatt_id, r.fi_ipc_aggr, r.fi_ipc_voce, r.fi_ipc_svoce"));
  return sql;
}

QString Mandati_Impegni() {
  static const QString sql = righe(QStringLiteral("pag"), QStringLiteral("tb_cnt_ord_pag"),
                                   QStringLiteral("fi_pag_nimp"), QStringLiteral("r.fi_pag_num"));
  return sql;
}

QString Variazioni_Impegni() {
  static const QString sql = righe(QStringLiteral("varimp"), QStringLiteral("tb_cnt_varimp"),
                                   QStringLiteral("fi_varimp_num"), QStringLiteral("r.fdc_varimp_imp"));
  return sql;
}

QString Righe_Mandati() {
  // Every row of the year: an order of a commitment printed is of that year. The text parts of the
  // key in capitals, as the order's own read compares them.
  static const QString sql = QStringLiteral(
      "SELECT UPPER(fs_pcp_sc), UPPER(fs_pcp_anno), fi_pcp_num, fi_pcp_prgcnt, UPPER(fs_pcp_aggr_id), "
      "fi_pcp_prgatt_id, fi_pcp_aggr, fi_pcp_voce, fi_pcp_svoce, r.* FROM tb_cnt_pcp r WHERE fs_pcp_anno "
      "= ? ORDER BY fs_pcp_sc, fs_pcp_anno, fi_pcp_num, fi_pcp_prgcnt, fs_pcp_aggr_id, fi_pcp_prgatt_id, "
      "fi_pcp_aggr, fi_pcp_voce, fi_pcp_svoce");
  return sql;
}

QString Chiave_Maiuscola(QString testo) {
  for (QChar& c : testo)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  return testo;
}

QString Reversali_Accertamenti() {
  static const QString sql = righe(QStringLiteral("ris"), QStringLiteral("tb_cnt_ris"),
                                   QStringLiteral("fi_ris_nacc"), QStringLiteral("r.fi_ris_num"));
  return sql;
}

QString Variazioni_Accertamenti() {
  static const QString sql = righe(QStringLiteral("varac"), QStringLiteral("tb_cnt_varac"),
                                   QStringLiteral("fi_varac_num"), QStringLiteral("r.fdc_varac_imp"));
  return sql;
}

}  // namespace prints::budget::letture_anno

#include "prints/budget/letture_anno.h"

#include "platform/errors/errore.h"
#include "platform/text/value.h"

#include <QSet>

namespace prints::budget::letture_anno {

namespace {

// The key columns of the records of `p` ("imp", "acc") in table `t`, with the number column `num`,
// as the reads order them.
QString chiaveOrdine(const QString& p, const QString& t, const QString& num) {
  return QStringLiteral("%2.fs_%1_sc, %2.fs_%1_anno, %2.%3, %2.fi_%1_prgcnt, %2.fs_%1_annoc").arg(p, t, num);
}
QString tabellaRecord(const QString& p) {
  return p == QLatin1String("imp") ? QStringLiteral("tb_cnt_imp") : QStringLiteral("tb_cnt_acc");
}
// School, year, number, progressive and competence year; the texts are the first two and the last.
Lettura conChiave(QString sql, const QString& p, const QString& num) {
  return {std::move(sql),
          {QStringLiteral("fs_%1_sc").arg(p), QStringLiteral("fs_%1_anno").arg(p), num,
           QStringLiteral("fi_%1_prgcnt").arg(p), QStringLiteral("fs_%1_annoc").arg(p)},
          {true, true, false, false, true}};
}

Lettura records(const QString& p) {
  const QString num = QStringLiteral("fi_%1_num").arg(p);
  return conChiave(QStringLiteral("SELECT ") + chiaveOrdine(p, QStringLiteral("k"), num) +
                       QStringLiteral(" FROM ") + tabellaRecord(p) +
                       QStringLiteral(" k WHERE k.fs_%1_anno = ? ORDER BY ").arg(p) +
                       chiaveOrdine(p, QStringLiteral("k"), num),
                   p, num);
}

// The rows of `tabella` (prefix `r`, the column of the record's number `num`) of the year, keyed by
// their own key columns, ordered by `ordine` within a record. The key columns compare without regard
// to case, so the rows a record's own read finds (the same comparisons) come together under its key
// in capitals; a row with a Null key part belongs to no record.
Lettura righe(const QString& r, const QString& tabella, const QString& num, const QString& ordine) {
  return conChiave(
      QStringLiteral("SELECT r.* FROM ") + tabella +
          QStringLiteral(" r WHERE r.fs_%1_anno = ? AND r.fs_%1_sc IS NOT NULL AND r.%2 IS NOT NULL AND "
                         "r.fi_%1_prgcnt IS NOT NULL AND r.fs_%1_annoc IS NOT NULL ORDER BY ")
              .arg(r, num) +
          chiaveOrdine(r, QStringLiteral("r"), num) + QStringLiteral(", ") + ordine,
      r, num);
}

}  // namespace

const Lettura& Impegni() {
  static const Lettura lettura = records(QStringLiteral("imp"));
  return lettura;
}

const Lettura& Accertamenti() {
  static const Lettura lettura = records(QStringLiteral("acc"));
  return lettura;
}

const Lettura& Righe_Impegni() {
  static const Lettura lettura = righe(
      QStringLiteral("ipc"), QStringLiteral("tb_cnt_ipc"), QStringLiteral("fi_ipc_num"),
      QStringLiteral("r.fs_ipc_aggr_id, r.fi_ipc_prgatt_id, r.fi_ipc_aggr, r.fi_ipc_voce, r.fi_ipc_svoce"));
  return lettura;
}

const Lettura& Mandati_Impegni() {
  static const Lettura lettura = righe(QStringLiteral("pag"), QStringLiteral("tb_cnt_ord_pag"),
                                       QStringLiteral("fi_pag_nimp"), QStringLiteral("r.fi_pag_num"));
  return lettura;
}

const Lettura& Variazioni_Impegni() {
  static const Lettura lettura = righe(QStringLiteral("varimp"), QStringLiteral("tb_cnt_varimp"),
                                       QStringLiteral("fi_varimp_num"), QStringLiteral("r.fdc_varimp_imp"));
  return lettura;
}

const Lettura& Righe_Mandati() {
  // Every row of the year: an order of a commitment printed is of that year.
  static const Lettura lettura{
      QStringLiteral("SELECT r.* FROM tb_cnt_pcp r WHERE fs_pcp_anno = ? ORDER BY fs_pcp_sc, fs_pcp_anno, "
                     "fi_pcp_num, fi_pcp_prgcnt, fs_pcp_aggr_id, fi_pcp_prgatt_id, fi_pcp_aggr, fi_pcp_voce, "
                     "fi_pcp_svoce"),
      {QStringLiteral("fs_pcp_sc"), QStringLiteral("fs_pcp_anno"), QStringLiteral("fi_pcp_num"),
       QStringLiteral("fi_pcp_prgcnt"), QStringLiteral("fs_pcp_aggr_id"), QStringLiteral("fi_pcp_prgatt_id"),
       QStringLiteral("fi_pcp_aggr"), QStringLiteral("fi_pcp_voce"), QStringLiteral("fi_pcp_svoce")},
      {true, true, false, false, true, false, false, false, false}};
  return lettura;
}

const Lettura& Reversali_Accertamenti() {
  static const Lettura lettura = righe(QStringLiteral("ris"), QStringLiteral("tb_cnt_ris"),
                                       QStringLiteral("fi_ris_nacc"), QStringLiteral("r.fi_ris_num"));
  return lettura;
}

const Lettura& Variazioni_Accertamenti() {
  static const Lettura lettura = righe(QStringLiteral("varac"), QStringLiteral("tb_cnt_varac"),
                                       QStringLiteral("fi_varac_num"), QStringLiteral("r.fdc_varac_imp"));
  return lettura;
}

Righe_Anno::Righe_Anno(platform::db::Connessione& connessione, const Lettura& lettura, const QString& anno)
    : tutte_(connessione.query(lettura.sql, {anno})) {
  // The key columns found once, by name as a recordset finds them.
  QList<int> campi;
  for (const QString& colonna : lettura.chiave) {
    const int campo = tutte_.fieldIndex(colonna);
    if (campo < 0)
      throw platform::Errore(platform::codici::ElementoNonTrovato,
                             platform::descrizioneErrore(platform::codici::ElementoNonTrovato), colonna);
    campi.append(campo);
  }
  QSet<QString> sparse;
  QString ultima;
  QList<int>* ultimaVoce = nullptr;
  QString chiave;
  // The key values of the row before: a row with the same values (of the same kinds) is of the same
  // record, its key not made again.
  QVariantList valori(campi.size()), prima;
  for (int riga = 0; !tutte_.eof(); tutte_.moveNext(), ++riga) {
    bool nulla = false;
    for (qsizetype parte = 0; parte < campi.size(); ++parte) {
      valori[parte] = tutte_.value(campi.at(parte));
      nulla = nulla || valori.at(parte).isNull();
    }
    // A Null part matches no record's own read: the row belongs to none.
    if (nulla) continue;
    bool uguale = ultimaVoce != nullptr && prima.size() == valori.size();
    for (qsizetype parte = 0; uguale && parte < valori.size(); ++parte)
      uguale = prima.at(parte).metaType() == valori.at(parte).metaType() && prima.at(parte) == valori.at(parte);
    if (!uguale) {
      // The key as output::Righe_Per_Chiave::Chiave names the record's parts, the texts in capitals
      // as the record gives them.
      chiave.clear();
      for (qsizetype parte = 0; parte < valori.size(); ++parte) {
        if (parte > 0) chiave += QChar(0x1f);
        if (lettura.testo.at(parte))
          chiave += platform::text::upperAscii(valori.at(parte).toString());
        else
          chiave += platform::text::valueToText(valori.at(parte));
      }
      if (ultimaVoce == nullptr || chiave != ultima) {
        ultima = chiave;
        // Rows of a record that come apart cannot be given as one block: that record is read on its
        // own.
        const qsizetype gia = indice_.size();
        ultimaVoce = &indice_[chiave];
        if (indice_.size() == gia) sparse.insert(chiave);
      }
      std::swap(prima, valori);
      valori.resize(campi.size());
    }
    ultimaVoce->append(riga);
  }
  for (const QString& divisa : sparse) indice_.remove(divisa);
  divise_ = !sparse.isEmpty();
}

platform::db::Recordset Righe_Anno::righe(const QString& chiave) const {
  return tutte_.copy(indice_.value(chiave));
}

}  // namespace prints::budget::letture_anno

#include "prints/budget/letture_anno.h"

#include "platform/errors/errore.h"
#include "platform/text/value.h"

#include <QSet>

#include <charconv>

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

void Aggiungi_Parte(QString& nome, const QVariant& valore, bool testo) {
  const auto cifre = [&nome](auto numero) {
    char testoNumero[24];
    const auto scritto = std::to_chars(testoNumero, testoNumero + sizeof testoNumero, numero);
    nome += QLatin1StringView(testoNumero, scritto.ptr - testoNumero);
  };
  switch (valore.typeId()) {
    case QMetaType::QString:
      if (testo) {
        // Small ASCII letters in capitals, as upperAscii gives them.
        const qsizetype inizio = nome.size();
        nome += *static_cast<const QString*>(valore.constData());
        QChar* lettere = nome.data() + inizio;
        for (QChar* fine = nome.data() + nome.size(); lettere != fine; ++lettere)
          if (lettere->unicode() >= u'a' && lettere->unicode() <= u'z')
            *lettere = QChar(char16_t(lettere->unicode() - u'a' + u'A'));
        return;
      }
      break;
    // Plain digits, as valueToText and QVariant::toString write an integer.
    case QMetaType::Int: cifre(*static_cast<const int*>(valore.constData())); return;
    case QMetaType::LongLong: cifre(*static_cast<const qlonglong*>(valore.constData())); return;
    default: break;
  }
  nome += testo ? platform::text::upperAscii(valore.toString()) : platform::text::valueToText(valore);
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
  QVariantList prima(campi.size());
  const qsizetype parti = campi.size();
  for (int riga = 0; !tutte_.eof(); tutte_.moveNext(), ++riga) {
    bool nulla = false;
    bool uguale = ultimaVoce != nullptr;
    for (qsizetype parte = 0; parte < parti; ++parte) {
      const QVariant& valore = tutte_.valueAt(campi.at(parte));
      // A Null part matches no record's own read: the row belongs to none.
      if (valore.isNull()) {
        nulla = true;
        break;
      }
      uguale = uguale && prima.at(parte).metaType() == valore.metaType() && prima.at(parte) == valore;
    }
    if (nulla) continue;
    if (!uguale) {
      // The key as output::Righe_Per_Chiave::Chiave names the record's parts, the texts in capitals
      // as the record gives them.
      chiave = QString();
      chiave.reserve(64);
      for (qsizetype parte = 0; parte < parti; ++parte) {
        const QVariant& valore = tutte_.valueAt(campi.at(parte));
        if (parte > 0) chiave += QChar(0x1f);
        Aggiungi_Parte(chiave, valore, lettura.testo.at(parte));
        prima[parte] = valore;
      }
      if (ultimaVoce == nullptr || chiave != ultima) {
        ultima = chiave;
        // Rows of a record that come apart cannot be given as one block: that record is read on its
        // own.
        const qsizetype gia = indice_.size();
        ultimaVoce = &indice_[chiave];
        if (indice_.size() == gia) sparse.insert(chiave);
      }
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

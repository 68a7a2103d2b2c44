#pragma once

// What the DMA model tests share: the tables' rows as CSV lines in key order, and plain row writes.

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace dma_prova {

// Every row of tb_sti_st_mod_t ("t") or tb_sti_st_mod_dma ("dma"), the twelve columns joined by ";",
// ordered by the key columns.
inline QStringList righe(platform::Ambiente& ambiente, const QString& quale) {
  const bool t = quale == QLatin1String("t");
  const QString p = t ? QStringLiteral("fs_stt_") : QStringLiteral("fs_stm_");
  QStringList colonne{t ? p + QStringLiteral("id") : p + QStringLiteral("dip_id")};
  for (const char* c :
       {"key", "anno", "anno_sel", "mese", "key1", "key2", "stbst_id", "gru", "stbcam_id", "scam"})
    colonne << p + QLatin1String(c);
  const QString ordine = colonne.join(QStringLiteral(", "));
  colonne << p + QStringLiteral("cam_s");
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT ") + colonne.join(QStringLiteral(", ")) +
      QStringLiteral(" FROM tb_sti_st_mod_") + quale + QStringLiteral(" ORDER BY ") + ordine);
  QStringList r;
  for (; !rs.eof(); rs.moveNext()) {
    QStringList v;
    for (const QString& c : colonne) v << rs.text(c);
    r << v.join(QLatin1Char(';'));
  }
  return r;
}

inline void inserisci(platform::Ambiente& ambiente, const QString& quale, const QStringList& dodici) {
  QVariantList v;
  for (const QString& s : dodici) v << s;
  ambiente.connessione().execute(QStringLiteral("INSERT INTO tb_sti_st_mod_") + quale +
                                     QStringLiteral(" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                 v);
}

// A trigger that refuses what `quando` names, made through the driver (the connection runs one
// statement without ";").
inline bool trigger(platform::Ambiente& ambiente, const QString& nome, const QString& evento,
                    const QString& tabella, const QString& quando) {
  QSqlQuery q(ambiente.connessione().database());
  return q.exec(QStringLiteral("CREATE TRIGGER ") + nome + QLatin1Char(' ') + evento +
                QStringLiteral(" ON ") + tabella + QStringLiteral(" WHEN ") + quando +
                QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'rifiutato'); END"));
}

}  // namespace dma_prova

/*
 * Gives the register tests a fixture that writes employees and entries straight into the tables
 * and reads them back, so that setup and checks do not depend on the window under test. Reads pass
 * through one helper returning a single value, from which the counts, times and dates are made. It
 * all runs on the connection of ambiente().
 */
#pragma once

// The credits/debits register on the demo database, with employees of its own ("9xxxxx", surnames
// beginning with "ZZPROVA") that no demo row touches.

#include "attendance/ora_del_giorno.h"
#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace prova_crediti {

namespace mb = platform::mb;

class ProvaCrediti : public support::TestConAmbiente {
 protected:
  platform::db::Connessione& db() { return ambiente().connessione(); }
  // Gives the first column of the first row, or an invalid QVariant without rows, which conta()
  // turns into 0.
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = db().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }
  int conta(const QString& sql, const QVariantList& valori = {}) { return valore(sql, valori).toInt(); }
  // A trigger that makes the database refuse a write, as a full or locked one would.
  void trigger(const QString& sql) {
    // A failed ASSERT leaves only this method; the calling test goes on.
    QSqlQuery q(db().database());
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  }
  int scritture(const QString& dip) {
    return conta(QStringLiteral("SELECT COUNT(*) FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = ?"), {dip});
  }

  // The defaults make an active ATA employee: an empty QVariant is stored as Null.
  void dipendente(const QString& id, const QVariant& cognome, const QVariant& nome, const QVariant& badge = {},
                  const QVariant& doc_ata = QStringLiteral("A"), const QVariant& estr = {},
                  const QVariant& sosp = {}) {
    db().execute(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_st, "
                                "fs_dip_doc_ata, fs_dip_estr_amm, fs_dip_sosp) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {id, cognome, nome, badge, doc_ata, estr, sosp});
  }
  // An entry: start and duration "hh:mm" ("" for Null).
  void voce(const QString& dip, const QString& id, const QDate& data, const QString& inizio, const QString& durata,
            const QString& codice = QStringLiteral("1"), const QString& nota = QStringLiteral("Permesso"),
            const QString& tipo = QStringLiteral("P")) {
    // The text must be one that Leggi_Testo_Ora can read, since its result is dereferenced at
    // once.
    const auto ora = [](const QString& t) {
      return t.isEmpty() ? QVariant() : attendance::Valore_Ora(*attendance::Leggi_Testo_Ora(t));
    };
    db().execute(QStringLiteral("INSERT INTO tb_peo_assbdip VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {dip, id, data, ora(inizio), ora(durata), codice, nota, tipo});
  }
  // A column name cannot be bound as a parameter, so colonna is joined into the SQL: pass literals
  // only.
  QString ora(const QString& colonna, const QString& dip, const QString& id) {
    return attendance::Testo_Ora(valore(QStringLiteral("SELECT ") + colonna +
                                            QStringLiteral(" FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = ? AND "
                                                           "fs_assbdip_id = ?"),
                                        {dip, id}));
  }
  QString data(const QString& dip, const QString& id) {
    return attendance::Testo_Data(valore(
        QStringLiteral("SELECT fd_assbdip_data FROM tb_peo_assbdip WHERE fs_assbdip_dip_id = ? AND fs_assbdip_id = ?"),
        {dip, id}));
  }
};

}  // namespace prova_crediti

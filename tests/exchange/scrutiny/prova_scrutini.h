#pragma once

// The scrutiny exchange on the small demo database: small helpers to set rows and read them back.

#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <QStringList>
#include <QVariant>

namespace prova_scrutini {

class ProvaScrutini : public support::TestConAmbiente {
 protected:
  void esegui(const QString& sql, const QVariantList& valori = {}) {
    ambiente().connessione().execute(sql, valori);
  }
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = ambiente().connessione().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }
  // Every row of the query, its fields as text joined by "|", Null as "~".
  QStringList righe(const QString& sql, const QVariantList& valori = {}) {
    QStringList out;
    platform::db::Recordset rs = ambiente().connessione().query(sql, valori);
    for (; !rs.eof(); rs.moveNext()) {
      QStringList campi;
      for (int i = 0; i < rs.fieldCount(); ++i)
        campi << (rs.value(i).isNull() ? QStringLiteral("~") : rs.text(rs.fieldName(i)));
      out << campi.join(QLatin1Char('|'));
    }
    return out;
  }
  // The votes of tb_alu_vt the tests rely on, in place of the demo's.
  void votiDiProva() {
    esegui(QStringLiteral("DELETE FROM tb_alu_vt"));
    const QString voto = QStringLiteral(
        "INSERT INTO tb_alu_vt (fs_vt_id, fs_vt_val_lett, fi_vt_val_num, fi_vt_esito) VALUES (?, ?, ?, ?)");
    esegui(voto, {"6", "SEI", 6, 1});
    esegui(voto, {"6*", "SEI*", 6, 0});
    esegui(voto, {"7", "SETTE", 7, 1});
    esegui(voto, {"10", "DIECI", 10, 1});
    esegui(voto, {"BUON", "Buono", QVariant(), 1});
    esegui(voto, {"SUFF", "SUFFICIENTE", QVariant(), 1});
    esegui(voto, {"NC", "NON CLASSIFICATO", QVariant(), 0});
    esegui(voto, {"ML", "MOLTO", QVariant(), 1});
  }
};

}  // namespace prova_scrutini

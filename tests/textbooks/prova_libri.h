#pragma once

// The textbook tests on the demo database: the seat 0005 of the work area, its subjects of the
// order "MM" for the adoptions, and readers of the tables the import writes.

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace prova_libri {

inline const QString Sede = QStringLiteral("0005");
inline const QString Anno = QStringLiteral("2024");

inline QString fileDati(const QString& nome) {
  return QStringLiteral(BRONDAL_TEST_DATA "/textbooks/") + nome;
}

inline QByteArray leggiDati(const QString& nome) {
  QFile f(fileDati(nome));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
  return f.readAll();
}

class ProvaLibri : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    for (const auto& [id, desc, tm] :
         {std::tuple{"MMITA", "ITALIANO", "0"}, std::tuple{"MMMAT", "MATEMATICA E SCIENZE", "0"},
          std::tuple{"MMING", "LINGUA INGLESE", "0"}, std::tuple{"MMREL", "RELIGIONE", "1"}})
      esegui(
          QStringLiteral("INSERT INTO tb_alu_mat (fs_mat_id, fs_mat_desc, fs_mat_flg_tm) VALUES (?, ?, ?)"),
          {QString::fromLatin1(id), QString::fromLatin1(desc), QString::fromLatin1(tm)});
  }

  platform::db::Connessione& db() { return ambiente().connessione(); }
  void esegui(const QString& sql, const QVariantList& valori = {}) { db().execute(sql, valori); }
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = db().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }
  void trigger(const QString& sql) {
    QSqlQuery q(db().database());
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  }
  // Every row of a table as text, in a fixed order.
  QStringList righe(const QString& tabella) {
    platform::db::Recordset rs = db().query(QStringLiteral("SELECT * FROM ") + tabella);
    QStringList tutte;
    for (; !rs.eof(); rs.moveNext()) {
      QStringList campi;
      for (int k = 0; k < rs.fieldCount(); ++k)
        campi << (rs.value(k).isNull() ? QStringLiteral("<null>") : rs.value(k).toString());
      tutte << campi.join(QLatin1Char('|'));
    }
    tutte.sort();
    return tutte;
  }
  // The same as one text, which a failing comparison shows.
  std::string testo(const QString& tabella) { return righe(tabella).join(QLatin1Char('\n')).toStdString(); }
  static std::string testo(const QStringList& attese) { return attese.join(QLatin1Char('\n')).toStdString(); }
  // The tables of the import and the counters.
  QList<QStringList> archivio() {
    QList<QStringList> tutte;
    for (const char* t :
         {"tb_bib_aut", "tb_bib_edit", "tb_bib_pub", "tb_bib_pubdt0", "tb_lts_lts", "tb_mag_seq"})
      tutte << righe(QString::fromLatin1(t));
    return tutte;
  }
  QStringList materieMM() {
    return {QStringLiteral("MMITA - ITALIANO"), QStringLiteral("MMMAT - MATEMATICA E SCIENZE"),
            QStringLiteral("MMING - LINGUA INGLESE"), QStringLiteral("MMREL - RELIGIONE")};
  }
};

}  // namespace prova_libri

/*
 * Gives the punch tests a common base that writes rows and files directly, without passing through
 * the windows, and reads single values back to check the result. The rows go through the
 * connection of the test environment, the same environment the tests hand to the code they
 * exercise. A test prepares its data first and then opens the window or calls the reading, because
 * both take what they find at that moment.
 */
#pragma once

// The punch window's pieces on the demo database, with fixture rows of their own: employees
// "9xxxxx" with badges "9xxxx", and modules of the site "T001", which the demo does not use.

#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace prova_timbrature {

namespace mb = platform::mb;
// Shared by testata and giorno, so a module's heading and its days carry the same site.
inline const QString Sede = QStringLiteral("T001");

class ProvaTimbrature : public support::TestConAmbiente {
 protected:
  platform::db::Connessione& db() { return ambiente().connessione(); }
  // First column of the first row, or an invalid QVariant without rows; conta turns that into 0.
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = db().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }
  int conta(const QString& sql, const QVariantList& valori = {}) { return valore(sql, valori).toInt(); }

  // The length picks the format: "08:00" has 5 characters and is read without seconds, "08:00:00"
  // with them.
  static QVariant ora(const QString& testo, const QDate& giorno = QDate(1900, 1, 1)) {
    const QString formato = testo.size() > 5 ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm");
    return QDateTime(giorno, QTime::fromString(testo, formato));
  }
  void dipendente(const QString& id, const QVariant& cognome, const QVariant& nome, const QVariant& badge = {},
                  const QVariant& doc_ata = QStringLiteral("A"), const QVariant& estr = {},
                  const QVariant& sosp = {}) {
    db().execute(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_st, "
                                "fs_dip_doc_ata, fs_dip_estr_amm, fs_dip_sosp) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {id, cognome, nome, badge, doc_ata, estr, sosp});
  }
  void timbratura(const QString& dip, const QDate& giorno, const QVariant& orario, const QString& eu,
                  const QString& fn = QStringLiteral("0000")) {
    // No column names: the five values follow the order of the table's columns.
    db().execute(QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES (?, ?, ?, ?, ?)"), {dip, giorno, orario, eu, fn});
  }
  void testata(int modulo, const QString& descrizione) {
    db().execute(QStringLiteral("INSERT INTO tb_peo_orariom VALUES (?, ?, ?)"), {Sede, modulo, descrizione});
  }
  void giorno(int modulo, int giorno, const QVariant& e) {
    db().execute(QStringLiteral("INSERT INTO tb_peo_orario (fs_orario_sc, fi_orario_id, fi_orario_day, ft_orario_e) "
                                "VALUES (?, ?, ?, ?)"),
                 {Sede, modulo, giorno, e});
  }
  // A native folder under the test's own folder.
  QString cartella(const QString& nome) {
    // mkpath also creates missing parents and accepts a folder already there.
    const QString c = prova.cartella() + QLatin1Char('/') + nome;
    QDir().mkpath(c);
    return c;
  }
  static void scrivi(const QString& percorso, const QByteArray& contenuto = {}) {
    QFile f(percorso);
    // A failed open leaves only this helper; the caller goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenuto);
  }
};

}  // namespace prova_timbrature

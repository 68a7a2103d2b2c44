/*
 * Gives the TFR tests a fixture that puts rows into the database and reads results back. The
 * insert helpers and the query helpers share the environment's one connection, so a test composes
 * its case from an employee, services, absences and pay amounts and then queries what was stored.
 * Dates arrive as dd/MM/yyyy text and are bound as QDate parameters. periodo() touches no database
 * and only builds the fixed-width text of a period.
 */
#pragma once

// The TFR detail generation on the demo database, with fixture rows of its own: employees "9T...."
// and pay levels "ZT1", "K4", which the demo's staff does not use.

#include "output/memo_letture.h"
#include "output/stampante.h"
#include "payroll/tfr_details/generazione_tfr.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "support/ambiente_prova.h"

#include <QDate>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace prova_tfr {

// Inline variables give all test files that include this header the same two objects. rigaTfr()
// takes neither as a parameter, so a stored row for another employee or school needs its own
// statement.
inline const QString Scuola = QStringLiteral("RMIC00100A");
inline const QString Dip = QStringLiteral("9T0001");

// Text of another shape, such as 2024-03-01, gives an invalid QDate and no error, so a mistyped
// date shows up only in the stored rows.
inline QDate giorno(const QString& testo) {
  return QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
}

class ProvaTfr : public support::TestConAmbiente {
 protected:
  ProvaTfr() {
    // The windows find their printer chosen.
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
  }
  // A statement that the one-statement rule of execute() would refuse (a trigger's body).
  void esegui(const QString& sql) { ASSERT_TRUE(QSqlQuery(db().database()).exec(sql)); }
  platform::db::Connessione& db() { return ambiente().connessione(); }
  // Returns the first column of the first row, or an invalid QVariant when the query finds no row.
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = db().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }
  // No row, NULL and 0 all come out as 0, so a zero from here does not tell them apart.
  int conta(const QString& sql, const QVariantList& valori = {}) { return valore(sql, valori).toInt(); }
  int righeTfr() { return conta(QStringLiteral("SELECT COUNT(*) FROM tb_sti_tfr_triv")); }

  void dipendente(const QString& id, const QString& cognome, const QString& nome = QStringLiteral("PROVA")) {
    db().execute(
        QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome) VALUES (?, ?, ?)"),
        {id, cognome, nome});
  }
  // The end date is a QVariant so that an invalid one can stand for an open service, stored with a
  // null end; otherwise it is dd/MM/yyyy text like the start.
  void servizio(const QString& dip, const QString& prog, const QString& da, const QVariant& a,
                const QString& livello = QStringLiteral("ZT1"), const QVariant& ore = 36,
                const QString& scuola = Scuola, const QString& categoria = QStringLiteral("N01")) {
    db().execute(
        QStringLiteral("INSERT INTO tb_per_scol (fs_scol_dip_id, fs_scol_prog, fd_scol_ini, fd_scol_end, "
                       "fs_scol_sc_serv, fs_scol_liv, fs_scol_cat, fs_scol_doc_ata, fs_scol_catted, "
                       "fn_scol_ore_cont, fn_scol_ore_comp) VALUES (?, ?, ?, ?, ?, ?, ?, '1', '0', ?, 0)"),
        {dip, prog, giorno(da), a.isValid() ? QVariant(giorno(a.toString())) : QVariant(), scuola, livello,
         categoria, ore});
  }
  // With gg1 left at 0 the days are the length of the absence, both ends included: 01/03/2024 to
  // 10/03/2024 gives 9 + 1 = 10. A literal 0 therefore cannot be stored through this helper.
  void assenza(const QString& dip, const QString& da, const QString& a, const QString& tipo,
               const QString& totale = QStringLiteral("ASP"), int gg1 = 0, double perc1 = 0) {
    db().execute(
        QStringLiteral(
            "INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, "
            "fs_assdip_assen, fs_assdip_tot_ass, fi_assdip_gg1, fn_assdip_perc1, fi_assdip_gg2, "
            "fn_assdip_perc2, fi_assdip_gg3, fn_assdip_perc3) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0)"),
        {dip, giorno(da), giorno(a), tipo, totale, gg1 == 0 ? giorno(da).daysTo(giorno(a)) + 1 : gg1, perc1});
  }
  // Yearly initial salary and monthly IIS of a level.
  void paga(const QString& livello, double stipendioAnnuo, double iis,
            const QString& dal = QStringLiteral("01/01/2000")) {
    db().execute(
        QStringLiteral("INSERT INTO tb_sti_stip (fs_stip_liv_id, fd_stip_dec, fi_stip_pos, fdc_stip_imp) "
                       "VALUES (?, ?, 1, ?)"),
        {livello, giorno(dal), stipendioAnnuo});
    // The IIS row is keyed by year, so a start of 01/09/2023 is stored as 2023. MAX is NULL on an
    // empty table, and COALESCE then makes the first id 1.
    db().execute(
        QStringLiteral("INSERT INTO tb_sti_iis (fi_iis_id, fs_iis_liv_id, fs_iis_anno, fdc_iis_att) VALUES "
                       "((SELECT COALESCE(MAX(fi_iis_id), 0) + 1 FROM tb_sti_iis), ?, ?, ?)"),
        {livello, dal.right(4), iis});
  }
  // Writes the same amount for the months 01 to 12. The INSERT names no columns, so its values
  // must follow the table's column order.
  void cia(const QString& livello, const QString& anno, double importo) {
    for (int m = 1; m <= 12; ++m)
      db().execute(QStringLiteral("INSERT INTO tb_sti_ca_tivr VALUES (?, ?, ?, '0063', ?)"),
                   {livello, anno, QString::number(m).rightJustified(2, QLatin1Char('0')), importo});
  }
  // A stored detail row of the key, with its number and period.
  void rigaTfr(const QString& prog, const QString& da, const QString& a,
               const QString& id = QStringLiteral("0001"), const QString& chi = QStringLiteral("U"),
               double sti = 11) {
    // The year and month of the key are cut out of the start date: 15/03/2023 gives 2023 and 03.
    db().execute(
        QStringLiteral("INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, "
                       "fs_triv_mesek, fs_triv_istl_k, fs_triv_id, fs_triv_row_i, fs_triv_prog, fd_triv_ini, "
                       "fd_triv_end, fdc_triv_sti) VALUES ((SELECT COALESCE(MAX(fi_triv_id), 0) + 1 FROM "
                       "tb_sti_tfr_triv), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {Dip, da.right(4), da.mid(3, 2), Scuola, id, chi, prog, giorno(da), giorno(a), sti});
  }

  // One period of service of the fixture's level, 36 hours of 36.
  static QString periodo(const QString& da, const QString& a, const QString& livello = QStringLiteral("ZT1"),
                         const QString& ore = QStringLiteral("36")) {
    // The fields are found by position: four of 10 characters, then two dates of 10, 60 in all.
    // Padding does not shorten, so a longer level would shift everything after it.
    return Scuola + livello.leftJustified(10) + QStringLiteral("N01       ") + ore.rightJustified(10) + da +
           a;
  }
};

}  // namespace prova_tfr

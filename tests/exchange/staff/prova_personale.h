/*
 * Fills a test database with a fixed staff and gives the tests the means to alter exported files
 * and compare tables. The row builders return maps from column to value, which mettiPersonale
 * adjusts and stores through inserisciRiga. Tests then export those rows, change the files with
 * leggiFile and scriviFile, and compare a fotografia taken before an import with one taken after.
 * Nothing is kept between calls: the state is in the connection and the files.
 */
#pragma once

// A small staff of known rows in the test's database, and the set the export makes of it.

#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <ostream>

// Readable texts in the failures of these tests.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace prova_personale {

// A refusal as the table writes it ("Errore nel file <Ana_Dip.txt> ..."), with the file named by
// its full native path in `cartella`, as the reader names it.
inline QString nelPercorso(const QString& rifiuto, const QString& cartella) {
  // Only the first pair of brackets is used, so a later "<31/02/1970>" stays as it is. In "Errore
  // nel file <Ana_Dip.txt> alla riga 1", a is 17 and b is 28, which gives the 11 characters of the
  // name.
  const qsizetype a = rifiuto.indexOf(QLatin1Char('<')) + 1, b = rifiuto.indexOf(QLatin1Char('>'));
  return rifiuto.left(a) + QDir::toNativeSeparators(QDir(cartella).filePath(rifiuto.mid(a, b - a))) +
         rifiuto.mid(b);
}

// QVariantMap returns keys() and values() in the same key order, so each "?" meets its own column.
// A column absent from the map is left out of the INSERT altogether.
inline void inserisciRiga(platform::db::Connessione& db, const QString& tabella, const QVariantMap& valori) {
  QStringList segni;
  for (int i = 0; i < valori.size(); ++i) segni << QStringLiteral("?");
  db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(tabella, valori.keys().join(QStringLiteral(", ")), segni.join(QStringLiteral(", "))),
             valori.values());
}

// The birth date and the codes after it are exported as "|05/03/1970|1|0001|", a text
// memoria_test.cpp searches for and replaces; changing them here means changing it there.
inline QVariantMap dipendente(const QString& id, const QString& cf, const QString& cognome, const QString& nome) {
  return {{"fs_dip_id", id},           {"fs_dip_cod_fisc", cf},     {"fs_dip_cogn", cognome},
          {"fs_dip_nome", nome},       {"fs_dip_doc_ata", "D"},     {"fs_dip_estr_amm", "N"},
          {"fs_dip_sosp", "0"},        {"fs_dip_cnasc_id", "0001"}, {"fd_dip_dnasc", QDate(1970, 3, 5)},
          {"fs_dip_st_civ", "1"},      {"fs_dip_res_comune", "0001"}, {"fs_dip_sosp_retr", "0"},
          {"fs_dip_res_cap", "06121"}, {"fs_dip_res_via", "VIA ROMA 1"}, {"fs_dip_res_tel", "075111"},
          {"fs_dip_rec_comune", "0001"}, {"fs_dip_rec_cap", "06121"}, {"fs_dip_rec_via", "VIA ROMA 1"},
          {"fs_dip_sex", "F"},         {"fs_dip_cod_liq", "001"},   {"fs_dip_banca", "05428"}};
}

inline QVariantMap servizio(const QString& dip, const QString& prog, const QDate& inizio, const QDate& fine) {
  QVariantMap s{{"fs_scol_dip_id", dip},      {"fs_scol_prog", prog},          {"fd_scol_ini", inizio},
                {"fs_scol_mans", "01"},       {"fn_scol_ore_cont", 18.5},      {"fn_scol_ore_comp", 0.0},
                {"fs_scol_catted", "1"},      {"fs_scol_sc_serv", "PGIC81200X"}, {"fs_scol_cat", "N01"},
                {"fs_scol_doc_ata", "0"},     {"fs_scol_liv", "D1"},           {"fs_scol_pag", "00001"},
                {"fs_scol_note", "NOTA, CON VIRGOLA"}, {"fs_scol_anno1", "2010"}, {"fs_scol_anno2", "2011"}};
  // An invalid QDate means a service still open: the end column is then not named at all.
  if (fine.isValid()) s.insert("fd_scol_end", fine);
  return s;
}

// Decree number, protocol date and reason are not set here; a caller wanting them adds them to the
// map.
inline QVariantMap assenza(const QString& dip, const QDate& inizio, const QDate& fine) {
  return {{"fs_assdip_dip_id", dip}, {"fd_assdip_dt_ini", inizio}, {"fd_assdip_dt_end", fine},
          {"fs_assdip_assen", "TST1"}, {"fi_assdip_gg1", 3},        {"fn_assdip_perc1", 100.0},
          {"fi_assdip_gg2", 0},        {"fn_assdip_perc2", 0.0},    {"fi_assdip_gg3", 0},
          {"fn_assdip_perc3", 0.0},    {"fs_assdip_prot", "P1"},    {"fi_assdip_inv_rag", 0},
          {"fi_assdip_comp_acc", 0},   {"fs_assdip_note", "NOTA"},  {"fs_assdip_tot_ass", "T1"}};
}

// Replaces the demo's staff with two employees: BIANCHI ANNA (IBAN, two services, two absences,
// a note holding "|") and VERDI LUCA (no IBAN, optional Nulls, no services, one absence).
inline void mettiPersonale(platform::db::Connessione& db) {
  for (const char* t : {"tb_cnl_dip", "tb_per_scol", "tb_per_assdip", "tb_cnl_seq"})
    db.execute(QStringLiteral("DELETE FROM ") + QLatin1String(t));
  // Only this code is removed, so the insert below cannot meet a row already there and the other
  // absence codes stay.
  db.execute(QStringLiteral("DELETE FROM tb_per_assen WHERE fs_assen_cod = 'TST1'"));
  inserisciRiga(db, "tb_per_assen", {{"fs_assen_cod", "TST1"}, {"fs_assen_desc", "PROVA"}, {"fs_assen_c_tot", "T1"}});
  // The counter matches the highest id inserted below, 000412; raise both together when adding an
  // employee.
  inserisciRiga(db, "tb_cnl_seq", {{"fs_seq_id", "tb_cnl_dip"}, {"fs_seq_next", "412"}});
  QVariantMap a = dipendente("000411", "BNXVFW80S81J156L", "BIANCHI", "ANNA");
  a.insert("fs_dip_ib_copa", "IT");
  a.insert("fs_dip_ib_c1", "60");
  a.insert("fs_dip_ib_c2", "X");
  a.insert("fs_dip_email", "anna@example.it");
  a.insert("fs_dip_bic", "BPPIITRRXXX");
  inserisciRiga(db, "tb_cnl_dip", a);
  inserisciRiga(db, "tb_cnl_dip", dipendente("000412", "VRZNTN21T16I576Z", "VERDI", "LUCA"));
  QVariantMap s1 = servizio("000411", "000001", QDate(2010, 9, 1), QDate(2011, 6, 30));
  // "|" also separates the fields of the exported files, so this note checks that the export keeps
  // the field count intact.
  s1.insert("fs_scol_note", "ORE | RIDOTTE");
  inserisciRiga(db, "tb_per_scol", s1);
  QVariantMap s2 = servizio("000411", "000002", QDate(2011, 9, 1), QDate());
  // Drops the "2011" set by servizio, leaving a service with its first year only.
  s2.remove("fs_scol_anno2");
  s2.insert("fn_scol_stip_l", 24000.25);
  inserisciRiga(db, "tb_per_scol", s2);
  QVariantMap as1 = assenza("000411", QDate(2004, 3, 5), QDate(2004, 3, 7));
  as1.insert("fi_assdip_dec_num", 12);
  as1.insert("fd_assdip_prot_dt", QDate(2004, 3, 10));
  as1.insert("fs_assdip_motivo", "MALATTIA");
  inserisciRiga(db, "tb_per_assdip", as1);
  // Starts and ends on the same day, without the optional columns given to the first absence.
  inserisciRiga(db, "tb_per_assdip", assenza("000411", QDate(2005, 1, 10), QDate(2005, 1, 10)));
  inserisciRiga(db, "tb_per_assdip", assenza("000412", QDate(2006, 2, 1), QDate(2006, 2, 3)));
}

// A file that cannot be opened reads as empty. Without the Text flag, CR LF reaches the caller
// unchanged.
inline QByteArray leggiFile(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void scriviFile(const QString& percorso, const QByteArray& dati) {
  QFile f(percorso);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(dati);
}

// The rows of a table as text, ordered, for comparisons of the whole table.
inline QStringList righeTabella(platform::db::Connessione& db, const QString& sql) {
  // The order of the rows comes only from the ORDER BY in the caller's sql.
  QStringList righe;
  platform::db::Recordset rs = db.query(sql);
  for (; !rs.eof(); rs.moveNext()) {
    QStringList campi;
    // A Null becomes "<null>", so a change from Null to an empty text still shows as a difference.
    for (int i = 0; i < rs.fieldCount(); ++i)
      campi << (rs.value(i).isNull() ? QStringLiteral("<null>") : rs.text(rs.fieldName(i)));
    righe << campi.join(QLatin1Char('|'));
  }
  return righe;
}

// Every table an import touches, and both counters.
inline QStringList fotografia(platform::db::Connessione& db) {
  QStringList f;
  // Sorting by key keeps the result independent of storage order. With the counters included, an
  // id drawn but never used shows up too.
  for (const char* t : {"tb_cnl_dip ORDER BY fs_dip_id", "tb_per_scol ORDER BY fs_scol_dip_id, fs_scol_prog",
                        "tb_per_assdip ORDER BY fs_assdip_dip_id, fd_assdip_dt_ini", "tb_usr_scuole ORDER BY fs_scuole_id",
                        "tb_per_assen ORDER BY fs_assen_cod", "tb_usr_comuni ORDER BY fs_comuni_id",
                        "tb_cnl_seq ORDER BY fs_seq_id", "tb_usr_seq ORDER BY fs_seq_id"})
    f << righeTabella(db, QStringLiteral("SELECT * FROM ") + QLatin1String(t));
  return f;
}

}  // namespace prova_personale

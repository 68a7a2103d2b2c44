/*
 * Checks the functions that create the attendance tables on databases where the tables are absent,
 * complete, without a key or of another shape. A test prepares that state with its own DROP and
 * CREATE statements, runs the creation and compares the column names with the description in
 * voved's schema. Keys are proved by behaviour, by inserting the same row twice. A result of 0
 * without messages means success, on a repeated run too; with a closed connection the result is 1
 * and each failed statement shows a message.
 */
#include "attendance/tabelle_orario.h"

#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"
#include "voved/schema.h"

#include <gtest/gtest.h>

namespace {

using support::TestConAmbiente;

// The tables Crea_Tabelle_Orario takes care of. tb_peo_pro_dip_brondal is not among them, because
// Crea_Tabelle_Progressivi_Presenze creates it.
const QStringList Tabelle_Orario{QStringLiteral("tb_peo_sedi_brondal"), QStringLiteral("tb_peo_note_brondal"),
                                 QStringLiteral("tb_peo_parm_brondal")};

class TabelleOrario : public TestConAmbiente {
 protected:
  platform::db::Connessione& db() { return ambiente().connessione(); }

  void elimina(const QString& tabella) { db().execute(QStringLiteral("DROP TABLE ") + tabella); }

  // The condition 1 = 0 selects no row but still yields the column list, so an empty table works
  // too. Names are lowered to ignore case; their order is kept, so a column in another position
  // counts as a difference.
  QStringList colonne(const QString& tabella) {
    platform::db::Recordset rs = db().query(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0"));
    QStringList nomi;
    for (int i = 0; i < rs.fieldCount(); ++i) nomi << rs.fieldName(i).toLower();
    return nomi;
  }

  // The expected side of the comparison, lowered in the same way as colonne(). The table must be
  // described in the schema, because the result of the lookup is dereferenced directly.
  QStringList colonneDescritte(const QString& tabella) {
    QStringList nomi;
    for (const voved::Colonna& c : voved::tabella(tabella)->colonne) nomi << c.nome.toLower();
    return nomi;
  }

  // True when a second row with the same key is refused.
  bool chiaveDoppiaRifiutata(const QString& insert, const QVariantList& valori) {
    // Outside the try block on purpose: if the first insert fails, the exception ends the test and
    // cannot pass for a refused key. The values must therefore not be in the table yet.
    db().execute(insert, valori);
    try {
      db().execute(insert, valori);
    } catch (const platform::Errore& e) {
      // Any other error gives false, so a missing column, for example, is not taken for a working
      // key.
      return e.numero() == platform::codici::VincoloViolato;
    }
    return false;
  }

  // The inserted rows stay in the tables, so a second call within the same test would throw at its
  // first insert. Repeating whole rows shows that a key exists, not which columns it is made of.
  void verificaChiavi() {
    EXPECT_TRUE(chiaveDoppiaRifiutata(QStringLiteral("INSERT INTO tb_peo_sedi_brondal (fs_sedi_id) VALUES (?)"),
                                      {QStringLiteral("099")}));
    EXPECT_TRUE(chiaveDoppiaRifiutata(
        QStringLiteral("INSERT INTO tb_peo_note_brondal (fs_ora_dip_id, fs_ora_data, fs_ora_ora) VALUES (?, ?, ?)"),
        {QStringLiteral("12"), QStringLiteral("2024-10-01"), QStringLiteral("08:00:00.000")}));
    EXPECT_TRUE(chiaveDoppiaRifiutata(
        QStringLiteral("INSERT INTO tb_peo_parm_brondal (fs_parm_id, fs_parm_cod_cre, fs_parm_cod_deb, "
                       "fs_parm_path_file, fs_parm_est_file, fs_parm_att_lt) VALUES (?, '', '', '', '', '1')"),
        {QStringLiteral("0009")}));
  }
};

TEST_F(TabelleOrario, UnDatabaseSenzaTabelleLeRiceveConLeChiaviSenzaMessaggiDueVolte) {
  for (const QString& t : Tabelle_Orario) elimina(t);
  EXPECT_EQ(attendance::Crea_Tabelle_Orario(ambiente()), 0);
  // The second run finds tables and keys in place and must treat that as success, not as an error
  // to report.
  EXPECT_EQ(attendance::Crea_Tabelle_Orario(ambiente()), 0);
  EXPECT_TRUE(host().messages().empty());
  for (const QString& t : Tabelle_Orario) EXPECT_EQ(colonne(t), colonneDescritte(t)) << t.toStdString();
  verificaChiavi();
}

TEST_F(TabelleOrario, SulDatabaseDemoLeTabelleSonoQuelleCheFarebbeEPassaInSilenzio) {
  // Nothing is dropped here and the comparison comes before the creation, so it is the database's
  // own tables that are measured against the schema.
  for (const QString& t : Tabelle_Orario) EXPECT_EQ(colonne(t), colonneDescritte(t)) << t.toStdString();
  EXPECT_EQ(attendance::Crea_Tabelle_Orario(ambiente()), 0);
  EXPECT_EQ(attendance::Crea_Tabelle_Progressivi_Presenze(ambiente()), 0);
  EXPECT_TRUE(host().messages().empty());
  verificaChiavi();
  // Without a column list the INSERT needs a value for each column: three bound ones and fifteen
  // texts, 18 in all. A table with another number of columns would make the first insert throw.
  EXPECT_TRUE(chiaveDoppiaRifiutata(
      QStringLiteral("INSERT INTO tb_peo_pro_dip_brondal VALUES (?, ?, ?, '1', '2', '3', '4', '5', '6', '7', '8', "
                     "'9', '10', '11', '12', '13', '14', '15')"),
      {QStringLiteral("12"), QStringLiteral("10"), QStringLiteral("2024")}));
}

TEST_F(TabelleOrario, UnaTabellaSenzaChiaveLaRiceveELeAltreSonoCreate) {
  for (const QString& t : Tabelle_Orario) elimina(t);
  db().execute(QStringLiteral("CREATE TABLE tb_peo_sedi_brondal (fs_sedi_id varchar(3) NOT NULL, fs_sedi_desc "
                              "varchar(30) NULL, fs_sedi_amm1 varchar(10) NULL, fs_sedi_amm2 varchar(10) NULL, "
                              "fs_sedi_amm3 varchar(10) NULL, fs_sedi_flg1 varchar(30) NULL, fs_sedi_flg2 "
                              "varchar(30) NULL, fs_sedi_flg3 varchar(30) NULL)"));
  // Put in before the key exists. It must still be there at the end, so the key cannot be added by
  // recreating the table empty.
  db().execute(QStringLiteral("INSERT INTO tb_peo_sedi_brondal (fs_sedi_id, fs_sedi_desc) VALUES ('002', 'Plesso')"));
  EXPECT_EQ(attendance::Crea_Tabelle_Orario(ambiente()), 0);
  EXPECT_TRUE(host().messages().empty());
  verificaChiavi();
  EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM tb_peo_sedi_brondal WHERE fs_sedi_id = '002'")).recordCount(), 1);
}

TEST_F(TabelleOrario, UnaTabellaConAltreColonneRestaComE) {
  elimina(QStringLiteral("tb_peo_note_brondal"));
  db().execute(QStringLiteral("CREATE TABLE tb_peo_note_brondal (fs_ora_dip_id varchar(16) NOT NULL, fs_altro "
                              "varchar(5), PRIMARY KEY (fs_ora_dip_id))"));
  // fs_ora_data and fs_ora_ora are absent from this table, yet the run must return 0, show nothing
  // and leave the two columns as they are.
  EXPECT_EQ(attendance::Crea_Tabelle_Orario(ambiente()), 0);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(colonne(QStringLiteral("tb_peo_note_brondal")),
            (QStringList{QStringLiteral("fs_ora_dip_id"), QStringLiteral("fs_altro")}));
}

TEST_F(TabelleOrario, ConLaConnessioneChiusaUnMessaggioPerIstruzione) {
  db().close();
  // One answer for each expected message. Six messages show that a failed statement does not stop
  // those after it, while the result stays 1 and is not a count of failures.
  for (int i = 0; i < 6; ++i) host().answerMessage(platform::mb::Ok, QStringLiteral("Crea_Tabelle_Orario"));
  EXPECT_EQ(attendance::Crea_Tabelle_Orario(ambiente()), 1);
  // ASSERT, because the next line reads element 0, which an empty list does not have.
  ASSERT_EQ(host().messages().size(), 6u);
  // The style combines several flags, so the Critical part is masked out before comparing.
  EXPECT_EQ(host().messages()[0].style & platform::mb::Critical, platform::mb::Critical);
  for (int i = 0; i < 2; ++i)
    host().answerMessage(platform::mb::Ok, QStringLiteral("Crea_Tabelle_Progressivi_Presenze"));
  EXPECT_EQ(attendance::Crea_Tabelle_Progressivi_Presenze(ambiente()), 1);
  // The host keeps the earlier messages: the six above and two new ones make 8.
  EXPECT_EQ(host().messages().size(), 8u);
}

TEST_F(TabelleOrario, LaTabellaDeiProgressiviHaIValoriInTesto) {
  elimina(QStringLiteral("tb_peo_pro_dip_brondal"));
  EXPECT_EQ(attendance::Crea_Tabelle_Progressivi_Presenze(ambiente()), 0);
  EXPECT_EQ(attendance::Crea_Tabelle_Progressivi_Presenze(ambiente()), 0);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(colonne(QStringLiteral("tb_peo_pro_dip_brondal")), colonneDescritte(QStringLiteral("tb_peo_pro_dip_brondal")));
  db().execute(QStringLiteral("INSERT INTO tb_peo_pro_dip_brondal VALUES ('12', '10', '2024', '0120', '2', '3', '4', "
                              "'5', '6', '7', '8', '9', '10', '11', '12', '13', '14', '15')"));
  // The leading zero survives only in a text column; with a numeric type '0120' would come back as
  // 120.
  EXPECT_EQ(db().query(QStringLiteral("SELECT fi_pro1 FROM tb_peo_pro_dip_brondal")).value(0), QVariant(QStringLiteral("0120")));
}

}  // namespace

/*
 * Runs Crea_Tabelle_Cedolino_Unico_Brondal on databases in different states (no tables, tables
 * half built, a name taken by a view, demo data) and compares the result with
 * Definizioni_Tabelle_CU. The usual order is to drop the tables, prepare a starting state, call
 * the routine, then read the structure back with strutturaTabella. Column names and keys are
 * compared in order and without regard to case; column types are not. The last tests turn to the
 * demo: its table descriptions must give the same structure, and its rows must hold the expected
 * values.
 */
#include "payroll/central/capitoli_cu.h"
#include "payroll/central/tabelle_cu.h"

#include "platform/db/connessione.h"
#include "platform/db/tabelle.h"
#include "platform/errors/errore.h"
#include "support/ambiente_prova.h"
#include "support/odbc_source.h"
#include "voved/schema.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll::cedolino_unico;
using support::TestConAmbiente;

// A definition entry is a column declaration that starts with the name, so the text before the
// first blank is kept: "ABC TEXT" gives "abc". An entry with a leading blank would give an empty
// name.
QStringList nomiColonne(const Definizione_Tabella_CU& t) {
  QStringList nomi;
  for (const QString& c : t.colonne) nomi << c.section(QLatin1Char(' '), 0, 0).toLower();
  return nomi;
}

// Takes the list by value, so lowering it in place leaves the caller's list as it was.
QStringList minuscole(QStringList l) {
  for (QString& s : l) s = s.toLower();
  return l;
}

class TabelleCU : public TestConAmbiente {
 protected:
  platform::db::Connessione& db() { return ambiente().connessione(); }

  // IF EXISTS lets this run whichever of the tables the environment already holds.
  void eliminaTutte() {
    for (const Definizione_Tabella_CU& t : Definizioni_Tabelle_CU())
      db().execute(QStringLiteral("DROP TABLE IF EXISTS ") + t.nome);
  }

  // The start value -1 is neither of the results the tests expect (0 and 1), so a run that never
  // sets the outcome cannot pass for a success.
  short crea() {
    short esito = -1;
    Crea_Tabelle_Cedolino_Unico_Brondal(ambiente(), esito);
    return esito;
  }

  // The lists are compared whole, so a column that is present but in another position fails too.
  // The key entries are bare names and need no cutting, just lower case.
  void verificaTutte() {
    for (const Definizione_Tabella_CU& t : Definizioni_Tabelle_CU()) {
      const auto s = platform::db::strutturaTabella(db(), t.nome);
      // Guards the dereferences below. A failed ASSERT leaves this helper, not the test that
      // called it, so the tables after the missing one go unchecked.
      ASSERT_TRUE(s) << t.nome.toStdString();
      EXPECT_EQ(minuscole(s->colonne), nomiColonne(t)) << t.nome.toStdString();
      EXPECT_EQ(minuscole(s->chiavePrimaria), minuscole(t.chiave)) << t.nome.toStdString();
    }
  }

  // Reopens the same connection object on the same database file through ODBC. From here on db(),
  // and with it the routine under test, works through the driver.
  void apriOdbc() {
    const testsupport::OdbcSource sorgente;
    platform::db::ConnectionSettings impostazioni;
    impostazioni.backend = platform::db::Backend::Odbc;
    impostazioni.odbcSource = sorgente.connectionString(prova.fileDatabase());
    db().open(impostazioni);
  }
};

TEST_F(TabelleCU, LeDefinizioniSonoQuelleAttese) {
  const auto& t = Definizioni_Tabelle_CU();
  // Fatal on purpose: the indexes 0 to 4 below need five definitions.
  ASSERT_EQ(t.size(), 5);
  EXPECT_EQ(t[0].colonne.size(), 8);
  EXPECT_EQ(t[1].colonne.size(), 9);
  EXPECT_EQ(t[2].colonne.size(), 8);
  EXPECT_EQ(t[3].colonne.size(), 35);
  EXPECT_EQ(t[4].colonne.size(), 15);
  // Index 24 is the 25th column, the first one the old header table lacks in the test on old
  // installations; index 34 is the last of the 35.
  EXPECT_EQ(nomiColonne(t[3])[24], QStringLiteral("fs_tes_tp_tass"));
  EXPECT_EQ(nomiColonne(t[3])[34], QStringLiteral("fdc_tes_val_col8"));
  EXPECT_EQ(nomiColonne(t[4])[14], QStringLiteral("fdc_rig_num_col8"));
}

TEST_F(TabelleCU, UnDatabaseVuotoLeRiceveTutteConLeChiavi) {
  eliminaTutte();
  EXPECT_EQ(crea(), 0);
  EXPECT_TRUE(host().messages().empty());
  verificaTutte();
  // The keys hold.
  db().execute(QStringLiteral("INSERT INTO tb_sti_cu_rig_brondal (prg_movimento, prg_riga, fs_rig_dip_id, "
                              "fdc_rig_importo) VALUES (1, 1, '7', '10')"));
  // Repeats the pair (1, 1) with other values in the remaining columns, so what is refused is the
  // repeated key.
  EXPECT_THROW(db().execute(QStringLiteral("INSERT INTO tb_sti_cu_rig_brondal (prg_movimento, prg_riga, "
                                           "fs_rig_dip_id, fdc_rig_importo) VALUES (1, 1, '8', '20')")),
               platform::Errore);
}

TEST_F(TabelleCU, AttraversoOdbc) {
  // Skipping returns from the test, so without the driver nothing is dropped or reopened.
  if (testsupport::OdbcSource::sqliteDriverPath().isEmpty()) GTEST_SKIP() << "no SQLite ODBC driver";
  // The drop goes through the first connection; the ODBC one then opens the same file and finds
  // the tables gone.
  eliminaTutte();
  apriOdbc();
  EXPECT_EQ(crea(), 0);
  EXPECT_TRUE(host().messages().empty());
  verificaTutte();
  // A second run must also read the finished tables through the driver and accept them as they
  // are.
  EXPECT_EQ(crea(), 0);
}

TEST_F(TabelleCU, TabelleDiUnaVecchiaInstallazioneVengonoCompletate) {
  eliminaTutte();
  const auto& t = Definizioni_Tabelle_CU();
  // The header without columns 25 to 35, the rows without 13 to 15, both with their rows; the
  // chapters made but left without their key by a run cut short; the allocation rows missing.
  db().execute(QStringLiteral("CREATE TABLE tb_sti_cu_par_brondal (") + t[0].colonne.join(QStringLiteral(", ")) +
               QStringLiteral(", PRIMARY KEY (fi_par_prg))"));
  // Closed without a PRIMARY KEY clause, while the definition asks for a key: verificaTutte passes
  // only if the routine supplies it.
  db().execute(QStringLiteral("CREATE TABLE tb_sti_cu_fi_tes_brondal (") + t[1].colonne.join(QStringLiteral(", ")) +
               QLatin1Char(')'));
  // mid(0, 24) keeps indexes 0 to 23, so 11 of the 35 columns are missing. They must come back in
  // definition order, since the check compares positions.
  db().execute(QStringLiteral("CREATE TABLE tb_sti_cu_tes_brondal (") + t[3].colonne.mid(0, 24).join(QStringLiteral(", ")) +
               QStringLiteral(", PRIMARY KEY (prg_movimento))"));
  db().execute(QStringLiteral("CREATE TABLE tb_sti_cu_rig_brondal (") + t[4].colonne.mid(0, 12).join(QStringLiteral(", ")) +
               QStringLiteral(", PRIMARY KEY (prg_movimento, prg_riga))"));
  // SQLite cannot add a primary key to an existing table in place, so this row shows whether the
  // data outlives the step that gives the table its key.
  db().execute(QStringLiteral("INSERT INTO tb_sti_cu_fi_tes_brondal (fs_fi_tes_anno, fs_fi_tes_capitolo, "
                              "fs_fi_tes_sottoconto, fdc_fi_tes_val_stanziato) VALUES ('2024', '2155', '05', '100')"));
  db().execute(QStringLiteral("INSERT INTO tb_sti_cu_tes_brondal (prg_movimento, fs_tes_sc, fs_tes_anno, fs_tes_mese, "
                              "fs_tes_capitolo, fs_tes_sottoconto, fs_tes_Str_Retr) VALUES (3, '0001', '2024', '03', "
                              "'2155', '05', 'A006')"));
  EXPECT_EQ(crea(), 0);
  EXPECT_TRUE(host().messages().empty());
  verificaTutte();
  EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM tb_sti_cu_tes_brondal WHERE prg_movimento = 3")).recordCount(), 1);
  EXPECT_EQ(db().query(QStringLiteral("SELECT fdc_fi_tes_val_stanziato FROM tb_sti_cu_fi_tes_brondal"))
                .text(QStringLiteral("fdc_fi_tes_val_stanziato")),
            QStringLiteral("100"));
}

// SQLite raises schema_version whenever the schema changes, so an equal value before and after the
// second run means that no table was created, altered or dropped.
TEST_F(TabelleCU, UnaSecondaAperturaNonEsegueDdl) {
  eliminaTutte();
  EXPECT_EQ(crea(), 0);
  const auto versione = [&] {
    return db().query(QStringLiteral("SELECT schema_version FROM pragma_schema_version")).text(QStringLiteral("schema_version"));
  };
  const QString prima = versione();
  EXPECT_EQ(crea(), 0);
  EXPECT_EQ(versione(), prima);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(TabelleCU, UnErroreVieneMostratoEGliAltriProseguono) {
  eliminaTutte();
  // A view with the name of a table: it reads, has no key, and cannot be given one.
  db().execute(QStringLiteral("CREATE VIEW tb_sti_cu_fi_rig_brondal AS SELECT 1 AS fs_fi_rig_anno"));
  // The replies are prepared before the call because the messages appear while the routine is
  // running.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Crea_Tabelle_Cedolino_Unico_Brondal"));
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return platform::mb::Ok; });
  // One table that cannot be completed is enough to make the outcome 1.
  EXPECT_EQ(crea(), 1);
  for (const Definizione_Tabella_CU& t : Definizioni_Tabelle_CU()) {
    // One definition is left out; the others must exist although the run reported an error.
    if (t.nome == Tabella_Finanziamenti) continue;
    EXPECT_TRUE(platform::db::strutturaTabella(db(), t.nome)) << t.nome.toStdString();
  }
}

}  // namespace

namespace {

using payroll::cedolino_unico::Definizioni_Tabelle_CU;

// Has none of the helpers of TabelleCU, so the test drops the tables itself. minuscole is still in
// reach, being a free function of the same unnamed namespace.
class TabelleCUDemo : public support::TestConAmbiente {};

// Builds the tables twice, first from the demo's descriptions and then with the creation routine,
// and compares the two structures by index. Both loops walk the same definition list, so
// dalDemo[i] belongs to definition i.
TEST_F(TabelleCUDemo, LaDescrizioneDelDemoELaCreazioneDannoLeStesseTabelle) {
  platform::db::Connessione& db = ambiente().connessione();
  for (const auto& t : Definizioni_Tabelle_CU()) db.execute(QStringLiteral("DROP TABLE IF EXISTS ") + t.nome);
  QList<platform::db::StrutturaTabella> dalDemo;
  for (const auto& t : Definizioni_Tabelle_CU()) {
    const voved::Tabella* descritta = voved::tabella(t.nome);
    ASSERT_NE(descritta, nullptr) << t.nome.toStdString();
    EXPECT_TRUE(descritta->propria);
    db.execute(voved::ddlCreazione(*descritta));
    dalDemo << *platform::db::strutturaTabella(db, t.nome);
    // Dropped again once its structure is noted; otherwise the routine would find the demo's table
    // there and the comparison would prove nothing.
    db.execute(QStringLiteral("DROP TABLE ") + t.nome);
  }
  short esito = -1;
  payroll::cedolino_unico::Crea_Tabelle_Cedolino_Unico_Brondal(ambiente(), esito);
  EXPECT_EQ(esito, 0);
  for (qsizetype i = 0; i < Definizioni_Tabelle_CU().size(); ++i) {
    const auto creata = platform::db::strutturaTabella(db, Definizioni_Tabelle_CU()[i].nome);
    ASSERT_TRUE(creata);
    EXPECT_EQ(minuscole(creata->colonne), minuscole(dalDemo[i].colonne));
    EXPECT_EQ(minuscole(creata->chiavePrimaria), minuscole(dalDemo[i].chiavePrimaria));
  }
}

// A free function, because the options are needed as an argument of the base constructor, before
// the fixture itself exists.
voved::OpzioniDemo conAreeSuccessive() {
  voved::OpzioniDemo o;
  o.areeSuccessive = true;
  return o;
}

class DemoCedolino : public support::TestConAmbiente {
 protected:
  DemoCedolino() : TestConAmbiente(conAreeSuccessive()) {}
};

// The creation routine runs over a database the demo has already filled, so the checks below also
// show that it leaves those rows alone.
TEST_F(DemoCedolino, ParametriECapitoliDelDemo) {
  platform::db::Connessione& db = ambiente().connessione();
  short esito = -1;
  payroll::cedolino_unico::Crea_Tabelle_Cedolino_Unico_Brondal(ambiente(), esito);
  EXPECT_EQ(esito, 0);
  EXPECT_TRUE(host().messages().empty());
  platform::db::Recordset p = db.query(QStringLiteral("SELECT * FROM tb_sti_cu_par_brondal"));
  ASSERT_EQ(p.recordCount(), 1);
  EXPECT_EQ(p.text(QStringLiteral("fs_par_cod_ente")), QStringLiteral("0022"));
  EXPECT_EQ(p.text(QStringLiteral("fs_par_cod_uff_serv")).size(), 4);
  EXPECT_EQ(p.text(QStringLiteral("fs_par_path_matr")), QStringLiteral("C:\\BRONDAL\\CU\\IMG\\"));
  const QString s = p.text(QStringLiteral("fs_par_flg_vari"));
  EXPECT_EQ(s.size(), 70);
  EXPECT_EQ(s.mid(10, 7), QStringLiteral("1111110"));
  // The tail from position 40 is 30 characters long. Trimming hides the outer blanks, but the
  // second code must still start ten characters after the first.
  EXPECT_EQ(s.mid(40).trimmed(), QStringLiteral("CO        COAP"));
  // The default options serve here because the fixture changes areeSuccessive alone, so the year
  // is the same.
  const QString anno = QString::number(voved::OpzioniDemo().annoScolastico);
  platform::db::Recordset k = db.query(
      QStringLiteral("SELECT * FROM tb_sti_cu_fi_tes_brondal WHERE fs_fi_tes_anno = ? ORDER BY fs_fi_tes_capitolo, "
                     "fs_fi_tes_sottoconto"),
      {anno});
  ASSERT_EQ(k.recordCount(), 3);
  QStringList visti;
  for (; !k.eof(); k.moveNext()) {
    // Packs four columns into one text, so a single comparison covers values and order:
    // "2154/07=60000@1" is chapter 2154, sub-account 07, 60000 and flag 1.
    visti << k.text(QStringLiteral("fs_fi_tes_capitolo")) + QLatin1Char('/') + k.text(QStringLiteral("fs_fi_tes_sottoconto")) +
                 QLatin1Char('=') + k.text(QStringLiteral("fdc_fi_tes_val_stanziato")) + QLatin1Char('@') +
                 k.text(QStringLiteral("fs_fi_tes_flg1"));
  }
  EXPECT_EQ(visti, (QStringList{"2154/07=60000@1", "2155/05=25000@0", "2155/06=1500@0"}));
  platform::db::Recordset prima = db.query(
      QStringLiteral("SELECT * FROM tb_sti_cu_fi_tes_brondal WHERE fs_fi_tes_anno = ?"),
      {QString::number(anno.toInt() - 1)});
  ASSERT_EQ(prima.recordCount(), 1);
  // The amounts are stored as text and must be compared as numbers: as text, "9" would come after
  // "10".
  EXPECT_LT(payroll::cedolino_unico::Numero_Da_Testo(prima.text(QStringLiteral("fdc_fi_tes_val_autorizzato"))),
            payroll::cedolino_unico::Numero_Da_Testo(prima.text(QStringLiteral("fdc_fi_tes_val_stanziato"))));
}

}  // namespace

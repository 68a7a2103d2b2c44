/*
 * Tests how a list is stored in two tables, one row of header in tb_sti_cu_tes_brondal and its
 * lines in tb_sti_cu_rig_brondal, joined by prg_movimento. The tests fill the value structures,
 * call the write and delete functions and read the tables back with plain SQL. Some of them first
 * rebuild a table with fewer columns, because a write must also add the columns it lacks. A
 * missing header row is reported by a false result, a refused insert by an exception, and neither
 * shows a message box.
 */
#include "payroll/central/archivio_liste_cu.h"
#include "payroll/central/tabelle_cu.h"

#include "platform/db/connessione.h"
#include "platform/db/tabelle.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

namespace cu = payroll::cedolino_unico;
using support::TestConAmbiente;

class ArchivioListeCU : public TestConAmbiente {
 protected:
  // Both tables are created and then emptied, so the row counts in the tests start from zero
  // whatever the creation left there.
  void SetUp() override {
    short esito = 0;
    cu::Crea_Tabelle_Cedolino_Unico_Brondal(ambiente(), esito);
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_tes_brondal"));
    db().execute(QStringLiteral("DELETE FROM tb_sti_cu_rig_brondal"));
  }
  platform::db::Connessione& db() { return ambiente().connessione(); }

  static cu::Testata_Lista_CU testata() {
    cu::Testata_Lista_CU t;
    t.tp_tass = QStringLiteral("TC");
    t.dt_in_comp = QStringLiteral("01/03/2024");
    t.dt_fi_comp = QStringLiteral("31/03/2024");
    t.cod_sottoc = QStringLiteral("0001");
    t.oggetto = QStringLiteral("Fondo di istituto");
    t.scuola = QStringLiteral("0001");
    t.anno = QStringLiteral("2024");
    t.mese = QStringLiteral("3");
    t.capitolo = QStringLiteral("2155");
    t.piano = QStringLiteral("05");
    t.compenso = QStringLiteral("A006");
    t.nome_file = QStringLiteral("marzo.xml");
    // A different value per column makes an exchange visible: column 6 is described as "Col6" and
    // column 8 holds "80".
    for (size_t k = 0; k < 8; ++k) {
      t.des_col[k] = QStringLiteral("Col%1").arg(k + 1);
      t.val_col[k] = QString::number(10 * (k + 1));
    }
    t.totale = QStringLiteral("1.234,50");
    t.autorizzato = QStringLiteral("0");
    t.flg1 = QStringLiteral("0");
    t.flg2 = QStringLiteral("0");
    return t;
  }

  platform::db::Recordset letta(long numero) {
    // The number is bound as a 64-bit integer, since QVariant has no constructor for a plain long.
    return db().query(QStringLiteral("SELECT * FROM tb_sti_cu_tes_brondal WHERE prg_movimento = ?"),
                      {QVariant::fromValue(qlonglong(numero))});
  }

  // Remakes the header table with only the first `colonne` columns of its current layout.
  void testataRidotta(const QStringList& colonne) {
    db().execute(QStringLiteral("DROP TABLE tb_sti_cu_tes_brondal"));
    // The primary key is added by hand because the column definitions do not carry it, so
    // `colonne` must include prg_movimento.
    db().execute(QStringLiteral("CREATE TABLE tb_sti_cu_tes_brondal (") + colonne.join(QStringLiteral(", ")) +
                 QStringLiteral(", PRIMARY KEY (prg_movimento))"));
  }
};

TEST_F(ArchivioListeCU, UnaNuovaTestataPoiLaSuaVariazione) {
  cu::Testata_Lista_CU t = testata();
  t.oggetto.clear();
  // The 0 asks for a new header, the 7 is its number. In a new row an empty text is stored as
  // null, as the empty object shows.
  ASSERT_TRUE(cu::Scrive_su_tb_sti_cu_tes_brondal(ambiente(), t, 0, 7));
  platform::db::Recordset rs = letta(7);
  ASSERT_FALSE(rs.eof());
  EXPECT_TRUE(rs.isNull(QStringLiteral("fs_tes_oggetto")));
  EXPECT_TRUE(rs.isNull(QStringLiteral("fs_tes_prot")));
  EXPECT_EQ(rs.text(QStringLiteral("fs_tes_dt_in_comp")), QStringLiteral("01/03/2024"));
  EXPECT_EQ(rs.text(QStringLiteral("fdc_tes_val_Tot")), QStringLiteral("1.234,50"));
  EXPECT_EQ(rs.text(QStringLiteral("fdc_tes_val_col8")), QStringLiteral("80"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_tes_des_col6")), QStringLiteral("Col6"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_tes_Str_Retr")), QStringLiteral("A006"));
  rs.close();

  // Varied: the object stored before stays when the field is empty, the others follow the screen.
  db().execute(QStringLiteral("UPDATE tb_sti_cu_tes_brondal SET fs_tes_oggetto = 'Prima', fs_tes_prot = '12'"));
  t.totale = QStringLiteral("99,00");
  t.dt_in_comp.clear();
  t.autorizzato = QStringLiteral("1");
  // With 1 the existing row is updated. Empty fields leave the stored value alone: `oggetto` keeps
  // "Prima" and the cleared start date stays 01/03/2024, while the total and the authorization
  // flag take their new values.
  ASSERT_TRUE(cu::Scrive_su_tb_sti_cu_tes_brondal(ambiente(), t, 1, 7));
  rs = letta(7);
  EXPECT_EQ(rs.text(QStringLiteral("fs_tes_oggetto")), QStringLiteral("Prima"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_tes_prot")), QStringLiteral("12"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_tes_dt_in_comp")), QStringLiteral("01/03/2024"));
  EXPECT_EQ(rs.text(QStringLiteral("fdc_tes_val_Tot")), QStringLiteral("99,00"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_tes_flg_aut")), QStringLiteral("1"));
  // One row in all: the variation changed header 7 and did not add another.
  EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM tb_sti_cu_tes_brondal")).recordCount(), 1);
}

TEST_F(ArchivioListeCU, LaTestataDiUnaListaCaricataNonPiuPresenteNonVieneScritta) {
  // Number 4 was never stored. The update finds nothing to change, returns false and does not fall
  // back to an insert.
  EXPECT_FALSE(cu::Scrive_su_tb_sti_cu_tes_brondal(ambiente(), testata(), 1, 4));
  EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM tb_sti_cu_tes_brondal")).recordCount(), 0);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ArchivioListeCU, UnNumeroGiaPresenteVieneRifiutato) {
  ASSERT_TRUE(cu::Scrive_su_tb_sti_cu_tes_brondal(ambiente(), testata(), 0, 2));
  // A second insert under number 2 throws, unlike the missing row above, which gives false;
  // callers have to handle both.
  EXPECT_ANY_THROW(cu::Scrive_su_tb_sti_cu_tes_brondal(ambiente(), testata(), 0, 2));
}

TEST_F(ArchivioListeCU, UnaTabellaDiUnaVecchiaInstallazioneVieneCompletataAllaScrittura) {
  // Entry 3 is the header table. Its 35 columns fall into 24 original ones, five of the first
  // upgrade (24 to 28, fs_tes_oggetto among them) and six of the second (from 29). A column added
  // or moved in that definition shifts these cuts.
  const QStringList tutte = cu::Definizioni_Tabelle_CU()[3].colonne;
  const QStringList base = tutte.mid(0, 24);
  const QStringList ultime = tutte.mid(29);  // the six columns of the second upgrade
  ASSERT_EQ(ultime.size(), 6);
  struct Caso {
    const char* nome;
    QStringList colonne;
    // When true, the five fields that are written only if filled are left empty, so the write does
    // not need the columns of the first upgrade.
    bool condizionaliVuoti;
    bool primoAggiornamentoAtteso;
  };
  // The first case needs both upgrades, the second just the later one, and the third none, as the
  // columns it lacks are not used by that write. The last field says whether fs_tes_oggetto must
  // exist afterwards.
  const Caso casi[] = {
      {"prima di entrambi, campi pieni", base, false, true},
      {"prima di entrambi, campi vuoti", base, true, false},
      {"prima del primo soltanto, campi vuoti", base + ultime, true, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    testataRidotta(c.colonne);
    cu::Testata_Lista_CU t = testata();
    if (c.condizionaliVuoti) {
      t.tp_tass.clear();
      t.dt_in_comp.clear();
      t.dt_fi_comp.clear();
      t.cod_sottoc.clear();
      t.oggetto.clear();
    }
    // A single call both completes the table and stores the row: the checks below find the new
    // columns and the value 80 in the last of them.
    ASSERT_TRUE(cu::Scrive_su_tb_sti_cu_tes_brondal(ambiente(), t, 0, 1));
    const auto s = platform::db::strutturaTabella(db(), cu::Tabella_Testate);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->haColonna(QStringLiteral("fs_tes_oggetto")), c.primoAggiornamentoAtteso);
    EXPECT_TRUE(s->haColonna(QStringLiteral("fdc_tes_val_col8")));
    platform::db::Recordset rs = letta(1);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.text(QStringLiteral("fdc_tes_val_col8")), QStringLiteral("80"));
    if (c.primoAggiornamentoAtteso) {
      EXPECT_EQ(rs.text(QStringLiteral("fs_tes_oggetto")), QStringLiteral("Fondo di istituto"));
    }
  }
}

TEST_F(ArchivioListeCU, LeRigheVengonoScritteComeLeLineeLeMostrano) {
  namespace R = cu::Riga_Lista_CU;
  R::Valori a;
  a.codice = QStringLiteral("0007");
  a.nota = QStringLiteral("nota libera");
  // Eight quantities, some empty. An empty one is stored as 0, as the third shows, so a reader of
  // the table cannot tell it from the zero typed in the fourth.
  a.quantita = {QStringLiteral("2"), QStringLiteral("1,5"), QString(), QStringLiteral("0"),
                QString(), QString(), QString(), QStringLiteral("3")};
  a.importo = QStringLiteral("1.234,50");
  R::Valori s = a;
  // The code for a line without a coded person; it reaches the table as 99999.
  s.codice = R::Codice_Non_Codificato;
  // 1 + 127 + 1 = 129 characters, with different letters at the two ends so that a note cut on
  // either side would not compare equal.
  s.nota = QStringLiteral("P") + QString(127, QLatin1Char('x')) + QStringLiteral("Z");
  ASSERT_EQ(s.nota.size(), 129);
  cu::Scrive_su_tb_sti_cu_rig_brondal(ambiente(), 5, 1, a, QStringLiteral("0"));
  // The last argument goes to fs_rig_flg1: "1" here, "0" for the first row.
  cu::Scrive_su_tb_sti_cu_rig_brondal(ambiente(), 5, 2, s, QStringLiteral("1"));
  platform::db::Recordset rs =
      db().query(QStringLiteral("SELECT * FROM tb_sti_cu_rig_brondal WHERE prg_movimento = 5 ORDER BY prg_riga"));
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.text(QStringLiteral("fs_rig_dip_id")), QStringLiteral("0007"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_rig_flg1")), QStringLiteral("0"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_rig_flg2")), QStringLiteral("0"));
  EXPECT_EQ(rs.text(QStringLiteral("fdc_rig_num_col2")), QStringLiteral("1,5"));
  EXPECT_EQ(rs.text(QStringLiteral("fdc_rig_num_col3")), QStringLiteral("0"));
  EXPECT_EQ(rs.text(QStringLiteral("fdc_rig_num_col8")), QStringLiteral("3"));
  EXPECT_EQ(rs.text(QStringLiteral("fdc_rig_importo")), QStringLiteral("1.234,50"));
  rs.moveNext();
  EXPECT_EQ(rs.text(QStringLiteral("fs_rig_dip_id")), QStringLiteral("99999"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_rig_flg1")), QStringLiteral("1"));
  EXPECT_EQ(rs.text(QStringLiteral("fs_rig_nota")), s.nota);
  rs.close();

  // A refused row reaches the caller; deleting rows of a list that has none is no error.
  EXPECT_ANY_THROW(cu::Scrive_su_tb_sti_cu_rig_brondal(ambiente(), 5, 2, a, QStringLiteral("0")));
  EXPECT_NO_THROW(cu::Cancella_righe_da_tb_sti_cu_rig_brondal(ambiente(), 6));
  cu::Cancella_righe_da_tb_sti_cu_rig_brondal(ambiente(), 5);
  EXPECT_EQ(db().query(QStringLiteral("SELECT * FROM tb_sti_cu_rig_brondal")).recordCount(), 0);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ArchivioListeCU, UnaTabellaRigheSenzaLeUltimeColonneLeRiceve) {
  db().execute(QStringLiteral("DROP TABLE tb_sti_cu_rig_brondal"));
  // Entry 4 is the lines table; its first 12 columns make an older layout without
  // fdc_rig_num_col8.
  db().execute(QStringLiteral("CREATE TABLE tb_sti_cu_rig_brondal (") +
               cu::Definizioni_Tabelle_CU()[4].colonne.mid(0, 12).join(QStringLiteral(", ")) +
               QStringLiteral(", PRIMARY KEY (prg_movimento, prg_riga))"));
  cu::Riga_Lista_CU::Valori v;
  v.codice = QStringLiteral("0012");
  // Index 7 is the eighth quantity, whose column does not exist yet: the value can be read back
  // only if the write added it first.
  v.quantita[7] = QStringLiteral("4");
  v.importo = QStringLiteral("40");
  cu::Scrive_su_tb_sti_cu_rig_brondal(ambiente(), 1, 1, v, QStringLiteral("0"));
  EXPECT_EQ(db().query(QStringLiteral("SELECT fdc_rig_num_col8 FROM tb_sti_cu_rig_brondal")).text(QStringLiteral("fdc_rig_num_col8")),
            QStringLiteral("4"));
}

TEST_F(ArchivioListeCU, LaCancellazioneDellaTestata) {
  ASSERT_TRUE(cu::Scrive_su_tb_sti_cu_tes_brondal(ambiente(), testata(), 0, 3));
  ASSERT_TRUE(cu::Scrive_su_tb_sti_cu_tes_brondal(ambiente(), testata(), 0, 4));
  cu::Cancella_righe_da_tb_sti_cu_tes_brondal(ambiente(), 3);
  // No header has number 9, and deleting it passes without an exception; header 4 is untouched by
  // both deletions.
  cu::Cancella_righe_da_tb_sti_cu_tes_brondal(ambiente(), 9);
  EXPECT_EQ(db().query(QStringLiteral("SELECT prg_movimento FROM tb_sti_cu_tes_brondal")).text(QStringLiteral("prg_movimento")),
            QStringLiteral("4"));
}

}  // namespace

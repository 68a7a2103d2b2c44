#include "voved/demo.h"
#include "platform/db/connessione.h"
#include "platform/db/tabelle.h"
#include "voved/ambiente_demo.h"
#include "voved/schema.h"

#include "platform/ini/ini.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::db::Backend;
using platform::db::Connessione;

// A digest of every row of every host table, in key order.
QByteArray impronta(Connessione& c) {
  QCryptographicHash h(QCryptographicHash::Sha256);
  for (const voved::Tabella& t : voved::tabelle()) {
    auto rs = c.query(QStringLiteral("SELECT * FROM ") + t.nome + QStringLiteral(" ORDER BY ") +
                      t.chiave.join(QLatin1Char(',')));
    for (; !rs.eof(); rs.moveNext())
      for (int i = 0; i < rs.fieldCount(); ++i)
        h.addData((rs.value(i).toString() + QLatin1Char('|')).toUtf8());
  }
  return h.result();
}

TEST(Demo, StessoSemeStessiDati) {
  Connessione a, b, c;
  a.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  b.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  c.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaDatabaseDemo(a);
  voved::creaDatabaseDemo(b);
  voved::OpzioniDemo altro;
  altro.seme = 7;
  voved::creaDatabaseDemo(c, altro);
  EXPECT_EQ(impronta(a), impronta(b));
  EXPECT_NE(impronta(a), impronta(c));
}

// The demo database has the secondary indexes its tables declare, on the columns declared.
TEST(Demo, GliIndiciDichiaratiCiSono) {
  Connessione c;
  c.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaSchema(c);
  auto rs = c.query(QStringLiteral("SELECT name FROM pragma_index_info('ix_tb_sti_tfr_triv_1')"));
  QStringList colonne;
  for (; !rs.eof(); rs.moveNext()) colonne << rs.value(0).toString();
  EXPECT_EQ(colonne, QStringList{QStringLiteral("fi_triv_id")});
}

// The model tables keep their fields in the tree of their key, with no rowid, and the key stays
// unique: a field stored twice is refused as before.
TEST(Demo, ITabelleDeiModelliSonoTenutePerChiave) {
  Connessione c;
  c.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaSchema(c);
  for (const char* nome : {"tb_sti_st_mod", "tb_sti_st_mod_eme", "tb_sti_st_mod_dma"}) {
    SCOPED_TRACE(nome);
    const QString tabella = QString::fromLatin1(nome);
    EXPECT_EQ(c.query(QStringLiteral("SELECT wr FROM pragma_table_list WHERE name = ?"), {tabella})
                  .value(0)
                  .toInt(),
              1);
    const QString inserisci = QStringLiteral("INSERT INTO ") + tabella +
                              QStringLiteral(
                                  " VALUES ('U1', 'K', '2009', '2009', '3', '1', '0001', 'S', 'G', "
                                  "'C', '0001', ?)");
    c.execute(inserisci, {QStringLiteral("primo")});
    EXPECT_ANY_THROW(c.execute(inserisci, {QStringLiteral("secondo")}));
    EXPECT_EQ(c.query(QStringLiteral("SELECT fs_stm_cam_s FROM ") + tabella).value(0).toString(),
              QStringLiteral("primo"));
  }
  // The other tables keep their rowid.
  EXPECT_EQ(c.query(QStringLiteral("SELECT wr FROM pragma_table_list WHERE name = 'tb_sti_st_mod_t'"))
                .value(0)
                .toInt(),
            0);
}

TEST(Demo, LaScalaMoltiplicaPersonaleEAlunni) {
  Connessione uno, tre;
  uno.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  tre.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  const auto r1 = voved::creaDatabaseDemo(uno);
  voved::OpzioniDemo grande;
  grande.scala = 3;
  const auto r3 = voved::creaDatabaseDemo(tre, grande);
  EXPECT_EQ(r3.dipendenti, 3 * r1.dipendenti);
  EXPECT_EQ(r3.alunni, 3 * r1.alunni);
  EXPECT_EQ(tre.query(QStringLiteral("SELECT * FROM tb_cnl_dip")).recordCount(), r3.dipendenti);
  EXPECT_EQ(tre.query(QStringLiteral("SELECT * FROM tb_alu_alunni")).recordCount(), r3.alunni);
}

TEST(Demo, LaScuolaPrincipaleELaPrimaConCodiceFiscale) {
  Connessione c;
  c.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaDatabaseDemo(c);
  auto rs = c.query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text(QStringLiteral("fs_user_id")), QStringLiteral("0001"));
  EXPECT_FALSE(rs.text(QStringLiteral("fs_user_cod_fis")).trimmed().isEmpty());
  EXPECT_EQ(rs.text(QStringLiteral("fs_user_cod_mec")).size(), 10);
  rs.moveNext();
  // The seats have no tax code of their own.
  for (; !rs.eof(); rs.moveNext()) EXPECT_TRUE(rs.isNull(QStringLiteral("fs_user_cod_fis")));
}

TEST(Demo, IDatiSonoCoerenti) {
  Connessione c;
  c.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaDatabaseDemo(c);
  // Both kinds of staff and both sexes, dates typed as dates, a tax code consistent with the sex.
  for (const char* filtro :
       {"fs_dip_doc_ata = 'D'", "fs_dip_doc_ata = 'A'", "fs_dip_sex = 'F'", "fs_dip_sex = 'M'"})
    EXPECT_GT(
        c.query(QStringLiteral("SELECT * FROM tb_cnl_dip WHERE ") + QLatin1String(filtro)).recordCount(), 0)
        << filtro;
  auto rs = c.query(QStringLiteral("SELECT * FROM tb_cnl_dip"));
  for (; !rs.eof(); rs.moveNext()) {
    const QDate nascita = rs.value(QStringLiteral("fd_dip_dnasc")).toDate();
    ASSERT_TRUE(nascita.isValid());
    const QString cf = rs.text(QStringLiteral("fs_dip_cod_fisc"));
    const int giorno = cf.mid(9, 2).toInt();
    EXPECT_EQ(giorno > 40, rs.text(QStringLiteral("fs_dip_sex")) == QStringLiteral("F")) << cf.toStdString();
    EXPECT_EQ(giorno % 40, nascita.day());
  }
  // Text compares without regard to case, as on the host.
  EXPECT_EQ(c.query(QStringLiteral("SELECT * FROM tb_usr_user WHERE fs_user_id = ? AND fs_user_tipo = ?"),
                    {QStringLiteral("0001"), QStringLiteral("istituto comprensivo")})
                .recordCount(),
            1);
}

TEST(AmbienteDemo, PrimoAvvioCreaTuttoEPoiNonToccaNulla) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("BrondalReport.ini"));
  const auto demo = voved::preparaAmbienteDemo(ini, dir.path());
  EXPECT_TRUE(demo.creato);
  EXPECT_TRUE(QFile::exists(demo.fileDatabase));
  EXPECT_FALSE(QFile::exists(demo.fileDatabase + QStringLiteral(".nuovo")));
  EXPECT_EQ(platform::ini::readString(ini, QStringLiteral("ambiente"), QStringLiteral("tipo_data_base")),
            QStringLiteral("SQLITE"));
  EXPECT_EQ(platform::ini::readString(ini, QStringLiteral("AMBIENTE"), QStringLiteral("File_Data_Base")),
            demo.fileDatabase);
  const QString alu = QDir(demo.cartellaVoved).filePath(QStringLiteral("ALU.INI"));
  EXPECT_EQ(platform::ini::readString(alu, QStringLiteral("Application"), QStringLiteral("AppSelSc")),
            QStringLiteral("0005"));
  EXPECT_EQ(
      platform::ini::readString(alu, QStringLiteral("Application"), QStringLiteral("AppSelAnnoScol")).left(4),
      QStringLiteral("2024"));

  // The monthly returns' parameters of the year before, for their dialog to propose, and the
  // producer's codes.
  EXPECT_EQ(platform::ini::readString(ini, QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA 2023"),
                                      QStringLiteral("Parametri_")),
            QStringLiteral("0001      0001      0002      0002"));
  EXPECT_EQ(platform::ini::readString(ini, QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA 2023"),
                                      QStringLiteral("Comp_Ordin"))
                .size(),
            43);
  EXPECT_EQ(platform::ini::readString(ini, QStringLiteral("PARAMETRI PROCEDURA MODELLO 770 2023"),
                                      QStringLiteral("Codici_770"))
                .mid(143, 11),
            QStringLiteral("80185250588"));
  EXPECT_TRUE(platform::ini::readString(ini, QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA 2024"),
                                        QStringLiteral("Parametri_"))
                  .isEmpty());
  EXPECT_EQ(platform::ini::readString(ini, QStringLiteral("AMBIENTE"), QStringLiteral("Cf_Brondal")),
            QStringLiteral("01234567897"));
  EXPECT_EQ(platform::ini::readString(ini, QStringLiteral("AMBIENTE"), QStringLiteral("Pi_Brondal")),
            QStringLiteral("01234567897"));

  // A second start finds everything in place and creates nothing.
  const auto ancora = voved::preparaAmbienteDemo(ini, dir.path());
  EXPECT_FALSE(ancora.creato);

  // A workstation pointed at a real database is left alone.
  platform::ini::writeString(ini, QStringLiteral("AMBIENTE"), QStringLiteral("Tipo_Data_Base"),
                             QStringLiteral("ODBC"));
  QFile::remove(demo.fileDatabase);
  voved::preparaAmbienteDemo(ini, dir.path());
  EXPECT_FALSE(QFile::exists(demo.fileDatabase));
}

TEST(Demo, AnnoScolasticoDelGiorno) {
  struct Caso {
    QDate giorno;
    int anno;
  };
  for (const Caso& caso :
       {Caso{QDate(2025, 1, 15), 2024}, Caso{QDate(2025, 8, 31), 2024}, Caso{QDate(2025, 9, 1), 2025},
        Caso{QDate(2025, 12, 31), 2025}, Caso{QDate(2000, 2, 29), 1999}})
    EXPECT_EQ(voved::annoScolasticoDi(caso.giorno), caso.anno) << caso.giorno.toString().toStdString();
}

// The work areas select a seat that has classes in the selected school year, and the data reaches
// back from that year: whatever year the demo is built in.
TEST(AmbienteDemo, LaScuolaSelezionataHaClassiNellAnnoDelGiorno) {
  for (const int anno : {2024, 2026}) {
    SCOPED_TRACE(anno);
    QTemporaryDir dir;
    voved::OpzioniDemo opzioni;
    opzioni.annoScolastico = anno;
    const auto demo =
        voved::preparaAmbienteDemo(dir.filePath(QStringLiteral("BrondalReport.ini")), dir.path(), opzioni);
    for (const char* area : {"ALU", "PER", "CNT", "RET", "MAG", "LTS"}) {
      const QString file =
          QDir(demo.cartellaVoved).filePath(QString::fromLatin1(area) + QStringLiteral(".INI"));
      const auto leggi = [&file](const char* chiave) {
        return platform::ini::readString(file, QStringLiteral("Application"), QString::fromLatin1(chiave));
      };
      EXPECT_EQ(leggi("AppSelSc"), voved::Scuola_Demo_Selezionata) << area;
      EXPECT_EQ(leggi("AppSelAnno"), QString::number(anno)) << area;
      EXPECT_EQ(leggi("AppSelAnnoScol"), QStringLiteral("%1/%2").arg(anno).arg(anno + 1)) << area;
    }
    Connessione c;
    c.open({Backend::Sqlite, demo.fileDatabase, {}, {}, {}});
    for (const int precedente : {anno, anno - 1, anno - 2})
      EXPECT_GT(c.query(QStringLiteral(
                            "SELECT * FROM tb_alu_classi WHERE fs_classi_sc_id = ? AND fs_classi_as = ?"),
                        {voved::Scuola_Demo_Selezionata, QString::number(precedente)})
                    .recordCount(),
                0)
          << precedente;
    EXPECT_EQ(
        c.query(QStringLiteral("SELECT * FROM tb_alu_classi WHERE fs_classi_as > ?"), {QString::number(anno)})
            .recordCount(),
        0);
    EXPECT_EQ(voved::versioneDatabaseDemo(c), voved::Versione_Generatore_Demo);
  }
}

// A demo database of an older generator (no version, or a lower one) is built again with its work
// areas; one of the current generator, and any database the person chose, is left as it is.
TEST(AmbienteDemo, UnDatabaseDiUnGeneratorePrecedenteVieneRifatto) {
  enum class Versione { Nessuna, Precedente, Corrente };
  for (const Versione versione : {Versione::Nessuna, Versione::Precedente, Versione::Corrente}) {
    SCOPED_TRACE(int(versione));
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("BrondalReport.ini"));
    const auto demo = voved::preparaAmbienteDemo(ini, dir.path());
    const QString alu = QDir(demo.cartellaVoved).filePath(QStringLiteral("ALU.INI"));
    platform::ini::writeString(alu, QStringLiteral("Application"), QStringLiteral("AppSelSc"),
                               QStringLiteral("0001"));
    {
      Connessione c;
      c.open({Backend::Sqlite, demo.fileDatabase, {}, {}, {}});
      c.execute(QStringLiteral("DELETE FROM tb_cnl_dip"));
      if (versione == Versione::Nessuna) c.execute(QStringLiteral("DROP TABLE tb_brondal_demo"));
      if (versione == Versione::Precedente)
        c.execute(QStringLiteral("UPDATE tb_brondal_demo SET fi_demo_versione = ?"),
                  {voved::Versione_Generatore_Demo - 1});
      c.close();
    }
    const auto ancora = voved::preparaAmbienteDemo(ini, dir.path());
    const bool rifatto = versione != Versione::Corrente;
    EXPECT_EQ(ancora.creato, rifatto);
    EXPECT_FALSE(QFile::exists(demo.fileDatabase + QStringLiteral(".nuovo")));
    Connessione c;
    c.open({Backend::Sqlite, demo.fileDatabase, {}, {}, {}});
    EXPECT_EQ(c.query(QStringLiteral("SELECT * FROM tb_cnl_dip")).recordCount() > 0, rifatto);
    if (rifatto) {
      EXPECT_EQ(voved::versioneDatabaseDemo(c), voved::Versione_Generatore_Demo);
    }
    EXPECT_EQ(platform::ini::readString(alu, QStringLiteral("Application"), QStringLiteral("AppSelSc")),
              rifatto ? voved::Scuola_Demo_Selezionata : QStringLiteral("0001"));
  }
}

TEST(AmbienteDemo, UnDatabaseSceltoDallaPersonaNonVieneMaiRifatto) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("BrondalReport.ini"));
  // An SQLite database of the school's own, without any generator version.
  const QString proprio = dir.filePath(QStringLiteral("scuola.db"));
  {
    Connessione c;
    c.open({Backend::Sqlite, proprio, {}, {}, {}});
    c.execute(QStringLiteral("CREATE TABLE tb_propria (x integer)"));
    c.close();
  }
  platform::ini::writeString(ini, QStringLiteral("AMBIENTE"), QStringLiteral("Tipo_Data_Base"),
                             QStringLiteral("SQLITE"));
  platform::ini::writeString(ini, QStringLiteral("AMBIENTE"), QStringLiteral("File_Data_Base"), proprio);
  const auto demo = voved::preparaAmbienteDemo(ini, dir.path());
  EXPECT_FALSE(demo.creato);
  EXPECT_FALSE(QFile::exists(demo.fileDatabase));
  Connessione c;
  c.open({Backend::Sqlite, proprio, {}, {}, {}});
  EXPECT_EQ(voved::versioneDatabaseDemo(c), 0);
  EXPECT_EQ(c.query(QStringLiteral("SELECT * FROM tb_propria")).recordCount(), 0);
  EXPECT_EQ(platform::ini::readString(ini, QStringLiteral("AMBIENTE"), QStringLiteral("File_Data_Base")),
            proprio);
}

}  // namespace

namespace {

// The staff of the documents only add rows: everything else is as the demo has it without them.
TEST(Demo, IlPersonaleDeiDocumentiAggiungeSoloLeSueRighe) {
  Connessione base, con;
  base.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  con.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  const auto r = voved::creaDatabaseDemo(base);
  voved::OpzioniDemo opzioni;
  opzioni.personaleDocumenti = true;
  const auto rd = voved::creaDatabaseDemo(con, opzioni);
  ASSERT_GT(rd.dipendenti, r.dipendenti);
  const QString nuovi = QStringLiteral(" IN (SELECT fs_dip_id FROM tb_cnl_dip WHERE fs_dip_id > '%1')")
                            .arg(r.dipendenti, 4, 10, QLatin1Char('0'));

  // Between them, every case a staff document meets.
  QStringList stati, sessi, tipi;
  bool graffa = false, lungo = false, sospeso = false, ibanMonco = false;
  for (auto rs = con.query(QStringLiteral("SELECT * FROM tb_cnl_dip WHERE fs_dip_id") + nuovi); !rs.eof();
       rs.moveNext()) {
    stati << (rs.isNull(QStringLiteral("fs_dip_st_civ")) ? QStringLiteral("Null")
                                                         : rs.text(QStringLiteral("fs_dip_st_civ")));
    sessi << rs.text(QStringLiteral("fs_dip_sex"));
    tipi << rs.text(QStringLiteral("fs_dip_doc_ata")) + rs.text(QStringLiteral("fs_dip_estr_amm"));
    graffa |= rs.text(QStringLiteral("fs_dip_cogn")).contains(QLatin1Char('{'));
    lungo |= rs.text(QStringLiteral("fs_dip_cogn")).size() > 10;
    sospeso |= rs.text(QStringLiteral("fs_dip_sosp")) == QLatin1String("1");
    ibanMonco |= rs.isNull(QStringLiteral("fs_dip_ib_c1")) && !rs.isNull(QStringLiteral("fs_dip_ib_c2"));
  }
  for (const char* s : {"0", "1", "2", "3", "4", "Null"}) EXPECT_TRUE(stati.contains(QLatin1String(s))) << s;
  EXPECT_TRUE(sessi.contains(QStringLiteral("M")) && sessi.contains(QStringLiteral("F")));
  for (const char* t : {"DN", "AN", "DS"}) EXPECT_TRUE(tipi.contains(QLatin1String(t))) << t;
  EXPECT_TRUE(graffa && lungo && sospeso && ibanMonco);
  EXPECT_GT(con.query(QStringLiteral(
                          "SELECT * FROM tb_per_scol WHERE fn_scol_iis_l IS NULL AND fn_scol_stip_l IS NOT "
                          "NULL AND fs_scol_dip_id") +
                      nuovi)
                .recordCount(),
            0);
  // Two services of the school year at two schools.
  EXPECT_GT(
      con.query(QStringLiteral("SELECT fs_scol_dip_id FROM tb_per_scol WHERE fs_scol_anno1 = '2024' AND "
                               "fs_scol_dip_id") +
                nuovi + QStringLiteral(" GROUP BY fs_scol_dip_id HAVING COUNT(DISTINCT fs_scol_sc_serv) > 1"))
          .recordCount(),
      0);

  for (const char* sql :
       {"DELETE FROM tb_per_scol WHERE fs_scol_dip_id", "DELETE FROM tb_per_assdip WHERE fs_assdip_dip_id",
        "DELETE FROM tb_cnl_dip WHERE fs_dip_id"})
    con.execute(QString::fromLatin1(sql) + nuovi);
  EXPECT_EQ(impronta(con), impronta(base));
}

}  // namespace

namespace {

int righe(Connessione& con, const QString& sql) {
  return int(con.query(sql).recordCount());
}

// What the monthly returns need of the demo beyond the payroll is there, and it only adds rows.
TEST(Demo, LeDenunceMensiliAggiungonoSoloLeLoroRighe) {
  Connessione base, con;
  base.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  con.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaDatabaseDemo(base);
  voved::OpzioniDemo opzioni;
  opzioni.denunceMensili = true;
  voved::creaDatabaseDemo(con, opzioni);

  // The institute and its head, the INPS sender and the INPS withholding of the parameters.
  auto istituto = con.query(QStringLiteral("SELECT * FROM tb_usr_user WHERE fs_user_id = '0001'"));
  ASSERT_FALSE(istituto.eof());
  EXPECT_EQ(istituto.text(QStringLiteral("fs_user_cod_fis")).size(), 11);
  EXPECT_EQ(istituto.text(QStringLiteral("fs_user_ordine")), QStringLiteral("IC"));
  EXPECT_FALSE(istituto.text(QStringLiteral("fs_user_cap")).isEmpty());
  EXPECT_FALSE(istituto.text(QStringLiteral("fs_user_tel")).isEmpty());
  EXPECT_GT(righe(con, QStringLiteral("SELECT * FROM tb_usr_user WHERE fs_user_id <> '0001' AND "
                                      "fs_user_cod_mecd IS NULL")),
            0);
  for (const char* id : {"0001", "0002"}) {
    auto d = con.query(QStringLiteral("SELECT fs_dip_cod_fisc FROM tb_cnl_dip WHERE fs_dip_id = '%1'")
                           .arg(QLatin1String(id)));
    ASSERT_FALSE(d.eof()) << id;
    EXPECT_EQ(d.text(QStringLiteral("fs_dip_cod_fisc")).size(), 16) << id;
  }
  EXPECT_EQ(righe(con, QStringLiteral("SELECT * FROM tb_sti_des_rit WHERE fs_des_rit_id = '0002' AND "
                                      "fs_des_rit_des LIKE '%INPS%'")),
            1);

  // The past periods' structures and the liquidations of the 770 codes.
  QStringList strutture;
  for (int n = 9001; n <= 9008; ++n) strutture << QString::number(n);
  for (int n = 9301; n <= 9307; ++n) strutture << QString::number(n);
  for (const QString& s : strutture)
    EXPECT_EQ(righe(con, QStringLiteral("SELECT * FROM tb_sti_stru_liq WHERE fs_strl_id = '%1'").arg(s)), 1) << s.toStdString();
  for (const char* l : {"0001", "0005", "0009", "0010", "0011"})
    EXPECT_EQ(righe(con, QStringLiteral("SELECT * FROM tb_sti_liq WHERE fs_liq_id = '%1'").arg(QLatin1String(l))), 1)
        << l;

  // Two Espero funds with a quota in each of two periods that meet without a gap, and members.
  EXPECT_EQ(righe(con, QStringLiteral("SELECT * FROM tb_per_fondo")), 2);
  for (int fondo : {1, 2}) {
    auto q = con.query(QStringLiteral("SELECT * FROM tb_per_quo_fdl WHERE fi_fondo_id = %1 ORDER BY "
                                      "fd_data_ini_val")
                           .arg(fondo));
    ASSERT_EQ(q.recordCount(), 2) << fondo;
    const QDate fine = q.value(QStringLiteral("fd_data_fin_val")).toDate();
    q.moveNext();
    EXPECT_EQ(q.value(QStringLiteral("fd_data_ini_val")).toDate(), fine.addDays(1)) << fondo;
  }
  EXPECT_GT(righe(con, QStringLiteral("SELECT * FROM tb_per_isc_fon f JOIN tb_cnl_dip d ON d.fs_dip_id = "
                                      "f.fs_scol_dip_id JOIN tb_per_fondo o ON o.fi_fondo_id = f.fi_fondo_id")),
            0);

  // Municipalities with and without their cadastral code.
  EXPECT_GT(righe(con, QStringLiteral("SELECT * FROM tb_usr_comuni WHERE fs_comuni_codcat IS NULL")), 0);
  EXPECT_GT(righe(con, QStringLiteral("SELECT * FROM tb_usr_comuni WHERE fs_comuni_codcat IS NOT NULL")), 0);

  // The employee stored with a zero-padded code, whose pay summaries and INPS withholdings carry the
  // short one; nobody is stored under the short code.
  auto d = con.query(QStringLiteral("SELECT * FROM tb_cnl_dip WHERE fs_dip_id = '009999'"));
  ASSERT_FALSE(d.eof());
  EXPECT_EQ(d.text(QStringLiteral("fs_dip_cod_fisc")).size(), 16);
  EXPECT_EQ(righe(con, QStringLiteral("SELECT * FROM tb_cnl_dip WHERE fs_dip_id = '9999'")), 0);
  EXPECT_EQ(righe(con, QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_dip_id = '9999'")), 24);
  EXPECT_EQ(righe(con, QStringLiteral("SELECT * FROM tb_sti_rst_irit WHERE fs_rtir_dip_id = '9999' AND "
                                      "fs_rtir_rit_id = '0002'")),
            24);

  for (const char* sql :
       {"DELETE FROM tb_sti_stru_liq WHERE fs_strl_id LIKE '9%'",
        "DELETE FROM tb_sti_liq WHERE fs_liq_id IN ('0005', '0009', '0010', '0011')",
        "DELETE FROM tb_usr_comuni WHERE fs_comuni_codcat IS NULL", "DELETE FROM tb_per_fondo",
        "DELETE FROM tb_per_quo_fdl", "DELETE FROM tb_per_isc_fon", "DELETE FROM tb_cnl_dip WHERE fs_dip_id = '009999'",
        "DELETE FROM tb_sti_rst_mas WHERE fs_rst_dip_id = '9999'",
        "DELETE FROM tb_sti_rst_irit WHERE fs_rtir_dip_id = '9999'",
        // The rows behind the returns' amounts.
        "DELETE FROM tb_sti_voci_retr WHERE fs_vret_id IN ('0016', '0040')", "DELETE FROM tb_sti_par_ist",
        "UPDATE tb_usr_scuole SET fs_scuole_ordine = NULL", "DELETE FROM tb_sti_oreserv", "DELETE FROM tb_sti_iis",
        "DELETE FROM tb_sti_stip", "DELETE FROM tb_usr_holiday WHERE fs_hday_id > '0011'",
        "DELETE FROM tb_sti_rst_mas WHERE fs_rst_strl_id = '3'", "DELETE FROM tb_sti_rst_per WHERE fs_rtpe_strl_id = '3'",
        "DELETE FROM tb_sti_rsp_voci WHERE fs_rpvo_strl_id = '3' OR fs_rpvo_voce_id IN ('0015', '0016', '0035', "
        "'0038', '0040')",
        "DELETE FROM tb_sti_rst_irit WHERE fs_rtir_strl_id = '3' OR fs_rtir_rit_id IN ('0006', '0016', '0017', "
        "'0019', '0020', '0022', '0023', '0024', '0025')",
        "DELETE FROM tb_sti_vara_rdip", "DELETE FROM tb_sti_vara_rdat", "DELETE FROM tb_sti_rsp_irit",
        "DELETE FROM tb_sti_note", "DELETE FROM tb_sti_ivr", "DELETE FROM tb_sti_rit_perc", "DELETE FROM tb_sti_rsp_note",
        "DELETE FROM tb_sti_st_mod",
        "DELETE FROM tb_cnl_dip WHERE fs_dip_id BETWEEN '009901' AND '009908'",
        "DELETE FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk BETWEEN '009901' AND '009908'",
        "DELETE FROM tb_per_assdip WHERE fs_assdip_dip_id BETWEEN '009901' AND '009908'",
        "DELETE FROM tb_sti_rst_irit WHERE fs_rtir_dip_id BETWEEN '009901' AND '009908'",
        "DELETE FROM tb_per_scol WHERE fs_scol_dip_id BETWEEN '009901' AND '009908'"})
    con.execute(QString::fromLatin1(sql));
  EXPECT_EQ(impronta(con), impronta(base));
}

// The demo set-up writes the monthly returns' parameters of the year before the one the window opens
// on, the school year's first calendar year, which the work area selects: in the spring too, when
// the month before the set-up's day is already in the school year's second calendar year.
TEST(AmbienteDemo, IParametriDelleDenunceSonoDellAnnoPrimaDiQuelloDellaFinestra) {
  const struct {
    QDate oggi;
    int anno;
  } casi[] = {{QDate(), 2023},
              {QDate(2025, 1, 15), 2023},
              {QDate(2025, 2, 1), 2023},
              {QDate(2025, 6, 30), 2023},
              {QDate(2025, 8, 31), 2023},
              {QDate(2025, 9, 10), 2024},
              {QDate(2026, 12, 18), 2025},
              {QDate(2027, 1, 5), 2025},
              {QDate(2027, 3, 15), 2025}};
  for (const auto& k : casi) {
    voved::OpzioniDemo opzioni;
    opzioni.annoScolastico = voved::annoScolasticoDi(k.oggi.isValid() ? k.oggi : QDate(2025, 1, 15));
    opzioni.giornoCreazione = k.oggi;
    EXPECT_EQ(voved::annoParametriInviiDemo(opzioni), k.anno) << k.oggi.toString(Qt::ISODate).toStdString();
  }

  // In the spring the set-up writes the parameters of the year before the school year's first, which
  // the work area selects and the window opens on.
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("BrondalReport.ini"));
  voved::OpzioniDemo opzioni;
  opzioni.giornoCreazione = QDate(2025, 4, 10);
  opzioni.annoScolastico = voved::annoScolasticoDi(opzioni.giornoCreazione);
  voved::preparaAmbienteDemo(ini, dir.path(), opzioni);
  for (const char* sezione : {"PARAMETRI PROCEDURA DM10/M GLA %1", "PARAMETRI PROCEDURA MODELLO 770 %1"}) {
    const QString chiave = QString::fromLatin1(sezione).contains(QStringLiteral("770"))
                               ? QStringLiteral("Codici_770")
                               : QStringLiteral("Parametri_");
    EXPECT_FALSE(platform::ini::readString(ini, QString::fromLatin1(sezione).arg(2023), chiave).isEmpty())
        << sezione;
    EXPECT_TRUE(platform::ini::readString(ini, QString::fromLatin1(sezione).arg(2024), chiave).isEmpty())
        << sezione;
  }
}

// The budget of the documents only adds rows (and the forecast of the institute's chart): every row
// of the budget tables the demo has without it is still there, the same.
TEST(Demo, IlBilancioDeiDocumentiAggiungeSoloLeSueRighe) {
  platform::db::Connessione base, con;
  base.open({platform::db::Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  con.open({platform::db::Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaDatabaseDemo(base);
  voved::OpzioniDemo opzioni;
  opzioni.cifreBilancio = true;
  opzioni.personaleDocumenti = true;
  opzioni.denunceMensili = true;
  voved::creaDatabaseDemo(con, opzioni);
  const auto righe = [](platform::db::Connessione& c, const QString& tabella, const QStringList& tolte) {
    QStringList r;
    for (auto rs = c.query(QStringLiteral("SELECT * FROM ") + tabella); !rs.eof(); rs.moveNext()) {
      QStringList v;
      for (int i = 0; i < rs.fieldCount(); ++i)
        if (!tolte.contains(rs.fieldName(i))) v << rs.text(rs.fieldName(i));
      r << v.join(QLatin1Char('|'));
    }
    return r;
  };
  for (const char* t : {"tb_cnt_pcon", "tb_cnt_prgatt", "tb_cnt_var", "tb_cnt_varp", "tb_cnt_vars", "tb_cnt_acc",
                        "tb_cnt_varac", "tb_cnt_imp", "tb_cnt_ipc", "tb_cnt_varimp", "tb_cnt_ris", "tb_cnt_ord_pag",
                        "tb_cnt_pcp"}) {
    const QString tabella = QString::fromLatin1(t);
    const QStringList prima = righe(base, tabella, {QStringLiteral("fdc_pcon_prev")});
    const QStringList dopo = righe(con, tabella, {QStringLiteral("fdc_pcon_prev")});
    EXPECT_GT(dopo.size(), prima.size()) << t;
    for (const QString& r : prima) EXPECT_TRUE(dopo.contains(r)) << t << ": " << r.toStdString();
  }
  for (const char* t : {"tb_cnt_schfin", "tb_cnt_prog", "tb_cnt_spe", "tb_cnt_sitamm", "tb_cnt_cpatri"}) {
    EXPECT_TRUE(righe(base, QString::fromLatin1(t), {}).isEmpty()) << t;
    EXPECT_FALSE(righe(con, QString::fromLatin1(t), {}).isEmpty()) << t;
  }
}

}  // namespace

namespace {

// The IBAN of a payment order as the budget documents write it, checked by its mod-97 rule.
bool ibanValido(const QString& iban) {
  const QString riordinato = iban.mid(4) + iban.left(4);
  int resto = 0;
  for (const QChar ch : riordinato) {
    const QString cifre = ch.isDigit() ? QString(ch) : QString::number(ch.toUpper().unicode() - u'A' + 10);
    for (const QChar d : cifre) resto = (resto * 10 + d.digitValue()) % 97;
  }
  return resto == 1;
}

// What the payment orders of `scuola` numbered after `ultimo` in the demo's year are: how many,
// how many without their account number, without account rows, dated `giorno`; each IBAN with its
// account number is checked (27 characters, mod-97 rule).
struct MandatiNuovi {
  int nuovi = 0, senzaConto = 0, oggi = 0, senzaRighe = 0;
};
MandatiNuovi mandatiNuovi(Connessione& con, const QString& scuola, int ultimo, const QDate& giorno) {
  MandatiNuovi m;
  auto rs =
      con.query(QStringLiteral("SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_sc = ? AND fs_pag_anno = '2024' "
                               "AND fi_pag_num > ? ORDER BY fi_pag_num"),
                {scuola, ultimo});
  for (; !rs.eof(); rs.moveNext()) {
    ++m.nuovi;
    if (rs.value(QStringLiteral("fd_pag_Data")).toDate() == giorno) ++m.oggi;
    if (con.query(QStringLiteral("SELECT * FROM tb_cnt_pcp WHERE fs_pcp_sc = ? AND fs_pcp_anno = '2024' AND "
                                 "fi_pcp_num = ?"),
                  {scuola, rs.value(QStringLiteral("fi_pag_num"))})
            .eof())
      ++m.senzaRighe;
    if (rs.isNull(QStringLiteral("fs_pag_nccb"))) {
      ++m.senzaConto;
      continue;
    }
    const QString iban = rs.text(QStringLiteral("fs_pag_paese")) + rs.text(QStringLiteral("fs_pag_cin1")) +
                         rs.text(QStringLiteral("fs_pag_cin2")) + rs.text(QStringLiteral("fs_pag_abi")) +
                         rs.text(QStringLiteral("fs_pag_cab")) + rs.text(QStringLiteral("fs_pag_nccb"));
    EXPECT_EQ(iban.size(), 27) << iban.toStdString();
    EXPECT_TRUE(ibanValido(iban)) << iban.toStdString();
  }
  return m;
}

// The budget documents' rows come only with their option: signatories for the institute and the
// seat, and the seat's payment orders with valid bank coordinates, one without its account number,
// one without account rows, three of the day the demo is made.
TEST(Demo, IDocumentiDelBilancioHannoFirmatariEMandatiConIbanValidi) {
  Connessione base, con;
  base.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  con.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaDatabaseDemo(base);
  voved::OpzioniDemo opzioni;
  opzioni.documentiBilancio = true;
  opzioni.giornoCreazione = QDate(2025, 1, 15);
  voved::creaDatabaseDemo(con, opzioni);
  EXPECT_EQ(base.query(QStringLiteral("SELECT * FROM tb_cnt_firme")).recordCount(), 0);
  EXPECT_EQ(con.query(QStringLiteral("SELECT * FROM tb_cnt_firme WHERE fs_firme_sc = '0005'")).recordCount(),
            3);
  const int prima = base.query(QStringLiteral("SELECT * FROM tb_cnt_ord_pag")).recordCount();
  const int ultimo =
      base.query(QStringLiteral("SELECT MAX(fi_pag_num) AS n FROM tb_cnt_ord_pag WHERE fs_pag_sc = "
                                "'0005' AND fs_pag_anno = '2024'"))
          .value(QStringLiteral("n"))
          .toInt();
  const auto [nuovi, senzaConto, oggi, senzaRighe] =
      mandatiNuovi(con, QStringLiteral("0005"), ultimo, QDate(2025, 1, 15));
  EXPECT_EQ(nuovi, 12);
  EXPECT_EQ(oggi, 3);
  EXPECT_EQ(senzaRighe, 1);
  EXPECT_EQ(senzaConto, 1);
  EXPECT_EQ(con.query(QStringLiteral("SELECT * FROM tb_cnt_ord_pag")).recordCount(), prima + 12);
}

// The institute's own rows of the budget documents come only with their option: a dozen payment
// orders of the institute with valid bank coordinates (one without its account number, one without
// account rows, three of the day the demo is made), the staff of every category and the pupils of
// every school order with their time frames; the seat's orders stay as they are.
TEST(Demo, IDocumentiDelBilancioDellIstitutoHannoMandatiPersonaleEAlunni) {
  Connessione base, con;
  base.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  con.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::OpzioniDemo semplici;
  semplici.documentiBilancio = true;
  semplici.giornoCreazione = QDate(2025, 1, 15);
  voved::creaDatabaseDemo(base, semplici);
  voved::OpzioniDemo opzioni = semplici;
  opzioni.documentiBilancioIstituto = true;
  voved::creaDatabaseDemo(con, opzioni);
  const auto conta = [](Connessione& c, const QString& sql) { return c.query(sql).recordCount(); };

  const int ultimo =
      base.query(
              QStringLiteral("SELECT MAX(fi_pag_num) AS n FROM tb_cnt_ord_pag WHERE fs_pag_sc = '0001' AND "
                             "fs_pag_anno = '2024'"))
          .value(QStringLiteral("n"))
          .toInt();
  const auto [nuovi, senzaConto, oggi, senzaRighe] =
      mandatiNuovi(con, QStringLiteral("0001"), ultimo, QDate(2025, 1, 15));
  EXPECT_EQ(nuovi, 12);
  EXPECT_EQ(oggi, 3);
  EXPECT_EQ(senzaRighe, 1);
  EXPECT_EQ(senzaConto, 1);
  // The seat's orders are those of the budget documents alone.
  const QString seat = QStringLiteral("SELECT * FROM tb_cnt_ord_pag WHERE fs_pag_sc = '0005'");
  EXPECT_EQ(conta(con, seat), conta(base, seat));

  // Staff and pupils: none without the option; every employee and pupil has a personal record.
  for (const char* sql :
       {"SELECT * FROM tb_per_scol WHERE fs_scol_dip_id LIKE '0097%'", "SELECT * FROM tb_alu_tf",
        "SELECT * FROM tb_alu_sit WHERE fs_sit_alu_id LIKE '19%'"}) {
    EXPECT_EQ(conta(base, QString::fromLatin1(sql)), 0) << sql;
    EXPECT_GT(conta(con, QString::fromLatin1(sql)), 0) << sql;
  }
  EXPECT_EQ(conta(con, QStringLiteral("SELECT * FROM tb_per_scol s WHERE s.fs_scol_dip_id LIKE '0097%' AND "
                                      "NOT EXISTS (SELECT 1 FROM tb_cnl_dip d "
                                      "WHERE d.fs_dip_id = s.fs_scol_dip_id)")),
            0);
  EXPECT_EQ(conta(con, QStringLiteral("SELECT * FROM tb_alu_sit s WHERE s.fs_sit_alu_id LIKE '19%' AND NOT "
                                      "EXISTS (SELECT 1 FROM tb_alu_alunni a "
                                      "WHERE a.fs_alu_id = s.fs_sit_alu_id)")),
            0);
  // One pupil has two curricula in the year.
  EXPECT_EQ(
      conta(con, QStringLiteral("SELECT fs_sit_alu_id FROM tb_alu_sit WHERE fs_sit_alu_id LIKE '19%' AND "
                                "fs_sit_as = '2024' GROUP BY fs_sit_alu_id HAVING COUNT(*) > 1")),
      1);
}

}  // namespace

namespace {

// The cases of the students' school documents: each on the first class of the secondary school,
// the third-area table filled, the multipliers; without the option none of it is there.
TEST(Demo, IDocumentiDegliAlunniHannoITuttiCasi) {
  Connessione base, con;
  base.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  con.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaDatabaseDemo(base);
  voved::OpzioniDemo opzioni;
  opzioni.documentiAlunni = true;
  voved::creaDatabaseDemo(con, opzioni);
  const auto uno = [&con](const QString& sql) {
    auto rs = con.query(sql);
    return rs.eof() ? QString() : rs.value(0).toString();
  };
  const QString primaA = QStringLiteral(
      "SELECT fs_sit_alu_id FROM tb_alu_sit WHERE fs_sit_sc_id = '0005' AND fs_sit_as = '2024' AND "
      "fi_sit_cso_anno = 1 AND fs_sit_sez = 'A'");

  EXPECT_EQ(uno(QStringLiteral("SELECT fi_parm_ft_molt FROM tb_alu_parm WHERE fs_parm_sc_id = '0005'")),
            QStringLiteral("33"));
  EXPECT_EQ(uno(QStringLiteral("SELECT fi_parm_ft_molt FROM tb_alu_parm WHERE fs_parm_sc_id = '0002'")),
            QStringLiteral("0"));
  EXPECT_GT(uno(QStringLiteral("SELECT COUNT(*) FROM tb_alu_vd3_brondal WHERE fs_vd3_sc_id = '0005' AND "
                               "fs_vd3_as = '2024'")).toInt(),
            10);
  // A long surname with a brace in the name, in the class.
  EXPECT_EQ(uno(QStringLiteral("SELECT fs_alu_nome FROM tb_alu_alunni WHERE fs_alu_cogn = 'DELLA GHERARDESCA' "
                               "AND fs_alu_id IN (") + primaA + QLatin1Char(')')),
            QStringLiteral("MARIA {MIA}"));
  EXPECT_EQ(uno(QStringLiteral("SELECT fs_sit_cr_fmt FROM tb_alu_sit WHERE fs_sit_cr_fmt IS NOT NULL AND "
                               "fs_sit_alu_id IN (") + primaA + QLatin1Char(')')).size(),
            30);
  // Eleven situations at the school for one student of the class.
  EXPECT_EQ(uno(QStringLiteral("SELECT MAX(n) FROM (SELECT COUNT(*) AS n FROM tb_alu_sit WHERE fs_sit_sc_id = "
                               "'0005' AND fs_sit_alu_id IN (") + primaA + QStringLiteral(") GROUP BY fs_sit_alu_id)")),
            QStringLiteral("11"));
  // A plan of 21 subjects, each marked in both terms for its student.
  EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM tb_alu_pmat WHERE fs_pmat_id = 'PD21'")), QStringLiteral("21"));
  EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM tb_alu_vad v JOIN tb_alu_sit s ON s.fs_sit_alu_id = "
                               "v.fs_vad_alu_id AND s.fs_sit_as = v.fs_vad_as WHERE s.fs_sit_pstd_id = 'PD21' "
                               "AND v.fs_vad_vt_1_id IS NOT NULL AND v.fi_vad_ass_h IS NOT NULL")),
            QStringLiteral("42"));
  // One of the first classes transferred this year.
  EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM tb_alu_sit WHERE fs_sit_sc_id = '0005' AND fs_sit_as = '2024' "
                               "AND fi_sit_cso_anno = 1 AND fs_sit_flg_act = '0' AND fs_sit_flg_trasf = '1' AND "
                               "fs_sit_sc_trasf = 'PGMM80401B'")),
            QStringLiteral("1"));

  EXPECT_FALSE(platform::db::tabellaPresente(base, QStringLiteral("tb_alu_vd3_brondal")));
  EXPECT_EQ(base.query(QStringLiteral("SELECT COUNT(*) FROM tb_alu_pmat WHERE fs_pmat_id = 'PD21'")).value(0).toString(),
            QStringLiteral("0"));
}

}  // namespace

namespace {

int conta(Connessione& con, const QString& sql) {
  return con.query(sql).value(0).toInt();
}

// The pay summaries of 2004, 2005 and 2007: every month of each year, salary items of every slot
// of the built-in arrears parameters, the periods they are worked out on, the levels of the
// parameters, the tax fields the 2007 correction reads; and nothing else.
TEST(Demo, IRiepiloghiStoriciAggiungonoSoloLeLoroRighe) {
  Connessione base, con;
  base.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  con.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaDatabaseDemo(base);
  voved::OpzioniDemo opzioni;
  opzioni.stipendiStorici = true;
  voved::creaDatabaseDemo(con, opzioni);

  EXPECT_EQ(conta(base, QStringLiteral("SELECT COUNT(*) FROM tb_sti_rst_mas WHERE fs_rst_anno < '2020'")), 0);
  for (const char* anno : {"2004", "2005", "2007"}) {
    const QString a = QString::fromLatin1(anno);
    EXPECT_EQ(
        conta(con, QStringLiteral(
                       "SELECT COUNT(DISTINCT fs_rst_mese) FROM tb_sti_rst_mas WHERE fs_rst_anno = '%1'")
                       .arg(a)),
        12)
        << anno;
    // Every summary has its periods and its basic pay.
    EXPECT_EQ(conta(con, QStringLiteral(
                             "SELECT COUNT(*) FROM tb_sti_rst_mas r WHERE fs_rst_anno = '%1' AND NOT EXISTS "
                             "(SELECT 1 FROM tb_sti_rst_per p WHERE p.fs_rtpe_dip_id = r.fs_rst_dip_id AND "
                             "p.fs_rtpe_anno = r.fs_rst_anno AND p.fs_rtpe_mese = r.fs_rst_mese AND "
                             "p.fs_rtpe_strl_id = r.fs_rst_strl_id)")
                             .arg(a)),
              0)
        << anno;
  }
  for (const char* voce : {"0001", "0035", "0015", "0005", "0037", "0006", "0038"})
    EXPECT_GT(conta(con, QStringLiteral(
                             "SELECT COUNT(*) FROM tb_sti_rsp_voci WHERE fs_rpvo_anno IN ('2004', '2005') "
                             "AND fs_rpvo_voce_id = '%1'")
                             .arg(QLatin1String(voce))),
              0)
        << voce;
  for (const char* livello : {"K1", "KC", "K2", "KD", "KB", "K4", "K5", "K6", "K7"})
    EXPECT_GT(conta(con, QStringLiteral("SELECT COUNT(*) FROM tb_sti_rst_mas WHERE fs_rst_anno = '2005' AND "
                                        "fs_rst_qual_id = '%1'")
                             .arg(QLatin1String(livello))),
              0)
        << livello;
  for (const char* periodo : {"fs_rtpe_cat = 'N'", "fs_rtpe_ass_id = 'A050'", "fs_rtpe_ass_id = '9999'",
                              "fdc_rtpe_ore > fdc_rtpe_su_ore"})
    EXPECT_GT(
        conta(con, QStringLiteral("SELECT COUNT(*) FROM tb_sti_rst_per WHERE fs_rtpe_anno = '2005' AND ") +
                       QLatin1String(periodo)),
        0)
        << periodo;
  EXPECT_EQ(conta(con, QStringLiteral("SELECT COUNT(*) FROM tb_sti_rst_mas WHERE fs_rst_anno = '2007' AND "
                                      "(fdc_rst_il_ir_s IS NULL OR fdc_rst_n_irp_s IS NULL)")),
            0);
  EXPECT_GT(conta(con, QStringLiteral("SELECT COUNT(*) FROM tb_sti_rst_mas WHERE fs_rst_anno = '2007' AND "
                                      "fdc_rst_d_ir_s > 0")),
            0);

  for (const char* tabella : {"tb_sti_rst_mas WHERE fs_rst_anno", "tb_sti_rst_per WHERE fs_rtpe_anno",
                              "tb_sti_rsp_voci WHERE fs_rpvo_anno", "tb_sti_rst_irit WHERE fs_rtir_anno",
                              "tb_sti_rsp_mas WHERE fs_rsp_anno"})
    con.execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabella) +
                QStringLiteral(" IN ('2004', '2005', '2007')"));
  EXPECT_EQ(impronta(con), impronta(base));
}

// The terminal files' cases, in a demo made as the program makes it (every option on): they are
// there, the attendance readers' badges are left as they were, and without the option none of it.
TEST(Demo, ICasiDeiTerminaliSonoNelDemoDelProgramma) {
  Connessione base, con;
  base.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  con.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::OpzioniDemo opzioni;
  opzioni.personaleDocumenti = opzioni.denunceMensili = opzioni.timbrature = true;
  opzioni.documentiBilancio = opzioni.cifreBilancio = opzioni.documentiAlunni = opzioni.stipendiStorici = true;
  opzioni.giornoCreazione = QDate(2025, 1, 15);
  voved::creaDatabaseDemo(base, opzioni);
  opzioni.rubricheTerminali = true;
  voved::creaDatabaseDemo(con, opzioni);

  for (const char* caso :
       {"SELECT COUNT(*) FROM tb_cnl_dip WHERE fs_dip_sosp = '0' AND fs_dip_cod_st IS NULL",
        "SELECT COUNT(*) FROM tb_cnl_dip WHERE fs_dip_cod_st = 'A12B'",
        "SELECT COUNT(*) FROM tb_cnl_dip WHERE fs_dip_sosp IS NULL",
        "SELECT COUNT(*) FROM tb_cnl_dip WHERE fs_dip_sosp = '0' AND fs_dip_rec_tel LIKE '% % % %'",
        "SELECT COUNT(*) FROM tb_cnl_dip WHERE fs_dip_sosp = '0' AND fs_dip_res_tel = ''",
        "SELECT COUNT(*) FROM tb_mag_fornit WHERE fs_fornit_tel IS NOT NULL AND fs_fornit_fax IS NOT NULL",
        "SELECT COUNT(*) FROM tb_mag_fornit WHERE fs_fornit_tel <> ' ' AND fs_fornit_fax IS NULL",
        "SELECT COUNT(*) FROM tb_mag_fornit WHERE fs_fornit_tel = ' ' AND fs_fornit_fax <> ''",
        "SELECT COUNT(*) FROM tb_mag_fornit WHERE fs_fornit_tel IS NULL AND fs_fornit_fax IS NULL",
        "SELECT COUNT(*) FROM (SELECT fs_fam_alu_id FROM tb_alu_fam WHERE fi_fam_gr_par < 3 GROUP BY "
        "fs_fam_alu_id HAVING COUNT(*) >= 4)",
        "SELECT COUNT(*) FROM (SELECT fs_fam_tut_id FROM tb_alu_fam WHERE fi_fam_gr_par < 3 GROUP BY "
        "fs_fam_tut_id HAVING COUNT(*) = 2)"}) {
    EXPECT_GT(conta(con, QString::fromLatin1(caso)), 0) << caso;
    // Suppliers without numbers and staff without badge (the monthly returns' ones) were there before.
    if (QByteArray(caso).contains("NULL AND fs_fornit_fax IS NULL") || QByteArray(caso).contains("cod_st IS NULL"))
      continue;
    EXPECT_EQ(conta(base, QString::fromLatin1(caso)), 0) << caso;
  }
  // The badges of the staff assigned to the readers stay the same.
  const QString badge = QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip WHERE length(fs_dip_cod_st) = 5");
  EXPECT_GT(conta(base, badge), 0);
  EXPECT_EQ(conta(con, badge), conta(base, badge));
}

}  // namespace

namespace {

// The accessory pay of the returns' month only adds its rows: pay summaries of the accessory-pay
// structure without INPS days, weeks or hours, liquidated under the accessory code and, for one
// employee, under the ordinary arrears code; one employee has no other pay that month.
TEST(Demo, LeCompetenzeAccessorieAggiungonoSoloLeLoroRighe) {
  Connessione base, con;
  base.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  con.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::OpzioniDemo opzioni;
  opzioni.denunceMensili = true;
  voved::creaDatabaseDemo(base, opzioni);
  opzioni.competenzeAccessorie = true;
  voved::creaDatabaseDemo(con, opzioni);

  // The demo's day is 15 January 2025: the month before is December 2024.
  const QString accessorie = QStringLiteral(
      "FROM tb_sti_rst_mas m WHERE m.fs_rst_strl_id = '4' AND m.fi_rst_g_inps = 0 AND m.fs_rst_anno = '2024' "
      "AND m.fs_rst_mese = '12'");
  auto rs = con.query(QStringLiteral("SELECT m.* ") + accessorie);
  ASSERT_EQ(rs.recordCount(), 4);
  int soloAccessoria = 0;
  for (; !rs.eof(); rs.moveNext()) {
    EXPECT_EQ(rs.value(QStringLiteral("fi_rst_s_inps")).toInt(), 0);
    EXPECT_EQ(rs.value(QStringLiteral("fdc_rst_ore_inps")).toDouble(), 0.0);
    EXPECT_GT(rs.value(QStringLiteral("fdc_rst_lordo")).toDouble(), 0.0);
    const QString dip = rs.text(QStringLiteral("fs_rst_dip_id"));
    if (con.query(QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_dip_id = ? AND fs_rst_anno = '2024' "
                                 "AND fs_rst_mese = '12'"),
                  {dip})
            .recordCount() == 1)
      ++soloAccessoria;
  }
  EXPECT_EQ(soloAccessoria, 1);
  QStringList liquidazioni;
  for (auto l = con.query(QStringLiteral(
           "SELECT p.fs_rpir_liq_id FROM tb_sti_rsp_irit p JOIN tb_sti_rst_mas m ON m.fs_rst_dip_id = "
           "p.fs_rpir_dip_id AND m.fs_rst_anno = p.fs_rpir_anno AND m.fs_rst_mese = p.fs_rpir_mese AND "
           "m.fs_rst_istl_id = p.fs_rpir_ist_liq AND m.fs_rst_strl_id = p.fs_rpir_strl_id WHERE "
           "m.fs_rst_strl_id = '4' AND m.fi_rst_g_inps = 0 AND p.fs_rpir_rit_id = '0002' ORDER BY 1"));
       !l.eof(); l.moveNext())
    liquidazioni << l.text(QStringLiteral("fs_rpir_liq_id"));
  EXPECT_EQ(liquidazioni, (QStringList{QStringLiteral("0005"), QString::fromLatin1(voved::kDemoLiquidazioneAccessoria),
                                       QString::fromLatin1(voved::kDemoLiquidazioneAccessoria),
                                       QString::fromLatin1(voved::kDemoLiquidazioneAccessoria)}));
  rs.close();

  const QString chiave = QStringLiteral(
      " AND m.fs_rst_dip_id = %1dip_id AND m.fs_rst_anno = %1anno AND m.fs_rst_mese = %1mese AND "
      "m.fs_rst_istl_id = %1ist_liq AND m.fs_rst_strl_id = %1strl_id)");
  con.execute(QStringLiteral("DELETE FROM tb_sti_rst_irit WHERE EXISTS (SELECT 1 ") + accessorie +
              chiave.arg(QStringLiteral("fs_rtir_")));
  con.execute(QStringLiteral("DELETE FROM tb_sti_rsp_irit WHERE EXISTS (SELECT 1 ") + accessorie +
              chiave.arg(QStringLiteral("fs_rpir_")));
  con.execute(QStringLiteral("DELETE FROM tb_sti_rsp_voci WHERE EXISTS (SELECT 1 ") + accessorie +
              chiave.arg(QStringLiteral("fs_rpvo_")));
  con.execute(QStringLiteral("DELETE FROM tb_sti_rst_mas WHERE fs_rst_strl_id = '4' AND fi_rst_g_inps = 0 AND "
                             "fs_rst_anno = '2024' AND fs_rst_mese = '12'"));
  con.execute(QStringLiteral("DELETE FROM tb_sti_liq WHERE fs_liq_id = ?"),
              {QString::fromLatin1(voved::kDemoLiquidazioneAccessoria)});
  EXPECT_EQ(impronta(con), impronta(base));
}

// The school of the demo has one INPS position: the parameters leave the accessory pay's empty.
TEST(AmbienteDemo, LaPosizioneInpsDelleCompetenzeAccessorieResteVuota) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("BrondalReport.ini"));
  voved::OpzioniDemo opzioni;
  voved::preparaAmbienteDemo(ini, dir.path(), opzioni);
  const QString sezione =
      QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA %1").arg(voved::annoParametriInviiDemo(opzioni));
  EXPECT_FALSE(platform::ini::readString(ini, sezione, QStringLiteral("Comp_Ordin")).trimmed().isEmpty());
  EXPECT_TRUE(platform::ini::readString(ini, sezione, QStringLiteral("Comp_Acces")).trimmed().isEmpty());
}

}  // namespace

namespace {

// The DM10/M cases of the returns' month only add their rows, under a structure of their own: three
// part-time employees of 30 days at 18 of 36 weekly hours whose payroll holds 78, 75 and 0 INPS
// hours, one pay summary without the INPS withholding and one whose INPS withholding is all zeros.
TEST(Demo, ICasiDelDm10AggiungonoSoloLeLoroRighe) {
  Connessione base, con;
  base.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  con.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::OpzioniDemo opzioni;
  opzioni.denunceMensili = true;
  voved::creaDatabaseDemo(base, opzioni);
  opzioni.denunceDm10 = true;
  voved::creaDatabaseDemo(con, opzioni);

  const QString struttura = QString::fromLatin1(voved::kDemoStrutturaDm10);
  // Every other row of the tables the returns read is as it was.
  for (const auto& [tabella, colonna] :
       {std::pair{"tb_sti_rst_mas", "fs_rst_strl_id"}, std::pair{"tb_sti_rst_irit", "fs_rtir_strl_id"},
        std::pair{"tb_sti_rst_per", "fs_rtpe_strl_id"}}) {
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 <> ? ORDER BY 1, 2, 3, 4, 5, 6")
                            .arg(QString::fromLatin1(tabella), QString::fromLatin1(colonna));
    const auto righe = [&](Connessione& c) {
      QStringList r;
      for (auto rs = c.query(sql, {struttura}); !rs.eof(); rs.moveNext()) {
        QStringList campi;
        for (int i = 0; i < rs.fieldCount(); ++i) campi << rs.text(rs.fieldName(i));
        r << campi.join(QLatin1Char('|'));
      }
      return r;
    };
    EXPECT_EQ(righe(con), righe(base)) << tabella;
  }
  EXPECT_EQ(base.query(QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_strl_id = ?"), {struttura})
                .recordCount(),
            0);

  // The demo's day is 15 January 2025: the month before is December 2024.
  QList<double> ore;
  QStringList inps;
  for (auto rs = con.query(QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_strl_id = ? ORDER BY rowid"),
                           {struttura});
       !rs.eof(); rs.moveNext()) {
    EXPECT_EQ(rs.text(QStringLiteral("fs_rst_anno")), QStringLiteral("2024"));
    EXPECT_EQ(rs.text(QStringLiteral("fs_rst_mese")), QStringLiteral("12"));
    EXPECT_EQ(rs.value(QStringLiteral("fi_rst_g_inps")).toInt(), 26);
    EXPECT_EQ(rs.value(QStringLiteral("fi_rst_s_inps")).toInt(), 4);
    ore << rs.value(QStringLiteral("fdc_rst_ore_inps")).toDouble();
    const QVariantList chiave{rs.value(QStringLiteral("fs_rst_dip_id")), rs.value(QStringLiteral("fs_rst_istl_id"))};
    // One period of 30 days at 18 of 36 hours.
    auto per = con.query(QStringLiteral("SELECT fi_rtpe_gg, fdc_rtpe_ore, fdc_rtpe_su_ore FROM tb_sti_rst_per WHERE "
                                        "fs_rtpe_dip_id = ? AND fs_rtpe_ist_liq = ? AND fs_rtpe_anno = '2024' AND "
                                        "fs_rtpe_mese = '12' AND fs_rtpe_strl_id = ?"),
                         {chiave[0], chiave[1], struttura});
    ASSERT_EQ(per.recordCount(), 1);
    EXPECT_EQ(per.value(0).toInt(), 30);
    EXPECT_EQ(per.value(1).toDouble(), 18.0);
    EXPECT_EQ(per.value(2).toDouble(), 36.0);
    // The INPS withholding: its amounts, or "-" without it.
    auto rit = con.query(QStringLiteral("SELECT fdc_rtir_impo, fdc_rtir_rit_dip, fdc_rtir_rit_dat FROM tb_sti_rst_irit "
                                        "WHERE fs_rtir_dip_id = ? AND fs_rtir_ist_liq = ? AND fs_rtir_anno = '2024' "
                                        "AND fs_rtir_mese = '12' AND fs_rtir_strl_id = ? AND fs_rtir_rit_id = '0002'"),
                         {chiave[0], chiave[1], struttura});
    inps << (rit.eof() ? QStringLiteral("-")
                       : rit.value(0).toDouble() + rit.value(1).toDouble() + rit.value(2).toDouble() == 0
                             ? QStringLiteral("0")
                             : QStringLiteral("+"));
  }
  EXPECT_EQ(ore, (QList<double>{78, 75, 0, 78, 78}));
  EXPECT_EQ(inps, (QStringList{"+", "+", "+", "-", "0"}));
}

}  // namespace

namespace {

// The cases of a whole run only add their rows, under their two structures: one employee paid under
// both in the month, one paid by two institutes under the same structure, and the four service kinds
// of the month (told here from the rows: a collaborator's withholding, INPS hours, INPS days and
// weeks, none of them).
TEST(Demo, ICasiDellaCorsaAggiungonoSoloLeLoroRighe) {
  Connessione base, con;
  base.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  con.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::OpzioniDemo opzioni;
  opzioni.denunceMensili = true;
  opzioni.denunceDm10 = true;
  voved::creaDatabaseDemo(base, opzioni);
  opzioni.corseDm10 = true;
  voved::creaDatabaseDemo(con, opzioni);

  const QVariantList strutture{QString::fromLatin1(voved::kDemoStrutturaCorsaOrdinaria),
                               QString::fromLatin1(voved::kDemoStrutturaCorsaOre)};
  for (const auto& [tabella, colonna] :
       {std::pair{"tb_sti_rst_mas", "fs_rst_strl_id"}, std::pair{"tb_sti_rst_irit", "fs_rtir_strl_id"},
        std::pair{"tb_sti_rsp_irit", "fs_rpir_strl_id"}, std::pair{"tb_sti_rst_per", "fs_rtpe_strl_id"},
        std::pair{"tb_sti_stru_liq", "fs_strl_id"}}) {
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 NOT IN (?, ?)")
                            .arg(QString::fromLatin1(tabella), QString::fromLatin1(colonna));
    const auto righe = [&](Connessione& c) {
      QStringList r;
      for (auto rs = c.query(sql, strutture); !rs.eof(); rs.moveNext()) {
        QStringList campi;
        for (int i = 0; i < rs.fieldCount(); ++i) campi << rs.text(rs.fieldName(i));
        r << campi.join(QLatin1Char('|'));
      }
      r.sort();
      return r;
    };
    EXPECT_EQ(righe(con), righe(base)) << tabella;
  }

  // The month before the demo's day (15 January 2025).
  struct Riga {
    QString dip, istituto, struttura, tipo;
  };
  QList<Riga> righe;
  for (auto rs = con.query(
           QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_strl_id IN (?, ?) ORDER BY rowid"),
           strutture);
       !rs.eof(); rs.moveNext()) {
    EXPECT_EQ(rs.text(QStringLiteral("fs_rst_anno")), QStringLiteral("2024"));
    EXPECT_EQ(rs.text(QStringLiteral("fs_rst_mese")), QStringLiteral("12"));
    const QVariantList chiave{rs.value(QStringLiteral("fs_rst_dip_id")),
                              rs.value(QStringLiteral("fs_rst_istl_id")),
                              rs.value(QStringLiteral("fs_rst_strl_id"))};
    const auto ritenuta = [&](const char* codice) {
      auto r =
          con.query(QStringLiteral("SELECT fdc_rtir_rit_dip + fdc_rtir_rit_dat FROM tb_sti_rst_irit WHERE "
                                   "fs_rtir_dip_id = ? AND fs_rtir_ist_liq = ? AND fs_rtir_strl_id = ? AND "
                                   "fs_rtir_anno = '2024' AND fs_rtir_mese = '12' AND fs_rtir_rit_id = ?"),
                    {chiave[0], chiave[1], chiave[2], QString::fromLatin1(codice)});
      return r.eof() ? 0.0 : r.value(0).toDouble();
    };
    // Every row has its INPS withholding, so a DM10/M run lists it.
    EXPECT_GT(ritenuta("0002"), 0);
    const double giorni = rs.value(QStringLiteral("fi_rst_g_inps")).toDouble() +
                          rs.value(QStringLiteral("fi_rst_s_inps")).toDouble();
    const QString tipo = ritenuta("0016") != 0                                          ? QStringLiteral("C")
                         : rs.value(QStringLiteral("fdc_rst_ore_inps")).toDouble() != 0 ? QStringLiteral("H")
                         : giorni != 0                                                  ? QStringLiteral("O")
                                                                                        : QStringLiteral("A");
    righe << Riga{chiave[0].toString(), chiave[1].toString(), chiave[2].toString(), tipo};
  }
  ASSERT_EQ(righe.size(), 6);
  QStringList tipi;
  for (const Riga& r : righe) tipi << r.tipo;
  EXPECT_EQ(tipi, (QStringList{"O", "H", "O", "O", "A", "C"}));
  // Two structures for the first, two institutes under one structure for the second.
  EXPECT_EQ(righe[0].dip, righe[1].dip);
  EXPECT_EQ(righe[0].istituto, righe[1].istituto);
  EXPECT_NE(righe[0].struttura, righe[1].struttura);
  EXPECT_EQ(righe[2].dip, righe[3].dip);
  EXPECT_EQ(righe[2].struttura, righe[3].struttura);
  EXPECT_NE(righe[2].istituto, righe[3].istituto);
  // The accessory row's INPS withholding is liquidated under the accessory code.
  auto liq =
      con.query(QStringLiteral("SELECT fs_rpir_liq_id FROM tb_sti_rsp_irit WHERE fs_rpir_dip_id = ? AND "
                               "fs_rpir_strl_id = ? AND fs_rpir_anno = '2024' AND fs_rpir_mese = '12'"),
                {righe[4].dip, righe[4].struttura});
  ASSERT_FALSE(liq.eof());
  EXPECT_EQ(liq.text(QStringLiteral("fs_rpir_liq_id")),
            QString::fromLatin1(voved::kDemoLiquidazioneAccessoria));
}

}  // namespace

namespace {

// Every text of the program's demo (every option on) as it was written: none holds a character
// between U+0080 and U+009F or an "Ã", which a UTF-8 text read as Latin-1 leaves behind.
TEST(Demo, OgniTestoDelDemoDelProgrammaELeggibile) {
  Connessione c;
  c.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::creaDatabaseDemo(c, voved::opzioniDemoProgramma(QDate(2025, 1, 15)));
  QStringList tabelle;
  for (auto rs = c.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
       !rs.eof(); rs.moveNext())
    tabelle << rs.value(0).toString();
  ASSERT_GT(tabelle.size(), 50);
  const auto guasto = [](const QString& testo) {
    for (const QChar ch : testo)
      if ((ch.unicode() >= 0x80 && ch.unicode() <= 0x9F) || ch == QChar(0x00C3)) return true;
    return false;
  };
  QStringList trovati;
  qsizetype testi = 0;
  for (const QString& tabella : tabelle) {
    for (auto rs = c.query(QStringLiteral("SELECT * FROM \"%1\"").arg(tabella)); !rs.eof(); rs.moveNext()) {
      for (int i = 0; i < rs.fieldCount(); ++i) {
        const QVariant v = rs.value(i);
        if (v.typeId() != QMetaType::QString) continue;
        ++testi;
        if (guasto(v.toString()) && trovati.size() < 20)
          trovati << tabella + QLatin1Char('.') + rs.fieldName(i) + QStringLiteral(": ") + v.toString();
      }
    }
  }
  EXPECT_GT(testi, 10000);
  EXPECT_TRUE(trovati.isEmpty()) << trovati.join(QLatin1Char('\n')).toStdString();
}


// The staff exchange's cases add their employees, services, absences and the institute's library
// inventory, and nothing else.
TEST(Demo, LoScambioDelPersonaleAggiungeSoloLeSueRighe) {
  Connessione base, con;
  base.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  con.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::OpzioniDemo opzioni;
  voved::creaDatabaseDemo(base, opzioni);
  opzioni.scambioPersonale = true;
  voved::creaDatabaseDemo(con, opzioni);

  const QString conIban = QString::fromLatin1(voved::kDemoScambioConIban);
  const QString senzaIban = QString::fromLatin1(voved::kDemoScambioSenzaIban);
  auto dip = con.query(QStringLiteral("SELECT * FROM tb_cnl_dip WHERE fs_dip_id IN (?, ?) ORDER BY fs_dip_id"),
                       {conIban, senzaIban});
  ASSERT_EQ(dip.recordCount(), 2);
  EXPECT_EQ(dip.text(QStringLiteral("fs_dip_ib_copa")), QStringLiteral("IT"));
  EXPECT_FALSE(dip.isNull(QStringLiteral("fs_dip_ib_c1")));
  EXPECT_FALSE(dip.isNull(QStringLiteral("fs_dip_bic")));
  dip.moveNext();
  for (const char* colonna : {"fs_dip_ib_copa", "fs_dip_ib_c1", "fs_dip_ib_c2", "fs_dip_bic", "fs_dip_email",
                              "fs_dip_com_fis", "fs_dip_cod_inps", "fs_dip_mod_pag"})
    EXPECT_TRUE(dip.isNull(QString::fromLatin1(colonna))) << colonna;
  dip.close();
  const auto uno = [&con](const QString& sql) {
    auto rs = con.query(sql);
    return rs.eof() ? QString() : rs.text(rs.fieldName(0));
  };
  EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM tb_per_scol WHERE fn_scol_ore_cont = 18.5 AND fs_scol_anno2 IS NOT NULL "
                               "AND fs_scol_note LIKE '%|%'")),
            QStringLiteral("1"));
  EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM tb_per_scol WHERE fs_scol_dip_id = '%1' AND fs_scol_anno2 IS NULL")
                    .arg(conIban)),
            QStringLiteral("1"));
  EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM tb_per_assdip WHERE fs_assdip_dip_id = '%1' AND fi_assdip_dec_num IS "
                               "NULL AND fs_assdip_motivo IS NULL AND fs_assdip_prot = ''")
                    .arg(conIban)),
            QStringLiteral("1"));
  // The library inventory: goods of category "E" and movable goods, the origin note, an unloaded
  // good and one loaded on 1 January of the year after.
  const QString inventario = QStringLiteral(" FROM tb_mag_inv i JOIN tb_mag_art a ON a.fn_art_id = i.fn_inv_art_id WHERE "
                                            "i.fs_inv_sc = '0001' AND i.fs_inv_quale = '03' AND i.fs_inv_carscar = 'E'");
  EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*)") + inventario + QStringLiteral(" AND a.fs_art_cat_id = 'E'")),
            QStringLiteral("2"));
  EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*)") + inventario + QStringLiteral(" AND a.fs_art_cat_id <> 'E'")),
            QStringLiteral("3"));
  EXPECT_EQ(uno(QStringLiteral("SELECT i.fs_inv_desc") + inventario + QStringLiteral(" AND i.fn_inv_num = 1")),
            QStringLiteral("Inv.Origine:01. Valore:1.500,00. Data:12/03/2001-Sedia"));
  EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = '03' AND "
                               "fs_inv_carscar = 'U'")),
            QStringLiteral("1"));
  EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*)") + inventario + QStringLiteral(" AND i.fd_inv_data = '2025-01-01'")),
            QStringLiteral("1"));

  con.execute(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id IN (?, ?)"), {conIban, senzaIban});
  con.execute(QStringLiteral("DELETE FROM tb_per_scol WHERE fs_scol_dip_id IN (?, ?)"), {conIban, senzaIban});
  con.execute(QStringLiteral("DELETE FROM tb_per_assdip WHERE fs_assdip_dip_id IN (?, ?)"), {conIban, senzaIban});
  con.execute(QStringLiteral("DELETE FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = '03'"));
  con.execute(QStringLiteral("DELETE FROM tb_mag_art WHERE fn_art_id BETWEEN 6401 AND 6404"));
  con.execute(QStringLiteral("DELETE FROM tb_mag_cat WHERE fs_cat_sc = '0001' AND fs_cat_id = 'E'"));
  EXPECT_EQ(impronta(con), impronta(base));
}

}  // namespace

namespace {

// The employee whose names Windows-1252 cannot hold is stored as written, with her tax code and a
// service of the year, and is the only row the option adds to the staff.
TEST(Demo, INomiOltreWindows1252AggiungonoSoloLaLoroDipendente) {
  Connessione base, con;
  base.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  con.open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
  voved::OpzioniDemo opzioni;
  const voved::RiepilogoDemo senza = voved::creaDatabaseDemo(base, opzioni);
  opzioni.nomiOltreWindows1252 = true;
  const voved::RiepilogoDemo conNomi = voved::creaDatabaseDemo(con, opzioni);
  EXPECT_EQ(conNomi.dipendenti, senza.dipendenti + 1);
  const auto conta = [](Connessione& c) {
    auto rs = c.query(QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip"));
    return rs.value(0).toInt();
  };
  EXPECT_EQ(conta(con), conta(base) + 1);
  auto dip = con.query(QStringLiteral("SELECT * FROM tb_cnl_dip WHERE fs_dip_id = ?"),
                       {QString::fromLatin1(voved::kDemoNomeOltreWindows1252)});
  ASSERT_FALSE(dip.eof());
  EXPECT_EQ(dip.text(QStringLiteral("fs_dip_cogn")), QStringLiteral("ȘTEFĂNESCU"));
  EXPECT_EQ(dip.text(QStringLiteral("fs_dip_nome")), QStringLiteral("ȘTEFANIA"));
  EXPECT_EQ(dip.text(QStringLiteral("fs_dip_sex")), QStringLiteral("F"));
  EXPECT_TRUE(dip.text(QStringLiteral("fs_dip_cod_fisc")).startsWith(QLatin1String("STFSFN")));
  EXPECT_EQ(dip.text(QStringLiteral("fs_dip_cod_fisc")).size(), 16);
  // A teacher of the school year, so that the year's prints list her.
  auto servizi = con.query(
      QStringLiteral("SELECT COUNT(*) FROM tb_per_scol WHERE fs_scol_dip_id = ? AND fs_scol_anno1 = ?"),
      {QString::fromLatin1(voved::kDemoNomeOltreWindows1252), QString::number(opzioni.annoScolastico)});
  EXPECT_EQ(servizi.value(0).toInt(), 1);
}

// A fresh home finds made, on the drive the settings map, the folders that the demo's settings and
// tables name (the central payroll's NoiPA and template folders, the returns' output folder) and
// the inventory's proposed export folder.
TEST(AmbienteDemo, LeCartelleNominateDalDemoEsistonoSulDiscoMappato) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("BrondalReport.ini"));
  const QString unita = dir.filePath(QStringLiteral("disco_c"));
  platform::ini::writeString(ini, QStringLiteral("AMBIENTE"), QStringLiteral("Unita_C"), unita);
  voved::OpzioniDemo opzioni;
  opzioni.areeSuccessive = true;
  opzioni.denunceMensili = true;
  voved::preparaAmbienteDemo(ini, dir.path(), opzioni);
  for (const char* cartella : {"BRONDAL/CU/XML", "BRONDAL/CU/IMG", "EXPORT", "VOVED/Documenti", "VOVED/DB"})
    EXPECT_TRUE(QFileInfo(QDir(unita).filePath(QString::fromLatin1(cartella))).isDir()) << cartella;
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("C"))));
  // Later starts leave the folders to the person: one removed stays removed.
  ASSERT_TRUE(QDir(QDir(unita).filePath(QStringLiteral("VOVED/Documenti"))).removeRecursively());
  EXPECT_FALSE(voved::preparaAmbienteDemo(ini, dir.path(), opzioni).creato);
  EXPECT_FALSE(QFileInfo::exists(QDir(unita).filePath(QStringLiteral("VOVED/Documenti"))));
}

}  // namespace

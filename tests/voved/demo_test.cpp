#include "voved/demo.h"
#include "platform/db/connessione.h"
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
            QStringLiteral("0001"));
  EXPECT_EQ(
      platform::ini::readString(alu, QStringLiteral("Application"), QStringLiteral("AppSelAnnoScol")).left(4),
      QStringLiteral("2024"));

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

}  // namespace

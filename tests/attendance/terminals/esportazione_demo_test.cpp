// The export over the demo database with its terminal cases: every file is written, and the cases
// the demo holds for them end where they should (or nowhere).

#include "attendance/terminals/esportazione.h"
#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace attendance::terminali;

voved::OpzioniDemo conCasiTerminali() {
  voved::OpzioniDemo o;
  o.rubricheTerminali = true;
  return o;
}

QString testo(const QVariant& v) {
  return v.isNull() ? QString() : v.toString();
}

// A number as the phone books write it: its first blank turned into a dash.
QString trattino(QString numero) {
  const qsizetype spazio = numero.indexOf(QLatin1Char(' '));
  if (spazio >= 0) numero[spazio] = QLatin1Char('-');
  return numero;
}

QString leggi(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

class EsportazioneDemo : public support::TestConAmbiente {
 protected:
  EsportazioneDemo() : TestConAmbiente(conCasiTerminali()) {}

  platform::db::Connessione& db() { return ambiente().connessione(); }
  QString uno(const QString& sql, const QList<QVariant>& valori = {}) {
    platform::db::Recordset rs = db().query(sql, valori);
    return rs.eof() ? QString() : testo(rs.value(0));
  }
  QString file(const QString& nome) const { return dati.cartella + nome; }

  void SetUp() override {
    dati.cartella = prova.cartella() + QStringLiteral("/PRESENZE/001/");
    dati.terminale = QStringLiteral("001");
    dati.descrizione_sede = QStringLiteral("Sede centrale");
    dati.anno_scolastico = QStringLiteral("2024/2025");
    dati.anno_curricoli = QStringLiteral("2024");
    dati.versione = QStringLiteral("010000");
    dati.data_versione = QStringLiteral(" del 01/01/2020");
    dati.sede_moduli = QStringLiteral("0001");
    dati.scuola_rubriche = uno(QStringLiteral(
        "SELECT s.fs_sit_sc_id FROM tb_alu_sit s JOIN tb_alu_alunni a ON a.fs_alu_id = s.fs_sit_alu_id AND "
        "a.fs_alu_sc_id = s.fs_sit_sc_id WHERE s.fs_sit_as = '2024' AND s.fs_sit_flg_act = '0' "
        "ORDER BY s.fs_sit_sc_id"));
    dati.tutti = true;
    dati.oggi = QDate(2025, 1, 15);
    for (platform::db::Recordset rs = db().query(QStringLiteral(
             "SELECT fs_dip_cogn, fs_dip_nome, fs_dip_id, fs_dip_cod_st FROM tb_cnl_dip WHERE fs_dip_sosp = '0' "
             "ORDER BY fs_dip_cogn, fs_dip_nome, fs_dip_id"));
         !rs.eof(); rs.moveNext())
      dati.dipendenti.push_back({testo(rs.value(0)).toUpper(), testo(rs.value(1)).toUpper(), testo(rs.value(2)),
                                 testo(rs.value(3))});
  }

  Dati_Esportazione dati;
};

TEST_F(EsportazioneDemo, TheEightFilesHoldTheDemosCases) {
  // The cases are there to be exported.
  ASSERT_FALSE(dati.scuola_rubriche.isEmpty());
  ASSERT_FALSE(uno(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip WHERE fs_dip_sosp = '0' AND fs_dip_cod_st IS NULL"))
                   .isEmpty());
  ASSERT_FALSE(uno(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip WHERE fs_dip_cod_st = 'A12B'")).isEmpty());
  ASSERT_FALSE(uno(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip WHERE fs_dip_sosp IS NULL")).isEmpty());
  ASSERT_FALSE(uno(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip WHERE fs_dip_sosp = '1'")).isEmpty());

  const Esito_Esportazione esito = Esporta_Dipendenti(ambiente(), QStringLiteral("GESTIONE ORARI"), dati);
  EXPECT_EQ(esito.fine, Fine_Esportazione::Completa);
  for (const char* nome : {"Lista_Dip.001", "Lista_Dip_001.log", "Lista_Ora.txt", "Lista_Per.txt", "Rubri_Dip.txt",
                           "Rubri_For.txt", "Rubri_Stu.001", "Rubri_Tut.001"}) {
    EXPECT_TRUE(QFile::exists(file(QString::fromLatin1(nome)))) << nome;
    EXPECT_GT(QFile(file(QString::fromLatin1(nome))).size(), 0) << nome;
  }
  EXPECT_EQ(QDir(dati.cartella).entryList(QDir::Files).size(), 8) << "no temporary file left";

  // Everybody listed but the one without badge; the badge that is no number goes out as it is.
  EXPECT_EQ(esito.dipendenti, int(dati.dipendenti.size()) - 1);
  EXPECT_EQ(QFile(file(QStringLiteral("Lista_Dip.001"))).size(), (esito.dipendenti + 1) * 256);
  EXPECT_TRUE(leggi(file(QStringLiteral("Lista_Dip_001.log"))).contains(QStringLiteral("A12B")));

  // Staff phone book: a number with several blanks has its first one turned into a dash; an
  // empty first number leaves its column blank; the suspended and the Null ones are not there.
  const QString rubrica = leggi(file(QStringLiteral("Rubri_Dip.txt")));
  const QString spazi = uno(QStringLiteral(
      "SELECT fs_dip_rec_tel FROM tb_cnl_dip WHERE fs_dip_sosp = '0' AND fs_dip_rec_tel LIKE '% % % %'"));
  ASSERT_FALSE(spazi.isEmpty());
  EXPECT_TRUE(rubrica.contains(trattino(spazi)));
  const QString vuoto = uno(QStringLiteral(
      "SELECT fs_dip_rec_tel FROM tb_cnl_dip WHERE fs_dip_sosp = '0' AND fs_dip_res_tel = '' AND fs_dip_rec_tel <> ''"));
  ASSERT_FALSE(vuoto.isEmpty());
  EXPECT_TRUE(rubrica.contains(QStringLiteral("|               |") + trattino(vuoto)));
  for (const char* fuori : {"fs_dip_sosp IS NULL AND fs_dip_res_tel IS NOT NULL", "fs_dip_sosp = '1' AND "
                            "fs_dip_res_tel <> ''"}) {
    const QString numero = uno(QStringLiteral("SELECT fs_dip_res_tel FROM tb_cnl_dip WHERE ") + QString::fromLatin1(fuori));
    if (numero.trimmed().isEmpty()) continue;
    EXPECT_FALSE(rubrica.contains(trattino(numero)))
        << fuori;
  }

  // Suppliers: with a phone they are there (with or without fax); a blank phone or none, not.
  const QString fornitori = leggi(file(QStringLiteral("Rubri_For.txt")));
  int conFax = 0;
  for (platform::db::Recordset rs = db().query(
           QStringLiteral("SELECT fs_fornit_tel, fs_fornit_fax FROM tb_mag_fornit WHERE fs_fornit_fax IS NOT NULL"));
       !rs.eof(); rs.moveNext()) {
    ++conFax;
    const QString fax = trattino(testo(rs.value(1)));
    EXPECT_EQ(fornitori.contains(fax), !testo(rs.value(0)).trimmed().isEmpty()) << fax.toStdString();
  }
  EXPECT_EQ(conFax, 3);
  EXPECT_FALSE(uno(QStringLiteral("SELECT fs_fornit_id FROM tb_mag_fornit WHERE fs_fornit_tel = ' '")).isEmpty());

  // Students and tutors of the school: some of each.
  EXPECT_GT(esito.studenti, 0);
  EXPECT_GT(esito.tutori, 0);
  // The tutor of two students is written once for each.
  const QString condiviso = uno(QStringLiteral(
      "SELECT t.fs_tut_tel FROM tb_alu_tut t WHERE (SELECT COUNT(*) FROM tb_alu_fam f JOIN tb_alu_alunni a ON "
      "a.fs_alu_id = f.fs_fam_alu_id WHERE f.fs_fam_tut_id = t.fs_tut_cod_id AND f.fi_fam_gr_par < 3 AND "
      "a.fs_alu_sc_id = ?) = 2"),
      {dati.scuola_rubriche});
  ASSERT_FALSE(condiviso.isEmpty());
  EXPECT_EQ(leggi(file(QStringLiteral("Rubri_Tut.001"))).count(trattino(condiviso)), 2);
}

}  // namespace

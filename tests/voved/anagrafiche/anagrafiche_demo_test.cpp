// The people of the program's demo as the host holds them: staff ids of the host's numeric form,
// a sex and a real tax code for every employee, a real tax code for every student, and
// municipality columns that hold ids of the municipality table.

#include "platform/db/connessione.h"
#include "platform/text/value.h"
#include "support/python_sistema.h"
#include "voved/codice_fiscale.h"
#include "voved/demo.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::db::Backend;
using platform::db::Connessione;

class AnagraficheDemo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    db = std::make_unique<Connessione>();
    db->open({Backend::Sqlite, QStringLiteral(":memory:"), {}, {}, {}});
    voved::creaDatabaseDemo(*db, voved::opzioniDemoProgramma(QDate(2025, 1, 15)));
  }
  static void TearDownTestSuite() { db.reset(); }

  // The first column of every row of `sql`, as text.
  static QStringList colonna(const QString& sql) {
    QStringList valori;
    for (auto rs = db->query(sql); !rs.eof(); rs.moveNext())
      valori << platform::text::valueToText(rs.value(0));
    return valori;
  }

  static inline std::unique_ptr<Connessione> db;
};

TEST_F(AnagraficheDemo, OgniDipendenteHaUnCodiceNumericoDellaFormaDellOspite) {
  const QRegularExpression forma(QStringLiteral("^[0-9]{1,6}$"));
  QStringList fuori;
  for (const QString& id : colonna(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip"))) {
    QString significative = id;
    while (significative.startsWith(QLatin1Char('0'))) significative.remove(0, 1);
    // The monthly DMA keeps at most five significant digits.
    if (!forma.match(id).hasMatch() || significative.size() > 5) fuori << id;
  }
  EXPECT_TRUE(fuori.isEmpty()) << fuori.join(QLatin1Char(' ')).toStdString();
}

// The rows that name an employee name one the staff table holds (as the host's look-up finds him,
// with zeros in front when the row leaves them out).
TEST_F(AnagraficheDemo, LeRigheDeiDipendentiNominanoUnDipendenteCheCE) {
  const struct {
    const char* tabella;
    const char* colonna;
  } casi[] = {{"tb_per_scol", "fs_scol_dip_id"},      {"tb_per_assdip", "fs_assdip_dip_id"},
              {"tb_sti_rst_mas", "fs_rst_dip_id"},    {"tb_sti_rsp_mas", "fs_rsp_dip_id"},
              {"tb_sti_rst_irit", "fs_rtir_dip_id"},  {"tb_sti_rsp_voci", "fs_rpvo_dip_id"},
              {"tb_sti_rst_sind", "fs_rtsi_dip_id"},  {"tb_sti_fam", "fs_fam_dip_id"},
              {"tb_sti_tfr_triv", "fs_triv_cnl_idk"}, {"tb_sti_st_mod_dma", "fs_stm_dip_id"},
              {"tb_per_isc_fon", "fs_scol_dip_id"}};
  for (const auto& k : casi) {
    const QStringList orfani = colonna(
        QStringLiteral("SELECT DISTINCT %2 FROM %1 WHERE %2 NOT IN (SELECT fs_dip_id FROM tb_cnl_dip) AND "
                       "substr('000000' || %2, -6) NOT IN (SELECT fs_dip_id FROM tb_cnl_dip)")
            .arg(QLatin1String(k.tabella), QLatin1String(k.colonna)));
    EXPECT_TRUE(orfani.isEmpty()) << k.tabella << "." << k.colonna << ": "
                                  << orfani.join(QLatin1Char(' ')).toStdString();
  }
}

TEST_F(AnagraficheDemo, OgniDipendenteHaIlSesso) {
  EXPECT_EQ(
      colonna(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip WHERE fs_dip_sex IS NULL OR fs_dip_sex NOT "
                             "IN ('M', 'F')")),
      QStringList());
}

// The tax code is made from the surname, the name, the sex, the birth date and the cadastral code of
// the municipality of birth (any one when the record has none).
TEST_F(AnagraficheDemo, IlCodiceFiscaleDiOgniDipendenteCorrispondeAllaPersona) {
  auto rs = db->query(
      QStringLiteral("SELECT d.fs_dip_id, d.fs_dip_cogn, d.fs_dip_nome, d.fs_dip_sex, d.fd_dip_dnasc, "
                     "d.fs_dip_cod_fisc, c.fs_comuni_codcat FROM tb_cnl_dip d LEFT JOIN tb_usr_comuni c ON "
                     "c.fs_comuni_id = d.fs_dip_cnasc_id ORDER BY d.fs_dip_id"));
  QStringList diversi;
  int dipendenti = 0;
  for (; !rs.eof(); rs.moveNext(), ++dipendenti) {
    const QString codice = rs.text(QStringLiteral("fs_dip_cod_fisc"));
    const QString catastale = rs.text(QStringLiteral("fs_comuni_codcat"));
    const QString atteso =
        voved::codiceFiscale(rs.text(QStringLiteral("fs_dip_cogn")), rs.text(QStringLiteral("fs_dip_nome")),
                             rs.value(QStringLiteral("fd_dip_dnasc")).toDate(),
                             QChar(rs.text(QStringLiteral("fs_dip_sex")).front()),
                             catastale.isEmpty() ? codice.mid(11, 4) : catastale);
    if (codice != atteso) diversi << rs.text(QStringLiteral("fs_dip_id")) + QLatin1Char(':') + codice;
  }
  EXPECT_GT(dipendenti, 100);
  EXPECT_TRUE(diversi.isEmpty()) << diversi.join(QLatin1Char(' ')).toStdString();
}

// Every tutor has a tax code made from the surname, the name, the sex, the birth date and the
// cadastral code of the municipality of birth (any one when the record has none); for a tutor whose
// birth date is not recorded, the date the code names (the name and sex must still agree).
TEST_F(AnagraficheDemo, IlCodiceFiscaleDiOgniTutoreCorrispondeAllaPersona) {
  auto rs = db->query(
      QStringLiteral("SELECT t.fs_tut_cod_id, t.fs_tut_cogn, t.fs_tut_nome, t.fs_tut_sex, t.fd_tut_dtn, "
                     "t.fs_tut_cf, c.fs_comuni_codcat FROM tb_alu_tut t LEFT JOIN tb_usr_comuni c ON "
                     "c.fs_comuni_id = t.fs_tut_cn_id ORDER BY t.fs_tut_cod_id"));
  QStringList diversi;
  int tutori = 0;
  for (; !rs.eof(); rs.moveNext(), ++tutori) {
    const QString codice = rs.text(QStringLiteral("fs_tut_cf"));
    const QString catastale = rs.text(QStringLiteral("fs_comuni_codcat"));
    const QString sesso = rs.text(QStringLiteral("fs_tut_sex"));
    QDate nascita = rs.value(QStringLiteral("fd_tut_dtn")).toDate();
    if (!nascita.isValid() && codice.size() == 16) {
      const int giorno = codice.mid(9, 2).toInt();
      nascita = QDate(1900 + codice.mid(6, 2).toInt(),
                      int(QStringLiteral("ABCDEHLMPRST").indexOf(codice.at(8))) + 1,
                      sesso == QLatin1String("F") ? giorno - 40 : giorno);
    }
    const QString atteso =
        sesso.isEmpty() || !nascita.isValid()
            ? QString()
            : voved::codiceFiscale(rs.text(QStringLiteral("fs_tut_cogn")),
                                   rs.text(QStringLiteral("fs_tut_nome")), nascita, QChar(sesso.front()),
                                   catastale.isEmpty() ? codice.mid(11, 4) : catastale);
    if (atteso.isEmpty() || codice != atteso)
      diversi << rs.text(QStringLiteral("fs_tut_cod_id")) + QLatin1Char(':') + codice + QLatin1Char('/') +
                     atteso;
  }
  EXPECT_GT(tutori, 100);
  EXPECT_TRUE(diversi.isEmpty()) << diversi.size() << " " << diversi.join(QLatin1Char(' ')).toStdString();
}

// The tax codes of the employees, of the students and of their tutors, as the outside checker
// reads them; only the student exchange's case of a student without one has none.
TEST_F(AnagraficheDemo, ICodiciFiscaliDiDipendentiStudentiETutoriSonoValidi) {
  const QStringList dipendenti =
      colonna(QStringLiteral("SELECT fs_dip_cod_fisc FROM tb_cnl_dip ORDER BY fs_dip_id"));
  const QStringList studenti = colonna(
      QStringLiteral("SELECT fs_alu_cf FROM tb_alu_alunni WHERE TRIM(COALESCE(fs_alu_cf, '')) <> '' ORDER BY "
                     "fs_alu_id"));
  EXPECT_EQ(colonna(QStringLiteral("SELECT fs_alu_cogn || ' ' || fs_alu_nome FROM tb_alu_alunni WHERE "
                                   "TRIM(COALESCE(fs_alu_cf, '')) = ''")),
            QStringList{QStringLiteral("SENZA CODICE")});
  const QStringList tutori =
      colonna(QStringLiteral("SELECT fs_tut_cf FROM tb_alu_tut ORDER BY fs_tut_cod_id"));
  const QStringList codici = dipendenti + studenti + tutori;
  ASSERT_GT(studenti.size(), 300);
  ASSERT_GT(tutori.size(), 100);
  const QStringList esiti = support::stdnum(QStringLiteral("it.codicefiscale"), codici);
  ASSERT_EQ(esiti.size(), codici.size());
  QStringList rifiutati;
  for (qsizetype i = 0; i < codici.size(); ++i)
    if (esiti[i] != QLatin1String("True")) rifiutati << codici[i];
  EXPECT_TRUE(rifiutati.isEmpty()) << rifiutati.join(QLatin1Char(' ')).toStdString();
}

// Every municipality column holds an id of the municipality table, never a cadastral code; the ids
// are the host's four digits.
TEST_F(AnagraficheDemo, OgniColonnaDiComuneTieneUnIdDellaTabellaDeiComuni) {
  const struct {
    const char* tabella;
    const char* colonna;
  } casi[] = {{"tb_cnl_dip", "fs_dip_cnasc_id"},   {"tb_cnl_dip", "fs_dip_res_comune"},
              {"tb_cnl_dip", "fs_dip_rec_comune"}, {"tb_cnl_dip", "fs_dip_com_fis"},
              {"tb_sti_rst_mas", "fs_rst_comfis"}, {"tb_alu_alunni", "fs_alu_cn_id"},
              {"tb_alu_alunni", "fs_alu_com_id"},  {"tb_alu_tut", "fs_tut_com_id"},
              {"tb_usr_user", "fs_user_com_id"},   {"tb_mag_fornit", "fs_fornit_citta_id"}};
  for (const auto& k : casi) {
    const QString quanti = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NOT NULL")
                               .arg(QLatin1String(k.tabella), QLatin1String(k.colonna));
    EXPECT_GT(colonna(quanti).value(0).toInt(), 0) << k.tabella << "." << k.colonna;
    const QStringList estranei =
        colonna(QStringLiteral(
                    "SELECT DISTINCT %2 FROM %1 WHERE %2 IS NOT NULL AND %2 NOT IN (SELECT fs_comuni_id FROM "
                    "tb_usr_comuni)")
                    .arg(QLatin1String(k.tabella), QLatin1String(k.colonna)));
    EXPECT_TRUE(estranei.isEmpty()) << k.tabella << "." << k.colonna << ": "
                                    << estranei.join(QLatin1Char(' ')).toStdString();
  }
  EXPECT_EQ(
      colonna(QStringLiteral("SELECT fs_comuni_id FROM tb_usr_comuni WHERE length(fs_comuni_id) <> 4 OR "
                             "fs_comuni_id GLOB '*[^0-9]*'")),
      QStringList());
}

}  // namespace

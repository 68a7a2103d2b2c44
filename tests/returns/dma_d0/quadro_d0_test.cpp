// Quadro D0 from employees of our own on the demo database, compared with golden record texts.

#include "returns/dma/quadro_d0.h"

#include "campi_dma.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using returns::dma::Campo_Troncato;
using returns::dma::Prepara_Record_C_Quadro_D0_DMA;

// Reads an expected record and drops one final newline, which the file may have and the record
// does not. A file that cannot be opened fails here and gives an empty text.
QString golden(const char* caso) {
  QFile f(QStringLiteral(BRONDAL_TEST_DATA "/dma/d0/") + QString::fromLatin1(caso) + QStringLiteral(".txt"));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caso;
  QString testo = QString::fromUtf8(f.readAll());
  if (testo.endsWith(QLatin1Char('\n'))) testo.chop(1);
  return testo;
}

// Adds two municipalities and two employees to the demo data before each test. Between them they
// cover the fields that may be missing, too short or too long.
class QuadroD0 : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    // The last column is the code that goes into the record: an employee living in D902 gets H501
    // there.
    esegui(QStringLiteral(
        "INSERT INTO tb_usr_comuni (fs_comuni_id, fs_comuni_desc, fs_comuni_pr, fs_comuni_codcat) VALUES "
        "('D901', 'L''AQUILA', 'AQ', 'A345'), ('D902', 'ROMA', 'RM', 'H501')"));
    // Full personal data, no e-mail, a postal code of four digits.
    dipendente(
        QStringLiteral("'00009001', 'rssmra80a41a345x', 'D''Angelo', 'Maria', 'f', '1980-01-01', "
                       "'D901', 'D902', 'Via dei Glicini 12', '6121', NULL"));
    // No municipality of birth, an address of 40 characters, a long e-mail.
    dipendente(
        QStringLiteral("'00009002', 'VRDLGU75E10H501K', 'Verdi', 'Luigi', 'M', '1975-05-10', NULL, "
                       "'D902', 'Viale della Repubblica Italiana 1234 int', '00185', "
                       "'luigi.verdi.docente@istruzione.example.it'"));
  }
  void esegui(const QString& sql) { ambiente().connessione().execute(sql); }
  // Takes the values as a ready piece of SQL in the order of the columns below, so texts carry
  // their own quotes, an apostrophe is doubled and a missing value is a bare NULL.
  void dipendente(const QString& valori) {
    esegui(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cod_fisc, fs_dip_cogn, fs_dip_nome, "
                          "fs_dip_sex, fd_dip_dnasc, fs_dip_cnasc_id, fs_dip_res_comune, fs_dip_res_via, "
                          "fs_dip_res_cap, fs_dip_email) VALUES (") +
           valori + QLatin1Char(')'));
  }
};

// The third case asks for 9001 and expects the text of 00009001: a short code finds the same
// employee.
TEST_F(QuadroD0, GoldenTextsOfTheEmployees) {
  struct Caso {
    const char* dipendente;
    const char* golden;
  };
  for (const Caso& c : {Caso{"00009001", "completo_senza_email"}, Caso{"00009002", "senza_comune_nascita"},
                        Caso{"9001", "completo_senza_email"}}) {
    SCOPED_TRACE(c.dipendente);
    // The record starts with other text to show that it is replaced and not added to.
    QString record = QStringLiteral("testo di prima");
    Prepara_Record_C_Quadro_D0_DMA(ambiente(), QString::fromLatin1(c.dipendente), record);
    EXPECT_EQ(record, golden(c.golden));
    EXPECT_TRUE(prova_dma::SoloCampiDma(record));
  }
  EXPECT_TRUE(host().messages().empty());
}

// A long text takes two fields: sixteen characters in the first, then a "+" and fifteen more in
// the second, 31 in all. The address has 40, so its end is lost in the record, while the list
// hands back the whole text in capitals.
TEST_F(QuadroD0, TheFieldsCutAfterTheirThirtyFirstCharacterAreHandedBack) {
  QList<Campo_Troncato> troncati;
  QString record;
  Prepara_Record_C_Quadro_D0_DMA(ambiente(), QStringLiteral("00009002"), record, &troncati);
  ASSERT_EQ(troncati.size(), 2);
  EXPECT_EQ(troncati[0].Codice, QStringLiteral("D0001008"));
  EXPECT_EQ(troncati[0].Testo, QStringLiteral("VIALE DELLA REPUBBLICA ITALIANA 1234 INT"));
  EXPECT_EQ(troncati[1].Codice, QStringLiteral("D0001013"));
  EXPECT_EQ(troncati[1].Testo, QStringLiteral("LUIGI.VERDI.DOCENTE@ISTRUZIONE.EXAMPLE.IT"));
  // The record keeps the format: two fields each, the second "+" and characters 17 to 31.
  EXPECT_TRUE(record.contains(QStringLiteral("D0001008VIALE DELLA REPUD0001008+BBLICA ITALIANA")));

  // The first employee's address has 18 characters: it needs the second field but loses nothing,
  // so it is not reported.
  troncati.clear();
  Prepara_Record_C_Quadro_D0_DMA(ambiente(), QStringLiteral("00009001"), record, &troncati);
  EXPECT_TRUE(troncati.isEmpty());
}

// Without personal data just field D0001015 is left, whose value does not come from the employee:
// its 1 is right-aligned in sixteen characters.
TEST_F(QuadroD0, AnEmployeeMissingFromVovedGivesNoErroreInTheRecord) {
  // Inside a run the lookup tells of the code once; its "ERRORE" never becomes data.
  output::Memo_Letture::Corsa corsa(ambiente());
  host().answerMessage(mb::Ok, QStringLiteral("Attenzione, il dipendente con codice <77777777> Non esiste"));
  QString record;
  Prepara_Record_C_Quadro_D0_DMA(ambiente(), QStringLiteral("77777777"), record);
  EXPECT_EQ(record, QStringLiteral("D0001015               1"));
  EXPECT_FALSE(record.contains(QLatin1String("ERRORE")));
  EXPECT_EQ(host().messages().size(), 1u);
}

// The two municipalities are looked up apart from each other. Birth points to a code that is not
// in the table, so D0001006 is left out with one message, and residence still gives H501 in
// D0001007.
TEST_F(QuadroD0, AMunicipalityMissingFromItsTableLeavesTheFieldOut) {
  esegui(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_cnasc_id = 'ZZ99' WHERE fs_dip_id = '00009001'"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Attenzione il codice <ZZ99> non esiste nella tabella dei Comuni"));
  QString record;
  Prepara_Record_C_Quadro_D0_DMA(ambiente(), QStringLiteral("00009001"), record);
  EXPECT_FALSE(record.contains(QLatin1String("D0001006")));
  EXPECT_TRUE(record.contains(QStringLiteral("D0001007H501            ")));
  EXPECT_EQ(host().messages().size(), 1u);
}

}  // namespace

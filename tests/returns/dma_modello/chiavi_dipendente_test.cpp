// The positional part of the records C and D, the keys of the records, and the employee side of the
// mirror: quadro D0 and the period rows of quadri E0 and V1.

#include "returns/dma/chiavi_dma.h"
#include "returns/dma/scrittura_dipendente.h"
#include "returns/dma/tabelle_modello.h"

#include "fixture_dma.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::dma;
using namespace dma_prova;

// One 24-character field of a run: quadro, module, field code and value.
QString campo(const char* quadro, int modulo, const char* codice, const QString& valore) {
  // The number and the value are padded but not cut: 2 + 3 + 3 + 16 characters make the 24.
  // campo("E0", 1, "001", "01032012") gives "E0001001", eight blanks and the date; an empty value
  // gives sixteen blanks. A value longer than 16 characters would push the fields after it out of
  // place.
  return QString::fromLatin1(quadro) + QString::number(modulo).rightJustified(3, QLatin1Char('0')) +
         QString::fromLatin1(codice) + valore.rightJustified(16);
}

// Two E0 periods of March 2012, with a field of each kind, and the E1 fields of the first row.
QString dueRigheE0(const QString& fineSeconda = QStringLiteral("31032012")) {
  // Ten fields for module 1 and three for module 2. Their order counts: E0 015 of the first row is
  // the fourth field, and a test below expects that 4 in an error message. Only the end date of
  // the second period can be varied, so a test can turn it into another period while the first
  // stays as it was.
  return campo("E0", 1, "001", QStringLiteral("01032012")) +
         campo("E0", 1, "002", QStringLiteral("10032012")) + campo("E0", 1, "011", QStringLiteral("9")) +
         campo("E0", 1, "015", QStringLiteral("33,33")) + campo("E1", 1, "001", QStringLiteral("01032012")) +
         campo("E1", 1, "008", QStringLiteral("6,910")) + campo("E0", 1, "A37", QStringLiteral("1")) +
         campo("E0", 1, "A61", QStringLiteral("9")) + campo("E0", 1, "F62", QStringLiteral("12,50")) +
         campo("E0", 1, "043", QString()) + campo("E0", 2, "001", QStringLiteral("11032012")) +
         campo("E0", 2, "002", fineSeconda) + campo("E0", 2, "015", QStringLiteral("66,67"));
}

class ChiaviDipendente : public FixtureDma {};

TEST_F(ChiaviDipendente, ParteposizionaleDeiRecordCeD) {
  // An employee who is in the staff table but has an empty fiscal code: the record gets blanks and
  // no message is expected, unlike the employee who is not in the table at all.
  esegui(QStringLiteral(
      "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_cod_fisc) VALUES ('900103', 'SENZA CF', '')"));
  Corsa_DMA corsa(ambiente(), parametri());
  struct Caso {
    const char* tipo;
    QString dipendente;
    int progressivo;
    QString atteso;
  };
  // The parts have fixed widths: 1 + 11 + 5 + 8 up to the progressive number, 7 + 11 + 11 + 5 + 7
  // for the middle and 23 for the tail, 89 in all. The number is filled with zeros to eight
  // digits, so 27 becomes "00000027".
  const QString inizio = QStringLiteral("00743110157") + QStringLiteral("12345");
  const QString mezzo = QStringLiteral("       ") + kCfDicast + kCfIstituto + QStringLiteral("12345") +
                        QStringLiteral("       ");
  const Caso casi[] = {
      {"D", QString(), 1,
       QStringLiteral("D") + inizio + QStringLiteral("00000001") + mezzo + QString(23, QLatin1Char(' '))},
      {"C", kDipendente, 27,
       QStringLiteral("C") + inizio + QStringLiteral("00000027") + mezzo + kCfDipendente +
           QString(7, QLatin1Char(' '))},
      {"C", QStringLiteral("900103"), 2,
       QStringLiteral("C") + inizio + QStringLiteral("00000002") + mezzo + QString(23, QLatin1Char(' '))},
      // An employee missing from VOVED: told once, and no "ERRORE" reaches the record.
      {"C", QStringLiteral("99999999"), 3,
       QStringLiteral("C") + inizio + QStringLiteral("00000003") + mezzo + QString(23, QLatin1Char(' '))},
  };
  // The answer is queued before the loop because the message comes up inside the call, in the last
  // case.
  host().answerMessage(mb::Ok, QStringLiteral("Attenzione, il dipendente con codice <99999999> Non esiste"));
  QStringList cfIstituto;
  QStringList cfDipendenti;
  for (const Caso& c : casi) {
    // Old text in the output string shows that the routine replaces it: appending to "vecchio"
    // would give 96 characters instead of 89.
    QString r = QStringLiteral("vecchio");
    Prepara_Record_Parte_Pos_DMA(corsa, QString::fromLatin1(c.tipo), c.dipendente, c.progressivo, r);
    EXPECT_EQ(r.size(), 89);
    EXPECT_EQ(r, c.atteso) << c.tipo << c.progressivo;
    cfIstituto << r.mid(1, 11);
    // Counted from zero, the employee's fiscal code starts at 66, the sum of the widths before it
    // (25 + 41). Records with blanks there are left out, so a single code reaches the check below.
    if (!r.mid(66, 16).trimmed().isEmpty()) cfDipendenti << r.mid(66, 16);
  }
  EXPECT_EQ(host().messages().size(), 1u);
  // Checked by an independent implementation of the two codes.
  EXPECT_EQ(stdnum(QStringLiteral("it.iva"), cfIstituto), QStringList(4, QStringLiteral("True")));
  EXPECT_EQ(stdnum(QStringLiteral("it.codicefiscale"), cfDipendenti), QStringList{QStringLiteral("True")});
}

TEST_F(ChiaviDipendente, CampiMemorizzatiDiE0eV1) {
  struct Caso {
    const char* codice;
    const char* campo;
  };
  // A code of digits gets a final 0 ("015" gives "0150"), but "000" gives "0005". With a letter in
  // front, A37 and A38 end in 0 too, while in the 61 to 63 codes the last digit follows the
  // letter: A61 gives "0611", C63 gives "0633" and F62 gives "0626".
  for (const Caso& c : {Caso{"000", "0005"}, Caso{"001", "0010"}, Caso{"015", "0150"}, Caso{"044", "0440"},
                        Caso{"A37", "0370"}, Caso{"A38", "0380"}, Caso{"A61", "0611"}, Caso{"F62", "0626"},
                        Caso{"C63", "0633"}})
    EXPECT_EQ(Campo_Memorizzato_E0_V1(QString::fromLatin1(c.codice)), QString::fromLatin1(c.campo))
        << c.codice;
}

TEST_F(ChiaviDipendente, UnDipendenteIntero) {
  Corsa_DMA corsa(ambiente(), parametri());
  EXPECT_TRUE(Scrive_Record_C_D0_DMA_Voved(corsa, kDipendente, 27));
  EXPECT_TRUE(Scrive_Record_C_E0_V1_DMA_Voved(corsa, kDipendente, dueRigheE0()));
  // Without a municipality of birth; a V1 row with its kind of variation.
  EXPECT_TRUE(Scrive_Record_C_D0_DMA_Voved(corsa, kSenzaNascita, 28));
  EXPECT_TRUE(Scrive_Record_C_E0_V1_DMA_Voved(
      corsa, kSenzaNascita,
      campo("V1", 1, "000", QStringLiteral("2")) + campo("V1", 1, "001", QStringLiteral("01092011")) +
          campo("V1", 1, "002", QStringLiteral("30092011")) + campo("V1", 1, "A61", QStringLiteral("1"))));
  // Compared once, after both employees, so the golden file covers the rows of all four calls
  // together.
  confrontaGolden(ambiente(), QStringLiteral("dipendente.csv"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ChiaviDipendente, IlNumeroDelPeriodo) {
  Corsa_DMA corsa(ambiente(), parametri());
  // Starting from -1 exposes a search that returns true without setting the number.
  const auto punt = [&](const QString& riga, const char* modulo) {
    int p = -1;
    EXPECT_TRUE(Cerca_Key2_su_Voved(corsa, QString::fromLatin1(modulo), p, QStringLiteral("E0"), kDipendente,
                                    kIstituto, QStringLiteral("2012"), QStringLiteral("03"), Modello_Dma,
                                    gruppo::Quadro_E0, QStringLiteral("0001"), riga));
    return p;
  };
  // No rows: the first numbers.
  EXPECT_EQ(punt(dueRigheE0(), "001"), 1);
  ASSERT_TRUE(Scrive_Record_C_E0_V1_DMA_Voved(corsa, kDipendente, dueRigheE0()));
  // The same month again: each period finds its row, and the rows do not multiply.
  const QStringList prima = righe(ambiente(), QStringLiteral("dma"));
  EXPECT_EQ(punt(dueRigheE0(), "001"), 1);
  EXPECT_EQ(punt(dueRigheE0(), "002"), 2);
  ASSERT_TRUE(Scrive_Record_C_E0_V1_DMA_Voved(corsa, kDipendente, dueRigheE0()));
  // Whole rows are compared, not just their count: the second write must leave the same values
  // under the same keys.
  EXPECT_EQ(righe(ambiente(), QStringLiteral("dma")), prima);
  // An end date changed: a new number.
  EXPECT_EQ(punt(dueRigheE0(QStringLiteral("30032012")), "002"), 3);
  // Row "0002" deleted: the period of row "0003" is found there, a new one takes "0002".
  ASSERT_TRUE(Scrive_Record_C_E0_V1_DMA_Voved(corsa, kDipendente, dueRigheE0(QStringLiteral("30032012"))));
  esegui(QStringLiteral("DELETE FROM tb_sti_st_mod_dma WHERE fs_stm_key2 = '0002'"));
  EXPECT_EQ(punt(dueRigheE0(QStringLiteral("30032012")), "002"), 3);
  // Rows "0001" and "0003" are left. Counting on from the highest would give 4, so the expected 2
  // pins down that the lowest free number is taken.
  EXPECT_EQ(punt(dueRigheE0(QStringLiteral("29032012")), "002"), 2);
  confrontaGolden(ambiente(), QStringLiteral("periodi.csv"));
  EXPECT_TRUE(host().messages().empty());
}

// Numbers have four digits: with rows "0001" to "9999" taken by other periods, a new period gets no
// number, and the write-back fails with the routine's message.
TEST_F(ChiaviDipendente, NessunNumeroOltre9999) {
  // One row for each number: substr keeps the last four characters, so 7 becomes "0007" and 9999
  // stays "9999". Field "0010" holds the start date, and 01012000 differs from both periods of
  // dueRigheE0, so no row can be taken for one of them.
  esegui(QStringLiteral(
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
             "INSERT INTO tb_sti_st_mod_dma (fs_stm_dip_id, fs_stm_key, fs_stm_anno, fs_stm_anno_sel, "
             "fs_stm_mese, fs_stm_key1, fs_stm_key2, fs_stm_stbst_id, fs_stm_gru, fs_stm_stbcam_id, "
             "fs_stm_scam, fs_stm_cam_s) SELECT ?, ?, '2005', '2012', '03', '0001', substr('000' || i, -4), "
             "?, ?, '0001', '0010', '01012000' FROM n"),
         {kDipendente, kIstituto, Modello_Dma, gruppo::Quadro_E0});
  const QStringList prima = righe(ambiente(), QStringLiteral("dma"));
  ASSERT_EQ(prima.size(), 9999);
  Corsa_DMA corsa(ambiente(), parametri());
  const QString overflow = QStringLiteral("Sub Cerca_Key2_su_Voved");
  host().answerMessage(mb::Ok, overflow);
  int punt = 0;
  EXPECT_FALSE(Cerca_Key2_su_Voved(corsa, QStringLiteral("001"), punt, QStringLiteral("E0"), kDipendente,
                                   kIstituto, QStringLiteral("2012"), QStringLiteral("03"), Modello_Dma,
                                   gruppo::Quadro_E0, QStringLiteral("0001"), dueRigheE0()));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().text,
            shell::Testo_Errore_Sub(QStringLiteral("Cerca_Key2_su_Voved"), platform::codici::Overflow,
                                    platform::descrizioneErrore(platform::codici::Overflow)));
  // The write-back meets the same full table, so the message comes a second time and needs an
  // answer of its own.
  host().answerMessage(mb::Ok, overflow);
  {
    // The scope ends before the rows are compared, and nothing here commits it: the failed write
    // must leave the 9999 rows as they were.
    platform::db::TransactionScope scopo(ambiente().connessione());
    EXPECT_FALSE(Scrive_Record_C_E0_V1_DMA_Voved(corsa, kDipendente, dueRigheE0()));
  }
  EXPECT_EQ(righe(ambiente(), QStringLiteral("dma")), prima);
}

TEST_F(ChiaviDipendente, UnCampoCheNonSiScriveFermaIlRecord) {
  // "0150" is where code 015 is stored. The three fields before it can be written, so the failure
  // comes when the record is already partly in the table.
  ASSERT_TRUE(trigger(ambiente(), QStringLiteral("no_0150"), QStringLiteral("BEFORE INSERT"),
                      QStringLiteral("tb_sti_st_mod_dma"), QStringLiteral("NEW.fs_stm_scam = '0150'")));
  Corsa_DMA corsa(ambiente(), parametri());
  host().answerMessage(mb::Ok);
  {
    platform::db::TransactionScope scopo(ambiente().connessione());
    // The message speaks of going on with the next field, yet the call must return false, which
    // tells the caller that the record is not whole.
    EXPECT_FALSE(Scrive_Record_C_E0_V1_DMA_Voved(corsa, kDipendente, dueRigheE0()));
  }
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages().front().text.startsWith(QStringLiteral(
      "Si è verificato un errore sul campo  4 della Sub Scrive_Record_C_E0_V1_DMA_Voved.L'elaboraz.ne "
      "riprende dal campo successivo:\n\r")));
  // The mask keeps the icon bits of the message box style and drops the button bits, so only the
  // icon is compared.
  EXPECT_EQ(host().messages().front().style & 0xF0, mb::Critical);
  EXPECT_TRUE(righe(ambiente(), QStringLiteral("dma")).isEmpty());
}

// The institute's codes come from the run's lookup memory: read once per run, read afresh by the
// next run; a lookup that found nothing is read again, so that its message comes again.
TEST_F(ChiaviDipendente, CodiciDellIstitutoUnaVoltaPerCorsa) {
  // Held by reference, so the count of queries read later is the current one and not a copy from
  // the start.
  const output::Memo_Letture& memo = output::memo_letture(ambiente());
  {
    Corsa_DMA corsa(ambiente(), parametri());
    EXPECT_EQ(corsa.Cf_Istituto(), kCfIstituto);
    EXPECT_EQ(corsa.Inpdap_Istituto(), QStringLiteral("12345"));
    const int letture = memo.queryEseguite();
    // Changing the table in the middle of the run makes a second read visible in two ways: the
    // value would become 54321 and the count of queries would rise.
    esegui(QStringLiteral("UPDATE tb_sti_par_ist SET fs_pist_inpdap = '54321'"));
    EXPECT_EQ(corsa.Inpdap_Istituto(), QStringLiteral("12345"));
    EXPECT_EQ(corsa.Cf_Istituto(), kCfIstituto);
    EXPECT_EQ(memo.queryEseguite(), letture);
  }
  {
    // A new run object on the same environment is enough to see the changed row; the values
    // remembered by the previous run must not carry over.
    Corsa_DMA corsa(ambiente(), parametri());
    EXPECT_EQ(corsa.Inpdap_Istituto(), QStringLiteral("54321"));
  }

  Parametri_DMA p = parametri();
  // Institute 9002 has no user row and no parameters yet, so both lookups find nothing.
  p.Istituto = QStringLiteral("9002");
  Corsa_DMA corsa(ambiente(), p);
  // One answer for each turn, though two codes are asked for: the two turns give two messages in
  // all, and both values come back empty.
  for (int volta = 0; volta < 2; ++volta) {
    host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Scuola_Istituto"));
    EXPECT_EQ(corsa.Cf_Istituto(), QString());
    EXPECT_EQ(corsa.Inpdap_Istituto(), QString());
  }
  EXPECT_EQ(host().messages().size(), 2u);
  esegui(
      QStringLiteral("INSERT INTO tb_usr_user (fs_user_id, fs_user_cod_fis) VALUES ('9002', '80012345678')"));
  esegui(QStringLiteral(
      "INSERT INTO tb_sti_par_ist (fs_pist_user_id, fs_pist_inpdap) VALUES ('9002', '00000')"));
  // The same run object now finds the rows just inserted, because an empty result was not
  // remembered. The count of messages stays at 2.
  EXPECT_EQ(corsa.Cf_Istituto(), QStringLiteral("80012345678"));
  EXPECT_EQ(corsa.Inpdap_Istituto(), QStringLiteral("00000"));
  EXPECT_EQ(host().messages().size(), 2u);
}

}  // namespace

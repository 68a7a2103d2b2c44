// The pension-fund withholdings on other pay items of a row: the question, the real dialog with two
// typed periods, and the modules they give after the row's own, stored with the row's record.

#include "platform/db/connessione.h"
#include "platform/forms/text_boxes.h"
#include "returns/dma/int_qua.h"
#include "returns/dma/scrivi_record.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a database where the employee belongs to a pension fund, and the quadri state of
// a March 2012 run for that same employee.
class IntQuaNellaScansione : public support::TestConAmbiente {
 protected:
  // The old rows are deleted before the inserts, so rows left by an earlier run neither clash nor
  // add a second membership. The membership starts on 2010-05-01, well before the month reported.
  void SetUp() override {
    auto& c = ambiente().connessione();
    c.execute(QStringLiteral("DELETE FROM tb_per_fondo WHERE fi_fondo_id = 1"));
    c.execute(QStringLiteral("INSERT INTO tb_per_fondo (fi_fondo_id, fs_codice_inpdap) VALUES (1, '777')"));
    c.execute(QStringLiteral("DELETE FROM tb_per_isc_fon WHERE fs_scol_dip_id = 'ZQ0002'"));
    c.execute(
        QStringLiteral("INSERT INTO tb_per_isc_fon (fs_scol_dip_id, fi_fondo_id, fd_data_adesione) "
                       "VALUES ('ZQ0002', 1, '2010-05-01')"));
    quadri.Anno_Ril = QStringLiteral("2012");
    quadri.Mese_Ril = QStringLiteral("03");
    quadri.Anno_Sel = QStringLiteral("2012");
    quadri.Gen.Dipendente = QStringLiteral("ZQ0002");
    quadri.Gen.Mese = QStringLiteral("03");
  }
  returns::dma::Stato_Quadri quadri;
};

// Only the builder of quadro E0, the theoretical pay, the hours count and the log are replaced;
// the dialog and the modules it gives are the real ones.
TEST_F(IntQuaNellaScansione, DuePeriodiDigitatiDiventanoDueModuliDopoLeRighe) {
  QStringList log;
  returns::monthly::Stato_Letture letture;
  auto u = returns::dma::Unita_Voved(
      ambiente(), letture,
      [](QString&, int& Det, int& gg, double& Ore, double) {
        // Every period counts as 15 days and 15 * 36 = 540 in Ore, whatever its text says; the two
        // periods below make 30 days, the same as Pro[0].
        ++Det;
        gg += 15;
        Ore += 15 * 36;
      },
      [&log](const QString& s, const QString& d, const QString& r, const QString&, const QString&) {
        // The quadro and the month, the last two arguments, are not kept; the record comes last so
        // that it can be cut out whole.
        log << s + QLatin1Char('|') + d + QLatin1Char('|') + r;
        return true;
      },
      {});
  // The row's own quadri are the builders' business: here only the modules of the dialog count.
  u.Quadro_E0 = [](returns::dma::Stato_Quadri&, int, int, const QString&, double, returns::dma::Importi_Riga&,
                   returns::dma::Importi_Riga&, double, QString&) {};
  u.Retribuzione_Teorica = [](const returns::dma::Riga_Scansione&) { return 0.0; };

  host().answerMessage(platform::mb::Yes, QStringLiteral("previdenza complementare su <Altre Voci>"));
  // The handler has to be registered before the scan starts, since the dialog opens and is filled
  // while Scrivi_Record_DMA is running.
  host().onModal<returns::dma::Int_Qua>(QStringLiteral("Int_Qua"), [](returns::dma::Int_Qua& d) {
    const auto scrivi = [](platform::TextField& campo, const QString& testo) {
      // A failed ASSERT leaves only this small lambda: the test is marked as failed, but the
      // remaining fields are still typed.
      ASSERT_TRUE(campo.focus());
      ASSERT_TRUE(campo.edit(testo));
    };
    const auto periodo = [&](const char* inizio, const char* fine) {
      scrivi(d.Dt(0), QString::fromLatin1(inizio));
      scrivi(d.Dt(1), QString::fromLatin1(fine));
      const char* valori[] = {"1000", "30", "25", "0", "20"};
      // The five values go to boxes 2 to 6, hence the offset of 2.
      for (int i = 0; i < 5; ++i) scrivi(d.Txt_val(i + 2), QString::fromLatin1(valori[i]));
      d.Cmd_New.click();
    };
    periodo("01032012", "15032012");
    periodo("16032012", "31032012");  // everything reported: the dialog closes by itself
  });

  returns::dma::Riga_Scansione r;
  r.riga.Dipendente = QStringLiteral("ZQ0002");
  r.riga.Anno = QStringLiteral("2012");
  r.riga.Mese = QStringLiteral("03");
  r.riga.Struttura = QStringLiteral("0045");
  r.Etichetta = QStringLiteral("VERDI ANNA");
  r.Pro[0] = 30;
  // Slots 41 to 46 carry the withholdings on other pay items, which bring up the question. Slots
  // 32 to 40, those on the row's own pay, stay empty, so the typed modules are numbered from 1.
  r.Pro[41] = 100;
  r.Pro[43] = 50;
  r.Pro[44] = 1.15;
  r.Pro[46] = 2.25;
  returns::dma::Stato_Riga_DMA s;
  // With Det_sn at 0 the periods are read from Serv[1] on; Serv[0] stays empty.
  s.Det_sn = 0;
  s.Serv[1] = QStringLiteral("01/03/201215/03/20121500036000360001 04");
  s.Serv[2] = QStringLiteral("16/03/201231/03/20121500036000360001 04");
  returns::dma::Scelte_Record_DMA scelte;
  scelte.Anno_Ril = QStringLiteral("2012");
  scelte.Mese_Ril = QStringLiteral("03");
  int PrRiga = 0;
  ASSERT_TRUE(returns::dma::Scrivi_Record_DMA(host(), scelte, u, quadri, r, s, PrRiga));
  ASSERT_EQ(log.size(), 1);
  const QString record = log[0].section(QLatin1Char('|'), 2);
  // Two modules with the typed dates and amounts, 001 and 002: the row's pay holds no withholding of
  // the fund, so its periods have no module of their own.
  QStringList codici;
  // The record is a run of 24-character fields, an 8-character code and a 16-character value.
  // E1002004 is quadro E1, module 002, field 004. An incomplete tail is skipped.
  for (qsizetype i = 0; i + 24 <= record.size(); i += 24) codici << record.mid(i, 8);
  EXPECT_TRUE(codici.contains(QStringLiteral("E1001004")));
  EXPECT_TRUE(codici.contains(QStringLiteral("E1002004")));
  EXPECT_FALSE(codici.contains(QStringLiteral("E1003004")));
  // A code that is not found gives an empty string, so the comparison fails without reading at a
  // wrong position. The value is trimmed because it is padded to 16.
  const auto valore = [&](const char* codice) {
    const qsizetype i = record.indexOf(QString::fromLatin1(codice));
    return i < 0 ? QString() : record.mid(i + 8, 16).trimmed();
  };
  EXPECT_EQ(valore("E1001004"), QStringLiteral("01032012"));
  EXPECT_EQ(valore("E1001005"), QStringLiteral("15032012"));
  EXPECT_EQ(valore("E1002004"), QStringLiteral("16032012"));
  EXPECT_EQ(valore("E1002005"), QStringLiteral("31032012"));
  EXPECT_EQ(valore("E1001012"), QStringLiteral("1000,00"));
  EXPECT_EQ(valore("E1002014"), QStringLiteral("30,00"));
  // The 1.15 of slot 44 comes out with three decimals, while the amounts above have two.
  EXPECT_EQ(valore("E1001006"), QStringLiteral("1,150"));
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(log[0].section(QLatin1Char('|'), 0, 1), QStringLiteral("0045|ZQ0002"));
}

}  // namespace

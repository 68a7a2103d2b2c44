// The DMA rows of the program's demo: the personal-data cases of quadro D0, the month of the year
// before already mirrored with its payment slips, and the default accounts; the tests' demo has
// none of them.

#include "returns/dma/conti_predefiniti.h"
#include "returns/dma/quadro_d0.h"
#include "returns/dma/vers_qz2.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "returns/letture_invii.h"
#include "returns/monthly/qualifiche_inpdap.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"
#include "voved/ambiente_demo.h"

#include <gtest/gtest.h>

namespace {

using namespace returns::dma;

voved::OpzioniDemo conDma() {
  voved::OpzioniDemo o;
  o.modelliDma = true;
  return o;
}

class DemoDma : public support::TestConAmbiente {
 protected:
  DemoDma() : TestConAmbiente(conDma()) {}
};

TEST_F(DemoDma, ThePersonalDataCasesOfQuadroD0) {
  QList<Campo_Troncato> troncati;
  QString record;
  Prepara_Record_C_Quadro_D0_DMA(ambiente(), QStringLiteral("009941"), record, &troncati);
  EXPECT_TRUE(record.contains(QStringLiteral("D0001002D'ANGELO        ")));
  EXPECT_TRUE(record.contains(QStringLiteral("D0001006A345            ")));
  EXPECT_TRUE(record.contains(QStringLiteral("D0001009           06121")));
  ASSERT_EQ(troncati.size(), 2);
  EXPECT_EQ(troncati[0].Codice, QStringLiteral("D0001008"));
  EXPECT_EQ(troncati[1].Testo, QStringLiteral("MARIA.DANGELO.DOCENTE@SCUOLA-AQUILANA.EXAMPLE.IT"));

  Prepara_Record_C_Quadro_D0_DMA(ambiente(), QStringLiteral("009942"), record);
  EXPECT_FALSE(record.contains(QLatin1String("D0001006")));
  EXPECT_TRUE(record.contains(QLatin1String("D0001007")));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(DemoDma, TheSlipsOfTheMirroredMonthAndTheDefaultAccounts) {
  const Conti_Predefiniti conti = Leggi_Conti_Predefiniti(ambiente());
  EXPECT_EQ(conti[0].Tesoreria, QStringLiteral("T-0001"));
  EXPECT_EQ(conti[2].Iban, QStringLiteral("IT60X0542811101000000123456"));
  host().onModal<VersQZ2>(QStringLiteral("VersQZ2"), [](VersQZ2& d) {
    EXPECT_EQ(d.Tot.text(), QStringLiteral("3"));
    EXPECT_EQ(d.N_Dis.text(), QStringLiteral("0003"));
    EXPECT_TRUE(d.Cassa(2).value());
    EXPECT_EQ(d.Z2_1(z2::Periodo).text(), QStringLiteral("062024"));
    EXPECT_FALSE(d.Z2_1(z2::Credito).text().isEmpty());
    d.CmdOK.click();
  });
  Apri_VersQZ2(ambiente(), QStringLiteral("0001202406") + QString(30, QLatin1Char(' ')));
}

// The institutes as the quadri take them: the principal one's fiscal code with its check digit and
// its numbers with blanks, dots and a slash, a second one whose INPDAP code is all zeros, and the
// fiscal code of the body paying the fixed pay among the year's 770 codes.
TEST_F(DemoDma, TheInstitutesCodesAndNumbers) {
  QString testo;
  returns::Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("0001"), testo, 2);
  EXPECT_EQ(testo, QStringLiteral("94152430545"));
  returns::Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("0001"), testo, 5);
  EXPECT_EQ(testo, QStringLiteral("075 57.21/001"));
  returns::Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("0001"), testo, 6);
  EXPECT_EQ(testo, QStringLiteral("075/57.29 001"));
  returns::monthly::Leggi_Parametri_Stipendi(ambiente(), QStringLiteral("0002"), testo, 2);
  EXPECT_EQ(testo, QStringLiteral("00000"));
  const QString codici =
      platform::ini::readString(shell::File_Ini_Condiviso(ambiente()),
                                QStringLiteral("PARAMETRI PROCEDURA MODELLO 770 ") +
                                    QString::number(voved::annoParametriInviiDemo(conDma())),
                                QStringLiteral("Codici_770"));
  EXPECT_EQ(codici.mid(143, 11), QStringLiteral("80185250588"));
  EXPECT_EQ(codici.mid(154, 11), QStringLiteral("80415740580"));
  EXPECT_TRUE(host().messages().empty());
}

class DemoDiProva : public support::TestConAmbiente {};

TEST_F(DemoDiProva, HasNoneOfTheDmaRows) {
  platform::db::Connessione& c = ambiente().connessione();
  EXPECT_TRUE(c.query(QStringLiteral("SELECT fs_stt_id FROM tb_sti_st_mod_t")).eof());
  EXPECT_TRUE(c.query(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip WHERE fs_dip_id = '009941'")).eof());
  EXPECT_EQ(Leggi_Conti_Predefiniti(ambiente())[0].Iban, QString());
  EXPECT_TRUE(
      c.query(QStringLiteral("SELECT fs_pist_user_id FROM tb_sti_par_ist WHERE fs_pist_user_id = '0002'"))
          .eof());
}

}  // namespace

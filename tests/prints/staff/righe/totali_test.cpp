/*
 * Pins the text of the totals block that closes a staff list, as Stampa_Totali writes it. A test
 * fills the chosen columns, their widths and the accumulators on the form, calls intesta to build
 * the heading lines, then prints and compares the rows. Personal columns alone give head counts,
 * service columns give sums under their columns, and absence columns give a row per total type.
 * Printer output is read back from the recording printer once the device is closed, other output
 * through stampate().
 */
#include "prints/staff/totali.h"

#include "output/dispositivo.h"
#include "prints/staff/titoli.h"
#include "prova_righe.h"

#include <gtest/gtest.h>

namespace {

using namespace prints::staff;

class Totali : public prova_righe::ProvaRighe {
 protected:
  void SetUp() override {
    ProvaRighe::SetUp();
    // Without this box nothing is printed, as NienteSenzaLaCasella shows by clearing it again.
    form().St_Totali.setValue(1);
  }
  // Header lines 5, 6 and 8 of the chosen fields, as on the printer or elsewhere.
  void intesta(bool stampante) {
    // The start of the lines has to be in place before the three calls below: with an empty start
    // the first column stands at position 0, which LaPrimaColonnaDelVideoHaIlSuoTotale checks.
    for (int i : {5, 6, 8})
      form().Righe_Intestazione[static_cast<size_t>(i)] = stampante ? QStringLiteral("|") : QString();
    Intesta_Da_Anagrafico(form());
    Intesta_Da_Servizi(form());
    Intesta_Da_Assenze(form());
  }
};

TEST_F(Totali, ConteggioDeiDipendenti) {
  struct Caso {
    const char* sesso;
    const char* estraneo;
    const char* docAta;
    const char* sospeso;
  };
  // Row 3 is outside the administration and so is left out of the teachers, while row 5 has a
  // small s and stays in: three D values give 2 teachers.
  const Caso casi[] = {{"M", "N", "D", "0"},
                       {"m", "", "A", "1"},
                       {"F", "S", "D", "1"},
                       {"", "N", "", ""},
                       {"F", "s", "D", "0"}};
  int n = 0;
  for (const Caso& c : casi) {
    const QString id = QStringLiteral("ZT%1").arg(++n, 4, 10, QLatin1Char('0'));
    inserisciDipendente(id,
                        {QStringLiteral("fs_dip_sex"), QStringLiteral("fs_dip_estr_amm"),
                         QStringLiteral("fs_dip_doc_ata"), QStringLiteral("fs_dip_sosp")},
                        {QString::fromLatin1(c.sesso), QString::fromLatin1(c.estraneo),
                         QString::fromLatin1(c.docAta), QString::fromLatin1(c.sospeso)});
    // One call adds one employee, so it runs after each insert; the two sex counters end at 2 + 3
    // = 5.
    Somma_Su_Totali_da_Anagrafe(form());
  }
  const auto& conta = form().Arrays.Contatori_Totali;
  EXPECT_EQ(conta[0], 2);  // men, a lower-case m too
  EXPECT_EQ(conta[1], 3);  // anyone else, an empty sex too
  EXPECT_EQ(conta[2], 2);  // teachers not outside the administration
  // Rows 2 and 4: an empty kind counts here, not among the teachers.
  EXPECT_EQ(conta[3], 2);
  EXPECT_EQ(conta[4], 1);  // only an upper-case S
  // Rows 2 and 3: an employee outside the administration still counts as suspended.
  EXPECT_EQ(conta[5], 2);
}

TEST_F(Totali, TestePerSessoETipoSullaStampante) {
  auto& d = output::dispositivo(ambiente());
  d.Tipo_Dispositivo = output::Dispositivo_Stampante;
  form().Cr = 100;
  // The fifth counter is 0, so its label is missing from the expected line.
  form().Arrays.Contatori_Totali = {12, 30, 25, 17, 0, 2};
  // Column codes take two digits each; code 03 has its width in Lunghezze_Area_1[3].
  form().Arrays.Campi_In_Stampa[Area_Anagrafico] = QStringLiteral("03");
  form().Lunghezze.Lunghezze_Area_1[3] = 10;
  intesta(true);
  Stampa_Totali(form());
  ASSERT_TRUE(output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  const QStringList testi = host().recordingPrinter().documents().last().texts(1);
  const QString attesa =
      QStringLiteral("|TOTALI: MASCHI:  12 FEMMINE:  30 DOCENTI:  25 A.T.A.:  17 SOSPESI:   2")
          .leftJustified(131) +
      u'|';
  ASSERT_EQ(testi.size(), 2);
  EXPECT_EQ(testi[0], attesa);
  EXPECT_EQ(testi[1], form().Righe_Intestazione[5].leftJustified(131) + u'|');
}

TEST_F(Totali, TesteSuFileSenzaDonneNeSospesi) {
  // Counts have four places and keep the last digits, so 10000 shows as 0000. Men and women are
  // printed even at zero, while the other labels disappear at zero: here only the 3 outsiders are
  // named.
  form().Arrays.Contatori_Totali = {10000, 0, 0, 0, 3, 0};
  form().Arrays.Campi_In_Stampa[Area_Anagrafico] = QStringLiteral("03");
  form().Lunghezze.Lunghezze_Area_1[3] = 10;
  intesta(false);
  apriStampa();
  Stampa_Totali(form());
  EXPECT_EQ(stampate(),
            (QStringList{
                QStringLiteral("TOTALI: MASCHI:0000 FEMMINE:   0 ESTR.AMM/NE:   3").leftJustified(131) + u'|',
                form().Righe_Intestazione[5]}));
}

TEST_F(Totali, NienteSenzaLaCasella) {
  form().St_Totali.setValue(0);
  intesta(false);
  apriStampa();
  Stampa_Totali(form());
  EXPECT_EQ(stampate(), QStringList());
}

TEST_F(Totali, SommeDeiServizi) {
  auto& c = form().Arrays.Campi_In_Stampa;
  c[Area_Anagrafico] = QStringLiteral("03");
  // Codes 00, 03 and 27, with widths 10, 5 and 10. Code 00 has no sum and its cell stays blank; 7
  // goes under code 03 and 5435 becomes 5.435,00 under code 27.
  c[Area_Servizi] = QStringLiteral("000327");
  auto& w = form().Lunghezze;
  w.Lunghezze_Area_1[3] = 8;
  w.Lunghezze_Area_2[0] = 10;
  w.Lunghezze_Area_2[3] = 5;
  w.Lunghezze_Area_2[27] = 10;
  form().Totali_Servizi = {0, 7, 0, 5435, 0};
  output::dispositivo(ambiente()).Tipo_Dispositivo = output::Dispositivo_Stampante;
  form().Cr = 100;
  intesta(true);
  Stampa_Totali(form());
  ASSERT_TRUE(output::Chiudi_Disp_Stampa(ambiente(), QStringLiteral("|")));
  const QStringList testi = host().recordingPrinter().documents().last().texts(1);
  ASSERT_EQ(testi.size(), 2);
  EXPECT_EQ(testi[0], (QStringLiteral("|TOTALI: |          |    7|  5.435,00|").leftJustified(131) + u'|'));
}

TEST_F(Totali, SoloLaRigaDiChiusuraSenzaColonneDaSommare) {
  // A column without a sum gives no totals row, yet the closing line still follows: ten dashes for
  // the width and a bar.
  form().Arrays.Campi_In_Stampa[Area_Servizi] = QStringLiteral("00");
  form().Lunghezze.Lunghezze_Area_2[0] = 10;
  intesta(false);
  apriStampa();
  Stampa_Totali(form());
  EXPECT_EQ(stampate(), QStringList{QStringLiteral("----------|")});
}

TEST_F(Totali, LaPrimaColonnaDelVideoHaIlSuoTotale) {
  form().Arrays.Campi_In_Stampa[Area_Servizi] = QStringLiteral("03");
  form().Lunghezze.Lunghezze_Area_2[3] = 10;
  form().Totali_Servizi[1] = 42;
  intesta(false);
  // Position 0 is a real column and must not be taken for one that was not chosen.
  EXPECT_EQ(form().Col_GG_Servizio, 0);
  apriStampa();
  Stampa_Totali(form());
  // Six blanks and the sum, written from the column's first character.
  EXPECT_EQ(stampate(), (QStringList{QStringLiteral("       42 |"), QStringLiteral("----------|")}));
}

TEST_F(Totali, UnaRigaPerTipoDiTotaleAssenze) {
  esegui(QStringLiteral("INSERT INTO tb_per_total (fs_total_cod, fs_total_desc) VALUES ('ZT1', 'Malattia')"));
  auto& c = form().Arrays.Campi_In_Stampa;
  c[Area_Anagrafico] = QStringLiteral("03");
  c[Area_Assenze] = QStringLiteral("020319");
  auto& w = form().Lunghezze;
  w.Lunghezze_Area_1[3] = 8;
  w.Lunghezze_Area_3[2] = 12;
  w.Lunghezze_Area_3[3] = 4;
  w.Lunghezze_Area_3[19] = 5;
  // Entry 0 holds the number of types as text; the types and their sums start at index 1.
  form().Tipi_Totali_Assenze[0] = QStringLiteral("2");
  form().Tipi_Totali_Assenze[1] = QStringLiteral("ZT1");
  // This code has no description in the table, so the code itself is printed.
  form().Tipi_Totali_Assenze[2] = QStringLiteral("ZT9");
  form().Totali_GP1[1] = 23;
  form().Totali_GG_Lavorativi[1] = 11;
  form().Totali_GP1[2] = 4;
  form().Totali_GG_Lavorativi[2] = 4.5;
  intesta(false);
  apriStampa();
  Stampa_Totali(form());
  EXPECT_EQ(stampate(),
            (QStringList{QStringLiteral(" TOTALI:|Malattia    |  23|   11|"),
                         QStringLiteral(" TOTALI:|ZT9         |   4|  4.5|"), form().Righe_Intestazione[5]}));
}

TEST_F(Totali, SenzaColonnaDelTipoLaDescrizioneApreLaRiga) {
  form().Arrays.Campi_In_Stampa[Area_Anagrafico] = QStringLiteral("03");
  // Column 02, the place of the description, is not chosen. FERIE is then written over the first
  // five characters of " TOTALI:", which leaves FERIELI: in the eight places of the personal
  // column.
  form().Arrays.Campi_In_Stampa[Area_Assenze] = QStringLiteral("0319");
  auto& w = form().Lunghezze;
  w.Lunghezze_Area_1[3] = 8;
  w.Lunghezze_Area_3[2] = 6;
  w.Lunghezze_Area_3[3] = 4;
  w.Lunghezze_Area_3[19] = 5;
  form().Tipi_Totali_Assenze[0] = QStringLiteral("1");
  form().Tipi_Totali_Assenze[1] = QStringLiteral("FERIE");
  form().Totali_GP1[1] = 2;
  form().Totali_GG_Lavorativi[1] = 2;
  intesta(false);
  apriStampa();
  Stampa_Totali(form());
  EXPECT_EQ(stampate(), (QStringList{QStringLiteral("FERIELI:|   2|    2|"), form().Righe_Intestazione[5]}));
}

}  // namespace

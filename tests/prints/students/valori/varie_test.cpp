/*
 * Checks how Select_Da_Varie_Alunni turns a numeric field code into text, with the pupil,
 * curriculum and relatives prepared beforehand as shared state. Each test opens its records first
 * and then asks for codes, so the same code gives another result after another apriAlunno or
 * apriCurricolo. The last test closes a recordset to follow the error path through the recorded
 * messages.
 */
#include "prova_valori.h"

#include "platform/errors/errore.h"
#include "prints/students/valori_anagrafe.h"
#include "prints/students/valori_iscrizioni.h"

namespace prova_valori {
namespace {

namespace mb = platform::mb;
using prints::students::Select_Da_Varie_Alunni;

struct CasoVarie {
  int codice;
  const char* atteso;
};

class Varie : public ProvaValori {
 protected:
  void SetUp() override {
    ProvaValori::SetUp();
    prints::students::Leggi_Campi_Liberi(ambiente(), etichette);
  }
  // Seeds the text with "prima" and the type with 7, so a value the lookup leaves alone can be
  // told from one it sets to empty or 0.
  QString valore(int codice, int* tipo = nullptr) {
    QString campo = QStringLiteral("prima");
    int tp = 7;
    Select_Da_Varie_Alunni(c, codice, campo, tp);
    if (tipo != nullptr) *tipo = tp;
    return campo;
  }
};

TEST_F(Varie, SaluteENoteDellAlunno) {
  apriAlunno(QStringLiteral("T0000001"));
  const CasoVarie casi[] = {{0, "GIOSTRAI"},   {1, "Porta occhiali"}, {2, "DOTT. BIANCHI"},
                            {3, "06 7654321"}, {4, "LATTOSIO"},       {5, "PENICILLINA"},
                            {6, "T1"},         {7, "ASL ROMA 1"},     {8, "A"},
                            {9, "+"}};
  for (const CasoVarie& caso : casi) {
    int tipo = -1;
    EXPECT_EQ(valore(caso.codice, &tipo), QString::fromUtf8(caso.atteso)) << caso.codice;
    EXPECT_EQ(tipo, 0);
  }
  // For code 40 the text is emptied but the type keeps the 7 seeded by valore.
  int tipo = -1;
  EXPECT_EQ(valore(40, &tipo), QString());
  EXPECT_EQ(tipo, 7);
}

TEST_F(Varie, ColonneSenzaValoreEGruppoNomadeZero) {
  apriAlunno(QStringLiteral("T0000002"));
  apriCurricolo(QStringLiteral("T0000002"));
  for (int codice = 0; codice <= 39; ++codice) EXPECT_EQ(valore(codice), QString()) << codice;
  // The group is changed before the pupil is opened again; code 0, GIOSTRAI for this pupil in the
  // first test, is then empty.
  esegui(QStringLiteral("UPDATE tb_alu_alunni SET fs_alu_gn_id = '0' WHERE fs_alu_id = 'T0000001'"));
  apriAlunno(QStringLiteral("T0000001"));
  EXPECT_EQ(valore(0), QString());
}

TEST_F(Varie, CampiAggiuntiviDellAlunnoDelPadreEDelCurricolo) {
  apriAlunno(QStringLiteral("T0000001"));
  apriCurricolo(QStringLiteral("T0000001"));
  prints::students::Leggi_Id_Familiari(c, QStringLiteral("T0000001"), familiari);
  const CasoVarie casi[] = {{10, "T0000001"}, {11, "M"},  {12, ""},     {13, "ITALIANO"},
                            {21, ""},         {22, "SI"}, {30, "0001"}, {32, "50 EURO"}};
  for (const CasoVarie& caso : casi)
    EXPECT_EQ(valore(caso.codice), QString::fromUtf8(caso.atteso)) << caso.codice;
  // Only the father's free fields: the mother's row is not read even when he is missing.
  inserisci(QStringLiteral("tb_alu_catut"), {"fs_catut_tut_id", "fs_catut_0002"}, {"T0000012", "NO"});
  // The inserted row holds NO, so falling back on it would return NO instead of an empty text.
  familiari[0].clear();
  EXPECT_EQ(valore(22), QString());
}

TEST_F(Varie, UnErroreSulCampoLoDiceConLoSpazioDopoIlPunto) {
  apriAlunno(QStringLiteral("T0000001"));
  // Reading a field of a closed recordset raises error 3704, which the lookup reports in a message
  // instead of throwing.
  Alu.close();
  host().answerMessage(mb::Ok);
  int tipo = -1;
  EXPECT_EQ(valore(1, &tipo), QString());
  EXPECT_EQ(tipo, 0);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Si è verificato un errore sul campo  1 della Sub Select_Da_Varie_Alunni. "
                           "L'elaboraz.ne riprende dal campo successivo:\n\r 3704-") +
                platform::descrizioneErrore(3704));
  EXPECT_EQ(host().messages()[0].style & mb::Critical, mb::Critical);
  // Without a school situation the free fields of the curriculum are empty, silently.
  apriAlunno(QStringLiteral("T0000001"));
  apriCurricolo(QStringLiteral("T0000002"));
  EXPECT_EQ(valore(30), QString());
  EXPECT_EQ(host().messages().size(), 1u);
}

}  // namespace
}  // namespace prova_valori

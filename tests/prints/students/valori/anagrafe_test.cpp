#include "prova_valori.h"

#include "platform/errors/errore.h"
#include "prints/students/letture_scuola.h"
#include "prints/students/valori_anagrafe.h"

namespace prova_valori {
namespace {

namespace mb = platform::mb;
using prints::students::Leggi_Id_Familiari;
using prints::students::Select_Da_Anagrafe_Alunni;
using prints::students::Select_Da_Familiari;

struct CasoAnagrafe {
  int codice;
  const char* atteso;
  int tipo = 0;
};

class Anagrafe : public ProvaValori {
 protected:
  QString valore(int codice, int* tipo = nullptr, const QString& iniziale = {}) {
    QString campo = iniziale;
    int tp = 7;
    Select_Da_Anagrafe_Alunni(c, codice, campo, tp);
    if (tipo != nullptr) *tipo = tp;
    return campo;
  }
};

TEST_F(Anagrafe, OgniCodiceDiUnAlunnoCompleto) {
  apriAlunno(QStringLiteral("T0000001"));
  c.PrRiga = 5;
  const CasoAnagrafe casi[] = {
      {0, "5", 1},
      {1, "T0000001"},
      {2, "M123"},
      {3, "ROSSI"},
      {4, "MARIO"},
      {5, "M"},
      {6, "RSSMRA09C07H501X"},
      {7, "T01"},
      {8, "ROMA"},
      {9, "RM"},
      {10, "07/03/2009"},
      {11, "ITALIANA"},
      {12, "Celibe"},
      {14, "T02"},
      {15, "TIVOLI"},
      {16, "00019"},
      {17, "RM"},
      {18, "VIA ROMA 1"},
      {19, "T01"},
      {20, "VILLA ADRIANA"},
      {21, "06 1234567"},
      {22, "333 1234567"},
      {23, "mario@example.it"},
      {24, ""},
      {25, ""},
      {26, ""},
      {27, ""},
      {28, "VISIVO"},
      {29, "2"},
      {30, "1234567890"},
      {31, "MARZO"},
      {32, "09"},
  };
  for (const CasoAnagrafe& caso : casi) {
    int tipo = -1;
    EXPECT_EQ(valore(caso.codice, &tipo, QStringLiteral("prima")), QString::fromUtf8(caso.atteso))
        << caso.codice;
    EXPECT_EQ(tipo, caso.tipo) << caso.codice;
  }
}

TEST_F(Anagrafe, LaScuolaEQuellaDellaRigaDiIntestazione) {
  apriAlunno(QStringLiteral("T0000001"));
  QString scuola;
  prints::students::Leggi_Id_Scuola_Istituto(ambiente(), QStringLiteral("0001"), scuola, 99);
  EXPECT_FALSE(scuola.isEmpty());
  EXPECT_EQ(valore(13), scuola);
}

TEST_F(Anagrafe, NeiDocumentiLaDataDiNascitaInPezzi) {
  apriAlunno(QStringLiteral("T0000001"));
  c.Modo_Esecuzione = QStringLiteral("D");
  const CasoAnagrafe casi[] = {{28, "07"}, {29, "03"}, {30, "2009"}, {31, "MARZO"}, {32, "09"}};
  for (const CasoAnagrafe& caso : casi)
    EXPECT_EQ(valore(caso.codice), QString::fromUtf8(caso.atteso)) << caso.codice;
}

TEST_F(Anagrafe, ColonneSenzaValoreDannoIlVuotoSenzaMessaggio) {
  apriAlunno(QStringLiteral("T0000002"));
  for (int codice = 1; codice <= 32; ++codice) {
    if (codice == 1 || codice == 3 || codice == 4 || codice == 30) continue;
    EXPECT_EQ(valore(codice, nullptr, QStringLiteral("prima")), QString()) << codice;
  }
  EXPECT_EQ(valore(3), QStringLiteral("VERDI"));
  // Without a SIDI code, and for a code without a field, the caller's value stays.
  EXPECT_EQ(valore(30, nullptr, QStringLiteral("prima")), QStringLiteral("prima"));
  int tipo = -1;
  EXPECT_EQ(valore(33, &tipo, QStringLiteral("prima")), QStringLiteral("prima"));
  EXPECT_EQ(tipo, 0);
}

TEST_F(Anagrafe, ColonneVuoteDannoIlVuoto) {
  esegui(
      QStringLiteral("UPDATE tb_alu_alunni SET fs_alu_matr = '', fs_alu_tel = '', fs_alu_st_civ = '', "
                     "fs_alu_cn_id = '' WHERE fs_alu_id = 'T0000002'"));
  apriAlunno(QStringLiteral("T0000002"));
  for (const int codice : {2, 21, 7, 12})
    EXPECT_EQ(valore(codice, nullptr, QStringLiteral("prima")), QString()) << codice;
  // A municipality code that is empty is still looked up: the lookup reports the missing row.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Leggi_Id_Comune"));
  EXPECT_EQ(valore(8), QString());
}

TEST_F(Anagrafe, UnErroreSulCampoLoSvuotaELoDice) {
  apriAlunno(QStringLiteral("T0000001"));
  Alu.close();
  host().answerMessage(mb::Ok);
  EXPECT_EQ(valore(3, nullptr, QStringLiteral("prima")), QString());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(
      host().messages()[0].text,
      QStringLiteral("Si è verificato un errore sul campo  3della SubSelect_Da_Anagrafe_Alunni.L'elaboraz.ne "
                     "riprende dal campo successivo:\n\r 3704-") +
          platform::descrizioneErrore(3704));
  EXPECT_EQ(host().messages()[0].style & mb::Critical, mb::Critical);
  apriAlunno(QStringLiteral("T0000001"));
  EXPECT_EQ(valore(4), QStringLiteral("MARIO"));
}

// ---- Family members --------------------------------------------------------------------------

class Familiari : public ProvaValori {
 protected:
  void famiglia(const QString& alunno, std::initializer_list<int> gradi) {
    int n = 0;
    for (const int grado : gradi)
      inserisci(QStringLiteral("tb_alu_fam"), {"fs_fam_alu_id", "fs_fam_tut_id", "fi_fam_gr_par"},
                {alunno, QStringLiteral("F%1").arg(++n, 7, 10, QLatin1Char('0')), grado});
  }
  QString valore(int codice, int membro, int* tipo = nullptr, const QString& iniziale = {}) {
    QString campo = iniziale;
    int tp = 7;
    Select_Da_Familiari(c, codice, campo, tp, membro);
    if (tipo != nullptr) *tipo = tp;
    return campo;
  }
};

TEST_F(Familiari, PadreMadreETutoreAlloroPostoGliAltriDopo) {
  struct CasoFamiglia {
    std::initializer_list<int> gradi;
    std::array<const char*, 11> attesi;
  };
  famiglia(QStringLiteral("A1"), {1, 5, 0, 3});
  famiglia(QStringLiteral("A2"), {4, 0, 6});
  famiglia(QStringLiteral("A3"), {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
  const std::pair<const char*, std::array<const char*, 11>> casi[] = {
      {"A1", {"F00000030", "F00000011", "", "F00000025", "F00000043", "", "", "", "", "", ""}},
      {"A2", {"F00000020", "", "", "F00000014", "F00000036", "", "", "", "", "", ""}},
      {"A3",
       {"", "", "", "F00000013", "F00000023", "F00000033", "F00000043", "F00000053", "F00000063", "F00000073",
        "F00000083"}},
      {"NESSUNO", {"", "", "", "", "", "", "", "", "", "", ""}},
  };
  for (const auto& [alunno, attesi] : casi) {
    std::array<QString, 11> tabella;
    tabella.fill(QStringLiteral("vecchio"));
    Leggi_Id_Familiari(c, QString::fromLatin1(alunno), tabella);
    for (std::size_t slot = 0; slot < 11; ++slot)
      EXPECT_EQ(tabella[slot], QString::fromLatin1(attesi[slot])) << alunno << " slot " << slot;
    EXPECT_FALSE(Fam.isOpen());
  }
}

TEST_F(Familiari, OgniCodiceDelPadreEDellaMadre) {
  Leggi_Id_Familiari(c, QStringLiteral("T0000001"), familiari);
  ASSERT_EQ(familiari[0], QStringLiteral("T00000110"));
  const CasoAnagrafe casi[] = {
      {0, "T0000011"},
      {1, "ROSSI"},
      {2, "LUIGI"},
      {3, "M"},
      {4, "RSSLGU70A01H501X"},
      {5, "T01"},
      {6, "ROMA"},
      {7, "RM"},
      {8, "01/01/1970"},
      {9, "ITALIANA"},
      {10, "T02"},
      {11, "TIVOLI"},
      {12, "00019"},
      {13, "VIA ROMA 1"},
      {14, "T01"},
      {15, "VILLA ADRIANA"},
      {16, "06 111"},
      {17, "LAUREA"},
      {18, "IMPIEGATO"},
      {19, "DOCENTE"},
      {20, "luigi@example.it"},
      {21, "Vivente"},
      {22, "Padre"},
      {23, ""},
  };
  for (const CasoAnagrafe& caso : casi) {
    int tipo = -1;
    EXPECT_EQ(valore(caso.codice, 0, &tipo, QStringLiteral("prima")), QString::fromUtf8(caso.atteso))
        << caso.codice;
    EXPECT_EQ(tipo, 0);
    // The second column group reads the same column of the member it is given.
    EXPECT_EQ(valore(caso.codice + 24, 0), QString::fromUtf8(caso.atteso)) << caso.codice + 24;
  }
  EXPECT_TRUE(Tut.isOpen());
  EXPECT_EQ(valore(25, 1), QStringLiteral("NERI"));
  EXPECT_EQ(valore(46, 1), QStringLiteral("Madre"));
  EXPECT_EQ(valore(2, 1), QStringLiteral("LAURA"));
}

TEST_F(Familiari, UnMembroCheNonCeDaCampiVuotiSenzaMessaggio) {
  Leggi_Id_Familiari(c, QStringLiteral("T0000002"), familiari);
  for (int codice = 0; codice <= 47; ++codice) {
    const bool parentela = codice == 22 || codice == 46;
    EXPECT_EQ(valore(codice, 0, nullptr, QStringLiteral("prima")),
              parentela ? QStringLiteral("Altro") : QString())
        << codice;
  }
  // Past the last code nothing is set.
  int tipo = -1;
  EXPECT_EQ(valore(48, 0, &tipo, QStringLiteral("prima")), QStringLiteral("prima"));
  EXPECT_EQ(tipo, 7);
}

TEST_F(Familiari, UnErroreSulCampoLoSvuotaELoDice) {
  Leggi_Id_Familiari(c, QStringLiteral("T0000001"), familiari);
  host().answerMessage(mb::Ok);
  // A slot the table does not have.
  EXPECT_EQ(valore(1, 11, nullptr, QStringLiteral("prima")), QString());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Si è verificato un errore sul campo  1 della Sub Select_Da_Familiari.L'elaboraz.ne "
                           "riprende dal campo successivo:\n\r 9-") +
                platform::descrizioneErrore(9));
  EXPECT_EQ(host().messages()[0].style & mb::Critical, mb::Critical);
}

TEST_F(Familiari, UnCodiceBreveSiTrovaLoStesso) {
  inserisci(QStringLiteral("tb_alu_tut"), {"fs_tut_cod_id", "fs_tut_cogn"}, {"77", "BREVI"});
  inserisci(QStringLiteral("tb_alu_fam"), {"fs_fam_alu_id", "fs_fam_tut_id", "fi_fam_gr_par"},
            {"A9", "77", 2});
  Leggi_Id_Familiari(c, QStringLiteral("A9"), familiari);
  EXPECT_EQ(familiari[2], QStringLiteral("772"));
  EXPECT_EQ(valore(1, 2), QStringLiteral("BREVI"));
  EXPECT_EQ(valore(22, 2), QStringLiteral("Tutore"));
}

TEST_F(Familiari, UnMembroSenzaParentelaNonPrendePostoELoDice) {
  inserisci(QStringLiteral("tb_alu_fam"), {"fs_fam_alu_id", "fs_fam_tut_id", "fi_fam_gr_par"},
            {"A8", "F1", 3});
  inserisci(QStringLiteral("tb_alu_fam"), {"fs_fam_alu_id", "fs_fam_tut_id"}, {"A8", "F2"});
  inserisci(QStringLiteral("tb_alu_fam"), {"fs_fam_alu_id", "fs_fam_tut_id", "fi_fam_gr_par"},
            {"A8", "F3", 1});
  host().answerMessage(mb::Ok,
                       QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Familiari :"));
  Leggi_Id_Familiari(c, QStringLiteral("A8"), familiari);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Familiari :\n\rErrore  94-") +
                platform::descrizioneErrore(94));
  EXPECT_EQ(host().messages()[0].style & mb::Critical, mb::Critical);
  EXPECT_EQ(familiari[1], QStringLiteral("F31"));
  EXPECT_EQ(familiari[3], QStringLiteral("F13"));
  EXPECT_EQ(familiari[4], QString());
}

}  // namespace
}  // namespace prova_valori

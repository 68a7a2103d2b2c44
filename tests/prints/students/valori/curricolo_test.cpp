/*
 * Reads single fields of a student's school situation and enrolment by numeric code, and checks
 * the text, the kind and the end flag that come back. Both fixtures wrap their reader in a
 * valore() helper that works on the current row of Sit or Isc, so each test opens a recordset
 * before its first reading. The tests go from a full row to sparse columns, unknown codes, no row
 * at all and a value that cannot be converted. Some first change the context's mode or year, on
 * which certain codes depend.
 */
#include "prova_valori.h"

#include "platform/errors/errore.h"
#include "prints/students/valori_curricolo.h"
#include "prints/students/valori_iscrizioni.h"
#include "students/letture_codici.h"

namespace prova_valori {
namespace {

namespace mb = platform::mb;
using prints::students::Select_Da_Curricolo_Alunni;
using prints::students::Select_Da_Iscrizioni_Alunni;

struct CasoCurricolo {
  int codice;
  const char* atteso;
  int tipo = 0;
};

class Curricolo : public ProvaValori {
 protected:
  // The starting values work as markers: "prima", 7 or 5 coming back means the reader never wrote
  // that argument. Code 50 shows it, with the text emptied and the kind still 7.
  QString valore(int codice, int* tipo = nullptr, int* fine = nullptr) {
    QString campo = QStringLiteral("prima");
    int tp = 7;
    int f = 5;
    Select_Da_Curricolo_Alunni(c, codice, campo, tp, f);
    if (tipo != nullptr) *tipo = tp;
    if (fine != nullptr) *fine = f;
    return campo;
  }
  // A school situation of student T0000003 with only the columns given.
  void situazione(const QStringList& colonne, const QVariantList& valori) {
    // Clearing first leaves one row even when a test calls this repeatedly, as IMezziDiTrasporto
    // does. The query behind apriCurricolo has no ORDER BY, so with two rows the current one would
    // be uncertain.
    esegui(QStringLiteral("DELETE FROM tb_alu_sit WHERE fs_sit_alu_id = 'T0000003'"));
    inserisci(QStringLiteral("tb_alu_sit"), QStringList{"fs_sit_alu_id", "fs_sit_progr"} + colonne,
              QVariantList{"T0000003", "0001"} + valori);
    apriCurricolo(QStringLiteral("T0000003"));
  }
};

TEST_F(Curricolo, OgniCodiceDiUnCurricoloCompleto) {
  apriCurricolo(QStringLiteral("T0000001"));
  // Some texts are assembled: code 0 turns the year "2008" into "2008/2009", and code 5 joins year
  // 1, section A and the description of LT01 into "1/A LICEO SCIENTIFICO". Ids are replaced by the
  // text in their table, so T7 becomes SETTE.
  const CasoCurricolo casi[] = {
      {0, "2008/2009"},
      {1, "2", 1},
      {2, "01/09/2008"},
      {3, "LIBRI DI TESTO"},
      {4, "RMIC80000X"},
      {5, "1/A LICEO SCIENTIFICO"},
      {6, "ORDINARIO"},
      {7, "SPERIMENTALE"},
      {8, "AMMESSO"},
      {9, "SETTE"},
      {10, "No"},
      {11, "8", 1},
      {12, "Stage estivo"},
      {13, "RELIGIONE"},
      {14, "Uscita autorizzata"},
      {15, "STUDIO ASSISTITO"},
      {16, "INGLESE"},
      {17, "Studio Individuale"},
      {18, "CORO"},
      {19, "FRANCESE"},
      {20, "A"},
      {21, "1"},
      {22, "Si"},
      {23, "No"},
      {24, "Si"},
      {25, "Si"},
      {26, "G1"},
      {27, "Nessuna"},
      {28, "REGOLARE"},
      {29, "REDDITO"},
      {30, "ASSOLTO"},
      {31, "10/06/2009"},
      {32, "Trasferimento"},
      {33, "RMIC81000Y"},
      {34, "No"},
      {35, "Si"},
      {36, "No"},
      {37, "TEMPO PIENO"},
      {38, "30", 1},
      {39, "SCUOLABUS-TRENO"},
      {40, "INGLESE"},
      {41, "FRANCESE"},
      {42, "TEDESCO"},
      {43, "MUSICA"},
      {44, "TEATRO"},
      {45, "RELIGIONE"},
      {46, "STUDIO ASSISTITO"},
      {47, "CORO"},
      {48, "INGLESE"},
      {49, "FRANCESE"},
  };
  for (const CasoCurricolo& caso : casi) {
    int tipo = -1;
    int fine = -1;
    EXPECT_EQ(valore(caso.codice, &tipo, &fine), QString::fromUtf8(caso.atteso)) << caso.codice;
    EXPECT_EQ(tipo, caso.tipo) << caso.codice;
    EXPECT_EQ(fine, 0) << caso.codice;
  }
  // Outside the table: empty, the kind left as it was.
  int tipo = -1;
  EXPECT_EQ(valore(50, &tipo), QString());
  EXPECT_EQ(tipo, 7);
}

TEST_F(Curricolo, NeiDocumentiIDueAnniDellAnnoScolastico) {
  apriCurricolo(QStringLiteral("T0000001"));
  c.Modo_Esecuzione = QStringLiteral("D");
  // In mode "D" codes 40 and 41 stop giving the first two subjects and return the halves of
  // 2008/2009 as numbers, kind 1. Codes 48 and 49 give INGLESE and FRANCESE in either mode.
  const CasoCurricolo casi[] = {{40, "2008", 1}, {41, "2009", 1}, {48, "INGLESE"}, {49, "FRANCESE"}};
  for (const CasoCurricolo& caso : casi) {
    int tipo = -1;
    EXPECT_EQ(valore(caso.codice, &tipo), QString::fromUtf8(caso.atteso)) << caso.codice;
    EXPECT_EQ(tipo, caso.tipo) << caso.codice;
  }
}

TEST_F(Curricolo, LOrarioDegliAnniFinoAl2006) {
  apriCurricolo(QStringLiteral("T0000001"));
  // Only the context changes here; the open row still says 2008. The schedule is therefore chosen
  // by the context's year, and 2006 picks the T30 row whose fs_ose_as_f is 2006 over the one with
  // 9999.
  c.Anno_Scolastico = QStringLiteral("2006");
  EXPECT_EQ(valore(37), QStringLiteral("TEMPO PIENO (2006)"));
}

TEST_F(Curricolo, LOrarioSiLeggeUnaVoltaPerStampa) {
  apriCurricolo(QStringLiteral("T0000001"));
  auto& memo = output::memo_letture(ambiente());
  {
    // While corsa lives the lookup is remembered: the second reading does not see the UPDATE, and
    // the query count grows by 1, not 2. The inner braces matter, because they end corsa before
    // the last reading.
    output::Memo_Letture::Corsa corsa(ambiente());
    const int prima = memo.queryEseguite();
    EXPECT_EQ(valore(37), QStringLiteral("TEMPO PIENO"));
    esegui(QStringLiteral("UPDATE tb_alu_ose SET fs_ose_desc = 'TEMPO PROLUNGATO' WHERE fs_ose_id = 'T30'"));
    EXPECT_EQ(valore(37), QStringLiteral("TEMPO PIENO"));
    EXPECT_EQ(memo.queryEseguite() - prima, 1);
  }
  // The next print reads the table again.
  EXPECT_EQ(valore(37), QStringLiteral("TEMPO PROLUNGATO"));
}

TEST_F(Curricolo, LOrarioCheNonCeLoDiceELasciaIlVuoto) {
  // T30 is inserted under LT alone, so course XX01 finds no schedule.
  situazione({"fs_sit_cso_id", "fs_sit_ose_id"}, {"XX01", "T30"});
  host().answerMessage(mb::Ok,
                       QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Orario_Sett :"));
  EXPECT_EQ(valore(37), QString());
}

TEST_F(Curricolo, ColonneSenzaValore) {
  situazione({"fi_sit_cso_anno", "fs_sit_sez"}, {1, "A"});
  // Separators survive missing values: code 0 is a bare "/" without a year, and code 5 keeps the
  // blank before the absent course description. Code 38, of kind 1 when filled, has kind 0 when
  // empty.
  const CasoCurricolo casi[] = {{0, "/"}, {5, "1/A "}, {37, ""}, {38, ""}, {39, ""}};
  for (const CasoCurricolo& caso : casi) {
    int tipo = -1;
    EXPECT_EQ(valore(caso.codice, &tipo), QString::fromUtf8(caso.atteso)) << caso.codice;
    EXPECT_EQ(tipo, 0) << caso.codice;
  }
  for (int codice = 0; codice <= 49; ++codice)
    if (codice != 0 && codice != 5 && codice != 20 && codice != 21) {
      EXPECT_EQ(valore(codice), QString()) << codice;
    }
}

TEST_F(Curricolo, IMezziDiTrasporto) {
  // The dash travels with the second means of transport, so T2 alone gives "-TRENO" and T1 alone
  // has no dash.
  const struct {
    QVariant primo;
    QVariant secondo;
    const char* atteso;
  } casi[] = {
      {"T1", "T2", "SCUOLABUS-TRENO"},
      {"T1", QVariant(), "SCUOLABUS"},
      {QVariant(), "T2", "-TRENO"},
      {QVariant(), QVariant(), ""},
  };
  for (const auto& caso : casi) {
    situazione({"fs_sit_mtra1_id", "fs_sit_mtra2_id"}, {caso.primo, caso.secondo});
    EXPECT_EQ(valore(39), QString::fromUtf8(caso.atteso));
  }
}

TEST_F(Curricolo, SenzaCurricoloUnaCellaSolaEFine) {
  apriCurricolo(QStringLiteral("T0000002"));
  int fine = 0;
  // The cell is the 22-character text padded with blanks to 100, then the context's separator: 101
  // characters in all.
  EXPECT_EQ(valore(3, nullptr, &fine),
            QStringLiteral("Curricolo non inserito").leftJustified(100) + QStringLiteral("|"));
  EXPECT_EQ(fine, 1);
  EXPECT_FALSE(Sit.isOpen());

  // The reading above closed Sit, so it must be opened again. In mode "D" the field is empty and
  // the recordset stays open, which leaves the end flag to report the missing row.
  apriCurricolo(QStringLiteral("T0000002"));
  c.Modo_Esecuzione = QStringLiteral("D");
  EXPECT_EQ(valore(3, nullptr, &fine), QString());
  EXPECT_EQ(fine, 1);
  EXPECT_TRUE(Sit.isOpen());
}

TEST_F(Curricolo, UnErroreSulCampoLoDiceUnaVoltaEIlCampoSeguenteSiLegge) {
  // "20X8" gives no number from which to work out the following year, so code 0 fails with error
  // 13, while the section on the same row stays readable.
  situazione({"fs_sit_as", "fs_sit_sez"}, {"20X8", "C"});
  host().answerMessage(mb::Ok);
  EXPECT_EQ(valore(0), QString());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral(
                "Si è verificato un errore sul campo  0 della Sub Select_Da_Curricolo_Alunni.L'elaboraz.ne "
                "riprende dal campo successivo:\n\r 13-") +
                platform::descrizioneErrore(13));
  EXPECT_EQ(valore(20), QStringLiteral("C"));
}

// ---- Enrolments ----------------------------------------------------------------------------------

class Iscrizioni : public ProvaValori {
 protected:
  QString valore(int codice, int* tipo = nullptr, int* fine = nullptr) {
    QString campo = QStringLiteral("prima");
    int tp = 7;
    int f = 5;
    Select_Da_Iscrizioni_Alunni(c, codice, campo, tp, f);
    if (tipo != nullptr) *tipo = tp;
    if (fine != nullptr) *fine = f;
    return campo;
  }
};

TEST_F(Iscrizioni, OgniCodiceDiUnIscrizioneCompleta) {
  apriIscrizione(QStringLiteral("T0000001"));
  // T4 has fi_vt_esito 0 and reads as "QUATTRO*", with an asterisk that SETTE, whose fi_vt_esito
  // is 1, does not get in the curriculum. Codes 23 to 29 are empty even on a full row but still
  // set the kind to 0; code 30 leaves it at 7.
  const CasoCurricolo casi[] = {
      {0, "2009/2010"},
      {1, "15/02/2009"},
      {2, "RMIC80000X"},
      {3, "LIBRI DI TESTO"},
      {4, "QUATTRO*"},
      {5, "Iscritto online"},
      {6, "LICEO SCIENTIFICO"},
      {7, "2", 1},
      {8, "B"},
      {9, "ORDINARIO"},
      {10, "SPERIMENTALE"},
      {11, "INGLESE"},
      {12, "FRANCESE"},
      {13, "TEDESCO"},
      {14, "RELIGIONE"},
      {15, "Studio Individuale"},
      {16, "MUSICA"},
      {17, "Studio con Docente"},
      {18, "TEATRO"},
      {19, "Materia Alternativa"},
      {20, "REGOLARE"},
      {21, "REDDITO"},
      {22, "Si"},
      {23, ""},
      {24, ""},
      {25, ""},
      {26, ""},
      {27, ""},
      {28, ""},
      {29, ""},
  };
  for (const CasoCurricolo& caso : casi) {
    int tipo = -1;
    int fine = -1;
    EXPECT_EQ(valore(caso.codice, &tipo, &fine), QString::fromUtf8(caso.atteso)) << caso.codice;
    EXPECT_EQ(tipo, caso.tipo) << caso.codice;
    EXPECT_EQ(fine, 0) << caso.codice;
  }
  int tipo = -1;
  EXPECT_EQ(valore(30, &tipo), QString());
  EXPECT_EQ(tipo, 7);
}

TEST_F(Iscrizioni, ColonneSenzaValore) {
  inserisci(QStringLiteral("tb_alu_iscr"), {"fs_iscr_alu_id", "fs_iscr_sc_id", "fs_iscr_as"},
            {"T0000003", "0001", "2009"});
  apriIscrizione(QStringLiteral("T0000003"));
  EXPECT_EQ(valore(0), QStringLiteral("2009/2010"));
  for (int codice = 1; codice <= 29; ++codice) EXPECT_EQ(valore(codice), QString()) << codice;
}

TEST_F(Iscrizioni, CodiciCheLeListeNonConosconoDannoIlVuoto) {
  // On the full row fs_iscr_freq "1" reads as Si, and the choices "2" and "3" have a text; here
  // "S", "9" and "01" match no entry and give an empty field.
  inserisci(QStringLiteral("tb_alu_iscr"),
            {"fs_iscr_alu_id", "fs_iscr_sc_id", "fs_iscr_as", "fs_iscr_teso_1", "fs_iscr_teso_2",
             "fs_iscr_freq", "fs_iscr_giu_id"},
            {"T0000003", "0001", "2009", "9", "01", "S", "X9"});
  apriIscrizione(QStringLiteral("T0000003"));
  EXPECT_EQ(valore(15), QString());
  EXPECT_EQ(valore(17), QString());
  EXPECT_EQ(valore(22), QString());
  // A mark the table does not hold comes back as it is.
  EXPECT_EQ(valore(4), QStringLiteral("X9"));
}

TEST_F(Iscrizioni, SenzaIscrizioneUnaCellaSolaEFine) {
  apriIscrizione(QStringLiteral("T0000002"));
  int fine = 0;
  EXPECT_EQ(valore(5, nullptr, &fine),
            QStringLiteral("Iscrizione inesistente").leftJustified(100) + QStringLiteral("|"));
  EXPECT_EQ(fine, 1);
  EXPECT_FALSE(Isc.isOpen());

  apriIscrizione(QStringLiteral("T0000002"));
  c.Modo_Esecuzione = QStringLiteral("D");
  EXPECT_EQ(valore(5, nullptr, &fine), QString());
  EXPECT_EQ(fine, 1);
  EXPECT_TRUE(Isc.isOpen());
}

TEST_F(Iscrizioni, UnErroreSulCampoLoDice) {
  // "ANNO" makes the year computation of code 0 fail, yet section D of the same row is read
  // afterwards.
  inserisci(QStringLiteral("tb_alu_iscr"), {"fs_iscr_alu_id", "fs_iscr_sc_id", "fs_iscr_as", "fs_iscr_sez"},
            {"T0000003", "0001", "ANNO", "D"});
  apriIscrizione(QStringLiteral("T0000003"));
  host().answerMessage(mb::Ok);
  EXPECT_EQ(valore(0), QString());
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages()[0].text,
            QStringLiteral(
                "Si è verificato un errore sul campo  0 della Sub Select_Da_Iscrizioni_Alunni.L'elaboraz.ne "
                "riprende dal campo successivo:\n\r 13-") +
                platform::descrizioneErrore(13));
  EXPECT_EQ(valore(8), QStringLiteral("D"));
}

}  // namespace
}  // namespace prova_valori

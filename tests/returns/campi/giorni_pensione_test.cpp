// The pension-relevant days of a payroll row and its supply periods, with a scripted supply-period
// dialog.

#include "returns/monthly/giorni_pensione.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::monthly;

// Stores payroll periods in the test database, runs Leggi_Giorni_Fini_Pensione on one payroll row
// and checks what it leaves in the fixture: the day total in pro[0], det, the service lines in
// serv and the earlier month's line in mesePr. periodo writes the rows, leggi makes the call, and
// a lambda plays the dialog, logging each request and confirming dates taken from risposte.
// Whatever steers a run (stato, pro, risposte, scripted message answers) has to be set before
// leggi. leggi resets nothing, so a test that calls it again clears pro itself.
class GiorniPensione : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    // The name stored here is what the tests expect back in the 35-day message and, with Supplenze
    // brevi, in the dialog titles.
    esegui(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome) VALUES ('990001', 'ROSSI', 'MARIO')");
    esegui("INSERT INTO tb_sti_stru_liq (fs_strl_id, fs_strl_des) VALUES ('T901', 'Supplenze brevi')");
    stato.Anno_Ril = QStringLiteral("2024");
    stato.Mese_Ril = QStringLiteral("03");
    stato.Anno_Sel = QStringLiteral("2024");
  }
  void esegui(const char* sql) { ambiente().connessione().execute(QString::fromUtf8(sql)); }
  // Employee, year and T901 are fixed to the values leggi puts in its row, so stored periods and
  // the row read belong together.
  void periodo(const char* id, const char* assenza, int giorni, double ore = 18, double suOre = 18,
               const char* livello = "K1", const char* mese = "03") {
    ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_sti_rst_per (fs_rtpe_dip_id, fs_rtpe_anno, fs_rtpe_mese, fs_rtpe_strl_id, "
        "fs_rtpe_per_id, fs_rtpe_ass_id, fi_rtpe_gg, fdc_rtpe_ore, fdc_rtpe_su_ore, fs_rtpe_liv_id) "
        "VALUES ('990001', '2024', ?, 'T901', ?, ?, ?, ?, ?, ?)"),
        {QString::fromLatin1(mese), QString::fromLatin1(id), QString::fromLatin1(assenza), giorni, ore, suOre,
         QString::fromLatin1(livello)});
  }
  void leggi(const char* mese = "03") {
    const Riga_Cedolino riga{QStringLiteral("990001"),     QStringLiteral("2024"), QString::fromLatin1(mese),
                             QStringLiteral("PGIC00100X"), QStringLiteral("T901"), QStringLiteral("K1")};
    Leggi_Giorni_Fini_Pensione(ambiente(), stato, riga, det, pro, serv, mesePr, scambio,
                               [this](int modo, Scambio_Cococo& s) {
                                 modi << modo;
                                 titoli << s.Titolo;
                                 // Logged before an answer is written in, so periodi holds the
                                 // dates proposed, not those confirmed.
                                 periodi << s.Periodo;
                                 // With no answer left the proposal stands. Otherwise the first 7
                                 // characters, the day count and its padding, are kept and the 20
                                 // characters of dates after them replaced.
                                 if (!risposte.isEmpty())
                                   s.Periodo = s.Periodo.left(7) + risposte.takeFirst();
                               });
  }

  Stato_Letture stato;
  Importi_Riga pro{};
  // Starts at a mark, like serv below: a det still at 7 was left alone, a serv without its old
  // text was cleared.
  int det = 7;
  QString serv = QStringLiteral("vecchio");
  QString mesePr;
  Scambio_Cococo scambio;
  QList<int> modi;
  QStringList titoli;
  QStringList periodi;
  QStringList risposte;  // the dates the person confirms, 20 characters each
};

TEST_F(GiorniPensione, PeriodiOrdinari) {
  periodo("0001", "0000", 10);
  periodo("0002", "", 12);
  periodo("0003", "1234", 8);
  leggi();
  // Absence codes 0000, empty and 1234 all count as ordinary: 10 + 12 + 8 = 30, exactly the limit,
  // so no message appears.
  EXPECT_EQ(pro[0], 30);
  EXPECT_EQ(det, 7);
  EXPECT_EQ(serv, QString());
  EXPECT_TRUE(modi.isEmpty());
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(GiorniPensione, OltreTrentaGiorni) {
  periodo("0001", "0000", 20);
  periodo("0002", "0000", 15);
  host().answerMessage(mb::Ok);
  leggi();
  EXPECT_EQ(pro[0], 30);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_EQ(host().messages().front().text,
            QStringLiteral("I giorni retribuiti al dipendente <ROSSI MARIO> risultano <35>.\n\r"
                           "Per evitare  lo scarto  da parte di <Entratel> verrano forzati a <30>."));
  EXPECT_TRUE(host().messages().front().style & mb::Information);
  // Whole-year summary, or pay from notes: cut without a word.
  for (int caso = 0; caso < 2; ++caso) {
    stato.Riepilogo = caso == 0;
    stato.Ril_Da_Note = caso == 1 ? 1 : 0;
    // Cleared so that the 30 left by the call before cannot satisfy the check.
    pro = {};
    leggi();
    EXPECT_EQ(pro[0], 30);
  }
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(GiorniPensione, SupplenzeConPagaFissaIgnorate) {
  periodo("0001", "9999", 10);
  // Pay already in slot 2 makes the call pass over the 9999 period. With slot 2 at 0, as in
  // SoloSupplenze, the same period counts its 10 days.
  pro[2] = 1500;
  leggi();
  EXPECT_EQ(pro[0], 0);
  EXPECT_EQ(det, 7);
  EXPECT_EQ(serv, QString());
  EXPECT_EQ(mesePr, QString());
  EXPECT_TRUE(modi.isEmpty());
}

TEST_F(GiorniPensione, SoloSupplenze) {
  periodo("0001", "9999", 10, 18, 18, "K1");
  periodo("0002", "9999", 5, 9.5, 18, "X12345");
  leggi();
  EXPECT_EQ(modi, (QList<int>{2, 2}));
  EXPECT_EQ(titoli, (QStringList{QStringLiteral("990001-ROSSI MARIO| (Supplenze brevi) Periodo n.1"),
                                 QStringLiteral("990001-ROSSI MARIO| (Supplenze brevi) Periodo n.2")}))
      << titoli.join(QLatin1Char('/')).toStdString();
  // Each proposal starts on the first of the month and spans its own days: 5 days give 01/03 to
  // 05/03, not a continuation of the first period.
  EXPECT_EQ(periodi, (QStringList{QStringLiteral(" 10    01/03/202410/03/2024"),
                                  QStringLiteral(" 05    01/03/202405/03/2024")}));
  // With supply periods alone their days make the total, 10 + 5, and det turns from 7 to 1.
  EXPECT_EQ(pro[0], 15);
  EXPECT_EQ(det, 1);
  EXPECT_EQ(mesePr, QString());
  // One line takes 39 characters: 20 for the dates, 2 for the days, 5 and 5 for the hours, 4 for
  // the level, 3 for S04. K1 is padded to four, X12345 cut to X123, 9.5 written as 009.5.
  EXPECT_EQ(serv, QStringLiteral("01/03/202410/03/2024") + QStringLiteral("10") + QStringLiteral("00018") +
                      QStringLiteral("00018") + QStringLiteral("K1  ") + QStringLiteral("S04") +
                      QStringLiteral("01/03/202405/03/2024") + QStringLiteral("05") +
                      QStringLiteral("009.5") + QStringLiteral("00018") + QStringLiteral("X123") +
                      QStringLiteral("S04"));
  EXPECT_EQ(serv.size(), 78);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(GiorniPensione, OrdinarioESupplenza) {
  periodo("0001", "0000", 20);
  periodo("0002", "9999", 10);
  leggi();
  // Beside an ordinary period the supply days stay out of the total, 20 and not 30, and det is
  // kept; the supply period still gets its dialog and its line.
  EXPECT_EQ(pro[0], 20);
  EXPECT_EQ(det, 7);
  EXPECT_EQ(serv.size(), 39);
  EXPECT_EQ(modi.size(), 1);
}

TEST_F(GiorniPensione, DateConfermateNelMesePrima) {
  periodo("0001", "9999", 10);
  periodo("0002", "9999", 5);
  periodo("0003", "9999", 3);
  risposte << QStringLiteral("15/02/202424/02/2024") << QStringLiteral("20/02/202424/02/2024")
           << QStringLiteral("01/03/202403/03/2024");
  leggi();
  // mesePr takes the first February line only. The second, also in February, goes to serv with the
  // March one: 2 x 39 = 78 characters.
  EXPECT_EQ(mesePr.left(20), QStringLiteral("15/02/202424/02/2024"));
  EXPECT_EQ(serv.size(), 78);
  EXPECT_EQ(serv.left(20), QStringLiteral("20/02/202424/02/2024"));
  EXPECT_EQ(serv.mid(39, 20), QStringLiteral("01/03/202403/03/2024"));
  // The title is built anew while no line has gone to the service lines.
  EXPECT_TRUE(titoli.at(1).endsWith(QStringLiteral("Periodo n.2")));
  EXPECT_TRUE(titoli.at(2).endsWith(QStringLiteral("Periodo n.3")));
  // 10 + 5 + 3: the line that went to mesePr counts in the total too.
  EXPECT_EQ(pro[0], 18);
}

TEST_F(GiorniPensione, RiepilogoSenzaDialogo) {
  stato.Riepilogo = true;
  periodo("0001", "9999", 10, 18, 18, "K1", "03");
  periodo("0002", "9999", 4, 18, 18, "K1", "03");
  leggi();
  // A summary run asks nothing, so the lines carry the computed dates as they are.
  EXPECT_TRUE(modi.isEmpty());
  // The first line of the row goes to the earlier month's.
  EXPECT_EQ(mesePr.left(22), QStringLiteral("01/03/202410/03/202410"));
  EXPECT_EQ(serv.left(22), QStringLiteral("01/03/202404/03/202404"));
  EXPECT_EQ(pro[0], 14);
}

TEST_F(GiorniPensione, NessunPeriodo) {
  // serv is emptied even when there is nothing to read, while det keeps its value.
  leggi();
  EXPECT_EQ(pro[0], 0);
  EXPECT_EQ(serv, QString());
  EXPECT_EQ(det, 7);
  EXPECT_TRUE(host().messages().empty());
}

}  // namespace

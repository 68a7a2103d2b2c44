// The INPS-hours corrections read back from the payroll rows: exactly the rows offered, the other
// institute's row of the same structure untouched, all or none when an update fails.

#include "returns/monthly/correzioni_ore.h"
#include "returns/monthly/domande_esecuzione.h"
#include "returns/monthly/qvstdm10.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace returns::monthly;

// Runs the corrections against four payroll rows of 2031 that start at 0 hours and differ in
// employee, month or institute, so an update matching on too few key columns shows up in a row
// that was not offered. The tests prepare the host's answers first, because the messages open
// inside the call, then compare the rows from ore() with the expected list or with a copy taken
// before. The later tests check the confirmation texts and questions, which need no payroll rows.
class CorrezioniOre : public support::TestConAmbiente {
 protected:
  // Each string fills the single %1 with three values already quoted for SQL: employee, month and
  // institute. Year, structure and the starting 0 hours are the same for all four rows.
  void SetUp() override {
    // One employee paid by two institutes under one structure, and another employee.
    for (const char* r : {"'990001', '03', 'PGIC81200X'", "'990001', '03', 'PGIC81299X'",
                          "'990002', '03', 'PGIC81200X'", "'990001', '04', 'PGIC81200X'"})
      ambiente().connessione().execute(
          QStringLiteral("INSERT INTO tb_sti_rst_mas (fs_rst_dip_id, fs_rst_mese, fs_rst_istl_id, fs_rst_anno, "
                         "fs_rst_strl_id, fdc_rst_ore_inps) VALUES (%1, '2031', '9901', 0)")
              .arg(QString::fromLatin1(r)));
  }
  // Gives one text per row, such as "990001/03/PGIC81200X=0". The sort by employee, month and
  // institute makes whole lists comparable and puts that row first, which the tests using first()
  // rely on.
  QStringList ore() {
    QStringList r;
    platform::db::Recordset rs = ambiente().connessione().query(QStringLiteral(
        "SELECT fs_rst_dip_id, fs_rst_mese, fs_rst_istl_id, fdc_rst_ore_inps FROM tb_sti_rst_mas WHERE fs_rst_anno = "
        "'2031' ORDER BY fs_rst_dip_id, fs_rst_mese, fs_rst_istl_id"));
    for (; !rs.eof(); rs.moveNext())
      r << rs.text(QStringLiteral("fs_rst_dip_id")) + QLatin1Char('/') + rs.text(QStringLiteral("fs_rst_mese")) +
               QLatin1Char('/') + rs.text(QStringLiteral("fs_rst_istl_id")) + QLatin1Char('=') +
               rs.text(QStringLiteral("fdc_rst_ore_inps"));
    return r;
  }
  // The braces fill the structure by position: hours, employee, year, month, institute, structure.
  // Month is fixed at 03, so the row of month 04 is never a target.
  static Correzione_Ore_Inps correzione(double o, const char* dip, const char* ist) {
    return {o, QString::fromLatin1(dip), QStringLiteral("2031"), QStringLiteral("03"), QString::fromLatin1(ist),
            QStringLiteral("9901")};
  }
};

TEST_F(CorrezioniOre, SoloLeRigheOfferte) {
  host().answerMessage(mb::Ok, QStringLiteral("Eseguite le Correzione alle ore Inps."));
  EXPECT_TRUE(Applica_Correzioni_Ore_Inps(ambiente(), {correzione(78, "990001", "PGIC81200X"),
                                                       correzione(52, "990002", "PGIC81200X")},
                                          QStringLiteral("TITOLO")));
  // The two rows still at 0 share the employee with the first correction: one differs from it by
  // institute, the other by month.
  EXPECT_EQ(ore(), (QStringList{"990001/03/PGIC81200X=78", "990001/03/PGIC81299X=0", "990001/04/PGIC81200X=0",
                                "990002/03/PGIC81200X=52"}));
  EXPECT_EQ(host().messages().back().title, QStringLiteral("TITOLO"));
}

TEST_F(CorrezioniOre, UnAggiornamentoCheFallisceLasciaTuttoComEra) {
  // The trigger makes the update of 990002, second in the list, fail. In SQLite, RAISE(ABORT)
  // undoes just the failing statement, so a 78 already written for 990001 would stay unless the
  // whole set is rolled back.
  QSqlQuery q(ambiente().connessione().database());
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER guasto BEFORE UPDATE ON tb_sti_rst_mas WHEN NEW.fs_rst_dip_id = "
                                    "'990002' BEGIN SELECT RAISE(ABORT, 'disco guasto'); END")))
      << q.lastError().text().toStdString();
  const QStringList prima = ore();
  host().answerMessage(mb::Ok, QStringLiteral("nella Sub Tasto_CmdOk :"));
  EXPECT_FALSE(Applica_Correzioni_Ore_Inps(ambiente(), {correzione(78, "990001", "PGIC81200X"),
                                                        correzione(52, "990002", "PGIC81200X")},
                                           QStringLiteral("TITOLO")));
  // Equality with the copy taken before shows that the 78 hours of the first correction did not
  // survive either.
  EXPECT_EQ(ore(), prima);
  // One message in all: the error is shown and no confirmation follows it.
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(CorrezioniOre, AlPiuDieci) {
  // Ten corrections go to an employee without a row, so they change nothing but still use up the
  // limit. The eleventh is aimed at a row that exists, where its 78 would be visible.
  QList<Correzione_Ore_Inps> tante;
  for (int i = 0; i < 10; ++i) tante << correzione(10 + i, "990009", "PGIC81200X");
  tante << correzione(78, "990001", "PGIC81200X");  // the eleventh: not applied
  host().answerMessage(mb::Ok);
  // The result is true although no row matched and one correction was left out.
  EXPECT_TRUE(Applica_Correzioni_Ore_Inps(ambiente(), tante, QStringLiteral("TITOLO")));
  EXPECT_EQ(ore().first(), QStringLiteral("990001/03/PGIC81200X=0"));
}

TEST_F(CorrezioniOre, OffertaRifiutataNonToccaNulla) {
  const QStringList prima = ore();
  // The prepared answer holds just the end of the question; the complete text is compared further
  // down.
  host().answerMessage(mb::No, QStringLiteral("Vuoi correggere le scritture sul registro degli stipendi?"));
  EXPECT_FALSE(Offri_Correzioni_Ore_Inps(ambiente(), {correzione(78, "990001", "PGIC81200X")}, QStringLiteral("T")));
  EXPECT_EQ(ore(), prima);
  ASSERT_EQ(host().messages().size(), 1u);
  // The question has its own fixed title; the "T" passed by the caller does not appear on it.
  EXPECT_EQ(host().messages().front().title, QStringLiteral("Attenzione!"));
  EXPECT_EQ(host().messages().front().text,
            QStringLiteral("Ci sono degli errori nelle Ore Inps calcolate(Vedi Colonna Ore Ri). Vuoi correggere le "
                           "scritture sul registro degli stipendi?"));
}

TEST_F(CorrezioniOre, OffertaAccettataCorreggeEChiudeLaCorsa) {
  host().answerMessage(mb::Yes, QStringLiteral("Ore Inps calcolate"));
  host().answerMessage(mb::Ok, QStringLiteral("Eseguite le Correzione alle ore Inps."));
  // Both prepared answers are used within this one call: Yes to the question, then Ok to the
  // message that the corrections were made.
  EXPECT_TRUE(Offri_Correzioni_Ore_Inps(ambiente(), {correzione(78, "990001", "PGIC81200X")}, QStringLiteral("T")));
  EXPECT_EQ(ore().first(), QStringLiteral("990001/03/PGIC81200X=78"));
}

TEST_F(CorrezioniOre, SenzaErroriNessunaDomanda) {
  // An empty list gives false, the same result as a refused offer, but without a message.
  EXPECT_FALSE(Offri_Correzioni_Ore_Inps(ambiente(), {}, QStringLiteral("T")));
  EXPECT_TRUE(host().messages().empty());
}

TEST(DomandeEsecuzione, AggiornaCud) {
  // The whole text is compared, including its line ends, which are "\n\r" in that order; swapping
  // the two characters would fail the test.
  EXPECT_EQ(Testo_Aggiorna_Cud(Lavoro_UniEmens, QStringLiteral("2031"), false),
            QStringLiteral("Attenzione,\n\rLa scelta <Aggiorna CUD> consente di aggiornare la <PARTE C> <DATI "
                           "PREVIDENZIALI E ASSISTENZIALI INPS\n\r- SEZIONE 1 e SEZIONE 2> dell'anno 2031.\n\r"
                           "Confermi ?"));
  EXPECT_EQ(Testo_Aggiorna_Cud(Lavoro_Dma1, QStringLiteral("2031"), true),
            QStringLiteral("Attenzione,\n\rLa scelta <Aggiorna CUD> consente di aggiornare la <PARTE C> <DATI "
                           "PREVIDENZIALI E ASSISTENZIALI INPDAP>\n\rdell'anno 2031. L'aggiornamento verrà eseguito "
                           "dalla lettura delle DMA eseguite nell'anno 2031\n\rConfermi ?"));
  EXPECT_TRUE(Testo_Aggiorna_Cud(Lavoro_DM10, QStringLiteral("2031"), false)
                  .contains(QStringLiteral("dalla lettura del registro degli Stipendi di Voved dell'anno 2031\n\r")));
}

class DomandeSemplici : public support::TestConAmbiente {};

TEST_F(DomandeSemplici, ServiziDaUtenteEdElimina) {
  // This must come before the answers are prepared: the host's list keeps growing, and the count
  // of 2 below stands for the two later questions alone.
  EXPECT_TRUE(Conferma_Servizi_Utente(ambiente(), Lavoro_DM10));  // not asked
  EXPECT_TRUE(host().messages().empty());
  host().answerMessage(mb::No, QStringLiteral("<Servizi da Utente>"));
  EXPECT_FALSE(Conferma_Servizi_Utente(ambiente(), Lavoro_Emens));
  host().answerMessage(mb::Yes, QStringLiteral("<ELIMINA DENUNCIA>"));
  EXPECT_TRUE(Conferma_Elimina_Denuncia(ambiente()));
  ASSERT_EQ(host().messages().size(), 2u);
  EXPECT_EQ(host().messages().front().title, QStringLiteral("Attenzione"));
  EXPECT_TRUE(host().messages().back().text.endsWith(QStringLiteral("stesso mese di trasmissione. Confermi ?")));
}

}  // namespace

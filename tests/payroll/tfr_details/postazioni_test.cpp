// Three workstations generate the same month's TFR details at once, each for its own employees, on
// one database file: every row is stored once with an id of its own, and no run reports an error.

#include "payroll/tfr_details/scstgtfr.h"

#include "prova_tfr.h"
#include "support/altra_postazione.h"
#include "support/scripted_host.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <vector>

namespace payroll::tfr_details {
namespace {

namespace mb = platform::mb;

// One workstation's run, as the person does it in the window: the employees whose surname begins
// with its orders' letter, to a file. Orders: the database, the local settings, the folder, the
// surnames' beginning, the file of the messages it showed.
TEST(PostazioneTfr, DISABLED_Generazione) {
  // The test below starts this one by name as another workstation and passes it five orders.
  // Without them it skips itself, even if disabled tests are run.
  const QStringList ordini = support::Altra_Postazione::ordini();
  if (ordini.size() != 5) GTEST_SKIP() << "only as another workstation of the test below";
  // Declared outside the block because the message handler holds a reference to it and the list is
  // written out after the workstation has closed.
  QStringList detti;
  {
    support::Ambiente_Postazione postazione(ordini[0], ordini[1], ordini[2]);
    support::ScriptedHost& host = postazione.host;
    platform::Ambiente& altra = *postazione.ambiente;
    altra.impostaOrologio([] { return support::AmbienteProva::adessoFisso(); });
    auto form = std::make_unique<SCSTGTFR>(altra);
    SCSTGTFR& f = *form;
    host.showForm(std::move(form));
    f.Cod_In.setText(ordini[3]);
    // The range takes in one workstation's surnames only: "ZZTFRA001" lies between "ZZTFRA" and
    // "ZZTFRAZ", while "ZZTFRB001" comes after both.
    f.Cod_Fi.setText(ordini[3] + QLatin1Char('Z'));
    f.Da_Dt.setText(QStringLiteral("01/09/2011"));
    f.A_Dt.setText(QStringLiteral("31/08/2012"));
    ASSERT_TRUE(f.dstampa(2).click());
    host.answerSaveFile(QDir(ordini[2]).filePath(ordini[3] + QStringLiteral(".txt")));
    // Messages can't be foreseen when three runs compete, so each is recorded and answered by
    // kind. The low four bits of the style hold the set of buttons. Cancel for a retry question
    // ends the wait, where Retry could go round without end.
    host.answerAnyMessage([&detti](const support::ScriptedHost::Message& m) {
      detti << m.text;
      return m.text.contains(QStringLiteral("Prosegui ?")) ? mb::Yes
             : (m.style & 0xF) == mb::RetryCancel          ? mb::Cancel
                                                           : mb::Ok;
    });
    ASSERT_TRUE(f.CmdOk.click());
    host.closeForm(f);
  }
  QFile esito(ordini[4]);
  ASSERT_TRUE(esito.open(QIODevice::WriteOnly));
  // A form feed parts the messages, since a message may itself hold line breaks. If an assertion
  // above fails, this file is not written and the test below fails on opening it.
  esito.write(detti.join(QLatin1Char('\f')).toUtf8());
}

class PostazioniTfr : public prova_tfr::ProvaTfr {
 protected:
  PostazioniTfr() {
    db().execute(QStringLiteral("INSERT INTO tb_cnl_cod_liv (fs_liv_id, fs_liv_desc) VALUES ('ZT1', ?)"),
                 {QStringLiteral("COLLABORATORE SCOLASTICO DI PROVA")});
    paga(QStringLiteral("ZT1"), 18000, 600);
    // One transaction covers the 120 employees and their services. It must be committed before the
    // workstations start, or their own connections would not see the rows.
    db().beginTrans();
    for (const QString& lettera : kLettere)
      for (int n = 1; n <= kPerPostazione; ++n) {
        // Gives ids such as "9A0001", whose second character names the workstation. The duplicate
        // query below relies on this form.
        const QString id = QStringLiteral("9%1%2").arg(lettera).arg(n, 4, 10, QLatin1Char('0'));
        dipendente(
            id, QStringLiteral("ZZTFR") + lettera + QString::number(n).rightJustified(3, QLatin1Char('0')));
        servizio(id, QStringLiteral("000001"), QStringLiteral("01/09/2011"), QStringLiteral("31/12/2011"));
      }
    db().commitTrans();
  }
  static inline const QStringList kLettere = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
  static constexpr int kPerPostazione = 40;
};

TEST_F(PostazioniTfr, OgniDettaglioUnaVoltaConIlSuoId) {
  const int prima = righeTfr();
  std::vector<std::unique_ptr<support::Altra_Postazione>> postazioni;
  // All three are created before the first is waited for, so that their runs can overlap. Waiting
  // inside this loop would make them run one after another and test nothing about sharing.
  for (const QString& lettera : kLettere)
    postazioni.push_back(std::make_unique<support::Altra_Postazione>(
        QStringLiteral("PostazioneTfr.DISABLED_Generazione"),
        QStringList{prova.fileDatabase(), prova.localIni(), prova.cartella(),
                    QStringLiteral("ZZTFR") + lettera,
                    QDir(prova.cartella()).filePath(QStringLiteral("detti_") + lettera)}));
  for (std::size_t i = 0; i < postazioni.size(); ++i) {
    ASSERT_TRUE(postazioni[i]->attendi());
    QFile f(QDir(prova.cartella()).filePath(QStringLiteral("detti_") + kLettere[int(i)]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The searches for errors match part of a message, while the check for the end wants a message
    // equal to the whole text.
    const QStringList detti = QString::fromUtf8(f.readAll()).split(QLatin1Char('\f'));
    EXPECT_TRUE(detti.filter(QStringLiteral("Si è verificato")).isEmpty())
        << detti.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(detti.filter(QStringLiteral("in uso")).isEmpty())
        << detti.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(detti.contains(QStringLiteral("Elaborazione terminata")))
        << detti.join(QLatin1Char('\n')).toStdString();
  }
  // Four months of each employee's service.
  EXPECT_EQ(righeTfr(), prima + 3 * kPerPostazione * 4);
  // A repeated id makes the difference positive, and so does a null one, which COUNT(DISTINCT)
  // leaves out.
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT fi_triv_id) FROM tb_sti_tfr_triv")), 0);
  // Distinct ids alone would not show a detail stored twice, so the rows are also grouped by the
  // columns that identify one, and no group may hold more than one row.
  EXPECT_EQ(conta(QStringLiteral(
                "SELECT COUNT(*) FROM (SELECT 1 FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk GLOB "
                "'9[ABC]*' GROUP BY fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, fs_triv_istl_k, "
                "fs_triv_row_i, fs_triv_id, fs_triv_prog HAVING COUNT(*) > 1)")),
            0);
}

}  // namespace
}  // namespace payroll::tfr_details

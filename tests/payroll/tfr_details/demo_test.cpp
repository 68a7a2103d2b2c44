// The program's demo (with the later payroll areas): its TFR cases generate without a fault.

#include "payroll/tfr_details/scstgtfr.h"

#include "output/stampante.h"
#include "platform/ini/ini.h"
#include "support/ambiente_prova.h"

#include <QFile>

#include <gtest/gtest.h>

namespace payroll::tfr_details {
namespace {

namespace mb = platform::mb;

// The options are needed while the base class is being constructed, so they come from a function
// and not from the constructor's body.
voved::OpzioniDemo opzioniSuccessive() {
  voved::OpzioniDemo o;
  o.areeSuccessive = true;
  return o;
}

class DemoTfr : public support::TestConAmbiente {
 protected:
  DemoTfr() : support::TestConAmbiente(opzioniSuccessive()) {
    // Runs after the base constructor, which has already set up the test's local ini and host, and
    // records the host's current printer as the chosen one.
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
  }
};

TEST_F(DemoTfr, ICasiDelDemoSiGeneranoEUnaRigaEsistenteSiAggiorna) {
  auto form = std::make_unique<SCSTGTFR>(ambiente());
  // The reference is taken before ownership of the window passes to the host; form is empty
  // afterwards.
  SCSTGTFR& f = *form;
  host().showForm(std::move(form));
  ASSERT_TRUE(f.Scuola_Sel.choose(f.Scuola_Sel.list(0)));
  f.Cod_In.setText(QStringLiteral("ANSELMI"));
  // The trailing Z puts the upper limit after the bare surname in alphabetical order.
  f.Cod_Fi.setText(QStringLiteral("DONATIZ"));
  f.Incl_Ria.setValue(1);
  f.Riduci_CIA.setValue(1);
  ASSERT_TRUE(f.dstampa(2).click());
  const QString percorso = prova.cartella() + QStringLiteral("/Dett_Trf.txt");
  // The save dialog and the messages are answered from here on, so both are scripted before the
  // click that starts the run.
  host().answerSaveFile(percorso);
  QStringList detti;
  host().answerAnyMessage([&](const support::ScriptedHost::Message& m) {
    detti << m.text;
    // Only the two questions, whether to update an existing row and whether to go on, get Yes;
    // anything else is a notice and gets Ok. All the texts are kept for the checks after the run.
    return m.text.contains(QStringLiteral("Vuoi aggiornarlo ?")) ||
                   m.text.contains(QStringLiteral("Prosegui ?"))
               ? mb::Yes
               : mb::Ok;
  });
  ASSERT_TRUE(f.CmdOk.click());
  // Error boxes are answered Ok like any notice and would not stop the test, so they have to be
  // looked for here.
  EXPECT_TRUE(detti.filter(QStringLiteral("Si è verificato")).isEmpty())
      << detti.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(detti.filter(QStringLiteral("Per il Sig. BERTOLDI LUCA esiste già un servizio")).size(), 1);
  EXPECT_EQ(detti.filter(QStringLiteral("non ha la qualifica retributiva")).size(), 1);
  EXPECT_TRUE(detti.contains(QStringLiteral("Elaborazione terminata")));
  platform::db::Connessione& c = ambiente().connessione();
  // Each of the four services must have more than three rows; the id is printed when one falls
  // short.
  for (const char* id : {"005201", "005202", "005203", "005204"}) {
    platform::db::Recordset rs =
        c.query(QStringLiteral(
                    "SELECT COUNT(*) FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = ? AND fs_triv_id = '0001'"),
                {QString::fromLatin1(id)});
    EXPECT_GT(rs.value(0).toInt(), 3) << id;
  }
  // The stored row of December was found and rewritten; October's new row follows "0003".
  platform::db::Recordset rs =
      c.query(QStringLiteral("SELECT fs_triv_prog FROM tb_sti_tfr_triv WHERE fs_triv_cnl_idk = '005202' AND "
                             "fs_triv_mesek = '10' AND "
                             "fs_triv_id = '0001' ORDER BY fs_triv_prog DESC"));
  ASSERT_FALSE(rs.eof());
  // The numbers are padded with zeros, so descending text order puts the highest first: 0003 + 1
  // gives 0004.
  EXPECT_EQ(rs.text(QStringLiteral("fs_triv_prog")), QStringLiteral("0004"));
  QFile file(percorso);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_GT(file.readAll().count('\n'), 20);
}

}  // namespace
}  // namespace payroll::tfr_details

// The wait for another workstation's lock on the real windows: they go on painting, and the
// "Interrompi" of the work ends the wait as a give-up at the box would.

#include "windows_helpers.h"

#include "gui/form_view.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/forms/host.h"
#include "support/ambiente_prova.h"
#include "support/sample_form.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

using AttesaDatabaseTest = guiwin::FormOnScreen;

TEST_F(AttesaDatabaseTest, InterrompiDuranteLAttesaLaFinisce) {
  support::AmbienteProva prova(host);
  platform::db::ConnectionSettings impostazioni;
  impostazioni.sqliteFile = prova.fileDatabase();
  impostazioni.lockWaitMs = 60000;
  platform::db::Connessione& c = prova.ambiente().connessione();
  c.open(impostazioni);
  platform::db::Connessione altra;
  altra.open(impostazioni);
  std::optional<platform::db::TransactionScope> blocco;
  blocco.emplace(altra);

  bool inUso = false;
  bool visibile = false;
  qint64 attesa = -1;
  form->CmdOk.onClick = [&] {
    const platform::WorkScope work(host, QStringLiteral("Scrittura in corso"));
    // The person clicks "Interrompi" while the write waits: only the windows' events can take it.
    QTimer::singleShot(300, [&] {
      visibile = window.progressStop()->isVisible();
      guiwin::click(window.progressStop());
    });
    QElapsedTimer t;
    t.start();
    try {
      c.execute(QStringLiteral("DELETE FROM tb_cnl_dip"));
    } catch (const platform::db::DatabaseInUse&) {
      inUso = true;
    }
    attesa = t.elapsed();
  };
  guiwin::click(view->widgetOf(form->CmdOk));
  blocco.reset();
  EXPECT_TRUE(visibile);
  EXPECT_TRUE(inUso);
  EXPECT_GE(attesa, 250);
  EXPECT_LT(attesa, 30000);
  // Nothing was written, and the next write goes through.
  EXPECT_GT(c.query(QStringLiteral("SELECT COUNT(*) FROM tb_cnl_dip")).value(0).toInt(), 0);
  EXPECT_FALSE(c.inTransaction());
}

}  // namespace

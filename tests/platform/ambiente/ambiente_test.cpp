/*
 * Checks the environment object that stands for one running program: its states by type, drive
 * paths, database and clock. The fixture supplies one environment, and a test that needs to prove
 * separation builds a second beside it. States are made at first use, belong to their environment
 * and are destroyed with it in reverse order of creation. The test types at file level record that
 * order, or refuse to be built, through variables shared by the whole process, so the tests set
 * these before they rely on them.
 */
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "support/altra_postazione.h"
#include "support/ambiente_prova.h"
#include "support/scripted_host.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

struct StatoModulo {
  int contatore = 0;
  QString testo;
};

using AmbienteTest = support::TestConAmbiente;

TEST_F(AmbienteTest, LoStatoDiUnModuloNasceVuotoERestaSuo) {
  // The reference matters: a copy would take the 3 and leave the environment's own state at 0.
  auto& stato = ambiente().stato<StatoModulo>();
  EXPECT_EQ(stato.contatore, 0);
  stato.contatore = 3;
  EXPECT_EQ(ambiente().stato<StatoModulo>().contatore, 3);
  EXPECT_EQ(&ambiente().stato<StatoModulo>(), &stato);

  // Another environment has state of its own.
  support::AmbienteProva altro;
  EXPECT_EQ(altro.ambiente().stato<StatoModulo>().contatore, 0);
}

TEST_F(AmbienteTest, LeUnitaSeguonoLeImpostazioniLocali) {
  const QString dati = ambiente().cartelle().userDataDir;
  // With no setting for the drive, its letter becomes a folder under the user data folder and the
  // backslashes turn into slashes.
  EXPECT_EQ(ambiente().percorsi().toNative(QStringLiteral("C:\\EXPORT\\ALUNNI\\")),
            QDir(dati).filePath(QStringLiteral("C/EXPORT/ALUNNI/")));
  // Written after percorsi() has already been used, so the new setting must take effect in the
  // same environment. The lower-case "d:" below must find "Unita_D" too.
  platform::ini::writeString(ambiente().cartelle().localIni, QStringLiteral("AMBIENTE"),
                             QStringLiteral("Unita_D"), QStringLiteral("/srv/condivisa"));
  EXPECT_EQ(ambiente().percorsi().toNative(QStringLiteral("d:\\doc_per\\")),
            QStringLiteral("/srv/condivisa/doc_per/"));
}

TEST_F(AmbienteTest, IlDatabaseDiProvaEApertoEIlTempoEFisso) {
  ASSERT_TRUE(ambiente().connessione().isOpen());
  EXPECT_GT(ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_cnl_dip")).recordCount(), 0);
  EXPECT_EQ(ambiente().oggi(), QDate(2025, 1, 15));
  // Each test works on its own copy: a change here is not seen by the next environment.
  ambiente().connessione().execute(QStringLiteral("DELETE FROM tb_cnl_dip"));
  support::AmbienteProva altro;
  EXPECT_GT(altro.ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_cnl_dip")).recordCount(),
            0);
}

// Another workstation holds the database: the box of the wait is titled with the work's caption, and
// "Interrompi" pressed while the statement waits ends the wait with no box, as a give-up does.
TEST_F(AmbienteTest, LAttesaDelDatabaseHaIlTitoloDelLavoroEFiniscePerInterrompi) {
  for (const bool interrompe : {false, true}) {
    // The long limit makes sure that the stop, and not the end of the wait, is what finishes the
    // interrupted case. The short one soon brings up the box.
    support::Ambiente_Postazione postazione(prova.fileDatabase(), ambiente().cartelle(),
                                            interrompe ? 60000 : 100);
    platform::db::ConnectionSettings impostazioni;
    impostazioni.sqliteFile = prova.fileDatabase();
    platform::db::Connessione altra;
    altra.open(impostazioni);
    // Holds the lock for the rest of this pass of the loop. It is never committed, so it ends by
    // undoing itself, before `altra` closes because it was declared after it.
    platform::db::TransactionScope blocco(altra);
    support::ScriptedHost& suo = postazione.host;
    // The stop comes at the second doEvents call, which can only happen if the wait keeps handling
    // events.
    if (interrompe)
      suo.stopWorkAtDoEvents(2);
    else
      suo.answerMessage(platform::mb::Cancel, platform::db::databaseInUseText());
    bool inUso = false;
    try {
      const platform::WorkScope lavoro(suo, QStringLiteral("Avanzamento"),
                                       QStringLiteral("TITOLO DEL LAVORO"));
      postazione.ambiente->connessione().execute(QStringLiteral("DELETE FROM tb_cnl_dip"));
    } catch (const platform::db::DatabaseInUse&) {
      inUso = true;
    }
    EXPECT_TRUE(inUso) << interrompe;
    if (interrompe) {
      EXPECT_TRUE(suo.messages().empty());
      EXPECT_GE(suo.doEventsCalls(), 2);
    } else {
      ASSERT_EQ(suo.messages().size(), 1u);
      EXPECT_EQ(suo.messages()[0].title, QStringLiteral("TITOLO DEL LAVORO"));
    }
  }
}

// The order states of the test types below went in, by their number.
std::vector<int>& distrutti() {
  static std::vector<int> registro;
  return registro;
}

// Each N makes a distinct type, and so a distinct state in the same environment.
template <int N>
struct StatoNumerato {
  ~StatoNumerato() { distrutti().push_back(N); }
  int valore = N;
};

TEST_F(AmbienteTest, OgniStatoEDelSuoContestoEVaViaConLuiDallUltimoFatto) {
  // The register outlives the single test, and the fixture's own states write to it when their
  // environment goes, so it has to start empty.
  distrutti().clear();
  std::optional<support::AmbienteProva> altro;
  altro.emplace();
  platform::Ambiente& a = altro->ambiente();
  // Made in another order here and in the other context: each keeps its own.
  a.stato<StatoNumerato<2>>().valore = 20;
  a.stato<StatoNumerato<1>>().valore = 10;
  ambiente().stato<StatoNumerato<1>>().valore = 11;
  a.stato<StatoNumerato<3>>().valore = 30;
  EXPECT_EQ(a.stato<StatoNumerato<1>>().valore, 10);
  EXPECT_EQ(a.stato<StatoNumerato<2>>().valore, 20);
  EXPECT_EQ(a.stato<StatoNumerato<3>>().valore, 30);
  EXPECT_EQ(ambiente().stato<StatoNumerato<1>>().valore, 11);
  // First use of type 2 in this context: it is built here with its default, 2, untouched by the 20
  // of the other one.
  EXPECT_EQ(ambiente().stato<StatoNumerato<2>>().valore, 2);
  EXPECT_TRUE(distrutti().empty());

  altro.reset();
  // They were made in the order 2, 1, 3, so they go 3, 1, 2.
  EXPECT_EQ(distrutti(), (std::vector<int>{3, 1, 2}));
  // This context's states are still there.
  EXPECT_EQ(ambiente().stato<StatoNumerato<1>>().valore, 11);
  distrutti().clear();
}

// A global switch, because stato<T>() builds the state without arguments.
bool rifiutaStato = true;

struct StatoCheFallisce {
  StatoCheFallisce() {
    if (rifiutaStato) throw std::runtime_error("non pronto");
  }
  int valore = 7;
};

TEST_F(AmbienteTest, UnoStatoCheNonSiFaNonLasciaNullaESiRifaAlProssimoUso) {
  // Set again although it starts as true, since the test leaves it false and may be repeated in
  // one process.
  rifiutaStato = true;
  EXPECT_THROW(ambiente().stato<StatoCheFallisce>(), std::runtime_error);
  rifiutaStato = false;
  StatoCheFallisce& stato = ambiente().stato<StatoCheFallisce>();
  EXPECT_EQ(stato.valore, 7);
  stato.valore = 8;
  EXPECT_EQ(&ambiente().stato<StatoCheFallisce>(), &stato);
  EXPECT_EQ(ambiente().stato<StatoCheFallisce>().valore, 8);
}

}  // namespace

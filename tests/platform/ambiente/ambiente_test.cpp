#include "platform/ini/ini.h"
#include "support/ambiente_prova.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct StatoModulo {
  int contatore = 0;
  QString testo;
};

using AmbienteTest = support::TestConAmbiente;

TEST_F(AmbienteTest, LoStatoDiUnModuloNasceVuotoERestaSuo) {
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
  EXPECT_EQ(ambiente().percorsi().toNative(QStringLiteral("C:\\EXPORT\\ALUNNI\\")),
            QDir(dati).filePath(QStringLiteral("C/EXPORT/ALUNNI/")));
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

}  // namespace

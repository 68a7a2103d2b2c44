// The four files of the demo's seat 0005 for the school year 2024, byte for byte: the students of the
// exchange cases (siblings sharing a parent, a guardian, curricula in two schools, a "|" in a value,
// an "è" in a name) as another installation reads them.

#include "exchange/students/esportazione.h"
#include "exchange/students/tracciati.h"
#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"
#include "support/oro_prova.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace exchange::students;

TEST(OroExportStudenti, IQuattroFileDellaSedeDelleProve) {
  voved::OpzioniDemo opzioni;
  opzioni.scambioAlunni = true;
  support::AmbienteProva prova(opzioni);
  platform::db::Connessione& db = prova.ambiente().connessione();
  // The demo leaves some tutors without a living status, which the record needs: each would be told
  // by its own box.
  db.execute(QStringLiteral("UPDATE tb_alu_tut SET fs_tut_viv = '0' WHERE fs_tut_viv IS NULL"));
  db.execute(QStringLiteral("UPDATE tb_alu_alunni SET fs_alu_citt_id = '100' WHERE fs_alu_citt_id IS NULL"));
  QTemporaryDir dir;
  Selezione_Export s;
  s.cartella = dir.filePath(QStringLiteral("export"));
  s.cartellaTesto = QStringLiteral("C:\\EXPORT\\ALUNNI\\");
  s.idScuola = QStringLiteral("0005");
  s.voceScuola = QStringLiteral("0005 - SCUOLA MEDIA - PROVA");
  s.anno = QStringLiteral("2024");
  s.titolo = QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED");
  // What the export tells (a student without a fiscal code is left out) is answered with OK.
  prova.host().answerAnyMessage([](const support::ScriptedHost::Message&) { return platform::mb::Ok; });
  ASSERT_TRUE(Prepara_Cartella_Export(prova.ambiente(), s));
  const Esito_Export esito = Esporta_Studenti(prova.ambiente(), s);
  ASSERT_TRUE(esito.completo);
  EXPECT_GT(esito.studenti, 0);
  for (int i = File_Alunni; i <= File_Testata; ++i) {
    QFile f(QDir(s.cartella).filePath(Nome_File_Scambio(i)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    support::confrontaOroRighe(QStringLiteral(BRONDAL_TEST_DATA "/scambio_alunni/oro_export"), Nome_File_Scambio(i),
                               f.readAll());
  }
}

}  // namespace

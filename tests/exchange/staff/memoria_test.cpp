// The run's memory of the code tables in a staff import: the deciding reads them through it, once
// per run, and the writing reads the database itself.

#include "exchange/staff/esportazione.h"
#include "exchange/staff/import_personale.h"
#include "exchange/staff/lettura.h"
#include "exchange/staff/tracciati.h"
#include "output/memo_letture.h"
#include "platform/forms/host.h"
#include "prova_personale.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace exchange::staff;
using namespace prova_personale;

class MemoriaImport : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    mettiPersonale(db());
    ASSERT_EQ(Esporta_Personale(ambiente(), "IMPORT", dir.path(), sel), 2);
    for (const char* t : {"tb_cnl_dip", "tb_per_scol", "tb_per_assdip"}) db().execute(QStringLiteral("DELETE FROM ") + t);
  }
  platform::db::Connessione& db() { return ambiente().connessione(); }
  QString file(int f) const { return QDir(dir.path()).filePath(Nome_File_Personale(f)); }
  QTemporaryDir dir;
  Selezione_Personale sel;
  Mappa_Comuni_Personale mappa;
};

TEST_F(MemoriaImport, IlDecidereLeggeLeTabelleDiCodiceUnaVoltaPerCorsa) {
  output::Memo_Letture& memo = output::memo_letture(ambiente());
  const Set_Personale set = Leggi_Set_Personale(dir.path());
  ASSERT_TRUE(set.rifiuto.isEmpty());
  // Each deciding is a run of its own: its answers are dropped at its end.
  const int inizio = memo.queryEseguite();
  Decidi_Import_Personale(ambiente(), "IMPORT", set, sel, mappa);
  const int primaCorsa = memo.queryEseguite() - inizio;
  EXPECT_GT(primaCorsa, 0);
  EXPECT_FALSE(memo.attivo());
  Decidi_Import_Personale(ambiente(), "IMPORT", set, sel, mappa);
  EXPECT_EQ(memo.queryEseguite() - inizio, 2 * primaCorsa);
  // Inside one run the second deciding finds every code in the memory.
  output::Memo_Letture::Corsa corsa(ambiente());
  const int dentro = memo.queryEseguite();
  Decidi_Import_Personale(ambiente(), "IMPORT", set, sel, mappa);
  const int dopoUna = memo.queryEseguite();
  Decidi_Import_Personale(ambiente(), "IMPORT", set, sel, mappa);
  EXPECT_EQ(dopoUna - dentro, primaCorsa);
  EXPECT_EQ(memo.queryEseguite(), dopoUna);
}

TEST_F(MemoriaImport, LaScritturaLeggeIlDatabaseNonLaMemoria) {
  // The file names a municipality id that this database lacks and that its counter gives next:
  // the deciding reads "0058" missing and plans it as the new municipality of the same id.
  db().execute(QStringLiteral("UPDATE tb_usr_seq SET fs_seq_next = '57' WHERE fs_seq_id = 'tb_usr_comuni'"));
  db().execute(QStringLiteral("DELETE FROM tb_usr_comuni WHERE fs_comuni_id >= '0058'"));
  QByteArray ana = leggiFile(file(File_Anagrafe));
  ana.replace("|05/03/1970|1|0001|", "|05/03/1970|1|0058|");
  scriviFile(file(File_Anagrafe), ana);
  const Set_Personale set = Leggi_Set_Personale(dir.path());
  ASSERT_TRUE(set.rifiuto.isEmpty()) << set.rifiuto.toStdString();

  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  // One run over both passes keeps the deciding's answers while the writing runs.
  output::Memo_Letture::Corsa corsa(ambiente());
  Import_Deciso deciso = Decidi_Import_Personale(ambiente(), "IMPORT", set, sel, mappa);
  ASSERT_EQ(deciso.comuni.size(), 1);
  EXPECT_EQ(deciso.comuni.first().id, "0058");
  // Meanwhile VOVED stores that municipality: the memory of the run still holds it missing, the
  // writing sees it.
  inserisciRiga(db(), "tb_usr_comuni", {{"fs_comuni_id", "0058"}, {"fs_comuni_desc", "NUOVO COMUNE"}});
  EXPECT_FALSE(output::memo_letture(ambiente())
                   .leggi(db(), "tb_usr_comuni", {"fs_comuni_id"}, {"0058"}, {"fs_comuni_id"}, true, true)
                   .completa());
  const QStringList conAltro = fotografia(db());
  const std::optional<QString> errore = Scrivi_Import_Personale(ambiente(), deciso, mappa);
  ASSERT_TRUE(errore.has_value());
  EXPECT_TRUE(errore->contains("il codice <0058> di tb_usr_comuni è stato usato nel frattempo")) << errore->toStdString();
  EXPECT_EQ(fotografia(db()), conAltro);
  EXPECT_TRUE(mappa.isEmpty());
}

}  // namespace

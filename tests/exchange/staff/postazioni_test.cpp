// Two workstations import the same staff set at once into one database file: both decide their new
// ids from the same counter, only one of them stores them, and the other's write finds them taken
// and is refused whole. No id is ever given twice.

#include "exchange/staff/esportazione.h"
#include "exchange/staff/import_personale.h"
#include "exchange/staff/lettura.h"
#include "prova_personale.h"
#include "support/altra_postazione.h"
#include "support/scripted_host.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace exchange::staff;
using namespace prova_personale;

// One workstation: decides the import of the set, says so, waits for the word to write, writes.
// Orders: the database, the local settings, the folder, the set's folder, the name of this
// workstation (its files in the folder: "<name>.deciso" when decided, "<name>.esito" at the end),
// the file whose existence is the word to write.
TEST(PostazioneImportPersonale, DISABLED_Importa) {
  const QStringList ordini = support::Altra_Postazione::ordini();
  if (ordini.size() != 6) GTEST_SKIP() << "only as another workstation of the test below";
  QString esito;
  {
    support::Ambiente_Postazione postazione(ordini[0], ordini[1], ordini[2]);
    support::ScriptedHost& host = postazione.host;
    platform::Ambiente& altra = *postazione.ambiente;
    host.answerAnyMessage([](const support::ScriptedHost::Message&) { return platform::mb::Ok; });
    Selezione_Personale selezione;
    Mappa_Comuni_Personale mappa;
    const Set_Personale set = Leggi_Set_Personale(ordini[3]);
    ASSERT_TRUE(set.rifiuto.isEmpty()) << set.rifiuto.toStdString();
    Import_Deciso deciso = Decidi_Import_Personale(altra, "IMPORT", set, selezione, mappa);
    const QString base = QDir(ordini[2]).filePath(ordini[4]);
    QFile(base + QStringLiteral(".deciso")).open(QIODevice::WriteOnly);
    QElapsedTimer attesa;
    attesa.start();
    while (!QFileInfo::exists(ordini[5]) && attesa.elapsed() < 60000) QThread::msleep(5);
    esito = Scrivi_Import_Personale(altra, deciso, mappa).value_or(QStringLiteral("scritto"));
    for (const auto& m : host.messages()) esito += QLatin1Char('\f') + m.text;
  }
  QFile f(QDir(ordini[2]).filePath(ordini[4] + QStringLiteral(".esito")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(esito.toUtf8());
}

class PostazioniImportPersonale : public support::TestConAmbiente {
 protected:
  platform::db::Connessione& db() { return ambiente().connessione(); }
  QString nelBanco(const QString& nome) const { return QDir(prova.cartella()).filePath(nome); }
  QTemporaryDir set;
};

TEST_F(PostazioniImportPersonale, NessunCodiceDatoDueVolte) {
  mettiPersonale(db());
  Selezione_Personale selezione;
  ASSERT_EQ(Esporta_Personale(ambiente(), "IMPORT", set.path(), selezione), 2);
  for (const char* t : {"tb_cnl_dip", "tb_per_scol", "tb_per_assdip"}) db().execute(QStringLiteral("DELETE FROM ") + t);
  const QString via = nelBanco(QStringLiteral("via"));
  std::vector<std::unique_ptr<support::Altra_Postazione>> postazioni;
  for (const QString& nome : {QStringLiteral("prima"), QStringLiteral("seconda")})
    postazioni.push_back(std::make_unique<support::Altra_Postazione>(
        QStringLiteral("PostazioneImportPersonale.DISABLED_Importa"),
        QStringList{prova.fileDatabase(), prova.localIni(), prova.cartella(), set.path(), nome, via}));
  // Both have decided before either writes.
  QElapsedTimer attesa;
  attesa.start();
  while ((!QFileInfo::exists(nelBanco(QStringLiteral("prima.deciso"))) ||
          !QFileInfo::exists(nelBanco(QStringLiteral("seconda.deciso")))) &&
         attesa.elapsed() < 60000)
    QThread::msleep(5);
  QFile(via).open(QIODevice::WriteOnly);
  QStringList esiti;
  for (std::size_t i = 0; i < postazioni.size(); ++i) {
    ASSERT_TRUE(postazioni[i]->attendi());
    QFile f(nelBanco(i == 0 ? QStringLiteral("prima.esito") : QStringLiteral("seconda.esito")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    esiti << QString::fromUtf8(f.readAll());
  }
  // One stored the set; the other was refused whole, saying why, and the person was told nothing else.
  EXPECT_EQ(esiti.filter(QRegularExpression(QStringLiteral("^scritto$"))).size(), 1) << esiti.join('\n').toStdString();
  EXPECT_EQ(esiti.filter(QStringLiteral("nel frattempo")).size(), 1) << esiti.join('\n').toStdString();
  EXPECT_EQ(righeTabella(db(), "SELECT COUNT(*) FROM tb_cnl_dip"), QStringList{"2"});
  EXPECT_EQ(righeTabella(db(), "SELECT COUNT(DISTINCT fs_dip_id) FROM tb_cnl_dip"), QStringList{"2"});
  EXPECT_EQ(righeTabella(db(), "SELECT COUNT(*) FROM tb_per_scol"), QStringList{"2"});
}

}  // namespace

// The staff import stopped by the person ("Interrompi" of the long work): during the check of the
// files, or while the set is being decided, nothing is written and the window says so.

#include "exchange/staff/esportazione.h"
#include "exchange/staff/form/qvdiimpo.h"
#include "exchange/staff/import_personale.h"
#include "exchange/staff/lettura.h"
#include "exchange/staff/tracciati.h"
#include "output/stampante.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "prova_personale.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

namespace mb = platform::mb;
using namespace exchange::staff;
using namespace prova_personale;

const QString kInterrotta = QStringLiteral("Importazione interrotta: nessun dato è stato importato.");

class InterruzionePersonale : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    mettiPersonale(db());
    Selezione_Personale sel;
    ASSERT_EQ(Esporta_Personale(ambiente(), "IMPORT", cartella(), sel), 2);
    // The two employees are new to the database the import goes to.
    for (const char* t : {"tb_cnl_dip", "tb_per_scol", "tb_per_assdip"})
      db().execute(QStringLiteral("DELETE FROM ") + t);
  }
  platform::db::Connessione& db() { return ambiente().connessione(); }
  QString cartella() { return ambiente().percorsi().toNative(QStringLiteral("C:\\EXPORT\\PERSONALE\\")); }
  QString anagrafe() { return QDir(cartella()).filePath(Nome_File_Personale(File_Anagrafe)); }
  // The import from the window, every question before it answered Yes, and its end message.
  void importa(const QString& fine) {
    auto form = std::make_unique<QVDIIMPO>(ambiente());
    QVDIIMPO& f = *form;
    host().showForm(std::move(form));
    ASSERT_TRUE(f.Opz(0).click());
    host().answerMessage(mb::Yes, QStringLiteral("Importare le scritture"));
    host().answerMessage(mb::Ok, fine);
    ASSERT_TRUE(f.CmdOk.click());
    if (fine == kInterrotta) {
      EXPECT_TRUE(f.Opz(0).hasFocus());
    }
    host().closeForm(f);
  }
};

// The check of a long file tells how far it is every thousand lines, and stops when told to.
TEST_F(InterruzionePersonale, IlControlloDeiFileSiFermaQuandoGlieloSiChiede) {
  QByteArray ana = leggiFile(anagrafe());
  const QByteArray righe = ana;
  while (ana.count('\n') < 2500) ana += righe;
  scriviFile(anagrafe(), ana);
  QList<long> fatte;
  const Set_Personale intero = Leggi_Set_Personale(cartella(), [&](const QString& file, long n, long tutte) {
    EXPECT_EQ(file, QStringLiteral("Ana_Dip.txt"));
    EXPECT_EQ(tutte, ana.count('\n'));
    fatte << n;
    return true;
  });
  EXPECT_EQ(fatte, QList<long>({1000, 2000}));
  EXPECT_FALSE(intero.interrotto);
  EXPECT_EQ(intero.anagrafe.size(), ana.count('\n'));
  const Set_Personale fermato =
      Leggi_Set_Personale(cartella(), [](const QString&, long, long) { return false; });
  EXPECT_TRUE(fermato.interrotto);
  EXPECT_TRUE(fermato.anagrafe.isEmpty());
  EXPECT_TRUE(fermato.rifiuto.isEmpty());

  const QStringList prima = fotografia(db());
  host().stopWorkAtProgress(1);
  importa(kInterrotta);
  EXPECT_EQ(fotografia(db()), prima);
}

// Stopped while the set is written: everything written is undone.
TEST_F(InterruzionePersonale, UnaScritturaInterrottaNonLasciaNulla) {
  const QStringList prima = fotografia(db());
  // The deciding tells each of the two employees; the writing's first progress comes next.
  host().stopWorkAtProgress(3);
  importa(kInterrotta);
  EXPECT_EQ(fotografia(db()), prima);
}

// Stopped after the first employee was decided: not even he is written.
TEST_F(InterruzionePersonale, UnaDecisioneInterrottaNonScriveNulla) {
  const QStringList prima = fotografia(db());
  host().stopWorkAtProgress(1);
  importa(kInterrotta);
  EXPECT_EQ(fotografia(db()), prima);
  EXPECT_FALSE(QFileInfo::exists(QDir(cartella()).filePath("Segnalazioni.Log")));
  // Not stopped, the same set is imported.
  importa(QStringLiteral("Sono stati importati n.  2 Nuove Anagrafiche."));
  EXPECT_NE(fotografia(db()), prima);
}

// An employee with many services: the deciding tells how far it is every thousand lines, and a
// stop asked for there ends it before the employee's last service.
TEST_F(InterruzionePersonale, IlDecidereDiMoltiServiziSiFermaQuandoGlieloSiChiede) {
  const QString servizi = QDir(cartella()).filePath(Nome_File_Personale(File_Servizi));
  QByteArray ser = leggiFile(servizi);
  const QByteArray righe = ser;
  while (ser.count('\n') < 2500) ser += righe;
  scriviFile(servizi, ser);
  const Set_Personale set = Leggi_Set_Personale(cartella());
  ASSERT_TRUE(set.rifiuto.isEmpty());
  const qsizetype tutte = set.anagrafe.size() + set.servizi.size() + set.assenze.size();
  // Every service after the first two is already taken: each is asked, and confirmed.
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Yes; });
  const std::size_t inizio = host().work().size();
  host().stopWorkAtProgress(2);
  Selezione_Personale sel;
  const Mappa_Comuni_Personale mappa;
  const Import_Deciso deciso = Decidi_Import_Personale(ambiente(), "IMPORT", set, sel, mappa);
  EXPECT_TRUE(deciso.interrotto);
  ASSERT_EQ(deciso.dipendenti.size(), 1);
  EXPECT_LT(deciso.dipendenti.front().servizi.size(), 1000);
  const support::ScriptedHost::WorkEvent* ultimo = host().lastProgress(inizio);
  ASSERT_NE(ultimo, nullptr);
  EXPECT_EQ(ultimo->value, 1000);
  EXPECT_EQ(ultimo->maximum, tutte);
}

}  // namespace

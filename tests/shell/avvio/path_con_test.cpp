/*
 * Checks the dialog that sets the shared settings folder. Confirming writes the folder to the
 * local settings and at once makes it the shared folder in the globals, while cancelling or a
 * failed write leaves the globals alone. Each test hands a function that plays the user to a
 * common helper, which shows the dialog and returns whether it was confirmed.
 */
#include "shell/path_con.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "support/ambiente_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kChiave = QStringLiteral("Path_Ini_Condiviso");

class PathConTest : public support::TestConAmbiente {
 protected:
  // The default text separates a key that was never written from one written empty, a difference
  // two of the tests depend on.
  QString chiaveLocale() {
    return platform::ini::readString(prova.localIni(), shell::Sezione_Ambiente, kChiave,
                                     QStringLiteral("<assente>"));
  }

  // Shows the dialog and lets `persona` work on it.
  bool mostra(const std::function<void(shell::Path_Con&)>& persona) {
    // The dialog is a local object that outlives the modal call, so its result can still be asked
    // for after it has closed. The handler is registered first because it runs inside showModal.
    shell::Path_Con dialogo(ambiente());
    host().onModal<shell::Path_Con>(QStringLiteral("Path_Con"), persona);
    host().showModal(dialogo);
    return dialogo.confermato();
  }
};

TEST_F(PathConTest, OkScriveLaCartellaNelleImpostazioniLocaliELaRendeQuellaCondivisa) {
  platform::ini::writeString(prova.localIni(), shell::Sezione_Ambiente, kChiave,
                             QStringLiteral("/srv/vecchia/"));
  EXPECT_TRUE(mostra([](shell::Path_Con& d) {
    EXPECT_EQ(d.Path_Ini.text(), QStringLiteral("/srv/vecchia/"));
    // The blanks around the text are dropped. The settings keep the Windows form as typed, while
    // the globals get the translated folder, so the two expectations below differ on purpose.
    d.Path_Ini.edit(QStringLiteral("  C:\\CONDIVISO\\  "));
    d.pressEnter();
  }));
  EXPECT_EQ(chiaveLocale(), QStringLiteral("C:\\CONDIVISO\\"));
  EXPECT_EQ(shell::globali(ambiente()).Path_Ini_Condiviso,
            ambiente().cartelle().userDataDir + QStringLiteral("/C/CONDIVISO/"));
}

TEST_F(PathConTest, LaCartellaSiPuoScegliere) {
  const QString scelta = prova.cartella() + QStringLiteral("/rete");
  // Only the globals name a folder here, the local key is absent, so the text field has nothing to
  // offer the chooser.
  shell::globali(ambiente()).Path_Ini_Condiviso = QStringLiteral("/prima/");
  host().answerFolder(scelta);
  EXPECT_TRUE(mostra([](shell::Path_Con& d) {
    d.Cmd_Sfoglia.click();
    d.CmdOk.click();
  }));
  ASSERT_EQ(host().folderDialogs().size(), 1u);
  // With nothing typed, the chooser starts from the shared folder in use.
  EXPECT_EQ(host().folderDialogs().front().initialDir, QStringLiteral("/prima/"));
  // The chosen folder comes without a closing slash; the dialog adds it before saving.
  EXPECT_EQ(chiaveLocale(), scelta + QLatin1Char('/'));
  EXPECT_EQ(shell::globali(ambiente()).Path_Ini_Condiviso, scelta + QLatin1Char('/'));
}

TEST_F(PathConTest, UnaSceltaAnnullataLasciaIlTesto) {
  host().answerFolder(std::nullopt);
  EXPECT_FALSE(mostra([](shell::Path_Con& d) {
    d.Path_Ini.edit(QStringLiteral("/srv/x/"));
    d.Cmd_Sfoglia.click();
    EXPECT_EQ(d.Path_Ini.text(), QStringLiteral("/srv/x/"));
    d.CmdAnnulla.click();
  }));
  // Typed text comes before the shared folder in use as the chooser's starting point.
  EXPECT_EQ(host().folderDialogs().front().initialDir, QStringLiteral("/srv/x/"));
}

TEST_F(PathConTest, AnnullaNonCambiaNulla) {
  shell::globali(ambiente()).Path_Ini_Condiviso = QStringLiteral("/prima/");
  EXPECT_FALSE(mostra([](shell::Path_Con& d) {
    d.Path_Ini.edit(QStringLiteral("/srv/altra/"));
    d.pressEscape();
  }));
  // The key must still be absent: writing it empty would also count as a change.
  EXPECT_EQ(chiaveLocale(), QStringLiteral("<assente>"));
  EXPECT_EQ(shell::globali(ambiente()).Path_Ini_Condiviso, QStringLiteral("/prima/"));
}

TEST_F(PathConTest, UnaCartellaVuotaTornaAlFileLocale) {
  platform::ini::writeString(prova.localIni(), shell::Sezione_Ambiente, kChiave,
                             QStringLiteral("/srv/vecchia/"));
  EXPECT_TRUE(mostra([](shell::Path_Con& d) {
    d.Path_Ini.edit(QString());
    d.CmdOk.click();
  }));
  // An empty value, not "<assente>", so confirming really wrote the key. The shared folder then
  // falls back to that of the local settings.
  EXPECT_EQ(chiaveLocale(), QString());
  EXPECT_EQ(shell::globali(ambiente()).Path_Ini_Condiviso, prova.cartella() + QLatin1Char('/'));
}

TEST_F(PathConTest, UnaScritturaFallitaLoDiceELasciaIlDialogoAperto) {
  // The local settings file cannot be replaced: its place is taken by a folder.
  QFile::remove(prova.localIni());
  QDir().mkpath(prova.localIni());
  shell::globali(ambiente()).Path_Ini_Condiviso = QStringLiteral("/prima/");
  host().answerMessage(platform::mb::Ok, QStringLiteral("Impossibile salvare le impostazioni"));
  EXPECT_FALSE(mostra([](shell::Path_Con& d) {
    d.Path_Ini.edit(QStringLiteral("/srv/nuova/"));
    d.CmdOk.click();
    // After the failed write the user must be able to correct the folder or give up, so the form
    // stays loaded and needs the cancel click to end.
    EXPECT_TRUE(d.isLoaded());
    d.CmdAnnulla.click();
  }));
  // The globals must change only after the write has succeeded; otherwise this run would use a
  // folder that the next start does not know.
  EXPECT_EQ(shell::globali(ambiente()).Path_Ini_Condiviso, QStringLiteral("/prima/"));
}

}  // namespace

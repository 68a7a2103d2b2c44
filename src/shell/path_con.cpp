/*
 * Lets the person edit the shared folder kept in the local settings and applies it to the running
 * program. onLoad fills the box, Sfoglia changes just the box, and Conferma alone writes the key
 * and the global value.
 */
#include "shell/path_con.h"

#include "platform/ambiente/ambiente.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/login.h"
#include "shell/parametri.h"

namespace shell {

namespace {
const QString kChiave = QStringLiteral("Path_Ini_Condiviso");
}  // namespace

Path_Con::Path_Con(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("Path_Con"), QStringLiteral("Cartelle Condivise")),
      ambiente_(ambiente) {
  CmdOk.setDefault(true);
  CmdAnnulla.setCancel(true);
  Cmd_Sfoglia.onClick = [this] { Sfoglia(); };
  CmdOk.onClick = [this] { Conferma(); };
  CmdAnnulla.onClick = [this] { unload(); };
}

void Path_Con::onLoad() {
  Path_Ini.setText(Leggi_Ini(kChiave, {}, Sezione_Ambiente, File_Ini_Locale(ambiente_)));
}

// The chooser starts from the typed folder, or from the folder in use when the box is empty.
// Cancelling it leaves the box as it was.
void Path_Con::Sfoglia() {
  QString iniziale = Cartella_Nativa(ambiente_, Path_Ini.text());
  if (iniziale.isEmpty()) iniziale = globali(ambiente_).Path_Ini_Condiviso;
  const auto scelta = host().chooseFolder(QStringLiteral("Cartella Condivisa"), iniziale);
  if (!scelta) return;
  QString cartella = *scelta;
  if (!cartella.endsWith(QLatin1Char('/'))) cartella += QLatin1Char('/');
  Path_Ini.setText(cartella);
}

void Path_Con::Conferma() {
  const QString cartella = Path_Ini.text().trimmed();
  // A folder that could not be saved stays on screen: the person may try again or cancel.
  if (!Scrive_Ini(ambiente_, Sezione_Ambiente, kChiave, cartella, File_Ini_Locale(ambiente_))) return;
  // Set after the save, so a failed write leaves the old folder in use. The key keeps the text as
  // typed, while the global gets the resolved folder, even when the text is empty.
  globali(ambiente_).Path_Ini_Condiviso = Cartella_Condivisa(ambiente_, cartella);
  confermato_ = true;
  unload();
}

}  // namespace shell

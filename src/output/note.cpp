/*
 * Fills the footnote boxes from the shared ini file when the dialog loads and writes them back
 * only on confirmation. The section and the keys both come from the run mode, which is read from
 * the globals at load and again at confirmation, so it has to stay the same while the dialog is
 * open.
 */
#include "output/note.h"

#include "platform/ambiente/ambiente.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"

namespace output {

namespace {

bool anno(const QString& modoEsecuzione) {
  return modoEsecuzione.size() == 4;
}

}  // namespace

Note::Note(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("Note"), QStringLiteral("Note in calce alla Stampa")),
      ambiente_(ambiente) {
  CmdOk.setDefault(true);
  CmdOk.onClick = [this] { conferma(); };
  CmdAnnulla.onClick = [this] { svuota(); };
}

QString Note::sezione(const QString& modoEsecuzione) {
  return anno(modoEsecuzione) ? QStringLiteral("PARAMETRI STAMPA DISOCCUPAZIONE ") + modoEsecuzione
                              : QStringLiteral("SELEZIONI SU STAMPE ALUNNI");
}

QString Note::chiave(const QString& modoEsecuzione, int riga) {
  return (anno(modoEsecuzione) ? QStringLiteral("Nota_Disocc_") : QStringLiteral("Nota_Alunni_")) +
         QString::number(riga);
}

void Note::onLoad() {
  const QString modo = shell::globali(ambiente_).Modo_Esecuzione;
  const QString file = shell::File_Ini_Condiviso(ambiente_);
  for (int i : Nota.indexes())
    Nota(i).setText(shell::Leggi_Ini(chiave(modo, i), QString(), sezione(modo), file));
}

void Note::conferma() {
  const QString modo = shell::globali(ambiente_).Modo_Esecuzione;
  const QString file = shell::File_Ini_Condiviso(ambiente_);
  for (int i : Nota.indexes())
    shell::Scrive_Ini(ambiente_, sezione(modo), chiave(modo, i), Nota(i).text(), file);
  unload();
}

// Only the boxes change here; the stored lines are emptied when conferma then writes the empty
// texts.
void Note::svuota() {
  for (int i : Nota.indexes()) Nota(i).setText(QString());
}

}  // namespace output

/*
 * Brings the program up and takes it down around the shared state in Globali and the connection
 * held by Ambiente. Avvio opens the database before the steps that read it, and turns a
 * platform::Errore or std::exception thrown in its try block into a message and a false result.
 * Chiudi_Form_Principale goes the other way, forms first and connection last. Recupera_Ini_Vecchio
 * stands apart: it works on files alone and needs no connection.
 */
#include "shell/avvio.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/paths/paths.h"
#include "shell/connessione_voved.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/login.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "shell/password.h"
#include "shell/path_con.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace shell {

void Leggi_Scuola_Principale(platform::Ambiente& ambiente) {
  Globali& g = globali(ambiente);
  auto rs =
      ambiente.connessione().query(QStringLiteral("SELECT fs_user_id, fs_user_cod_fis, fs_user_cod_mec, "
                                                  "fs_user_tipo FROM tb_usr_user ORDER BY fs_user_id"));
  for (; !rs.eof(); rs.moveNext()) {
    const QString codiceFiscale = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
    if (codiceFiscale.isEmpty()) continue;
    g.Cod_Fis_Scuola = codiceFiscale;
    g.Cod_Mec_Scuola = rs.text(QStringLiteral("fs_user_cod_mec")) + QStringLiteral(" - ") +
                       rs.text(QStringLiteral("fs_user_tipo"));
    return;
  }
}

namespace {

// A shared folder is set, but the settings file is not there.
bool Manca_Ini_Condiviso(platform::Ambiente& ambiente) {
  // The local file tells whether a shared folder was chosen at all; without that key nothing can
  // be missing and the dialog is not shown. The path itself comes from Globali, and the file name
  // is joined to it directly, so it must already end with its separator.
  const QString chiave = Leggi_Ini(QStringLiteral("Path_Ini_Condiviso"), {}, QStringLiteral("AMBIENTE"),
                                   File_Ini_Locale(ambiente));
  if (chiave.isEmpty()) return false;
  const QString file = platform::paths::findCaseInsensitive(globali(ambiente).Path_Ini_Condiviso +
                                                            QStringLiteral("BrondalReport.ini"));
  return !QFileInfo(file).isFile();
}

void Errore_Chiusura(platform::Ambiente& ambiente, long numero) {
  ambiente.host().messageBox(Testo_Errore_Chiusura_Form(numero));
}

}  // namespace

void Recupera_Ini_Vecchio(platform::Host& host, const QString& fileVecchio, const QString& fileLocale) {
  if (!QFileInfo(fileVecchio).isFile()) return;
  if (!QFileInfo::exists(fileLocale)) {
    // QFile::rename creates no folders, so the target's folder must exist before the move.
    QDir().mkpath(QFileInfo(fileLocale).absolutePath());
    if (!QFile::rename(fileVecchio, fileLocale))
      host.messageBox(QStringLiteral("Impossibile spostare il file di impostazioni <") + fileVecchio +
                          QStringLiteral("> in <") + fileLocale + QLatin1Char('>'),
                      platform::mb::Critical);
    return;
  }
  // An older copy renamed before is kept as it is.
  QString rinominato = fileVecchio + QStringLiteral(".old");
  // QFile::rename does not overwrite, so a free name is looked for: ".old", then ".old2", ".old3"
  // and so on.
  for (int n = 2; QFileInfo::exists(rinominato); ++n)
    rinominato = fileVecchio + QStringLiteral(".old") + QString::number(n);
  // Once the rename below succeeds, the first test of this function finds no old file at the next
  // start, which keeps this message from returning.
  host.messageBox(
      QStringLiteral("Il file di impostazioni <") + fileVecchio +
          QStringLiteral("> di una installazione precedente non viene usato: le impostazioni sono in <") +
          fileLocale + QStringLiteral(">. Il vecchio file viene rinominato in <") + rinominato +
          QLatin1Char('>'),
      platform::mb::Information);
  if (!QFile::rename(fileVecchio, rinominato))
    host.messageBox(QStringLiteral("Impossibile rinominare il file <") + fileVecchio +
                        QStringLiteral("> in <") + rinominato + QLatin1Char('>'),
                    platform::mb::Critical);
}

QString Caption_Finestra_Principale(platform::Ambiente& ambiente) {
  const Globali& g = globali(ambiente);
  QStringList coppie;
  // Pairs are cut from the left: "010203" gives "01.02.03", and an odd last character would stand
  // alone. Data_Versione follows with no separator, so it must bring its own leading blank.
  for (qsizetype i = 0; i < g.Versione_Programma.size(); i += 2) coppie << g.Versione_Programma.mid(i, 2);
  return Titolo_Suite + QStringLiteral(" Versione ") + coppie.join(QLatin1Char('.')) + g.Data_Versione;
}

bool Avvio(platform::Ambiente& ambiente) {
  Globali& g = globali(ambiente);
  g.Da_Menu = 1;
  // Step 1, the settings file an older installation left in the Windows folder, concerns Windows
  // only; the program's entry point runs it before anything writes the local settings.
  g.Path_Programma = Leggi_Path_Programma(ambiente);
  // The window centres itself when the program shows it.
  try {
    Apri_Data_Base_Voved(ambiente);
    Crea_Tabella_Password(ambiente);
    Leggi_Scuola_Principale(ambiente);
    Imposta_Versione(ambiente);
    g.Cod_Programma = QStringLiteral("000");
    Prepara_Amministratore(ambiente);
  } catch (const Fine_Programma&) {
    // No message here: Apri_Data_Base_Voved has already shown one before it throws this.
    return false;
  } catch (const platform::Errore& e) {
    ambiente.host().messageBox(Testo_Errore_Lettura_Form(e.numero(), e.descrizione()),
                               platform::mb::Critical);
    return false;
  } catch (const std::exception& e) {
    ambiente.host().messageBox(Testo_Errore_Lettura_Form(Errore_Interno, QString::fromUtf8(e.what())),
                               platform::mb::Critical);
    return false;
  }
  if (Manca_Ini_Condiviso(ambiente)) {
    Path_Con dialogo(ambiente);
    // The dialog's result is not looked at: start-up counts as done either way.
    ambiente.host().showModal(dialogo);
  }
  return true;
}

bool Conferma_Uscita(platform::Ambiente& ambiente) {
  return ambiente.host().messageBox(QStringLiteral("Confermi l'Uscita dal programma?"), platform::mb::YesNo,
                                    QStringLiteral("Conferma")) == platform::mb::Yes;
}

bool Chiudi_Form_Principale(platform::Ambiente& ambiente) {
  platform::Host& host = ambiente.host();
  for (platform::Form* form : host.openForms()) {
    // A form may close others while it unloads.
    const auto aperti = host.openForms();
    // `form` may point to a form already gone, so it is only compared with the present list and
    // not dereferenced until found there.
    if (std::find(aperti.begin(), aperti.end(), form) == aperti.end()) continue;
    try {
      // A refusal stops the loop at once, and the forms closed before it stay closed. A caught
      // error is shown and the loop goes on to the next form.
      if (!host.closeForm(*form, platform::UnloadMode::MdiForm)) return false;
    } catch (const platform::Errore& e) {
      Errore_Chiusura(ambiente, e.numero());
    } catch (const std::exception&) {
      Errore_Chiusura(ambiente, Errore_Interno);
    }
  }
  try {
    // This comes last, so that forms can still use the database while they unload.
    ambiente.connessione().close();
  } catch (const platform::Errore& e) {
    Errore_Chiusura(ambiente, e.numero());
  }
  return true;
}

}  // namespace shell

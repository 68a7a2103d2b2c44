// The staff exchange window: its load and close, the surname boxes and the run in both directions.

#include "exchange/staff/form/qvdiimpo.h"

#include "exchange/importazione.h"
#include "exchange/staff/esportazione.h"
#include "exchange/staff/lettura.h"
#include "output/dispositivo.h"
#include "output/par_st_doc.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/long_work.h"
#include "platform/paths/paths.h"
#include "shell/avvio.h"
#include "shell/connessione_voved.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/manuali.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"
#include "shell/tasti.h"

#include <QDir>
#include <QFileInfo>

namespace exchange::staff {

namespace {

namespace mb = platform::mb;

// The set read as long work: its check tells how far it is, and stops when the person asks.
Set_Personale leggiSetInterrompibile(platform::Host& host, const QString& titolo, const QString& cartella) {
  // Lives until the reading has returned, so the progress calls and the stop test below happen
  // within it.
  const platform::WorkScope controllo(host, titolo);
  // Returning false is how the person's stop reaches the reader; importa then looks at
  // `interrotto` in the set it gets back.
  return Leggi_Set_Personale(cartella, [&host](const QString& file, long fatte, long tutte) {
    host.progress(int(fatte), int(tutte), QStringLiteral("Controllo del file ") + file);
    return !platform::long_work::stopRequested(host);
  });
}

}  // namespace

// The controls are created by the member initialisers in the header, so they already exist when
// this body sets them up and connects them.
QVDIIMPO::QVDIIMPO(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVDIIMPO"), QStringLiteral("IMPORT/EXPORT PERSONALE DA VOVED")),
      ambiente_(ambiente) {
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  CmdOk.setDefault(true);
  collegaEventi();
}

QVDIIMPO::~QVDIIMPO() = default;

void QVDIIMPO::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { unload(); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, QStringLiteral("QVDIIMPO.PDF")); };
  Altre_Sel4.onClick = [this] { parametri(); };
  // The search type is the button index plus one: index 0 gives 1, index 3 gives 4. The value test
  // lets only a button that is on set it.
  for (const int i : Tp_st.indexes())
    Tp_st(i).onClick = [this, i] {
      if (Tp_st(i).value()) Tipo_Ricerca = i + 1;
    };
  // The handlers copy the pointer, not the loop variable, so each box keeps acting on itself after
  // the loop ends.
  for (platform::TextBox* campo : {&Cod_In, &Cod_Fi}) {
    campo->setHighlightsFocus(true);
    campo->onGotFocus = [campo] { campo->selectAll(); };
    campo->onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  }
  // Each box is rewritten when the focus leaves it, by a rule of its own for the initial and the
  // final surname; selezione() later takes the text as it then stands.
  Cod_In.onLostFocus = [this] { Cod_In.setText(Cognome_Iniziale_Lasciato(Cod_In.text())); };
  Cod_Fi.onLostFocus = [this] { Cod_Fi.setText(Cognome_Finale_Lasciato(Cod_Fi.text())); };
}

// The settings are read before the database is opened and the printer comes last. `passo` records
// how far the load got, so that the handler can tell a failure in opening the database from the
// others.
void QVDIIMPO::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  int passo = 0;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = Area_Scambio_Personale;
    g.Cod_Programma = Programma_Scambio_Personale;
    // Da_Menu at zero means the window works on its own: it sets the version here, opens the
    // database further down and closes it in onUnload. Otherwise the connection is left alone at
    // both ends.
    if (g.Da_Menu == 0) shell::Imposta_Versione(ambiente_);
    shell::leggi_Parametri_Generali(ambiente_);
    leggi_Parametri_Area();
    Caricamento_In_Corso = 1;
    Opz(0).setValue(true);
    // Button index 2 corresponds to search type 3. The field is set as well, so the two agree
    // whether or not setValue fires onClick.
    Tp_st(2).setValue(true);
    Tipo_Ricerca = 3;
    Caricamento_In_Corso = 0;
    passo = 1;
    if (g.Da_Menu == 0) shell::Apri_Data_Base_Voved(ambiente_);
    passo = 2;
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
  } catch (const shell::Fine_Programma&) {
    // Caught ahead of the general handler so that a request to end the program passes through and
    // is not shown as a loading error.
    throw;
  } catch (const std::exception& e) {
    Caricamento_In_Corso = 0;
    // The flag is true only while the database is being opened; earlier failures have step 0 and
    // printer failures step 2.
    shell::Errore_Caricamento_Form(host(), passo == 1, e);
  }
}

// Closes only a connection this window opened itself. A failure in closing is shown and goes no
// further, so the unload carries on.
void QVDIIMPO::onUnload() {
  if (shell::globali(ambiente_).Da_Menu == 0) {
    try {
      ambiente_.connessione().close();
    } catch (const platform::Errore& e) {
      host().messageBox(shell::Testo_Errore_Chiusura_Form(e.numero()));
    }
  }
}

// Runs at load and again after the parameters dialog, so both forms of the folder always change
// together.
void QVDIIMPO::leggi_Parametri_Area() {
  Path_File = output::Leggi_Path_File_Import_Personale(ambiente_);
  Cartella = platform::paths::findCaseInsensitive(ambiente_.percorsi().toNative(Path_File));
  const QFileInfo info(Cartella);
  // A missing folder is created with its parents. If that fails the person is told, but the window
  // stays usable and Cartella keeps the path.
  if (!info.isDir() && !QDir().mkpath(Cartella))
    host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(platform::codici::PercorsoNonTrovato) +
                      QStringLiteral(" in leggi_Parametri_Area"));
}

void QVDIIMPO::parametri() {
  shell::Globali& g = shell::globali(ambiente_);
  g.Modo_Chiamata = QStringLiteral("96");
  {
    // The inner block destroys the dialog before the call mode is put back and the settings are
    // read again.
    output::ParStDoc dialogo(ambiente_);
    host().showModal(dialogo);
  }
  g.Modo_Chiamata = QStringLiteral("0");
  // The dialog may have changed the exchange folder, so it is read again at once and the next run
  // uses it.
  leggi_Parametri_Area();
}

// Takes a copy of the controls at the start of a run. The run may change its copy; only the final
// surname is carried back to the window.
Selezione_Personale QVDIIMPO::selezione() const {
  Selezione_Personale s;
  s.tipoRicerca = Tipo_Ricerca;
  s.soloSospesi = Sospesi.isTicked();
  s.daCognome = Cod_In.text();
  s.aCognome = Cod_Fi.text();
  s.pilotata = St_Pilotata.isTicked();
  return s;
}

// The results of the previous run are cleared first, so a run that is refused or fails leaves
// zeros. Exceptions from either direction end here as a message, and the panel is emptied in both
// cases.
void QVDIIMPO::Tasto_CmdOk() {
  PrRiga = 0;
  Ok_Errori = 0;
  pannello.setCaption(QString());
  try {
    // Only button 1 exports; everything else goes to the import.
    if (Opz(1).value()) esporta();
    else importa();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
  pannello.setCaption(QString());
}

void QVDIIMPO::esporta() {
  if (host().messageBox(QStringLiteral("La Funzione scelta consente di Esportare i dati relativi al personale "
                                       "Selezionato.") +
                            shell::ACapo + QStringLiteral("Prosegui ?"),
                        mb::YesNo, QStringLiteral("Export Dati anagrafe del Personale")) != mb::Yes) {
    Opz(0).setFocus();
    return;
  }
  // The second question is asked only when at least one file of the set exists. Any answer but Yes
  // leaves before anything is written.
  if (!File_Esistenti(Cartella).isEmpty() &&
      host().messageBox(QStringLiteral("Alcuni file nella cartella <") +
                            shell::Percorso_Nativo(ambiente_, Path_File) +
                            QStringLiteral("> già esistono.\r\nVuoi Sovrascriverli ?"),
                        mb::YesNo, QStringLiteral("Esportazione Personale")) != mb::Yes) {
    CmdOk.setFocus();
    return;
  }
  Selezione_Personale s = selezione();
  const std::optional<int> esportati = Esporta_Personale(ambiente_, caption(), Cartella, s);
  // Done before the test for failure, so a final surname changed during the run shows in the box
  // even when the export gave up.
  if (s.aCognome != Cod_Fi.text()) Cod_Fi.setText(s.aCognome);
  if (!esportati) return;  // the person gave up at a disk fault: the old set is as it was
  PrRiga = *esportati;
  host().beep();
  host().messageBox(PrRiga > 0 ? QStringLiteral("Sono state Esportate le scritture di n. ") + shell::Str(PrRiga) +
                                     QStringLiteral(" Dipendenti.")
                               : QStringLiteral("Non Sono stati Esportati Dipendenti."),
                    mb::Information, caption());
}

// Works in stages: confirm, read and check the set, decide, write, then save the log. Each refusal
// or stop returns early with a message and the focus on the import option.
void QVDIIMPO::importa() {
  if (host().messageBox(
          QStringLiteral("La Funzione scelta consente di Importare le scritture dei dipendenti presenti "
                         "sul file nella cartella <") +
              shell::Percorso_Nativo(ambiente_, Path_File) + QStringLiteral(">.") + shell::ACapo +
              QStringLiteral("Prima di proseguire si consiglia di eseguire una copia del Data Base di "
                             "Voved.") +
              shell::ACapo + QStringLiteral("Prosegui ?"),
          mb::YesNo, QStringLiteral("Import Scritture del Personale")) != mb::Yes) {
    Opz(0).setFocus();
    return;
  }
  // A folder without files, or whose personal records are missing or hold no line, has nothing to
  // import: the same refusal, so that the person is never left without a word.
  const bool senzaFile = QDir(Cartella).entryList(QDir::Files).isEmpty();
  const Set_Personale set = senzaFile ? Set_Personale{} : leggiSetInterrompibile(host(), caption(), Cartella);
  if (senzaFile || set.senzaAnagrafe) {
    host().messageBox(QStringLiteral("Non esistono file da importare nella cartella <") +
                          shell::Percorso_Nativo(ambiente_, Path_File) +
                          QStringLiteral(">. Impossibile proseguire"),
                      mb::Information, caption());
    Opz(0).setFocus();
    return;
  }
  if (!set.rifiuto.isEmpty()) {
    host().messageBox(set.rifiuto, mb::Exclamation, caption());
    Opz(0).setFocus();
    return;
  }
  // A stop asked for by the person, during the check of the files or the deciding, leaves nothing
  // written.
  if (set.interrotto) {
    host().messageBox(Testo_Import_Interrotto(), mb::Information, caption());
    Opz(0).setFocus();
    return;
  }
  Selezione_Personale s = selezione();
  // The decisions are gathered in `deciso` and written by the next stage. The map of
  // municipalities goes to both, so what one stage records there the other can use.
  Import_Deciso deciso = Decidi_Import_Personale(ambiente_, caption(), set, s, mappa_);
  if (s.aCognome != Cod_Fi.text()) Cod_Fi.setText(s.aCognome);
  if (deciso.interrotto) {
    pannello.setCaption(QString());
    host().messageBox(Testo_Import_Interrotto(), mb::Information, caption());
    Opz(0).setFocus();
    return;
  }
  // A text returned here means the import was called off, and is shown as the reason. The stop
  // flag must be tested again, because `deciso` can also be changed by the writing.
  const std::optional<QString> annullato = Scrivi_Import_Personale(ambiente_, deciso, mappa_);
  pannello.setCaption(QString());
  if (deciso.interrotto) {
    host().messageBox(Testo_Import_Interrotto(), mb::Information, caption());
    Opz(0).setFocus();
    return;
  }
  if (annullato) host().messageBox(*annullato, mb::Critical, caption());
  Ok_Errori = deciso.registro.okErrori();
  output::Testi_Disco testi;
  testi.assente = QStringLiteral("Inserire il disco nell' unità A");
  // The log is saved even when the import was called off, as that is when its entries are needed;
  // a stop by the person has already returned above.
  const bool logScritto = deciso.registro.scrivi(host(), caption(), testi, Cartella);
  if (!annullato) {
    PrRiga = deciso.nuovi;
    host().beep();
    host().messageBox(Testo_Fine_Import_Personale(deciso), mb::Information, caption());
  }
  // The log is opened only if it was really saved and has at least one error counted; otherwise it
  // stays in the folder unopened.
  if (logScritto && Ok_Errori >= 1)
    output::Apri_File_Salvato(ambiente_, exchange::Registro_Segnalazioni::Percorso(Cartella), caption());
}

}  // namespace exchange::staff

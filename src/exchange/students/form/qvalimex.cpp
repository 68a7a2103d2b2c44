// The student exchange window: its load and close, the lists, the field behaviour and the OK
// button's run control over the export, the import of a file set and the tutors-only import.

#include "exchange/students/form/qvalimex.h"

#include "exchange/registro_segnalazioni.h"
#include "exchange/sidi_students/cartella_scambio.h"
#include "exchange/sidi_students/liste_scuole_classi.h"
#include "exchange/students/esportazione.h"
#include "exchange/students/importa_argo.h"
#include "exchange/students/importazione_alunni.h"
#include "exchange/students/lettura_set.h"
#include "exchange/students/scuola_istituto.h"
#include "exchange/students/testata.h"
#include "exchange/students/tracciati.h"
#include "output/par_st_doc.h"
#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/campi.h"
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

namespace exchange::students {

namespace {

namespace mb = platform::mb;

}  // namespace

// Fixes what does not depend on data: editable lists, text lengths, the default button. The
// handlers are connected last; settings, database and lists wait for onLoad, where a failure can
// be shown to the person.
QVALIMEX::QVALIMEX(platform::Ambiente& ambiente)
    : Form(ambiente.host(), QStringLiteral("QVALIMEX"), QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED")),
      ambiente_(ambiente) {
  Scuola_Sel.setEditable(true);
  Classe_Sel.setEditable(true);
  Anno_Sc1.setMaxLength(4);
  Anno_Sc2.setMaxLength(4);
  Cod_In.setMaxLength(20);
  Cod_Fi.setMaxLength(20);
  Sez_Or.setMaxLength(4);
  Sep_Campo.setMaxLength(3);
  CmdOk.setDefault(true);
  collegaEventi();
}

QVALIMEX::~QVALIMEX() = default;

void QVALIMEX::collegaEventi() {
  CmdOk.onClick = [this] { Tasto_CmdOk(); };
  CmdExit.onClick = [this] { unload(); };
  Help.onClick = [this] { shell::Leggi_Manuale(ambiente_, QStringLiteral("QVALIMEX.PDF")); };
  scegli.onClick = [this] { Nome_Stampante.setCaption(output::Scegli_Stampante(ambiente_)); };
  Altre_Sel4.onClick = [this] { parametri(); };
  // The option buttons share one handler that works out the whole state again, so it does not
  // matter which one was clicked.
  for (const int i : Opz.indexes()) Opz(i).onClick = [this] { Abilita_Campi(); };
  // The school box can be typed in, so the code is taken from its text on leaving it, and the
  // class list follows.
  Scuola_Sel.onLostFocus = [this] { Leggi_Classi_Scuola(sidi_students::Codice_Scuola_Da_Voce(Scuola_Sel.text())); };
  for (platform::TextBox* campo : {&Anno_Sc1, &Cod_In, &Cod_Fi, &Sez_Or}) campo->setHighlightsFocus(true);
  for (platform::TextBox* campo : {&Anno_Sc1, &Cod_In, &Cod_Fi}) campo->onGotFocus = [campo] { campo->selectAll(); };
  Anno_Sc1.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
  Cod_In.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Cod_Fi.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Sez_Or.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
  Anno_Sc1.onLostFocus = [this] {
    // A year that holds no number gives no following year: the one before comes back.
    if (const QString seguente = shell::Anno_Seguente(Anno_Sc1.text()); !seguente.isEmpty()) {
      // The second year is derived and never typed. The accepted text is remembered in
      // annoValido_, which is what a later bad entry falls back to.
      Anno_Sc2.setText(seguente);
      annoValido_ = Anno_Sc1.text();
      return;
    }
    host().beep();
    Anno_Sc1.setText(annoValido_);
  };
  // "123" becomes "00000123", while "rossi  " becomes "ROSSI". Zero is left as typed. The last
  // eight characters are kept, so a longer number loses its first digits: "123456789" gives
  // "23456789".
  Cod_In.onLostFocus = [this] {
    QString testo = shell::Senza_Blank_Finali(Cod_In.text().toUpper());
    bool numero = false;
    const long long n = testo.trimmed().toLongLong(&numero);
    if (numero && n != 0) testo = (QStringLiteral("00000000") + testo.trimmed()).right(8);
    Cod_In.setText(testo);
  };
  // The upper bound gets capitals and loses its trailing blanks, but a number in it is not padded.
  Cod_Fi.onLostFocus = [this] { Cod_Fi.setText(shell::Senza_Blank_Finali(Cod_Fi.text().toUpper())); };
  Sez_Or.onLostFocus = [this] { Sez_Or.setText(Sez_Or.text().toUpper()); };
}

// The order matters: parameters first, then the fields, then the database, then the lists.
// Leggi_Classi_Scuola reads both year boxes, so they must be filled before it runs, and the lists
// need the open connection.
void QVALIMEX::onLoad() {
  shell::Globali& g = shell::globali(ambiente_);
  bool apertura = false;
  try {
    g.Path_Programma = shell::Leggi_Path_Programma(ambiente_);
    g.Cod_Area = Area_Scambio_Alunni;
    g.Cod_Programma = Programma_Scambio_Alunni;
    if (g.Da_Menu == 0) shell::Imposta_Versione(ambiente_);
    shell::leggi_Parametri_Generali(ambiente_);
    leggi_Parametri_Area();

    dstampa(0).setValue(true);
    Opz(0).setValue(true);
    // Called outright, so that the fields match the import choice whether or not setting the
    // button's value raises its click.
    Abilita_Campi();
    Sep_Campo.setText(QStringLiteral("124"));
    Sep_Campo.setEnabled(false);
    Anno_Sc2.setEnabled(false);
    Anno_Sc1.setText(g.Anno_Scol_Selezionato);
    // The starting year is the first one to fall back to, should the first entry be no number.
    annoValido_ = g.Anno_Scol_Selezionato;
    Anno_Sc2.setText(shell::Anno_Seguente(g.Anno_Scol_Selezionato));

    // Tells the error handler below how far the load got: false while settings and fields are
    // prepared, true from the opening of the database on.
    apertura = true;
    if (g.Da_Menu == 0) shell::Apri_Data_Base_Voved(ambiente_);
    Leggi_Scuole_Istituto();
    Leggi_Classi_Scuola(g.Scuola_Selezionata);
    QString descrizione;
    output::Imposta_Stampante(ambiente_, descrizione);
    Nome_Stampante.setCaption(descrizione);
  } catch (const shell::Fine_Programma&) {
    // The request to end the program must pass through; this handler stands first so that the
    // general one cannot take it for a load error.
    throw;
  } catch (const std::exception& e) {
    shell::Errore_Caricamento_Form(host(), apertura, e);
  }
}

void QVALIMEX::onUnload() {
  // Mirrors onLoad: the window closes the connection just when it opened it itself, that is with
  // Da_Menu at 0. Otherwise the connection must be left open.
  if (shell::globali(ambiente_).Da_Menu == 0) {
    try {
      ambiente_.connessione().close();
    } catch (const platform::Errore& e) {
      host().messageBox(shell::Testo_Errore_Chiusura_Form(e.numero()));
    }
  }
}

// Runs at load and again after the settings dialog, since the folder may have changed there.
// Path_File serves the messages and the log's name; the file work goes through cartella_.nativa.
void QVALIMEX::leggi_Parametri_Area() {
  // The municipalities created by the earlier imports of the window are forgotten here.
  comuni_.clear();
  cartella_ = sidi_students::Prepara_Cartella_Scambio(ambiente_);
  Path_File = cartella_.path;
  // A folder that cannot be made is told, and the window stays open for another one to be set.
  if (!cartella_.pronta)
    host().messageBox(
        sidi_students::Testo_Cartella_Non_Disponibile(shell::Percorso_Nativo(ambiente_, Path_File)),
        mb::Information, caption());
}

void QVALIMEX::Leggi_Scuole_Istituto() {
  shell::Globali& g = shell::globali(ambiente_);
  // The main school is read just when it is not known yet. A failure is shown and the list is
  // filled all the same.
  if (g.Cod_Fis_Scuola.isEmpty()) {
    try {
      shell::Leggi_Scuola_Principale(ambiente_);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
    }
  }
  const sidi_students::Scuole_Istituto scuole = sidi_students::Leggi_Scuole_Istituto(ambiente_, g.Scuola_Selezionata);
  Scuola_Sel.clear();
  for (const QString& voce : scuole.voci) Scuola_Sel.addItem(voce);
  // The selection is an index into the entries, so it can be set only once they are all in.
  Scuola_Sel.setListIndex(scuole.selezionata);
}

void QVALIMEX::Leggi_Classi_Scuola(const QString& scuola) {
  Classe_Sel.clear();
  for (const QString& voce :
       sidi_students::Leggi_Classi_Scuola(ambiente_, scuola, Anno_Sc1.text(), Anno_Sc2.text(), true))
    Classe_Sel.addItem(voce);
}

void QVALIMEX::Abilita_Campi() {
  const bool importa = Opz(0).value();
  Lb_Sez.setVisible(importa);
  Sez_Or.setVisible(importa);
  Lb_Cla.setCaption(importa ? QStringLiteral("Classe Dest.:") : QStringLiteral("Classe Orig.:"));
  Solo_Anagrafica.setVisible(importa);
  // The tick is cleared along with the hiding; otherwise a choice made for the import would stay
  // set, unseen, during an export.
  if (!importa) Solo_Anagrafica.setValue(0);
  Imp_Silente.setVisible(importa);
  Solo_Gen_Argo.setVisible(importa);
}

void QVALIMEX::parametri() {
  shell::Globali& g = shell::globali(ambiente_);
  // The dialog finds its calling mode in the shared globals, so the mode is set before it is built
  // and put back to "0" afterwards. The inner block destroys the dialog before the settings are
  // read again.
  g.Modo_Chiamata = QStringLiteral("97");
  {
    output::ParStDoc dialogo(ambiente_);
    host().showModal(dialogo);
  }
  g.Modo_Chiamata = QStringLiteral("0");
  leggi_Parametri_Area();
}

// Checked anew at each run, because the folder may have gone or come since the window opened. A
// missing folder is created with its parents; a path that names an ordinary file exists without
// being a folder, and is refused. The outcome is kept in cartella_.pronta.
bool QVALIMEX::cartellaPronta() {
  const QFileInfo info(cartella_.nativa);
  if (!cartella_.nativa.isEmpty() && (info.isDir() || (!info.exists() && QDir().mkpath(cartella_.nativa)))) {
    cartella_.pronta = true;
    return true;
  }
  cartella_.pronta = false;
  informa(sidi_students::Testo_Cartella_Non_Disponibile(shell::Percorso_Nativo(ambiente_, Path_File)),
          Altre_Sel4);
  return false;
}

// The focus moves after the message is closed, so the person lands on the field to correct.
void QVALIMEX::informa(const QString& testo, platform::Control& campo) {
  host().messageBox(testo, mb::Information, caption());
  campo.setFocus();
}

// Counters and selection are taken afresh at each press, so nothing is left from the run before.
// Both runs read Id_Scuola_Sel and Id_Classe_Sel, which must therefore be set before the branch.
void QVALIMEX::Tasto_CmdOk() {
  pannello.setCaption(QString());
  PrRiga = 0;
  Ok_Errori = 0;
  Id_Scuola_Sel = sidi_students::Codice_Scuola_Da_Voce(Scuola_Sel.text());
  Id_Classe_Sel = sidi_students::Parti_Voce_Classe(Classe_Sel.text()).idClasse;
  try {
    if (Opz(0).value())
      esegui_Import();
    else
      esegui_Export();
  } catch (const shell::Fine_Programma&) {
    throw;
  } catch (const std::exception& e) {
    // An exception may leave the name of the last student in the panel, so it is emptied before
    // the error is shown.
    pannello.setCaption(QString());
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
}

// The checks go from the general to the particular: consent, folder, files present, then the
// header against the window's choices. Each refusal returns before any import starts. The
// tutors-only import leaves halfway, as it has no header to compare.
void QVALIMEX::esegui_Import() {
  if (host().messageBox(
          QStringLiteral("La Funzione scelta consente di Importare le scritture degli Studenti presenti "
                         "sul file nella cartella <") +
              shell::Percorso_Nativo(ambiente_, Path_File) + QStringLiteral(">.") + shell::ACapo +
              QStringLiteral("Prima di proseguire si consiglia di eseguire una copia del Data Base di "
                             "Voved.") +
              shell::ACapo + QStringLiteral("Prosegui ?"),
          mb::YesNo, QStringLiteral("Import Scritture degli Studenti")) != mb::Yes) {
    Opz(0).setFocus();
    return;
  }
  if (!cartellaPronta()) return;
  const bool argo = Solo_Gen_Argo.isTicked();
  const Cartella_Scambio set = Esamina_Cartella(cartella_.nativa);
  bool fine = false;
  if (!set.fileTxt) {
    host().messageBox(QStringLiteral("Non esistono file da importare nella cartella <") +
                          shell::Percorso_Nativo(ambiente_, Path_File) +
                          QStringLiteral(">. Impossibile proseguire"),
                      mb::Information, caption());
    fine = true;
  }
  // The tutors-only import needs the tutors file, the full one the header. With no text file at
  // all, both messages appear: the one above and then the name of the required file.
  if (fine || (argo ? set.mancante[File_Tutori] : set.mancante[File_Testata])) {
    informa(Testo_File_Necessario(argo ? Nome_File_Scambio(File_Tutori) : QStringLiteral("testata.txt")), Opz(0));
    return;
  }

  Registro_Segnalazioni registro;
  if (argo) {
    File_di_Log = Path_File + Registro_Segnalazioni::Nome_File();
    Scelte_Argo s;
    s.cartella = cartella_.nativa;
    s.silente = Imp_Silente.isTicked();
    s.titolo = caption();
    s.pannello = [this](const QString& testo) { pannello.setCaption(testo); };
    Esito_Argo esito;
    {
      // The scope closes before the messages that follow, so the work state covers the import
      // alone.
      platform::WorkScope lavoro(host(), caption());
      esito = Importa_Files_Argo(ambiente_, s, registro);
    }
    pannello.setCaption(QString());
    // A refused run leaves the earlier log as it was.
    if (esito.stato == Esito_Argo::Stato::Rifiutata) return;
    // The log is written for a run that started but did not get to its end, too; such a run then
    // leaves without the closing message.
    const bool scritto = registro.scrivi(host(), caption(), Testi_Disco_Scambio(), cartella_.nativa);
    Ok_Errori = registro.okErrori();
    if (esito.stato != Esito_Argo::Stato::Eseguita) return;
    PrRiga = esito.nuovi;
    fine_Import(esito.nuovi, scritto);
    return;
  }

  QString ordine;
  // Fills `ordine` for the chosen school; it is compared below with the one in the header.
  Leggi_Id_Scuola_Istituto(ambiente_, Id_Scuola_Sel, 5, ordine);
  const Testata testata = Leggi_Testata(set.percorso[File_Testata]);
  // Compared as text, so the year box must hold exactly what the header holds.
  if (Anno_Sc1.text() != testata.anno) {
    informa(QStringLiteral("L'anno scolastico sui file <") + testata.anno +
                QStringLiteral("> è diverso da quello scelto <") + Anno_Sc1.text() +
                QStringLiteral(">. Impossibile proseguire"),
            Anno_Sc1);
    return;
  }
  if (ordine != testata.ordine) {
    informa(QStringLiteral("L'ordine Scuola su File <") + testata.ordine +
                QStringLiteral("> è diverso da quello della Scuola Scelta<") + ordine +
                QStringLiteral(">. Impossibile proseguire"),
            Scuola_Sel);
    return;
  }
  // Destination class and section of origin go together: both given or both empty is accepted, and
  // one without the other stops here with the focus on the missing field. A section of blanks
  // counts as empty.
  const bool sezione = !Sez_Or.text().trimmed().isEmpty();
  if (!Id_Classe_Sel.isEmpty() && !sezione) {
    informa(QStringLiteral("Occorre indicare la Sezione di Origine da Importare. Impossibile proseguire"), Sez_Or);
    return;
  }
  if (Id_Classe_Sel.isEmpty() && sezione) {
    informa(QStringLiteral("Occorre indicare la Classe di Destinazione in presenza della Sezione di Origine da "
                           "Importare. Impossibile proseguire"),
            Classe_Sel);
    return;
  }
  File_di_Log = Path_File + Registro_Segnalazioni::Nome_File();
  // The log gets its heading from the header just checked, before the import adds anything to it.
  registro.intestazione(Intestazione_Log(testata));
  esegui_Import_Set(registro);
}

void QVALIMEX::fine_Import(int nuovi, bool logScritto) {
  host().beep();
  host().messageBox(Testo_Fine_Import(nuovi), mb::Information, caption());
  // The log is opened when there are errors to read and the file was really written; after a
  // failed write, a file found there could belong to an earlier run.
  if (Ok_Errori <= 0 || !logScritto) return;
  QString errore;
  if (!host().openDocument(Registro_Segnalazioni::Percorso(cartella_.nativa), &errore))
    host().messageBox(QStringLiteral("Impossibile aprire il file <") +
                          shell::Percorso_Nativo(ambiente_, File_di_Log) + QStringLiteral(">: ") + errore,
                      mb::Information, caption());
}

void QVALIMEX::esegui_Export() {
  if (host().messageBox(QStringLiteral("La Funzione scelta consente di Esportare i dati relativi agli Studenti "
                                       "Frequentanti nell'a.s. Selezionato.") +
                            shell::ACapo +
                            QStringLiteral("Verranno escluse le anagrafiche prive di Codice Fiscale e i curricoli "
                                           "degli alunni incompleti.") +
                            shell::ACapo + QStringLiteral("Prosegui ?"),
                        mb::YesNo, QStringLiteral("Export Dati da Anagrafe Alunni")) != mb::Yes) {
    Opz(0).setFocus();
    return;
  }
  if (!cartellaPronta()) return;
  Selezione_Export s;
  s.cartella = cartella_.nativa;
  s.cartellaTesto = shell::Percorso_Nativo(ambiente_, Path_File);
  s.idScuola = Id_Scuola_Sel;
  s.idClasse = Id_Classe_Sel;
  s.voceScuola = Scuola_Sel.text();
  s.voceClasse = Classe_Sel.text();
  s.anno = Anno_Sc1.text();
  s.codIn = Cod_In.text();
  s.codFi = Cod_Fi.text();
  s.pilotata = St_Pilotata.isTicked();
  s.titolo = caption();
  s.pannello = [this](const QString& testo) { pannello.setCaption(testo); };
  // Asked before the work scope begins. A refusal, or giving up on a file that cannot be deleted,
  // returns to the OK button with no export.
  if (!Prepara_Cartella_Export(ambiente_, s)) {
    CmdOk.setFocus();
    return;
  }
  Esito_Export esito;
  {
    platform::WorkScope lavoro(host(), caption());
    esito = Esporta_Studenti(ambiente_, s);
  }
  // The export fills an empty upper bound with the lower one; the box is brought into line so that
  // it shows the range really used.
  if (s.codFi != Cod_Fi.text()) Cod_Fi.setText(s.codFi);
  pannello.setCaption(QString());
  // "Annulla" at a disk fault: no file of the set is left, and nothing is said of an export.
  if (esito.interrotto) return;
  // Reached also after Cancel at a student's question, so the count then covers the students
  // written up to that point.
  PrRiga = esito.studenti;
  host().beep();
  host().messageBox(Testo_Fine_Export(esito), mb::Information, caption());
}

}  // namespace exchange::students
